#include "news_controller.h"

#include "cubits/news_cubit.h"
#include "news_labels.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/state/registry_instance.h"
#include "shared/ui/shown_text.h"

#include <QQmlEngine>

using namespace bf;

NewsController::NewsController(NewsCubit *cubit, QObject *parent)
    : QObject(parent), m_cubit(cubit),
      m_posts("post", {"id", "title", "body", "imageUrl", "pinned", "kindLabel", "warning", "dateText"})
{
    if (!m_cubit)
        return;
    connect(m_cubit, &CubitBase::changed, this, [this] {
        Q_EMIT stateChanged();
        rebuildPosts();
    });
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &NewsController::rebuildPosts);
    rebuildPosts();
}

NewsController *NewsController::create(QQmlEngine *, QJSEngine *jsEngine)
{
    auto *controller = new NewsController(registryInstance<NewsCubit>(jsEngine, "NewsCubit"));
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

bool NewsController::loading() const { return m_cubit && m_cubit->state().loading; }
bool NewsController::loaded() const { return m_cubit && m_cubit->state().loaded; }
bool NewsController::loadingMore() const { return m_cubit && m_cubit->state().loadingMore; }
bool NewsController::failed() const { return m_cubit && m_cubit->state().failed; }
bool NewsController::hasMore() const { return m_cubit && m_cubit->state().hasMore; }
int NewsController::unread() const { return m_cubit ? m_cubit->state().unread() : 0; }

QVariantMap NewsController::postMap(const NewsPost &post)
{
    return {
        {QStringLiteral("id"), post.id},
        {QStringLiteral("title"), boundedText(post.title)},
        {QStringLiteral("body"), boundedText(post.body, kMaxShownRichTextLength)},
        {QStringLiteral("imageUrl"), post.imageUrl.value_or(QString())},
        {QStringLiteral("pinned"), post.pinned},
        {QStringLiteral("kindLabel"), newsKindLabel(AppLocalizations::of(), post)},
        {QStringLiteral("warning"), post.kind == NewsKind::upcoming},
        {QStringLiteral("dateText"), newsDateText(post.publishedAt)},
    };
}

void NewsController::rebuildPosts()
{
    if (!m_cubit)
        return;
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_cubit->state().posts.size());
    for (const NewsPost &post : m_cubit->state().posts)
        rows.append({post.id, postMap(post)});
    m_posts.setRows(std::move(rows));
}

void NewsController::refresh()
{
    if (m_cubit)
        runDetached(m_cubit->refresh(), QStringLiteral("Новости: обновление не удалось: "), lcNews);
}

void NewsController::loadMore()
{
    if (m_cubit)
        runDetached(m_cubit->loadMore(), QStringLiteral("Новости: загрузка не удалась: "), lcNews);
}
