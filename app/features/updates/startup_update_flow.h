#pragma once

#include "update_screen.h"

#include "core/time/clock.h"
#include "services/news/news_post.h"
#include "services/updates/update_info.h"
#include "services/web/site_links.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace bf {

class UpdateService;

// What the flows reach beyond the update service; tests replace each. The
// application registers its close and restart in the service locator.
struct UpdateFlowHooks {
    // openSitePage when not set.
    std::function<QCoro::Task<bool>(SitePage)> openSite;
    // Ends the launcher for the update helper; nothing when not set.
    std::function<QCoro::Task<>()> closeLauncher;
    // Starts the launcher anew after a rollback; nothing when not set.
    std::function<QCoro::Task<>()> restartLauncher;
    // The system clock when not set.
    Clock *clock = nullptr;
};

// The start-up news post, once per start.
using StartupPost = std::function<QCoro::Task<std::optional<NewsPost>>()>;

using ScreenPtr = std::shared_ptr<UpdateScreen>;

// How long a launcher close waits for a running bot folder swap.
inline constexpr Millis kBotSwapWaitLimit{120'000};

// Once after the root screen's first frame: roll back an interrupted launcher
// install (then restart and stop here), repair an interrupted bot update,
// judge the previous launcher update, offer a launcher release, update the bot
// in the background, then show the start-up news post. Never throws.
QCoro::Task<> runStartupUpdateFlow(ScreenPtr screen, UpdateService *service, StartupPost startupPost,
                                   std::function<void()> openAllNews, UpdateFlowHooks hooks = {});

// True when the launcher must close for the update.
QCoro::Task<bool> runLauncherUpdateStep(ScreenPtr screen, UpdateService *service, QString tag,
                                        UpdateFlowHooks hooks = {});

// The settings screen's check for updates. Never throws.
QCoro::Task<> runManualUpdateCheck(ScreenPtr screen, UpdateService *service, QString tag, UpdateFlowHooks hooks = {});

// Installs the postponed launcher release; with `refresh`, the server is asked
// again first. Never throws.
QCoro::Task<> runDeferredLauncherUpdate(ScreenPtr screen, UpdateService *service, QString tag, bool refresh = true,
                                        UpdateFlowHooks hooks = {});

// The release to install instead of the remembered one: the server's current
// one, none when it offers none, the remembered one when the check fails.
QCoro::Task<std::optional<UpdateInfo>> freshLauncherTarget(UpdateService *service, UpdateInfo remembered, QString tag);

// Completes once no bot folder swap runs, at most after `limit` on `clock`.
QCoro::Task<> botSwapFinished(UpdateService *service, Clock *clock, Millis limit = kBotSwapWaitLimit);

// "You have the latest ..." for the installed bot version ("0.0.0": none).
QString upToDateText(const QString &botVersion);

} // namespace bf
