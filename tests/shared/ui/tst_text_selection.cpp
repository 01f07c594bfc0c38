// Texts offscreen as the mouse and the keyboard use them: a selectable text
// is selected by a drag on a page that scrolls and copied as written, and
// every text has its usual menu on the right button, a password field's
// without Cut and Copy.
#include "support/harness_view.h"
#include "support/quick_items.h"
#include "support/text_drag.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTextOption>
#include <QtTest>

#include <memory>

using namespace bf;

namespace {
const QStringList kMenuItems{QStringLiteral("undoItem"), QStringLiteral("redoItem"),  QStringLiteral("cutItem"),
                             QStringLiteral("copyItem"), QStringLiteral("pasteItem"), QStringLiteral("selectAllItem")};
} // namespace

class TestTextSelection : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;

    QQuickItem *find(const QString &name) const { return test::findVisibleItem(m_view->contentItem(), name); }
    QPoint at(QQuickItem *item, QPointF local) const { return item->mapToScene(local).toPoint(); }
    QPoint centre(QQuickItem *item) const { return at(item, QPointF(item->width() / 2, item->height() / 2)); }
    QStringList menuItems() const
    {
        QStringList shown;
        for (const QString &name : kMenuItems)
            if (find(name))
                shown << name;
        return shown;
    }
    // The text menu that is open, once it has opened.
    QObject *openedMenu() const
    {
        for (QObject *menu : m_view->rootObject()->findChildren<QObject *>(QStringLiteral("textContextMenu")))
            if (menu->property("opened").toBool())
                return menu;
        return nullptr;
    }
    bool openMenu(QQuickItem *item)
    {
        QTest::mouseClick(m_view.get(), Qt::RightButton, Qt::NoModifier, centre(item));
        return QTest::qWaitFor([&] { return openedMenu() != nullptr; }, 10000);
    }
    bool choose(const QString &name)
    {
        QQuickItem *item = find(name);
        if (!item || !item->isEnabled())
            return false;
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre(item));
        return QTest::qWaitFor([&] { return openedMenu() == nullptr && !find(QStringLiteral("selectAllItem")); },
                               10000);
    }
    QQuickItem *areaText() const
    {
        QQuickItem *area = find(QStringLiteral("area"));
        const QList<QQuickItem *> all = area->findChildren<QQuickItem *>();
        for (QQuickItem *item : all)
            if (item->inherits("QQuickTextEdit"))
                return item;
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_view = test::showHarness(QStringLiteral("tests/shared/ui/TextSelectionHarness.qml"), QStringLiteral("dark"),
                                   QSize(640, 480));
        QVERIFY(m_view);
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { m_view.reset(); }

    // A text too long to wrap at word boundaries wraps anywhere, and what is
    // copied is what was given, every character whole.
    void aSelectableTextIsCopiedAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("anywhere");
        QTest::newRow("words") << QStringLiteral("Patch notes for the arena. ").repeated(20) << false;
        const QString run(70, QLatin1Char('w'));
        QTest::newRow("one long word") << run.repeated(10) << true;
        QTest::newRow("accents") << run + QStringLiteral(u"e\u0301").repeated(100) << true;
        QTest::newRow("skin tones") << run + QStringLiteral(u"\U0001F44D\U0001F3FD").repeated(60) << true;
        QTest::newRow("flags") << run + QStringLiteral(u"\U0001F1E9\U0001F1EA").repeated(60) << true;
        QTest::newRow("ZWJ sequences") << run
                + QStringLiteral(u"\U0001F468\u200D\U0001F469\u200D\U0001F467").repeated(40)
                                       << true;
        QTest::newRow("conjuncts") << run + QStringLiteral(u"\u0915\u094D\u0937").repeated(60) << true;
        QTest::newRow("jamo") << run + QStringLiteral(u"\u1100\u1161\u11A8").repeated(60) << true;
        QTest::newRow("variation selectors") << run + QStringLiteral(u"\u845B\U000E0100").repeated(60) << true;
    }
    void aSelectableTextIsCopiedAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(bool, anywhere);
        QQuickItem *plain = find(QStringLiteral("plain"));
        plain->setProperty("text", text);
        QCOMPARE(plain->property("wrapMode").toInt() == QTextOption::WrapAnywhere, anywhere);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, at(plain, QPointF(2, 4)));
        QTRY_VERIFY(plain->hasActiveFocus());
        QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // A mouse drag down from the text selects it, where the page would
    // otherwise take the drag and scroll; the wheel still scrolls.
    void aDragSelectsInsteadOfScrolling()
    {
        QQuickItem *plain = find(QStringLiteral("plain"));
        QQuickItem *page = find(QStringLiteral("page"));
        const QPoint from = at(plain, QPointF(1, plain->height() / 2));
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(m_view.get(), from + QPoint(step * 10, step * 25));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, from + QPoint(120, 300));
        QCOMPARE(page->property("contentY").toReal(), 0.0);
        QCOMPARE(plain->property("selectedText").toString(), plain->property("text").toString());
        QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), plain->property("text").toString());

        QWheelEvent wheel(QPointF(centre(plain)), QPointF(m_view->mapToGlobal(centre(plain))), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_view.get(), &wheel);
        QTRY_VERIFY(page->property("contentY").toReal() > 0);
    }

    // A plain click on a text passes to what it sits in; a drag over it
    // selects and is no click.
    void aClickReachesWhatTheTextSitsIn()
    {
        QQuickItem *card = find(QStringLiteral("card"));
        QQuickItem *text = find(QStringLiteral("cardText"));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre(text));
        QTRY_COMPARE(card->property("taps").toInt(), 1);
        QCOMPARE(test::dragCopy(m_view.get(), text), QStringLiteral("Stuck in the lobby"));
        QCOMPARE(card->property("taps").toInt(), 1);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre(text));
        QTRY_COMPARE(card->property("taps").toInt(), 2);
    }

    void eachTextHasItsMenu_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("read-only text") << "plain" << QStringList{"copyItem", "selectAllItem"};
        QTest::newRow("field") << "field" << kMenuItems;
        QTest::newRow("area") << "area" << kMenuItems;
        // Its text never leaves it: no Cut, no Copy, and nothing to undo into view.
        QTest::newRow("password") << "password" << QStringList{"pasteItem", "selectAllItem"};
    }
    void eachTextHasItsMenu()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        QVERIFY(openMenu(find(name)));
        QCOMPARE(menuItems(), items);
        // Sentence case, as every other text.
        QCOMPARE(find(QStringLiteral("selectAllItem"))->property("text").toString(), QStringLiteral("Select all"));
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!openedMenu() && !find(QStringLiteral("selectAllItem")));
    }

    // The menu opened on a field that lacked the focus, then closed by Escape:
    // what is typed next goes to that field at its caret, never to the field
    // that had the focus before (a password would show there).
    void escapeGivesTheFocusBackToTheMenusField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("password") << "password";
        QTest::newRow("field") << "field";
        QTest::newRow("area") << "area";
        QTest::newRow("read-only text") << "plain";
    }
    void escapeGivesTheFocusBackToTheMenusField()
    {
        QFETCH(QString, name);
        QQuickItem *item = name == QStringLiteral("area") ? areaText() : find(name);
        QVERIFY(item);
        const bool editable = !item->property("readOnly").toBool();
        if (editable)
            item->setProperty("text", QStringLiteral("ab"));
        item->setProperty("cursorPosition", 1);
        QQuickItem *other =
            find(name == QStringLiteral("field") ? QStringLiteral("password") : QStringLiteral("field"));
        other->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(other->hasActiveFocus());
        QVERIFY(openMenu(item));
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!openedMenu());
        QTRY_VERIFY(item->hasActiveFocus());
        QCOMPARE(item->property("cursorPosition").toInt(), 1);
        QTest::keyClick(m_view.get(), Qt::Key_X);
        QCOMPARE(other->property("text").toString(), QString());
        if (editable)
            QCOMPARE(item->property("text").toString(), QStringLiteral("axb"));
    }

    // A selection made backwards keeps its caret at its start once the menu
    // has closed: Shift+Left goes on from there.
    void theSelectionAndCaretSurviveTheMenu()
    {
        QQuickItem *field = find(QStringLiteral("field"));
        field->setProperty("text", QStringLiteral("abcd"));
        field->forceActiveFocus(Qt::TabFocusReason);
        QMetaObject::invokeMethod(field, "select", Q_ARG(int, 3), Q_ARG(int, 1));
        QCOMPARE(field->property("cursorPosition").toInt(), 1);
        QVERIFY(openMenu(field));
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("selectedText").toString(), QStringLiteral("bc"));
        QCOMPARE(field->property("cursorPosition").toInt(), 1);
    }

    // The menu acts on the selection it was opened on, although it takes the
    // focus from the text while it is open.
    void theMenuCutsCopiesAndPastes()
    {
        QQuickItem *field = find(QStringLiteral("field"));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre(field));
        QTRY_VERIFY(field->hasActiveFocus());
        for (const char c : QByteArrayLiteral("player@example.org"))
            QTest::keyClick(m_view.get(), c);
        QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(openMenu(field));
        QVERIFY(choose(QStringLiteral("cutItem")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("player@example.org"));
        QCOMPARE(field->property("text").toString(), QString());
        QTRY_VERIFY(field->hasActiveFocus());

        // Pasted with the mouse into the password field, which gives none of it back.
        QQuickItem *password = find(QStringLiteral("password"));
        QGuiApplication::clipboard()->setText(QStringLiteral("s3cret-pass"));
        QVERIFY(openMenu(password));
        QVERIFY(choose(QStringLiteral("pasteItem")));
        QCOMPARE(password->property("text").toString(), QStringLiteral("s3cret-pass"));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(password->property("text").toString(), QStringLiteral("s3cret-pass"));

        // A read-only text: Select All, then Copy.
        QQuickItem *plain = find(QStringLiteral("plain"));
        QVERIFY(openMenu(plain));
        QVERIFY(!find(QStringLiteral("copyItem"))->isEnabled());
        QVERIFY(choose(QStringLiteral("selectAllItem")));
        QVERIFY(openMenu(plain));
        QVERIFY(choose(QStringLiteral("copyItem")));
        QCOMPARE(QGuiApplication::clipboard()->text(), plain->property("text").toString());

        // The area undoes a paste.
        QQuickItem *area = areaText();
        QVERIFY(area);
        QVERIFY(openMenu(area));
        QVERIFY(choose(QStringLiteral("pasteItem")));
        QCOMPARE(area->property("text").toString(), plain->property("text").toString());
        QVERIFY(openMenu(area));
        QVERIFY(choose(QStringLiteral("undoItem")));
        QCOMPARE(area->property("text").toString(), QString());
    }
};

QTEST_MAIN(TestTextSelection)
#include "tst_text_selection.moc"
