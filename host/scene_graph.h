#pragma once

// How Qt Quick draws the window. Call once, after the application object and
// before the first Qt Quick window.
//
// Qt Quick's OpenGL scene graph draws the whole window for every frame, which a
// GPU does for nothing and a software OpenGL rasteriser pays for in full, on
// every core, for each log line the bot writes. Where the display's OpenGL can
// only be rasterised in software, the window is drawn by Qt Quick's own raster
// scene graph instead, which repaints only what changed. A scene graph that
// the user or the system asked for (QT_QUICK_BACKEND, QSG_RHI_BACKEND) stands.
// Linux: host/linux/scene_graph_linux.cpp; Windows: host/win32/scene_graph_win32.cpp.
namespace bf::hostos {

void chooseSceneGraph();

} // namespace bf::hostos
