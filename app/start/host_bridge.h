#pragma once

#include <quenvale/host_api.h>

namespace bf {

// The plug-ins the host registered (or fakes in tests). Set once before the
// registry is built; null members mean the plug-in is not there.
const host::HostServices &hostServices();
void setHostServices(const host::HostServices &services);

} // namespace bf
