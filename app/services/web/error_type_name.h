#pragma once

#include <QString>

namespace bf {

// The unqualified type name of the exception in flight ("AuthException",
// "runtime_error"). Console lines name the type, never the message, which may
// quote outside data.
QString currentErrorTypeName();

} // namespace bf
