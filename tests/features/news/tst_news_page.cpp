// The News tab and its cards offscreen over the feed state and the loopback
// backend, and the markdown view's document: parsed once per text, escaped,
// links opened only as web addresses of the current rendering. With
// BF_SCREENSHOT_DIR set, `screenshots` saves the tab light and dark.
#include "app_rig.h"
#include "shared/ui/shown_text.h"
#include "support/coro_test.h"
#include "support/frames.h"
#include "support/harness_view.h"
#include "support/keyboard_focus.h"
#include "support/quick_items.h"
#include "support/screenshot_rows.h"
#include "support/text_drag.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace bf;
using namespace std::chrono_literals;

namespace {

const QString kImageUrl = QStringLiteral("https://img.quenvale.test/arena.png");

// Serves the posts' https image from a local file, as the browser cache would.
class LocalImages final : public QQmlNetworkAccessManagerFactory {
public:
    explicit LocalImages(QString file) : m_file(std::move(file)) {}
    QNetworkAccessManager *create(QObject *parent) override
    {
        class Nam final : public QNetworkAccessManager {
        public:
            Nam(QString file, QObject *parent) : QNetworkAccessManager(parent), m_file(std::move(file)) {}

        protected:
            QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
            {
                QNetworkRequest local = request;
                if (request.url().host() == QLatin1String("img.quenvale.test"))
                    local.setUrl(QUrl::fromLocalFile(m_file));
                return QNetworkAccessManager::createRequest(op, local, data);
            }

        private:
            QString m_file;
        };
        return new Nam(m_file, parent);
    }

private:
    QString m_file;
};

} // namespace

class TestNewsPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppRig> m_rig;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<LocalImages> m_images;

    test::AppRig &rig() { return *m_rig; }
    fake::FakeNews &news() { return rig().backend.news(); }
    NewsCubit &cubit() { return *rig().news; }
    qint64 hoursAgo(int h) { return (rig().clock.now().toMSecsSinceEpoch() - h * 3'600'000LL) * 1000; }

    void show(const QString &mode = QStringLiteral("dark"))
    {
        m_view = test::showHarness(QStringLiteral("tests/features/news/NewsPageHarness.qml"), mode, QSize(812, 900),
                                   m_images.get());
        QVERIFY(m_view);
    }
    QQuickItem *find(const QString &name) const { return test::findItem(m_view->contentItem(), name); }
    static QRectF sceneRect(QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    // Every visible item of that name in the visual tree (a Repeater's
    // delegates have no QObject parent to search).
    static void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
    {
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == name && child->isVisible())
                found << child;
            collect(child, name, found);
        }
    }
    QList<QQuickItem *> all(const QString &name) const
    {
        QList<QQuickItem *> found;
        collect(m_view->contentItem(), name, found);
        return found;
    }
    QStringList chipTexts() const
    {
        QStringList texts;
        for (QQuickItem *chip : all(QStringLiteral("newsKindChip")))
            texts << chip->childItems().first()->property("text").toString();
        return texts;
    }

    // A mouse drag from one point of the window to another, then Ctrl+C: what
    // the clipboard then holds.
    QString dragCopy(QPoint from, QPoint to)
    {
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(m_view.get(), from + (to - from) * step / 10);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, to);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
    // Across a post's body, from the start of its first line to the end of its last.
    QString dragCopyBody(QQuickItem *body)
    {
        return dragCopy(body->mapToScene(QPointF(1, 4)).toPoint(),
                        body->mapToScene(QPointF(body->width() - 1, body->height() - 4)).toPoint());
    }
    // The Copy item of the text menu that is open; none while no menu is.
    QQuickItem *menuCopy() const { return test::findVisibleItem(m_view->contentItem(), QStringLiteral("copyItem")); }
    // A post of these bodies; the bodies once laid out, in feed order.
    QList<QQuickItem *> showBodies(const QStringList &bodies)
    {
        for (qsizetype i = 0; i < bodies.size(); ++i)
            news().add(QStringLiteral("en"), QStringLiteral("post%1").arg(i), hoursAgo(1 + int(i)), false,
                       Json{{"title", QStringLiteral("Post %1").arg(i).toStdString()},
                            {"body", bodies.at(i).toStdString()}});
        show();
        test::await(cubit().refresh());
        if (!QTest::qWaitFor([&] { return all(QStringLiteral("newsBody")).size() == bodies.size(); }, 10000))
            return {};
        QList<QQuickItem *> found = all(QStringLiteral("newsBody"));
        // Laid out: every body as high as its text, the cards in their places.
        if (!test::settled(m_view.get(), [&] {
                QList<qreal> places;
                for (QQuickItem *body : found)
                    places << body->mapToScene({}).y() << body->height();
                return places;
            }))
            return {};
        std::sort(found.begin(), found.end(),
                  [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
        return found;
    }
    // Every selected text in the window, of whatever text element.
    static void collectSelections(QQuickItem *root, QStringList &selected)
    {
        for (QQuickItem *child : root->childItems()) {
            if (child->inherits("QQuickTextEdit") && !child->property("selectedText").toString().isEmpty())
                selected << child->property("selectedText").toString();
            collectSelections(child, selected);
        }
    }
    QStringList selections() const
    {
        QStringList selected;
        collectSelections(m_view->contentItem(), selected);
        return selected;
    }

    std::unique_ptr<QObject> document(const QString &text)
    {
        QQmlComponent component(m_view->engine());
        component.setData("import Quenvale\nMarkdownDocument {}", QUrl());
        std::unique_ptr<QObject> doc(component.create());
        doc->setProperty("text", text);
        return doc;
    }

private Q_SLOTS:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_rig = std::make_unique<test::AppRig>();
    }
    void cleanup()
    {
        m_view.reset();
        m_rig.reset();
    }

    void firstLoadShowsTheSpinnerThenTheCards()
    {
        news().add(QStringLiteral("en"), QStringLiteral("a"), hoursAgo(1));
        rig().backend.scriptOnce(fake::routes::news, {.delay = 300ms});
        show();
        auto refresh = cubit().refresh();
        QTRY_VERIFY(shown(QStringLiteral("newsSpinner")));
        QVERIFY(!find(QStringLiteral("newsRefresh"))->isEnabled());
        QVERIFY(!shown(QStringLiteral("newsEmpty")));
        QVERIFY(all(QStringLiteral("newsKindChip")).isEmpty());
        test::await(std::move(refresh));
        QTRY_COMPARE(all(QStringLiteral("newsKindChip")).size(), 1);
        QVERIFY(!shown(QStringLiteral("newsSpinner")));
        QVERIFY(find(QStringLiteral("newsRefresh"))->isEnabled());
        // The header's button stands beside the page's title, above the cards
        // (a row layout kept the title's first, narrow layout and set the
        // button half under the first card).
        const auto buttonAboveTheCards = [&] {
            return sceneRect(find(QStringLiteral("newsRefresh"))).bottom() + 12
                <= sceneRect(all(QStringLiteral("newsKindChip")).first()).top();
        };
        QTRY_VERIFY2(buttonAboveTheCards(),
                     qPrintable(QStringLiteral("button at %1, first card's chip at %2")
                                    .arg(sceneRect(find(QStringLiteral("newsRefresh"))).top())
                                    .arg(sceneRect(all(QStringLiteral("newsKindChip")).first()).top())));

        // A later refresh: no spinner, only the button disabled meanwhile.
        rig().backend.scriptOnce(fake::routes::news, {.delay = 300ms});
        auto again = cubit().refresh();
        QTRY_VERIFY(!find(QStringLiteral("newsRefresh"))->isEnabled());
        QVERIFY(!shown(QStringLiteral("newsSpinner")));
        QCOMPARE(all(QStringLiteral("newsKindChip")).size(), 1);
        test::await(std::move(again));
    }

    void failedOrEmptyFeeds()
    {
        show();
        rig().backend.scriptOnce(fake::routes::news, {.status = 503});
        test::await(cubit().refresh());
        QTRY_VERIFY(shown(QStringLiteral("newsFailed")));
        QVERIFY(!shown(QStringLiteral("newsSpinner")));
        QVERIFY(!shown(QStringLiteral("newsEmpty")));
        QVERIFY(all(QStringLiteral("newsKindChip")).isEmpty());

        test::await(cubit().refresh());
        QTRY_VERIFY(shown(QStringLiteral("newsEmpty")));
        QVERIFY(!shown(QStringLiteral("newsFailed")));
        QVERIFY(!shown(QStringLiteral("newsMore")));
    }

    void cardsShowKindPinAndMore()
    {
        news().add(QStringLiteral("en"), QStringLiteral("pinned-patch"), hoursAgo(1), true,
                   Json{{"kind", "patch_notes"}, {"version", "1.2.0"}});
        news().add(QStringLiteral("en"), QStringLiteral("patch"), hoursAgo(2), false, Json{{"kind", "patch_notes"}});
        news().add(QStringLiteral("en"), QStringLiteral("soon"), hoursAgo(3), false, Json{{"kind", "upcoming"}});
        for (int i = 0; i < 8; ++i)
            news().add(QStringLiteral("en"), QStringLiteral("n%1").arg(i), hoursAgo(10 + i));
        news().add(QStringLiteral("en"), QStringLiteral("old"), hoursAgo(100));
        show();
        test::await(cubit().refresh());
        QTRY_COMPARE(all(QStringLiteral("newsKindChip")).size(), 11);
        QCOMPARE(chipTexts().mid(0, 4), (QStringList{"Patch 1.2.0", "Patch notes", "Coming soon", "News"}));
        QCOMPARE(all(QStringLiteral("newsPin")).size(), 1);

        QVERIFY(shown(QStringLiteral("newsMore")));
        rig().backend.scriptOnce(fake::routes::news, {.delay = 300ms});
        auto more = cubit().loadMore();
        QTRY_VERIFY(!find(QStringLiteral("newsMore"))->isEnabled());
        test::await(std::move(more));
        QTRY_COMPARE(all(QStringLiteral("newsKindChip")).size(), 12);
        QTRY_VERIFY(!shown(QStringLiteral("newsMore")));
    }

    // A refresh that changes one post tells that card alone: the list is not
    // reset, every other card stays the same item as laid out, and the page
    // keeps its place.
    void aRefreshKeepsTheOtherCardsAndThePlace()
    {
        const std::string body =
            QStringLiteral("A paragraph of news that wraps over a few lines of the card. ").repeated(6).toStdString();
        for (int i = 0; i < 10; ++i)
            news().add(QStringLiteral("en"), QStringLiteral("p%1").arg(i), hoursAgo(1 + i), false,
                       Json{{"title", QStringLiteral("Post %1").arg(i).toStdString()}, {"body", body}});
        show();
        test::await(cubit().refresh());
        QTRY_COMPARE(all(QStringLiteral("newsTitle")).size(), 10);
        QQuickItem *page = find(QStringLiteral("newsPage"));
        QTRY_VERIFY(page->property("contentHeight").toReal() > page->height() + 700);
        page->setProperty("contentY", 600.0);
        const QList<QQuickItem *> titles = all(QStringLiteral("newsTitle"));
        auto *model = find(QStringLiteral("newsCards"))->property("model").value<QAbstractItemModel *>();
        QVERIFY(model);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

        news().posts()[3].json["title"] = "Post 3, corrected";
        test::await(cubit().refresh());
        QTRY_COMPARE(titles[3]->property("text").toString(), QStringLiteral("Post 3, corrected"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toModelIndex().row(), 3);
        QCOMPARE(reset.size() + inserted.size() + removed.size(), 0);
        QCOMPARE(all(QStringLiteral("newsTitle")), titles);
        QCOMPARE(page->property("contentY").toReal(), 600.0);

        // A refresh that changes nothing tells nothing.
        test::await(cubit().refresh());
        QCOMPARE(changed.size(), 1);
    }

    void markdownIsParsedOnceAndLinksOpenTheCurrentAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened"); // empty: nothing opens
        QTest::newRow("https") << "[site](https://news.quenvale.example/a)"
                               << "https://news.quenvale.example/a";
        QTest::newRow("HTTP capitals") << "[site](HTTP://news.quenvale.example)"
                                       << "HTTP://news.quenvale.example";
        QTest::newRow("no host") << "[site](http://)"
                                 << "";
        QTest::newRow("javascript") << "[a](javascript:alert(1))"
                                    << "";
    }
    void markdownIsParsedOnceAndLinksOpenTheCurrentAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, opened);
        show();
        auto doc = document(text);
        QCOMPARE(doc->property("parseCount").toInt(), 1);
        // A rebuild with the same text keeps the blocks and their links.
        doc->setProperty("text", text);
        doc->setProperty("linkColor", QColor(Qt::red));
        QCOMPARE(doc->property("parseCount").toInt(), 1);
        QMetaObject::invokeMethod(doc.get(), "activateLink", Q_ARG(QString, QStringLiteral("0")));
        QTest::qWait(20);
        QCOMPARE(rig().host.urls.opened,
                 opened.isEmpty() ? QStringList() : QStringList{QUrl(opened).toString(QUrl::FullyEncoded)});

        // A new text renders new links: href 0 is now the new address.
        rig().host.urls.opened.clear();
        doc->setProperty("text", QStringLiteral("[other](https://other.quenvale.example)"));
        QCOMPARE(doc->property("parseCount").toInt(), 2);
        QMetaObject::invokeMethod(doc.get(), "activateLink", Q_ARG(QString, QStringLiteral("0")));
        QTRY_COMPARE(rig().host.urls.opened, QStringList{QStringLiteral("https://other.quenvale.example")});
    }

    // Tab reaches each link of a post in reading order, with its focus ring,
    // and Enter or Space opens it; a list item's link included.
    void tabReachesEachLinkInReadingOrder()
    {
        news().add(QStringLiteral("en"), QStringLiteral("links"), hoursAgo(1), false,
                   Json{{"title", "Links"},
                        {"body",
                         "See [one](https://a.quenvale.example/1) and [two](https://a.quenvale.example/2), "
                         "then more.\n\n- an item with [three](https://a.quenvale.example/3)"}});
        show();
        test::await(cubit().refresh());
        QTRY_COMPARE(all(QStringLiteral("newsTitle")).size(), 1);
        find(QStringLiteral("newsRefresh"))->forceActiveFocus(Qt::TabFocusReason);
        QStringList opened;
        for (int i = 1; i <= 3; ++i) {
            QTest::keyClick(m_view.get(), Qt::Key_Tab);
            QQuickItem *link = m_view->activeFocusItem();
            QVERIFY(link);
            QCOMPARE(link->objectName(), QStringLiteral("markdownLink"));
            QVERIFY(test::showsFocusRing(link));
            QVERIFY(link->width() > 8 && link->height() > 8);
            QTest::keyClick(m_view.get(), i == 2 ? Qt::Key_Space : Qt::Key_Return);
            opened << QStringLiteral("https://a.quenvale.example/%1").arg(i);
            QTRY_COMPARE(rig().host.urls.opened, opened);
        }
        QTest::keyClick(m_view.get(), Qt::Key_Tab);
        QVERIFY(m_view->activeFocusItem()->objectName() != QLatin1String("markdownLink"));
    }

    // The page scrolls by the usual keys, Tab reaches "More" at the end, and
    // whatever the keyboard focuses is brought into view.
    void theKeysScrollThePageAndFollowTheFocus()
    {
        const std::string body =
            QStringLiteral("A paragraph that wraps over a few lines of the card. ").repeated(6).toStdString();
        for (int i = 0; i < 12; ++i)
            news().add(QStringLiteral("en"), QStringLiteral("p%1").arg(i), hoursAgo(1 + i), false,
                       Json{{"title", QStringLiteral("Post %1").arg(i).toStdString()},
                            {"body", body + " [link](https://a.quenvale.example/" + std::to_string(i) + ")"}});
        show();
        test::await(cubit().refresh());
        QTRY_VERIFY(shown(QStringLiteral("newsMore")));
        QQuickItem *page = find(QStringLiteral("newsPage"));
        QTRY_VERIFY(page->property("contentHeight").toReal() > 2 * page->height());
        const auto y = [page] { return page->property("contentY").toReal(); };
        const auto bottom = [page] {
            return page->property("contentHeight").toReal() - page->height() + page->property("originY").toReal();
        };
        const auto inView = [page](QQuickItem *item) {
            const QRectF area = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
            return area.top() >= -0.5 && area.bottom() <= page->height() + 0.5;
        };
        find(QStringLiteral("newsRefresh"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_PageDown);
        QTRY_VERIFY(y() > page->height() / 2);
        QTest::keyClick(m_view.get(), Qt::Key_Up);
        const qreal afterUp = y();
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTRY_VERIFY(y() > afterUp);
        QTest::keyClick(m_view.get(), Qt::Key_End);
        QTRY_COMPARE(y(), bottom());
        QTest::keyClick(m_view.get(), Qt::Key_PageUp);
        QTRY_VERIFY(y() < bottom());
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        QTRY_COMPARE(y(), page->property("originY").toReal());

        // Every stop on the way down is in view, "More" the last of them.
        QQuickItem *more = find(QStringLiteral("newsMore"));
        QQuickItem *reached = nullptr;
        for (int step = 0; step < 40 && reached != more; ++step) {
            QTest::keyClick(m_view.get(), Qt::Key_Tab);
            reached = m_view->activeFocusItem();
            QVERIFY(reached);
            QVERIFY2(inView(reached), qPrintable(reached->objectName()));
        }
        QCOMPARE(reached, more);
        for (int step = 0; step < 5; ++step) {
            QTest::keyClick(m_view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(inView(m_view->activeFocusItem()));
        }
    }

    // A drag over a post's title or over a paragraph of its body selects it,
    // Ctrl+C copies it as written; a click on a link in it still opens it.
    void aDragCopiesAPostsText()
    {
        const QString title = QStringLiteral(u"Arena patch \U0001F44D\U0001F3FD for everyone");
        news().add(QStringLiteral("en"), QStringLiteral("copy"), hoursAgo(1), false,
                   Json{{"title", title.toStdString()},
                        {"body",
                         "The arena opens at noon, **every day**. [Read more](https://news.quenvale.example/a)"}});
        show();
        test::await(cubit().refresh());
        QTRY_VERIFY(shown(QStringLiteral("newsTitle")));
        QCOMPARE(test::dragCopy(m_view.get(), find(QStringLiteral("newsTitle"))), title);
        QQuickItem *paragraph = find(QStringLiteral("markdownText"));
        QVERIFY(paragraph);
        QCOMPARE(test::dragCopy(m_view.get(), paragraph),
                 QStringLiteral("The arena opens at noon, every day. Read more"));
        QVERIFY(rig().host.urls.opened.isEmpty());

        QRectF link;
        QMetaObject::invokeMethod(paragraph, "positionToRectangle", Q_RETURN_ARG(QRectF, link),
                                  Q_ARG(int, paragraph->property("length").toInt() - 3));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, paragraph->mapToScene(link.center()).toPoint());
        QTRY_COMPARE(rig().host.urls.opened, QStringList{QStringLiteral("https://news.quenvale.example/a")});
    }

    // One selection spans a post's blocks: a drag from its first paragraph
    // into a later list item copies all it passes, as written, and the menu
    // opened on a later block acts on that selection.
    void aSelectionSpansThePostsBlocks()
    {
        const QList<QQuickItem *> bodies =
            showBodies({QStringLiteral("The arena opens at **noon**.\n\n- First bullet\n- Second bullet")});
        QCOMPARE(bodies.size(), 1);
        const QString whole = QStringLiteral("The arena opens at noon.\nFirst bullet\nSecond bullet");
        QTRY_COMPARE(dragCopyBody(bodies[0]), whole);

        // The right button on the first list item: Copy copies the selection.
        const QPoint item = bodies[0]->mapToScene(QPointF(40, bodies[0]->height() / 2)).toPoint();
        QTest::mouseClick(m_view.get(), Qt::RightButton, Qt::NoModifier, item);
        QTRY_VERIFY(menuCopy());
        QQuickItem *copy = menuCopy();
        QVERIFY(copy->isEnabled());
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                          copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2)).toPoint());
        QTRY_VERIFY(!menuCopy());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), whole);
        QCOMPARE(selections(), QStringList{whole.split(QLatin1Char('\n')).join(QChar::ParagraphSeparator)});
    }

    // A selection started in another post, by a drag or by the right button,
    // leaves no highlight in the first.
    void aNewSelectionClearsTheLastPosts()
    {
        const QList<QQuickItem *> bodies =
            showBodies({QStringLiteral("The first post's text."), QStringLiteral("The second post's text.")});
        QCOMPARE(bodies.size(), 2);
        QTRY_COMPARE(dragCopyBody(bodies[0]), QStringLiteral("The first post's text."));
        QCOMPARE(dragCopyBody(bodies[1]), QStringLiteral("The second post's text."));
        QCOMPARE(selections(), QStringList{QStringLiteral("The second post's text.")});

        const QPoint inFirst = bodies[0]->mapToScene(QPointF(20, bodies[0]->height() / 2)).toPoint();
        QTest::mouseClick(m_view.get(), Qt::RightButton, Qt::NoModifier, inFirst);
        QTRY_VERIFY(menuCopy());
        QQuickItem *copy = menuCopy();
        QVERIFY(!copy->isEnabled());
        QVERIFY(selections().isEmpty());
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!menuCopy());
        QVERIFY(selections().isEmpty());
    }

    void markdownShowsMarkupFromThePostLiterally()
    {
        show();
        auto doc = document(QStringLiteral("<b>x</b> &amp; <img src=\"https://t.example/p.png\">"));
        const QString html = doc->property("html").toString();
        QVERIFY2(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp;amp; &lt;img")), qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("<img")));
    }

    // Blocks stand 8 apart and list items 4 apart, each as high as its
    // lines: no gap from a height laid out before the width was known. An
    // item's text begins 22 px in, wrapped lines under it, and its marker is
    // drawn in that cell on its first line only.
    void markdownListItemsAreCompact()
    {
        const QString longItem =
            QStringLiteral("The travel task keeps its route after a restart ").repeated(6).trimmed();
        const QList<QQuickItem *> bodies =
            showBodies({QStringLiteral("Intro\n\n- Short\n- ") + longItem + QStringLiteral("\n- Last\n\nAfter")});
        QCOMPARE(bodies.size(), 1);
        QQuickItem *text = find(QStringLiteral("markdownText"));
        QVERIFY(text);
        QString plain;
        QMetaObject::invokeMethod(text, "getText", Q_RETURN_ARG(QString, plain), Q_ARG(int, 0),
                                  Q_ARG(int, text->property("length").toInt()));
        const QChar block = QChar::ParagraphSeparator;
        QCOMPARE(plain,
                 QStringList({QStringLiteral("Intro"), QStringLiteral("Short"), longItem, QStringLiteral("Last"),
                              QStringLiteral("After")})
                     .join(block));
        const auto rect = [text](qsizetype position) {
            QRectF r;
            QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, r), Q_ARG(int, int(position)));
            return r;
        };
        const qsizetype longStart = plain.indexOf(longItem);
        const qsizetype longEnd = longStart + longItem.size() - 1;
        // The long item's lines, top to bottom: their pitch is one line.
        QList<qreal> lineTops;
        for (qsizetype i = longStart; i <= longEnd; ++i) {
            const QRectF r = rect(i);
            QCOMPARE(r.x() >= 22.0, true);
            if (lineTops.isEmpty() || r.y() > lineTops.last() + 0.5) {
                QCOMPARE(r.x(), 22.0);
                lineTops << r.y();
            }
        }
        QVERIFY2(lineTops.size() >= 3, qPrintable(QString::number(lineTops.size())));
        const qreal pitch = lineTops[1] - lineTops[0];
        QVERIFY(pitch > 10);
        for (qsizetype i = 2; i < lineTops.size(); ++i)
            QCOMPARE(lineTops[i] - lineTops[i - 1], pitch);
        const qreal intro = rect(0).y();
        const qreal shortItem = rect(plain.indexOf(QStringLiteral("Short"))).y();
        const qreal last = rect(plain.indexOf(QStringLiteral("Last"))).y();
        const qreal after = rect(plain.indexOf(QStringLiteral("After"))).y();
        QCOMPARE(rect(plain.indexOf(QStringLiteral("Short"))).x(), 22.0);
        QCOMPARE(rect(plain.indexOf(QStringLiteral("Last"))).x(), 22.0);
        QCOMPARE(rect(plain.indexOf(QStringLiteral("After"))).x(), 0.0);
        QCOMPARE(shortItem - (intro + pitch), 8.0);
        QCOMPARE(lineTops.first() - (shortItem + pitch), 4.0);
        QCOMPARE(last - (lineTops.last() + pitch), 4.0);
        QCOMPARE(after - (last + pitch), 8.0);
        QCOMPARE(text->height(), after + pitch);

        // Ink in the marker cell on an item's first line, none on a wrapped line.
        const QImage shot = m_view->grabWindow();
        const auto inked = [&](qreal top) {
            const QPoint origin = text->mapToScene(QPointF(0, top)).toPoint();
            const QRgb ground = shot.pixel(origin + QPoint(1, 1));
            for (int y = 0; y < int(pitch); ++y)
                for (int x = 0; x < 21; ++x)
                    if (shot.pixel(origin + QPoint(x, y)) != ground)
                        return true;
            return false;
        };
        QVERIFY(inked(shortItem));
        QVERIFY(inked(lineTops.first()));
        QVERIFY(inked(last));
        QVERIFY(!inked(lineTops[1]));
    }

    // A post without a body shows no empty line where the body would be.
    void anEmptyBodyTakesNoRoom()
    {
        const QList<QQuickItem *> bodies = showBodies({QString()});
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies[0]->height(), 0.0);
    }

    // A post far longer than any real one is laid out cut (a wrapping layout of a
    // long word grows faster than its length); the feed keeps it whole.
    void aHugePostIsShownCut_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("title of words") << QStringLiteral("Patch day ").repeated(5000) << QStringLiteral("Short.");
        // Rich text is laid out at several times the cost of plain text: its bound is lower.
        QTest::newRow("body of words") << QStringLiteral("Patch")
                                       << QStringLiteral("Patch notes. ").repeated(kMaxShownRichTextLength / 6);
        QTest::newRow("body of one word")
            << QStringLiteral("Patch") << QString(3 * kMaxShownTextLength, QLatin1Char('w'));
        QTest::newRow("body of emphasis")
            << QStringLiteral("Patch") << QStringLiteral("**a _b *c `d` c* b_ a** ").repeated(3000);
    }
    void aHugePostIsShownCut()
    {
        QFETCH(QString, title);
        QFETCH(QString, body);
        news().add(QStringLiteral("en"), QStringLiteral("big"), hoursAgo(1), false,
                   Json{{"title", title.toStdString()}, {"body", body.toStdString()}});
        show();
        test::await(cubit().refresh());
        QTRY_VERIFY(shown(QStringLiteral("newsBody")));
        // Selectable, the title is shown as written.
        QCOMPARE(find(QStringLiteral("newsTitle"))->property("text").toString(), boundedText(title));
        // Its long runs wrap anywhere where it is rendered.
        QCOMPARE(find(QStringLiteral("newsBody"))->property("text").toString(),
                 boundedText(body, kMaxShownRichTextLength));
        QCOMPARE(cubit().state().posts.first().title, title);
        QCOMPARE(cubit().state().posts.first().body, body);
    }

    // Not a check: with BF_SCREENSHOT_DIR set it saves the tab in light and dark.
    void screenshots_data() { test::addScreenshotRows({"en", "de", "ru", "hi"}); }
    void screenshots()
    {
        QFETCH(QString, mode);
        QFETCH(QString, language);
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("BF_SCREENSHOT_DIR not set");
        QTemporaryDir images;
        QImage art(960, 400, QImage::Format_RGB32);
        QPainter painter(&art);
        QLinearGradient gradient(0, 0, 960, 400);
        gradient.setColorAt(0, QColor(0x2b, 0x4c, 0x7e));
        gradient.setColorAt(1, QColor(0xc0, 0x6c, 0x84));
        painter.fillRect(art.rect(), gradient);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Noto Sans"), 48, QFont::Bold));
        painter.drawText(art.rect(), Qt::AlignCenter, QStringLiteral("Arena 1.2.0"));
        painter.end();
        QVERIFY(art.save(images.filePath(QStringLiteral("arena.png"))));
        m_images = std::make_unique<LocalImages>(images.filePath(QStringLiteral("arena.png")));

        news().seedDemo();
        for (auto &post : news().posts())
            if (post.json.value("image_url", Json()).is_string())
                post.json["image_url"] = kImageUrl.toStdString();
        test::await(rig().language().setLocale(AppLocale{language, {}, {}}));
        show(mode);
        test::await(cubit().refresh());
        QTest::qWait(600);
        QVERIFY(m_view->grabWindow().save(QStringLiteral("%1/news-%2-%3.png").arg(dir, mode, language)));
        // A refresh under way: its button is off until the answer.
        rig().backend.scriptOnce(fake::routes::news, {.delay = 2000ms});
        QMetaObject::invokeMethod(find(QStringLiteral("newsRefresh")), "clicked");
        QTRY_VERIFY(!find(QStringLiteral("newsRefresh"))->isEnabled());
        QTest::qWait(300);
        QVERIFY(m_view->grabWindow().save(QStringLiteral("%1/news-refreshing-%2-%3.png").arg(dir, mode, language)));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("newsRefresh"))->isEnabled(), bf::test::kPatienceMs);
        m_view.reset();
        m_images.reset();
    }
};

QTEST_MAIN(TestNewsPage)
#include "tst_news_page.moc"
