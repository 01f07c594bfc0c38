// The toolkit's floors for the start-up benchmark, reporting their first frame
// as the launcher does:
//   bench_floor_window             a bare Qt Quick window with one text;
//   bench_floor_window --controls  the same window with the launcher's Qt Quick
//                                  Controls style, one text field and one button,
//                                  so that the controls' own cost shows apart from ours.
// Each draws through the scene graph the launcher chooses on this display, so
// that the two compare like with like; with --default-scene-graph it draws as
// any Qt Quick program would (a comparison only).
#include "scene_graph.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <cstring>

namespace {

const char *kBare = "import QtQuick\n"
                    "Window { visible: true; width: 900; height: 620; color: \"#101014\"\n"
                    "  Text { anchors.centerIn: parent; color: \"white\"; text: \"Quenvale\" } }";

const char *kControls = "import QtQuick\n"
                        "import QtQuick.Controls.Basic\n"
                        "Window { visible: true; width: 900; height: 620; color: \"#101014\"\n"
                        "  Column { anchors.centerIn: parent; spacing: 12\n"
                        "    TextField { width: 320; placeholderText: \"E-mail\"; focus: true }\n"
                        "    Button { width: 320; text: \"Sign in\" } } }";

} // namespace

int main(int argc, char *argv[])
{
    bool controls = false;
    bool defaultSceneGraph = false;
    for (int i = 1; i < argc; ++i) {
        controls = controls || std::strcmp(argv[i], "--controls") == 0;
        defaultSceneGraph = defaultSceneGraph || std::strcmp(argv[i], "--default-scene-graph") == 0;
    }
    QGuiApplication app(argc, argv);
    if (!defaultSceneGraph)
        bf::hostos::chooseSceneGraph();
    QQmlApplicationEngine engine;
    engine.loadData(controls ? kControls : kBare);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool once = false;
        if (once)
            return;
        once = true;
        std::fprintf(stderr, "first-frame\n");
        std::fflush(stderr);
    });
    return QGuiApplication::exec();
}
