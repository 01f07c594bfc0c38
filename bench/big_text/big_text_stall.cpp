// Big texts from outside on screen: a 1 MB news post (words; one word; nested
// emphasis) in its card and a 1 MB ticket message in its bubble, each made from
// the maps the screens get, shown in a window, scrolled to its end and taken
// away again. Reports the UI thread's longest stall per text (a 5 ms probe
// timer's largest lateness, with rendering on the UI thread) as one verdict
// line each, and exits 2 when one is over.
//
//   xvfb-run -a -s '-screen 0 1280x800x24' build/default/bench/big_text_stall
// (a build whose module shares its core: see bench/CMakeLists.txt)
#include "core/language/localization_cubit.h"
#include "core/service_locator.h"
#include "core/storage/storage_service.h"
#include "core/theme/palette_cubit.h"
#include "core/theme/theme_cubit.h"
#include "l10n/localization_scope.h"
#include "shared/ui/shown_text.h"

#include "../support/stall_probe.h"
#include "../support/verdict.h"
#include "scene_graph.h"
#include "support/fake_bot_harness.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <utility>

using namespace bf;
using bf::bench::runFor;
using bf::bench::StallProbe;
using bf::test::TestStorage;

namespace {

constexpr qsizetype kSize = 1 << 20;

const char *kHarness = R"QML(
import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Quenvale

Window {
    id: window
    width: 900
    height: 700
    visible: true
    color: Theme.palette.bg

    property var posts: []
    property var messages: []
    property bool atEnd: false

    ThemeRoot {
        anchors.fill: parent
        color: Theme.palette.bg

        Flickable {
            id: flick
            anchors.fill: parent
            contentHeight: column.implicitHeight + 32
            contentY: window.atEnd ? Math.max(0, contentHeight - height) : 0

            ColumnLayout {
                id: column
                x: 16
                y: 16
                width: flick.width - 32
                spacing: 8

                Repeater {
                    model: window.posts
                    delegate: NewsCard {
                        required property var modelData
                        title: modelData.title
                        body: modelData.body
                        imageUrl: modelData.imageUrl
                        pinned: modelData.pinned
                        kindLabel: modelData.kindLabel
                        warning: modelData.warning
                        dateText: modelData.dateText
                    }
                }
                Repeater {
                    model: window.messages
                    delegate: MessageBubble {
                        required property var modelData
                        fromSupport: modelData.fromSupport
                        header: modelData.header
                        body: modelData.body
                    }
                }
            }
        }
    }
}
)QML";

// `piece` repeated to kSize characters.
QString filled(const QString &piece)
{
    QString text;
    text.reserve(kSize + piece.size());
    while (text.size() < kSize)
        text += piece;
    text.truncate(kSize);
    return text;
}

QString words()
{
    // Lines of about 400 characters, a paragraph every five lines.
    const QString sentence =
        QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor. ");
    QString paragraph;
    for (int line = 0; line < 5; ++line)
        paragraph += sentence.repeated(5) + QLatin1Char('\n');
    return filled(paragraph + QLatin1Char('\n'));
}

QString oneWord() { return QString(kSize, QLatin1Char('w')); }

QString nestedEmphasis()
{
    QString line;
    while (line.size() < 2000)
        line += QStringLiteral("**bold _italic *both `code` both* italic_ [link](https://x.example/a) bold** ");
    return filled(line + QLatin1Char('\n'));
}

// The maps as the news card and the message bubble get them (the screens'
// controllers live in the QML module, which keeps its symbols to itself).
QVariantMap post(const QString &body)
{
    return {
        {QStringLiteral("id"), QStringLiteral("big")},
        {QStringLiteral("title"), shownText(QStringLiteral("A big post"))},
        {QStringLiteral("body"), boundedText(body, kMaxShownRichTextLength)},
        {QStringLiteral("imageUrl"), QString()},
        {QStringLiteral("pinned"), false},
        {QStringLiteral("kindLabel"), QStringLiteral("News")},
        {QStringLiteral("warning"), false},
        {QStringLiteral("dateText"), QStringLiteral("17.12.2026")},
    };
}

QVariantMap message(const QString &body)
{
    return {
        {QStringLiteral("fromSupport"), true},
        {QStringLiteral("header"), QStringLiteral("Support · 17.12.2026 08:00")},
        {QStringLiteral("body"), shownText(body)},
    };
}

} // namespace

int main(int argc, char **argv)
{
    // Rendering on the UI thread, so that its stalls are the UI thread's.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    bf::hostos::chooseSceneGraph(); // as the launcher draws

    TestStorage store;
    auto &l = serviceLocator();
    l.registerSingleton(std::move(store.storage));
    l.registerSingleton(std::make_unique<LocalizationCubit>(l.get<StorageService>()));
    l.registerSingleton(std::make_unique<PaletteCubit>(l.get<StorageService>()));
    l.registerSingleton(std::make_unique<ThemeCubit>(l.get<StorageService>()));
    LocalizationScope::instance().setLocale(l.get<LocalizationCubit>().state());

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.loadData(kHarness, QUrl(QStringLiteral("qrc:/bench/BigTextHarness.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    runFor(1000); // settle: fonts, first frames

    struct Case {
        const char *name;
        const char *property;
        QString text;
        QVariantMap (*map)(const QString &);
    };
    const Case cases[] = {
        {"news post, words", "posts", words(), post},
        {"news post, one word", "posts", oneWord(), post},
        {"news post, nested emphasis", "posts", nestedEmphasis(), post},
        {"ticket message, words", "messages", words(), message},
        {"ticket message, one word", "messages", oneWord(), message},
    };
    // A short post and message first, unmeasured: the first card and bubble
    // load their components, icons and fonts once, whatever they show.
    const std::pair<const char *, QVariantMap> warmUps[] = {
        {"posts", post(QStringLiteral("Short."))},
        {"messages", message(QStringLiteral("Short."))},
    };
    for (const auto &[property, map] : warmUps) {
        window->setProperty(property, QVariantList{map});
        runFor(500);
        window->setProperty(property, QVariantList{});
        runFor(300);
    }
    bf::bench::Verdicts verdicts("big_text");
    for (const Case &c : cases) {
        StallProbe probe;
        probe.start();
        // The map is made on the UI thread too, as the screens make it.
        window->setProperty(c.property, QVariantList{c.map(c.text)});
        runFor(1500);
        window->setProperty("atEnd", true);
        runFor(1000);
        window->setProperty(c.property, QVariantList{});
        window->setProperty("atEnd", false);
        runFor(500);
        const qint64 stall = probe.stop();
        verdicts.under(QString::fromLatin1(c.name) + QStringLiteral(" (1 MB): longest UI stall"), double(stall), 50,
                       " ms");
    }
    return verdicts.exitCode();
}
