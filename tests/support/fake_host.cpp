#include "fake_host.h"

#include "start/host_bridge.h"

namespace bf::test {

FakeHost::FakeHost()
{
    host::HostServices services;
    services.secureStore = &secureStore;
    services.screenGeometry = &screen;
    services.urlOpening = &urls;
    services.windowControl = &window;
    setHostServices(services);
}

FakeHost::~FakeHost() { setHostServices(host::HostServices{}); }

} // namespace bf::test
