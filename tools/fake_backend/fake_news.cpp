/*
 * Keeps news posts in memory and builds the JSON pages of the feed from them. add stores the
 * publishing time twice: as microseconds, which page filters and sorts by, and as the text the
 * client sees. A client can send that text back as the limit of the next page; parseUtc turns it
 * into microseconds again without losing precision. seedDemo fills the same list through add.
 */
#include "fake_news.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace bf::fake {

std::optional<qint64> FakeNews::parseUtc(const QString &text)
{
    // \A and \z demand that the whole text matches; `$` would let a trailing line break through.
    // More than six fraction digits do not match either.
    static const QRegularExpression re(
        QStringLiteral("\\A([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})(?:\\.([0-9]{1,6}))?Z\\z"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDateTime at(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()),
                       QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()), Qt::UTC);
    // The pattern checks digits only, so a date such as 2026-02-30 gets this far and is refused
    // here.
    if (!at.isValid())
        return std::nullopt;
    // Padding on the right makes the digits a count of microseconds: ".5" becomes "500000", half a
    // second. Without a fraction the result is "000000", so nothing is added.
    const QString fraction = m.captured(7).leftJustified(6, QLatin1Char('0'));
    return at.toMSecsSinceEpoch() * 1000 + fraction.toLongLong();
}

QString FakeNews::formatUtc(qint64 micros)
{
    const qint64 ms = micros / 1000;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    QString text = at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // QDateTime holds milliseconds only, so the remaining microseconds are appended by hand, with
    // leading zeros. 1,002,003 gives "01.002" plus "003"; a whole millisecond keeps three digits.
    if (micros % 1000)
        text += QStringLiteral("%1").arg(micros % 1000, 3, 10, QLatin1Char('0'));
    return text + QLatin1Char('Z');
}

// The reference returned points into the list, so use it before the next add or clear.
FakeNewsPost &FakeNews::add(const QString &lang, const QString &id, qint64 micros, bool pinned, Json extra)
{
    FakeNewsPost post;
    post.lang = lang;
    post.pinned = pinned;
    post.publishedMicros = micros;
    post.json = Json{{"id", id.toStdString()},
                     {"kind", "news"},
                     {"version", nullptr},
                     {"title", ("Post " + id).toStdString()},
                     {"body", "Text of " + id.toStdString()},
                     {"image_url", nullptr},
                     {"pinned", pinned},
                     {"published_at", formatUtc(micros).toStdString()}};
    // Changes the wire object only: a "pinned" or "published_at" in `extra` does not affect how
    // page sorts or filters the post. Replaced members keep their place, new ones go to the end.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        post.json[it.key()] = it.value();
    m_posts.append(post);
    return m_posts.last();
}

std::optional<Json> FakeNews::page(const QString &lang, int limit, std::optional<qint64> beforeMicros) const
{
    QList<FakeNewsPost> pinned;
    QList<FakeNewsPost> unpinned;
    for (const FakeNewsPost &post : m_posts) {
        if (post.lang != lang)
            continue;
        if (post.pinned)
            pinned.append(post);
        else if (!beforeMicros || post.publishedMicros < *beforeMicros)
            unpinned.append(post);
    }
    auto newestFirst = [](const FakeNewsPost &a, const FakeNewsPost &b) {
        return a.publishedMicros > b.publishedMicros;
    };
    // The stable sort keeps posts with equal times in the order they were added.
    std::stable_sort(pinned.begin(), pinned.end(), newestFirst);
    std::stable_sort(unpinned.begin(), unpinned.end(), newestFirst);
    Json out = Json::array();
    // Pinned posts head the first page only.
    if (!beforeMicros)
        for (const FakeNewsPost &post : pinned)
            out.push_back(post.json);
    // `limit` counts unpinned posts only. With 1 pinned post and a limit of 10, the first page can
    // hold 11 posts. A language without posts gives an empty array.
    for (qsizetype i = 0; i < unpinned.size() && i < limit; ++i)
        out.push_back(unpinned[i].json);
    return out;
}

void FakeNews::seedDemo()
{
    // One day in microseconds, the unit add expects.
    const qint64 day = 86'400'000'000LL;
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000;
    struct Text {
        const char *lang;
        const char *patchTitle;
        const char *patchBody;
        const char *upcomingTitle;
        const char *upcomingBody;
        const char *olderTitle;
    };
    const Text texts[] = {
        {"en", "Faster arena runs",
         "## What's new\n- The arena task skips the **reward screen**\n- Travel keeps its _route_ after a restart\n\n"
         "1. Update the launcher\n2. Restart the bot\n\nDetails in the [release notes](https://quenvale.example/news). "
         "Settings live in `config.json`.",
         "Event calendar is coming", "The next update brings the *event calendar* to the tasks tab.", "Weekly notes"},
        {"ru", "Арена стала быстрее",
         "## Что нового\n- Задача арены пропускает **экран наград**\n- Путешествие помнит _маршрут_ после "
         "перезапуска\n\n1. Обновите лаунчер\n2. Перезапустите бота\n\nПодробности в [заметках к "
         "выпуску](https://quenvale.example/news). Настройки лежат в `config.json`.",
         "Скоро календарь событий", "В следующем обновлении на вкладке задач появится *календарь событий*.",
         "Заметки недели"},
    };
    // Adds to what the list already holds, so a second call without clear doubles the posts.
    for (const Text &t : texts) {
        const QString lang = QString::fromLatin1(t.lang);
        add(lang, lang + QStringLiteral("-patch-1-2-0"), now - day, true,
            Json{{"kind", "patch_notes"},
                 {"version", "1.2.0"},
                 {"title", t.patchTitle},
                 {"body", t.patchBody},
                 {"image_url", "https://quenvale.example/img/arena.png"}});
        add(lang, lang + QStringLiteral("-upcoming"), now - 2 * day, false,
            Json{{"kind", "upcoming"}, {"title", t.upcomingTitle}, {"body", t.upcomingBody}});
        // Week 1 lies 9 days back and week 12 lies 86, all behind the announcement of 2 days ago.
        // With it they make 13 unpinned posts per language, enough to try paging with a small
        // limit.
        for (int i = 1; i <= 12; ++i)
            add(lang, QStringLiteral("%1-week-%2").arg(lang).arg(i), now - (2 + i * 7) * day, false,
                Json{{"title", QStringLiteral("%1 %2").arg(QString::fromUtf8(t.olderTitle)).arg(i).toStdString()}});
    }
}

} // namespace bf::fake
