// A log line drawn as one item lays out, hit-tests and tints its selection as
// the text items beside it do with the same texts, fonts and width.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

namespace {

// A line, and beside it (out of its way) the texts that it draws as it would
// lay them out: the time as a text input, the message as a text edit (where
// a point falls) and as a plain text (how tall it stands).
const char *const kScene = R"(
import QtQuick
import Quenvale
Item {
    width: 900; height: 400
    property alias line: line
    property alias time: time
    property alias message: message
    property alias plain: plain
    function timePositionAt(x) { return time.positionAt(x, 4); }
    LogLineItem {
        id: line
        width: 420
        timeFont.family: "monospace"; timeFont.pixelSize: 11
        messageFont.family: "monospace"; messageFont.pixelSize: 12
        iconFont.family: "monospace"; iconFont.pixelSize: 14
        timeColor: "white"; iconColor: "white"; textColor: "white"
        selectionColor: "#ff0000"
        fillColor: "black"
        iconName: "i"
    }
    TextInput {
        id: time
        x: 460
        font: line.timeFont
        text: line.timeText
    }
    TextEdit {
        id: message
        x: 460; y: 40
        width: line.width - line.messageX - 8
        font: line.messageFont
        text: line.messageText
        wrapMode: line.wrapAnywhere ? TextEdit.WrapAnywhere : TextEdit.WrapAtWordBoundaryOrAnywhere
        textFormat: TextEdit.PlainText
    }
    Text {
        id: plain
        x: 460; y: 220
        width: message.width
        font: line.messageFont
        text: line.messageText
        wrapMode: message.wrapMode
        textFormat: Text.PlainText
    }
}
)";

} // namespace

class TestLogLineItem : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem *m_line = nullptr;
    QQuickItem *m_time = nullptr;
    QQuickItem *m_message = nullptr;
    QQuickItem *m_plain = nullptr;

    void show(const QString &time, const QString &message, bool anywhere)
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setColor(Qt::black);
        m_view->resize(900, 400);
        QQmlComponent component(m_view->engine());
        component.setData(kScene, QUrl());
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_root->setParentItem(m_view->contentItem());
        m_line = qvariant_cast<QQuickItem *>(m_root->property("line"));
        m_time = qvariant_cast<QQuickItem *>(m_root->property("time"));
        m_message = qvariant_cast<QQuickItem *>(m_root->property("message"));
        m_plain = qvariant_cast<QQuickItem *>(m_root->property("plain"));
        m_line->setProperty("timeText", time);
        m_line->setProperty("messageText", message);
        m_line->setProperty("wrapAnywhere", anywhere);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get(), bf::test::kPatienceMs));
    }
    int offsetAt(qreal x, qreal y) const
    {
        int offset = -1;
        QMetaObject::invokeMethod(m_line, "offsetAt", Q_RETURN_ARG(int, offset), Q_ARG(qreal, x), Q_ARG(qreal, y));
        return offset;
    }
    int padding() const { return m_line->property("padding").toInt(); }
    qreal messageX() const { return m_line->property("messageX").toReal(); }
    // Where a text edit of the message's layout finds a point given in the message's frame.
    int messagePositionAt(qreal x, qreal y) const
    {
        int position = -1;
        QMetaObject::invokeMethod(m_message, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, x),
                                  Q_ARG(qreal, y));
        return position;
    }

private Q_SLOTS:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }
    void cleanup()
    {
        m_root.reset();
        m_view.reset();
    }

    // The line stands as tall as the wrapped message (or the time) and its padding.
    void heightFollowsTheWrappedMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("anywhere");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("one line") << QStringLiteral("Round finished in 42 s") << false << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("wrapped at words") << QStringLiteral("word ").repeated(30) << false << true;
        QTest::newRow("a long run, anywhere") << QString(200, QLatin1Char('x')) << true << true;
        QTest::newRow("a line feed") << QStringLiteral("first\nsecond") << false << true;
    }
    void heightFollowsTheWrappedMessage()
    {
        QFETCH(QString, message);
        QFETCH(bool, anywhere);
        QFETCH(bool, wraps);
        show(QStringLiteral("10:00:01"), message, anywhere);
        QCOMPARE(m_plain->property("lineCount").toInt() > 1, wraps);
        const qreal expected = std::max(m_plain->implicitHeight(), m_time->implicitHeight() + 1);
        QCOMPARE(m_line->implicitHeight(), expected + 2 * padding());
        QCOMPARE(m_line->height(), m_line->implicitHeight());

        // Narrower, it wraps into more lines and grows.
        const qreal before = m_line->height();
        m_line->setWidth(m_line->width() / 2);
        if (!message.isEmpty() && !message.contains(QLatin1Char('\n')))
            QVERIFY(m_line->height() > before);
        QCOMPARE(m_line->implicitHeight(),
                 std::max(m_plain->implicitHeight(), m_time->implicitHeight() + 1) + 2 * padding());
    }

    // A point finds the character a text edit of the message would find there;
    // left of the message, a character of the time or the blank after it.
    void offsetAtFindsTheCharacterUnderThePoint_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("anywhere");
        QTest::newRow("words") << QStringLiteral("Template match below threshold (0.71), retrying ").repeated(3)
                               << false;
        QTest::newRow("a long run") << QString(150, QLatin1Char('x')) << true;
        QTest::newRow("scripts")
            << QStringLiteral(
                   "Сообщение 日本語のメッセージ हिंदी संदेश 👨‍👩‍👧 مرحبا ")
                   .repeated(3)
            << false;
    }
    void offsetAtFindsTheCharacterUnderThePoint()
    {
        QFETCH(QString, message);
        QFETCH(bool, anywhere);
        const QString time = QStringLiteral("10:00:01");
        show(time, message, anywhere);
        const int base = int(time.size()) + 1;
        QVERIFY(m_message->property("lineCount").toInt() >= 2);

        // In the time: its first character, one in it, past its end (the blank).
        QCOMPARE(offsetAt(0, padding() + 4), 0);
        QCOMPARE(offsetAt(9, padding() + 4), 0);
        const qreal timeWidth = m_time->property("contentWidth").toReal();
        for (qreal x : {timeWidth / 3, timeWidth / 2, timeWidth - 2}) {
            QVariant position;
            QMetaObject::invokeMethod(m_root.get(), "timePositionAt", Q_RETURN_ARG(QVariant, position),
                                      Q_ARG(QVariant, x));
            QCOMPARE(offsetAt(8 + x, padding() + 4), position.toInt());
        }
        QCOMPARE(offsetAt(8 + timeWidth + 1, padding() + 4), int(time.size()));
        QCOMPARE(offsetAt(messageX() - 2, padding() + 4), base);

        // In the message: points along each line, above and below it.
        const qreal width = m_message->width();
        const qreal height = m_message->implicitHeight();
        for (qreal y : {-5.0, 3.0, height / 2, height - 3, height + 20}) {
            for (qreal x : {0.0, 13.0, width / 3, width / 2 + 5, width - 2, width + 30}) {
                const int expected = base + messagePositionAt(x, std::clamp(y, 0.0, height - 1));
                QCOMPARE(offsetAt(messageX() + x, padding() + y), expected);
            }
        }
        // A grapheme cluster is never split.
        for (qreal x = 0; x < width; x += 1.5) {
            const int at = offsetAt(messageX() + x, padding() + 3) - base;
            QVERIFY(at == 0 || at >= message.size() || !message.at(at).isLowSurrogate());
        }
    }

    // The selected part of the line is tinted, in the time and in the message,
    // and nothing else; its text is the line's (time, blank, message) part.
    void selectionTintsItsRange()
    {
        const QString time = QStringLiteral("10:00:01");
        show(time, QStringLiteral("first line of the message"), false);
        const auto tinted = [&](qreal x, qreal y) {
            const QImage image = m_view->grabWindow();
            const QPoint p = m_line->mapToScene(QPointF(x, y)).toPoint();
            const QRgb pixel = image.pixel(p);
            return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
        };
        const int base = int(time.size()) + 1;
        const qreal y = padding() + 2;
        const qreal charWidth = m_message->property("contentWidth").toReal() / 25;
        QCOMPARE(m_line->property("selectedText").toString(), QString());
        QVERIFY(!tinted(9, y));

        // From the time's fourth character to the message's sixth.
        m_line->setProperty("range", QPoint(3, base + 6));
        QTRY_COMPARE(m_line->property("selectedText").toString(), QStringLiteral("00:01 first "));
        QTRY_VERIFY(tinted(8 + m_time->property("contentWidth").toReal() * 0.5, y));
        QVERIFY(!tinted(9, y));
        QVERIFY(tinted(messageX() + charWidth * 0.5, y));
        QVERIFY(tinted(messageX() + charWidth * 5.5, y));
        QVERIFY(!tinted(messageX() + charWidth * 7.5, y));

        // Cleared, it is gone.
        m_line->setProperty("range", QPoint(-1, -1));
        QCOMPARE(m_line->property("selectedText").toString(), QString());
        QTRY_VERIFY(!tinted(messageX() + charWidth * 0.5, y));
    }
};

QTEST_MAIN(TestLogLineItem)
#include "tst_log_line_item.moc"
