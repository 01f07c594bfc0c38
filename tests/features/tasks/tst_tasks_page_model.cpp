// The tasks screen's adapter without a view: which of its three views it
// shows as the channel and the bot's configuration come and go, and that
// each change of view is told once.
#include "app_rig.h"

#include "services/bot/ws_event.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace bf;

namespace {

// Looked up anew on each call and not cached, since each data row builds its own AppRig.
WsService &ws() { return serviceLocator().get<WsService>(); }

// One step of the channel: "up", "down", or a `config` event ("config", and
// "other" with another value).
void step(const QString &what)
{
    if (what == QLatin1String("up") || what == QLatin1String("down")) {
        Q_EMIT ws().statusStream(what == QLatin1String("up") ? WsStatus::connected : WsStatus::disconnected);
        return;
    }
    // "config" sends 1 repeat and any other word 2, so "other" after "config" is a real change of
    // value and not the same event again.
    const int repeats = what == QLatin1String("config") ? 1 : 2;
    const Json data{{"event", "config"}, {"tasks", Json{{"arena", Json{{"enabled", true}, {"repeats", repeats}}}}}};
    Q_EMIT ws().events(WsEvent{QStringLiteral("config"), data});
}

// The view's name, as QML reads it (TasksPageModel.Settings).
QByteArray viewName(const QObject &page)
{
    // The enum is found by name at run time, because the page is created from QML and known here
    // only as a QObject. A value outside the enum has no key and gives an empty name.
    const QMetaObject *meta = page.metaObject();
    const QMetaEnum views = meta->enumerator(meta->indexOfEnumerator("View"));
    return views.valueToKey(page.property("view").toInt());
}

} // namespace

class TestTasksPageModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test clears the failing patterns after each test function, so this is set in init(),
    // which runs before each data row.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void viewChangesAreToldOnce_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("view");
        QTest::addColumn<bool>("told");

        QTest::newRow("connect: the configuration is awaited")
            << QStringList{} << "up" << QByteArray("Loading") << true;
        QTest::newRow("the configuration arrives") << QStringList{"up"} << "config" << QByteArray("Settings") << true;
        QTest::newRow("a new configuration keeps the list")
            << QStringList{"up", "config"} << "other" << QByteArray("Settings") << false;
        QTest::newRow("the channel drops")
            << QStringList{"up", "config"} << "down" << QByteArray("Disconnected") << true;
        QTest::newRow("a reconnect shows the kept list")
            << QStringList{"up", "config", "down"} << "up" << QByteArray("Settings") << true;
        QTest::newRow("a configuration without the channel")
            << QStringList{} << "config" << QByteArray("Disconnected") << false;
    }
    void viewChangesAreToldOnce()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, change);
        QFETCH(QByteArray, view);
        QFETCH(bool, told);

        test::AppRig rig;
        // Declared after the rig and before the component and the page: destruction runs
        // backwards, so the page goes first while its engine and the rig still exist.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import Quenvale\nTasksPageModel {}", QUrl());
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        QCOMPARE(viewName(*page), QByteArray("Disconnected"));
        for (const QString &s : before)
            step(s);
        const QByteArray was = viewName(*page);
        // Attached only after the `before` steps, so their signals aren't counted. The string form
        // of the signal is needed as the static type is QObject.
        QSignalSpy viewChanged(page.get(), SIGNAL(viewChanged()));
        step(change);
        QCOMPARE(viewName(*page), view);
        QCOMPARE(viewChanged.count(), told ? 1 : 0);
        // Checks the table against itself: a row may expect a signal only if its change really
        // leads to another view.
        QCOMPARE(was != view, told);
    }
};

QTEST_MAIN(TestTasksPageModel)
#include "tst_tasks_page_model.moc"
