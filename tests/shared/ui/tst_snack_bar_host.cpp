// The snack bars over a page offscreen: a bar stands at the bottom of the page
// area, clear of its content, and while a dialog is open a message waits for
// it to close.
#include "support/harness_view.h"
#include "support/quick_items.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

using namespace bf;

class TestSnackBarHost : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;

    QQuickItem *find(const QString &name) const { return test::findItem(m_view->contentItem(), name); }
    QQuickItem *host() const { return find(QStringLiteral("snackBars")); }
    bool showing() const { return host()->property("showing").toBool(); }
    QString shownText() const { return showing() ? host()->property("currentText").toString() : QString(); }
    // The bar: the host's only direct child that is drawn.
    QRectF barRect() const
    {
        for (QQuickItem *child : host()->childItems())
            if (child->isVisible())
                return child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
        return {};
    }
    void say(const QString &text, const char *how = "say")
    {
        QMetaObject::invokeMethod(m_view->rootObject(), how, Q_ARG(QVariant, text));
    }
    QRectF rectOf(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_view = test::showHarness(QStringLiteral("tests/shared/ui/SnackBarHarness.qml"), QStringLiteral("dark"),
                                   QSize(640, 420));
        QVERIFY(m_view);
    }
    void cleanup() { m_view.reset(); }

    // Short or long, a bar stands centred at the bottom of the page area, in
    // the same place, and the page's content ends above it: it covers no
    // button (enabled or not) and no text. Without a page area it stands at
    // the bottom of the window.
    void aBarStandsAtTheBottomOfThePageArea_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "Couldn't open the website";
        QTest::newRow("two lines")
            << QStringLiteral("A message long enough to wrap onto a second line of the bar, ").repeated(2);
    }
    void aBarStandsAtTheBottomOfThePageArea()
    {
        QFETCH(QString, text);
        const QRectF area = rectOf(QStringLiteral("pageArea"));
        say(text);
        QTRY_COMPARE(shownText(), text);
        QTRY_COMPARE(barRect().bottom(), area.bottom() - 16);
        const QRectF bar = barRect();
        QCOMPARE(bar.center().x(), area.center().x());
        QVERIFY(bar.left() >= area.left());
        for (const char *name : {"startButton", "offButton", "higherButton", "aboutLine"})
            QTRY_VERIFY2(!barRect().intersects(rectOf(QLatin1String(name))), name);
        // Gone, it gives the room back.
        QTRY_VERIFY_WITH_TIMEOUT(!showing(), bf::test::kPatienceMs);
        QTRY_COMPARE(rectOf(QStringLiteral("pageContent")).bottom(), area.bottom());

        QMetaObject::invokeMethod(m_view->rootObject(), "leaveArea");
        say(text);
        QTRY_COMPARE(shownText(), text);
        QTRY_COMPARE(barRect().bottom(), m_view->height() - 16.0);
        QCOMPARE(barRect().center().x(), m_view->width() / 2.0);
    }

    // A message raised while a dialog is open shows once it has closed; one
    // showing when a dialog opens comes back after it, in full.
    void aMessageWaitsForTheDialog()
    {
        QObject *dialog = test::findObject(m_view->contentItem(), QStringLiteral("dialog"));
        QVERIFY(dialog);
        QMetaObject::invokeMethod(dialog, "open");
        QTRY_VERIFY(dialog->property("opened").toBool());
        say(QStringLiteral("Bot updated to version 2.0"));
        QTest::qWait(100);
        QVERIFY(!showing());
        QMetaObject::invokeMethod(dialog, "done", Q_ARG(QVariant, QVariant()));
        QTRY_COMPARE(shownText(), QStringLiteral("Bot updated to version 2.0"));

        QMetaObject::invokeMethod(dialog, "open");
        QTRY_VERIFY(!showing());
        QMetaObject::invokeMethod(dialog, "done", Q_ARG(QVariant, QVariant()));
        QTRY_COMPARE(shownText(), QStringLiteral("Bot updated to version 2.0"));
    }
};

QTEST_MAIN(TestSnackBarHost)
#include "tst_snack_bar_host.moc"
