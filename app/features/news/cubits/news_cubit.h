#pragma once

#include "news_state.h"

#include "core/async/repeating_flight.h"
#include "core/cubit.h"
#include "core/time/clock.h"
#include "services/news/news_api.h"

#include <QMetaObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace bf {

class LocalizationCubit;
class StorageService;

struct NewsCubitOptions {
    // The backend base URL; the storage's by default.
    std::function<QString()> backendUrl;
};

// The news feed: refreshed at start-up, every 1800 s, on a news-language
// change and whenever the News tab is shown; older posts on demand; the seen
// marker behind the tab's badge; one pinned post per start for the start-up
// dialog.
class NewsCubit : public Cubit<NewsState> {
    Q_OBJECT
public:
    static constexpr Millis kRefreshPeriod{1'800'000};
    static constexpr int kPageSize = NewsApi::kPageSize;
    // Ids of start-up posts remembered across starts.
    static constexpr int kShownStartupIds = 20;

    NewsCubit(NewsApi &api, StorageService &storage, LocalizationCubit &localization, Clock &clock = systemClock(),
              NewsCubitOptions options = {}, QObject *parent = nullptr);
    ~NewsCubit() override;

    QCoro::Task<> start();
    // The running refresh (single flight): calls meanwhile cause one more pass.
    QCoro::Task<> refresh();
    QCoro::Task<> loadMore();
    QCoro::Task<> markSeen();
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    QCoro::Task<std::optional<NewsPost>> takeStartupPost();
    void close() override;

private:
    QString backendUrl() const;
    QString currentLang() const;
    QCoro::Task<> _pass();
    void onLocale();

    NewsApi &m_api;
    StorageService &m_storage;
    LocalizationCubit &m_localization;
    Clock &m_clock;
    NewsCubitOptions m_options;
    QMetaObject::Connection m_languageSubscription;
    std::optional<QString> m_lastMappedLang;
    std::unique_ptr<Timer> m_timer;
    bool m_visible = false;
    RepeatingFlight m_refresh;
    quint64 m_generation = 0;
    std::optional<QString> m_lastLang;
};

} // namespace bf
