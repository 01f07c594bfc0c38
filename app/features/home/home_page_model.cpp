#include "home_page_model.h"

#include "home_page_state.h"
#include "home_tab.h"
#include "home_tab_request.h"

#include <QQuickWindow>

using namespace bf;

namespace {
// The support and news state holders hand in their setVisible and unread
// counts here when they are registered (23 SupportCubit, 13 NewsCubit).
HomePageState::VisibilitySinks registrySinks() { return {}; }
int supportUnread() { return 0; }
int newsUnread() { return 0; }
} // namespace

HomePageModel::HomePageModel(QObject *parent)
    : QObject(parent), m_state(std::make_unique<HomePageState>(registrySinks()))
{
    connect(m_state.get(), &HomePageState::selectedChanged, this, &HomePageModel::currentIndexChanged);
}

HomePageModel::~HomePageModel() = default;

int HomePageModel::currentIndex() const { return int(m_state->selected()); }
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
    connect(m_window, &QQuickWindow::frameSwapped, this, [this] {
        if (m_firstFrameSeen)
            return;
        m_firstFrameSeen = true;
        disconnect(m_window, &QQuickWindow::frameSwapped, this, nullptr);
        m_state->afterFirstFrame();
    }, Qt::QueuedConnection);
    m_window->update();
}

void HomePageModel::select(int index)
{
    if (const auto tab = homeTabAt(index))
        m_state->select(*tab);
}

