#pragma once

namespace bf {

// Whether a palette variant or theme is dark or light.
enum class Brightness { dark, light };

} // namespace bf
