#include "secure_store_log.h"

namespace bf::platform {

Q_LOGGING_CATEGORY(lcSecureStore, "quenvale.storage")

} // namespace bf::platform
