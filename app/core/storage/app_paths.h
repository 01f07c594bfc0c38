#pragma once

#include <QString>

namespace bf {

// The per-user data folder: the roaming application-data folder (the XDG data
// home here), then the host's company name, then its product name. Created
// when missing.
QString dataDir();

} // namespace bf
