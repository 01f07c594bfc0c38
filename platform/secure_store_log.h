#pragma once

#include <QLoggingCategory>

namespace bf::platform {

// The secure stores' console lines, under the application's storage category.
Q_DECLARE_LOGGING_CATEGORY(lcSecureStore)

} // namespace bf::platform
