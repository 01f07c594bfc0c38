#pragma once

namespace bf {

class ServiceLocator;

// Makes every registration of the application, in the fixed order below; every
// eager singleton's constructor arguments are registered before it.
void registerDependencies(ServiceLocator &locator);
void configureDependencies();

} // namespace bf
