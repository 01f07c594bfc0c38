#include "host_bridge.h"

#include "services/web/url_opener.h"

namespace bf {

namespace {
host::HostServices &storage()
{
    static host::HostServices services;
    return services;
}
} // namespace

const host::HostServices &hostServices() { return storage(); }

void setHostServices(const host::HostServices &services)
{
    storage() = services;
    // Site links open directly through the host before the registry exists.
    UrlOpener::setDirectPlatform(services.urlOpening);
}

} // namespace bf
