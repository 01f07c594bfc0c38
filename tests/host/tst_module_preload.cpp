// The host's preload and the engine's import paths: the paths are complete
// before the loader thread first reads them, so nothing needs to add one later.
#include "module_preload.h"

#include <QQmlEngine>
#include <QTest>

class TestModulePreload : public QObject {
    Q_OBJECT

private slots:
    void theResourcePathIsInBeforeTheLoadStarts()
    {
        QQmlEngine engine;
        const QString resources = QLatin1String(kResourceImportPath);
        // Were it there by default, this test would show nothing.
        QVERIFY(!engine.importPathList().contains(resources));

        preloadQtQuickModules(&engine);
        const QStringList paths = engine.importPathList();
        QCOMPARE(paths.count(resources), 1);
        // The plug-ins are looked for on disk only.
        QVERIFY(!moduleDirectories(&engine).contains(resources));
    }
};

QTEST_GUILESS_MAIN(TestModulePreload)
#include "tst_module_preload.moc"
