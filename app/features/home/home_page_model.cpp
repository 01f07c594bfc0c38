/*
 * Gives the home page its selected tab and unread badges, and tells the page state when the window
 * has shown a first frame. The selection lives in HomePageState: select() passes a tab to it, and
 * its selectedChanged comes back as currentIndexChanged. Badge counts are not kept here but read
 * from the registered cubits at each call, whose changed signals make bindings read again.
 */
#include "home_page_model.h"

#include "home_page_state.h"
#include "home_tab.h"
#include "home_tab_request.h"

#include "core/service_locator.h"
#include "features/news/cubits/news_cubit.h"
#include "features/support/cubits/support_cubit.h"

#include <QQuickWindow>

using namespace bf;

namespace {
// The state holders of the registry; a row that is not registered has no badge.
NewsCubit *newsCubit()
{
    return serviceLocator().isRegistered<NewsCubit>() ? &serviceLocator().get<NewsCubit>() : nullptr;
}

SupportCubit *supportCubit()
{
    return serviceLocator().isRegistered<SupportCubit>() ? &serviceLocator().get<SupportCubit>() : nullptr;
}

HomePageState::VisibilitySinks registrySinks()
{
    HomePageState::VisibilitySinks sinks;
    // The sink holds a QPointer because the state may keep it longer than the cubit lives; once
    // the cubit is destroyed, the call does nothing.
    if (SupportCubit *support = supportCubit())
        sinks.support = [support = QPointer<SupportCubit>(support)](bool visible) {
            if (support)
                support->setVisible(visible);
        };
    if (NewsCubit *news = newsCubit())
        sinks.news = [news = QPointer<NewsCubit>(news)](bool visible) {
            if (news)
                news->setVisible(visible);
        };
    return sinks;
}
// currentIndex() casts one enum to the other by number, so a change of order in just one of them
// has to stop the build.
static_assert(int(HomePageModel::BotTab) == int(HomeTab::bot) && int(HomePageModel::TasksTab) == int(HomeTab::tasks)
              && int(HomePageModel::SupportTab) == int(HomeTab::support)
              && int(HomePageModel::NewsTab) == int(HomeTab::news)
              && int(HomePageModel::AccountTab) == int(HomeTab::account)
              && int(HomePageModel::SettingsTab) == int(HomeTab::settings));

int supportUnread()
{
    SupportCubit *support = supportCubit();
    return support ? support->state().unread() : 0;
}
int newsUnread()
{
    NewsCubit *news = newsCubit();
    return news ? news->state().unread() : 0;
}
} // namespace

HomePageModel::HomePageModel(QObject *parent)
    : QObject(parent), m_state(std::make_unique<HomePageState>(registrySinks()))
{
    connect(m_state.get(), &HomePageState::selectedChanged, this, &HomePageModel::currentIndexChanged);
    // The cubits are looked up for signals only here, so they must be registered before this model
    // is built for their changes to reach the badges.
    if (NewsCubit *news = newsCubit())
        connect(news, &CubitBase::changed, this, &HomePageModel::badgesChanged);
    if (SupportCubit *support = supportCubit())
        connect(support, &CubitBase::changed, this, &HomePageModel::badgesChanged);
}

HomePageModel::~HomePageModel() = default;

HomePageModel::Tab HomePageModel::currentIndex() const { return Tab(m_state->selected()); }
QString HomePageModel::supportBadge() const { return homeBadgeText(supportUnread()); }
QString HomePageModel::newsBadge() const { return homeBadgeText(newsUnread()); }

void HomePageModel::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
    if (!m_window || m_firstFrameSeen)
        return;
    connect(
        m_window, &QQuickWindow::frameSwapped, this,
        [this] {
        // With a threaded render loop frameSwapped comes from the render thread, hence the queued
        // connection. Several frames may be queued before the first call runs, and the flag lets
        // only one through to afterFirstFrame().
        if (m_firstFrameSeen)
            return;
        m_firstFrameSeen = true;
        disconnect(m_window, &QQuickWindow::frameSwapped, this, nullptr);
        m_state->afterFirstFrame();
        },
        Qt::QueuedConnection);
    // Asks for a frame, since a window that has already drawn and is now idle would not swap again
    // by itself.
    m_window->update();
}

void HomePageModel::select(Tab tab)
{
    if (const auto at = homeTabAt(tab))
        m_state->select(*at);
}
