// The host's view: shown with its root element, yet unseen until the engine has
// drawn its first frame, which is reported once.
#include "host_plugins.h"

#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void unseenUntilTheFirstFrame()
    {
        QQuickView view;
        view.setGeometry(10, 10, 320, 200);
        int firstFrames = 0;
        ViewHostPlugin host(&view, [&] { ++firstFrames; });
        QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
        QVERIFY(host.setRootUrl(qml("Root.qml", "import QtQuick\nRectangle { color: \"red\" }\n")));
        // Shown, so that it is drawn, but not to be seen before its frame.
        QVERIFY(view.isVisible());
        QCOMPARE(view.opacity(), 0.0);
        QCOMPARE(firstFrames, 0);
        QTRY_COMPARE(firstFrames, 1);
        QCOMPARE(view.opacity(), 1.0);
        QVERIFY(frames.count() >= 1);

        // Later frames and a new root tell nothing more and hide nothing.
        const int before = frames.count();
        view.update();
        QTRY_VERIFY(frames.count() > before);
        QVERIFY(host.setRootUrl(qml("Next.qml", "import QtQuick\nRectangle { color: \"blue\" }\n")));
        QCOMPARE(view.opacity(), 1.0);
        QTest::qWait(50);
        QCOMPARE(firstFrames, 1);
    }

    void brokenRootStaysHidden()
    {
        QQuickView view;
        int firstFrames = 0;
        ViewHostPlugin host(&view, [&] { ++firstFrames; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QVERIFY(!host.setRootUrl(qml("Broken.qml", "import QtQuick\nRectangle { color: \n")));
        QVERIFY(!view.isVisible());
        QTest::qWait(50);
        QCOMPARE(firstFrames, 0);
    }
};

QTEST_MAIN(TestViewHost)
#include "tst_view_host.moc"
