#include "news_cubit.h"

#include "core/async/detached.h"
#include "core/language/localization_cubit.h"
#include "core/log.h"
#include "core/storage/storage_service.h"

#include <QPointer>

#include <algorithm>

namespace bf {

NewsCubit::NewsCubit(NewsApi &api, StorageService &storage, LocalizationCubit &localization, Clock &clock,
                     NewsCubitOptions options, QObject *parent)
    : Cubit<NewsState>(NewsState{}, parent), m_api(api), m_storage(storage), m_localization(localization),
      m_clock(clock), m_options(std::move(options))
{
}

NewsCubit::~NewsCubit() = default;

QString NewsCubit::backendUrl() const
{
    return m_options.backendUrl ? m_options.backendUrl() : m_storage.getBackendUrl();
}

QString NewsCubit::currentLang() const { return newsLangFor(m_localization.state()); }

QCoro::Task<> NewsCubit::start()
{
    QPointer<NewsCubit> self(this);
    const auto seen = co_await m_storage.getNewsSeenAt();
    if (!self)
        co_return;
    if (seen)
        emitState(state().copyWith({.seenAt = seen}));
    if (!m_languageSubscription)
        m_languageSubscription = connect(&m_localization, &CubitBase::changed, this, &NewsCubit::onLocale);
    if (!m_timer) {
        m_timer = m_clock.createTimer(this);
        connect(m_timer.get(), &Timer::timeout, this,
                [this] { runDetached(refresh(), QStringLiteral("Новости: обновление не удалось: "), lcNews); });
        m_timer->start(kRefreshPeriod, true);
    }
    co_await refresh();
}

void NewsCubit::onLocale()
{
    // Only changes reach here, so the first one after start-up always passes.
    const QString lang = currentLang();
    if (m_lastMappedLang == lang)
        return;
    m_lastMappedLang = lang;
    runDetached(refresh(), QStringLiteral("Новости: обновление не удалось: "), lcNews);
}

QCoro::Task<> NewsCubit::refresh()
{
    QPointer<NewsCubit> self(this);
    return m_refresh.run([this] { return _pass(); }, [self] { return !self || self->isClosed(); });
}

QCoro::Task<> NewsCubit::_pass()
{
    QPointer<NewsCubit> self(this);
    ++m_generation;
    const QString lang = currentLang();
    emitState(state().copyWith({.loading = true}));
    const auto page = co_await m_api.fetch(backendUrl(), lang);
    if (!self || isClosed())
        co_return;
    if (!page) {
        emitState(state().copyWith({.loading = false, .failed = true}));
        co_return;
    }
    QList<NewsPost> unpinned;
    QSet<QString> ids;
    for (const NewsPost &post : *page) {
        ids.insert(post.id);
        if (!post.pinned)
            unpinned.append(post);
    }
    QList<NewsPost> kept;
    if (m_lastLang == lang && !unpinned.isEmpty()) {
        const UtcTime oldest = unpinned.last().publishedAt;
        for (const NewsPost &post : state().posts)
            if (!post.pinned && !ids.contains(post.id) && post.publishedAt < oldest)
                kept.append(post);
    }
    m_lastLang = lang;
    const bool hasMore = kept.isEmpty() ? unpinned.size() >= kPageSize : state().hasMore;
    QList<NewsPost> posts = *page;
    posts += kept;
    emitState(
        state().copyWith({.posts = posts, .loaded = true, .loading = false, .failed = false, .hasMore = hasMore}));
    if (m_visible)
        co_await markSeen();
}

QCoro::Task<> NewsCubit::loadMore()
{
    const NewsState &s = state();
    const auto lastUnpinned =
        std::find_if(s.posts.rbegin(), s.posts.rend(), [](const NewsPost &p) { return !p.pinned; });
    if (s.loadingMore || !s.hasMore || lastUnpinned == s.posts.rend())
        co_return;
    const UtcTime before = lastUnpinned->publishedAt;
    QPointer<NewsCubit> self(this);
    const quint64 generation = m_generation;
    emitState(state().copyWith({.loadingMore = true}));
    const auto page = co_await m_api.fetch(backendUrl(), currentLang(), before);
    if (!self || isClosed())
        co_return;
    if (generation != m_generation) {
        emitState(state().copyWith({.loadingMore = false}));
        co_return;
    }
    if (!page) {
        emitState(state().copyWith({.loadingMore = false, .failed = true}));
        co_return;
    }
    QSet<QString> ids;
    for (const NewsPost &post : state().posts)
        ids.insert(post.id);
    QList<NewsPost> posts = state().posts;
    for (const NewsPost &post : *page)
        if (!ids.contains(post.id))
            posts.append(post);
    emitState(state().copyWith(
        {.posts = posts, .loadingMore = false, .failed = false, .hasMore = page->size() >= kPageSize}));
}

QCoro::Task<> NewsCubit::markSeen()
{
    const NewsState &s = state();
    if (s.posts.isEmpty())
        co_return;
    UtcTime latest = s.posts.first().publishedAt;
    for (const NewsPost &post : s.posts)
        latest = std::max(latest, post.publishedAt);
    // A post dated ahead of this clock must not move the marker past the
    // present, or every post of the coming days would count as seen.
    latest = std::min(latest, UtcTime::fromDateTime(m_clock.now()));
    if (s.seenAt && !(latest > *s.seenAt))
        co_return;
    if (!emitState(state().copyWith({.seenAt = latest})))
        co_return;
    co_await m_storage.setNewsSeenAt(latest);
}

void NewsCubit::setVisible(bool visible)
{
    m_visible = visible;
    if (!visible)
        return;
    auto showAndMark = [](QPointer<NewsCubit> self) -> QCoro::Task<> {
        co_await self->refresh();
        // Nothing is seen when the user left the tab before the refresh ended.
        if (self && !self->isClosed() && self->m_visible)
            co_await self->markSeen();
    };
    runDetached(showAndMark(QPointer<NewsCubit>(this)), QStringLiteral("Новости: обновление не удалось: "), lcNews);
}

QCoro::Task<std::optional<NewsPost>> NewsCubit::takeStartupPost()
{
    QPointer<NewsCubit> self(this);
    if (!state().loaded)
        co_await refresh();
    if (!self)
        co_return std::nullopt;
    QStringList shown = co_await m_storage.getNewsPopupShown();
    if (!self)
        co_return std::nullopt;
    QList<NewsPost> candidates;
    for (const NewsPost &post : state().posts)
        if (post.pinned && !shown.contains(post.id))
            candidates.append(post);
    if (candidates.isEmpty())
        co_return std::nullopt;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const NewsPost &a, const NewsPost &b) { return a.publishedAt > b.publishedAt; });
    const NewsPost chosen = candidates.first();
    shown.append(chosen.id);
    if (shown.size() > kShownStartupIds)
        shown = shown.mid(shown.size() - kShownStartupIds);
    co_await m_storage.setNewsPopupShown(shown);
    co_return chosen;
}

void NewsCubit::close()
{
    if (m_timer)
        m_timer->stop();
    disconnect(m_languageSubscription);
    CubitBase::close();
}

} // namespace bf
