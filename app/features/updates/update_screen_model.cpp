/*
 * Connects a view to the update flows: it relays the bridge's signals, passes answers back and
 * starts the flows detached with services and hooks from the service locator. A flow shares
 * ownership of the bridge, not of the model, so it can outlast the view and then sees a screen
 * that is no longer shown.
 */
#include "update_screen_model.h"

#include "startup_update_flow.h"
#include "update_screen_bridge.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "features/home/home_tab_request.h"
#include "features/news/cubits/news_cubit.h"
#include "features/news/news_controller.h"
#include "services/updates/update_service.h"

#include <QPointer>

namespace bf {

namespace {

// Null when no service is registered; the flows receive that null as it is.
UpdateService *registryUpdateService()
{
    auto &l = serviceLocator();
    return l.isRegistered<UpdateService>() ? &l.get<UpdateService>() : nullptr;
}

UpdateFlowHooks registryFlowHooks()
{
    auto &l = serviceLocator();
    return l.isRegistered<UpdateFlowHooks>() ? l.get<UpdateFlowHooks>() : UpdateFlowHooks{};
}

// The flow calls this when it reaches the news step, so the cubit is looked up then and not at
// start.
QCoro::Task<std::optional<NewsPost>> registryStartupPost()
{
    auto &l = serviceLocator();
    if (!l.isRegistered<NewsCubit>())
        co_return std::nullopt;
    co_return co_await l.get<NewsCubit>().takeStartupPost();
}

void openAllNews() { homeTabRequest().set(HomeTab::news); }

// One flag for the whole process, shared by every model, so a second view cannot start the flow
// again.
bool &startupFlowStarted()
{
    static bool started = false;
    return started;
}

QCoro::Task<> manualCheck(QPointer<UpdateScreenModel> model, ScreenPtr screen, UpdateService *service, QString tag)
{
    // The error is kept until busy is cleared, then thrown on for runDetached; without this a
    // failed check would leave the model busy and block later ones.
    std::exception_ptr error;
    try {
        co_await runManualUpdateCheck(screen, service, tag, registryFlowHooks());
    } catch (...) {
        error = std::current_exception();
    }
    // The model may have been destroyed while the check waited; the QPointer is null then.
    if (model)
        model->setBusy(false);
    if (error)
        std::rethrow_exception(error);
}

} // namespace

} // namespace bf

using namespace bf;

UpdateScreenModel::UpdateScreenModel(QObject *parent)
    : QObject(parent), m_screen(std::make_shared<UpdateScreenBridge>(NewsController::postMap))
{
    UpdateScreenBridge *bridge = m_screen.get();
    connect(bridge, &UpdateScreenBridge::launcherDialogRequested, this, &UpdateScreenModel::launcherDialogRequested);
    connect(bridge, &UpdateScreenBridge::failedDialogRequested, this, &UpdateScreenModel::failedDialogRequested);
    connect(bridge, &UpdateScreenBridge::newsDialogRequested, this, &UpdateScreenModel::newsDialogRequested);
    connect(bridge, &UpdateScreenBridge::progressOpened, this, &UpdateScreenModel::progressOpened);
    connect(bridge, &UpdateScreenBridge::progressChanged, this, &UpdateScreenModel::progressChanged);
    connect(bridge, &UpdateScreenBridge::progressClosed, this, &UpdateScreenModel::progressClosed);
}

// Wakes the flows that wait on a dialog; they may still hold the bridge after this.
UpdateScreenModel::~UpdateScreenModel() { m_screen->detach(); }

QObject *UpdateScreenModel::bridge() const { return m_screen.get(); }

void UpdateScreenModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void UpdateScreenModel::runStartupFlow()
{
    // The flag is set before the flow runs, so a failed run is not repeated either.
    if (std::exchange(startupFlowStarted(), true))
        return;
    const ScreenPtr screen = m_screen;
    runDetached(runStartupUpdateFlow(screen, registryUpdateService(), StartupPost(registryStartupPost), openAllNews,
                                     registryFlowHooks()),
                QStringLiteral("[update] Обновления при запуске: ошибка"), lcUpdate);
}

void UpdateScreenModel::runManualCheck()
{
    if (m_busy)
        return;
    // Must come before manualCheck starts: a QCoro task runs at once up to its first suspension,
    // and a check that finished there would clear busy before it was set.
    setBusy(true);
    const ScreenPtr screen = m_screen;
    const QString tag = screen->languageTag();
    runDetached(manualCheck(QPointer<UpdateScreenModel>(this), screen, registryUpdateService(), tag),
                QStringLiteral("[update] Проверка обновлений: ошибка"), lcUpdate);
}

void UpdateScreenModel::runDeferredUpdate()
{
    const ScreenPtr screen = m_screen;
    const QString tag = screen->languageTag();
    runDetached(runDeferredLauncherUpdate(screen, registryUpdateService(), tag, true, registryFlowHooks()),
                QStringLiteral("[update] Обновление лаунчера: ошибка"), lcUpdate);
}

void UpdateScreenModel::answer(int dialog, int choice) { m_screen->answer(dialog, choice); }
