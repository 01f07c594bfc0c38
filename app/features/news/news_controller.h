#pragma once

#include "shared/state/keyed_list_model.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace bf {
class NewsCubit;
struct NewsPost;
} // namespace bf

// The registry's NewsCubit for views: the feed's flags, the unread count and
// the posts, a list keyed by post id whose role `post` is a map (id, title,
// body, imageUrl, pinned, kindLabel, warning, dateText; the texts in the
// current language), and the tab's actions.
class NewsController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(News)
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(int unread READ unread NOTIFY stateChanged)
    Q_PROPERTY(KeyedListModel *posts READ posts CONSTANT)
public:
    explicit NewsController(bf::NewsCubit *cubit, QObject *parent = nullptr);
    static NewsController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    bool loading() const;
    bool loaded() const;
    bool loadingMore() const;
    bool failed() const;
    bool hasMore() const;
    int unread() const;
    KeyedListModel *posts() { return &m_posts; }

    // One post as a card shows it.
    static QVariantMap postMap(const bf::NewsPost &post);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();

Q_SIGNALS:
    void stateChanged();

private:
    void rebuildPosts();

    QPointer<bf::NewsCubit> m_cubit;
    KeyedListModel m_posts;
};
