#pragma once

#include <QCoroTask>

namespace bf {

// The start-up order: window, registry, stored choices, background services,
// then the root element.
QCoro::Task<> appMain();

} // namespace bf
