// The host's view: shown with its root element, yet unseen until the engine has
// drawn its first frame, which is reported once.
#include "host_plugins.h"

#include "host_platform.h"

#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The platform's concealment, recorded: what each call found the window in.
namespace {
QStringList g_calls;
QString stage(QWindow *window) { return window->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"); }
} // namespace

namespace bf::hostos {
void concealWindow(QWindow *window) { g_calls << QStringLiteral("conceal ") + stage(window); }
void revealWindow(QWindow *window) { g_calls << QStringLiteral("reveal ") + stage(window); }
} // namespace bf::hostos

class TestViewHost : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::string qml(const char *name, const QByteArray &text)
    {
        QFile f(m_dir.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(text);
        return QUrl::fromLocalFile(f.fileName()).toString().toStdString();
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        g_calls.clear();
    }

    void unseenUntilTheFirstFrame()
    {
        QQuickView view;
        view.setGeometry(10, 10, 320, 200);
        int firstFrames = 0;
        ViewHostPlugin host(&view, [&] { ++firstFrames; });
        QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
        QVERIFY(host.setRootUrl(qml("Root.qml", "import QtQuick\nRectangle { color: \"red\" }\n")));
        // Shown, so that it is drawn, but concealed first and until its frame.
        QVERIFY(view.isVisible());
        QCOMPARE(g_calls, QStringList{QStringLiteral("conceal hidden")});
        QCOMPARE(firstFrames, 0);
        QTRY_COMPARE(firstFrames, 1);
        QVERIFY(frames.count() >= 1);
        QCOMPARE(g_calls, (QStringList{QStringLiteral("conceal hidden"), QStringLiteral("reveal visible")}));

        // A new root conceals nothing and tells nothing more.
        QVERIFY(host.setRootUrl(qml("Next.qml", "import QtQuick\nRectangle { color: \"blue\" }\n")));
        QTest::qWait(100);
        QCOMPARE(firstFrames, 1);
        QCOMPARE(g_calls.size(), 2);
    }

    void brokenRootStaysHidden()
    {
        QQuickView view;
        int firstFrames = 0;
        ViewHostPlugin host(&view, [&] { ++firstFrames; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Broken\\.qml:3:1: Expected token")));
        QVERIFY(!host.setRootUrl(qml("Broken.qml", "import QtQuick\nRectangle { color: \n")));
        QVERIFY(!view.isVisible());
        QTest::qWait(50);
        QCOMPARE(firstFrames, 0);
        QVERIFY(g_calls.isEmpty());
    }
};

QTEST_MAIN(TestViewHost)
#include "tst_view_host.moc"
