#pragma once

#include "services/news/news_post.h"
#include "services/updates/update_info.h"

#include <QString>

#include <QCoroTask>

#include <optional>

namespace bf {

// The answer of the launcher update dialog.
enum class UpdateChoice { update, later, download };
// The answer of the failed-update dialog.
enum class FailedChoice { retry, download, later };
// How the start-up news dialog was left.
enum class NewsDialogAnswer { closed, openAll };

// The screen an update flow runs against: its dialogs, its snack bars and
// whether it is still shown. A flow holds it by shared pointer, so the screen
// may go while the flow waits; every dialog then finishes as dismissed.
class UpdateScreen {
public:
    virtual ~UpdateScreen() = default;

    virtual bool isShown() const = 0;
    // languageTag of the screen's current locale.
    virtual QString languageTag() const = 0;

    // A tap outside closes it only when `allowLater`, which counts as later.
    virtual QCoro::Task<UpdateChoice> showLauncherUpdateDialog(UpdateInfo release, bool allowLater,
                                                               bool offerInstaller) = 0;
    // A tap outside closes it, which counts as later.
    virtual QCoro::Task<FailedChoice> showLauncherUpdateFailedDialog(bool canRetry, std::optional<QString> reason,
                                                                     QString version) = 0;
    virtual QCoro::Task<NewsDialogAnswer> showNewsDialog(NewsPost post) = 0;

    // The modal progress dialog: opened, moved on (0 or less: indeterminate)
    // and closed by its own handle, never whatever dialog is on top.
    virtual int openProgressDialog() = 0;
    virtual void setProgress(int dialog, double progress) = 0;
    virtual void closeProgressDialog(int dialog) = 0;

    // Removes every snack bar of the screen, then shows this one.
    virtual void snack(const QString &text) = 0;
};

} // namespace bf
