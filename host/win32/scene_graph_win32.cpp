#include "scene_graph.h"

namespace bf::hostos {

// Direct3D picks its adapter, and falls back to its own software one, by itself.
void chooseSceneGraph() {}

} // namespace bf::hostos
