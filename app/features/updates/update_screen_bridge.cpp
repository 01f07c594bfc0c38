/*
 * Turns each dialog call of a flow into a signal plus a wait: open() hands out a number and stores
 * a Pending under it, the signal carries the number to the view, and awaitAnswer() sleeps until
 * answer() or detach() wakes it. Dialogs and progress share one counter, so a number is not reused
 * between them.
 */
#include "update_screen_bridge.h"

#include "update_dialog_content.h"

#include "core/async/ready_signal.h"
#include "core/language/app_language.h"
#include "core/language/localization_cubit.h"
#include "core/service_locator.h"
#include "shared/ui/snack_bars.h"

namespace bf {

struct UpdateScreenBridge::Pending {
    ReadySignal ready;
    // Stays -1 unless answer() sets it, so a detached dialog reads as dismissed.
    int choice = -1;
};

UpdateScreenBridge::UpdateScreenBridge(PostMap postMap) : m_postMap(std::move(postMap)) {}
UpdateScreenBridge::~UpdateScreenBridge() = default;

QString UpdateScreenBridge::languageTag() const
{
    auto &l = serviceLocator();
    if (l.isRegistered<LocalizationCubit>())
        return bf::languageTag(l.get<LocalizationCubit>().state());
    return QStringLiteral("en");
}

QCoro::Task<UpdateChoice> UpdateScreenBridge::showLauncherUpdateDialog(UpdateInfo release, bool allowLater,
                                                                       bool offerInstaller)
{
    const int dialog = open();
    Q_EMIT launcherDialogRequested(dialog, launcherOfferContent(release, allowLater, offerInstaller));
    const int choice = co_await awaitAnswer(dialog);
    // Only the two active choices pass; 1 (later), -1 and unknown numbers all end as later.
    if (choice == int(UpdateChoice::update) || choice == int(UpdateChoice::download))
        co_return UpdateChoice(choice);
    co_return UpdateChoice::later;
}

QCoro::Task<FailedChoice> UpdateScreenBridge::showLauncherUpdateFailedDialog(bool canRetry,
                                                                             std::optional<QString> reason,
                                                                             QString version)
{
    const int dialog = open();
    Q_EMIT failedDialogRequested(dialog, launcherFailedContent(canRetry, reason, version));
    const int choice = co_await awaitAnswer(dialog);
    // The numbers differ from UpdateChoice: here 1 is download and 2 is later. A retry counts only
    // if it was offered.
    if ((choice == int(FailedChoice::retry) && canRetry) || choice == int(FailedChoice::download))
        co_return FailedChoice(choice);
    co_return FailedChoice::later;
}

QCoro::Task<NewsDialogAnswer> UpdateScreenBridge::showNewsDialog(NewsPost post)
{
    const int dialog = open();
    Q_EMIT newsDialogRequested(dialog, m_postMap ? m_postMap(post) : QVariantMap{});
    const int choice = co_await awaitAnswer(dialog);
    co_return choice == int(NewsDialogAnswer::openAll) ? NewsDialogAnswer::openAll : NewsDialogAnswer::closed;
}

int UpdateScreenBridge::openProgressDialog()
{
    const int dialog = ++m_nextDialog;
    if (m_attached)
        Q_EMIT progressOpened(dialog);
    return dialog;
}

void UpdateScreenBridge::setProgress(int dialog, double progress)
{
    if (m_attached)
        Q_EMIT progressChanged(dialog, progress);
}

void UpdateScreenBridge::closeProgressDialog(int dialog)
{
    if (m_attached)
        Q_EMIT progressClosed(dialog);
}

void UpdateScreenBridge::snack(const QString &text)
{
    if (m_attached)
        SnackBars::instance().replace(text);
}

void UpdateScreenBridge::answer(int dialog, int choice)
{
    // Taking the entry out makes the first answer final; a second one, or an unknown number, finds
    // nothing and is ignored.
    const std::shared_ptr<Pending> pending = m_open.take(dialog);
    if (!pending)
        return;
    pending->choice = choice;
    pending->ready.set();
}

void UpdateScreenBridge::detach()
{
    m_attached = false;
    // Emptying m_open first keeps the loop on its own copy, whatever a woken flow does to the map.
    const auto open = std::exchange(m_open, {});
    for (const auto &pending : open)
        pending->ready.set();
}

int UpdateScreenBridge::open()
{
    // After a detach the number is still handed out but nothing is stored, so awaitAnswer()
    // returns -1 at once.
    const int dialog = ++m_nextDialog;
    if (m_attached)
        m_open.insert(dialog, std::make_shared<Pending>());
    return dialog;
}

QCoro::Task<int> UpdateScreenBridge::awaitAnswer(int dialog)
{
    // This shared copy keeps the Pending alive after answer() or detach() has removed it from the
    // map.
    const std::shared_ptr<Pending> pending = m_open.value(dialog);
    if (!pending)
        co_return -1;
    co_await pending->ready.wait();
    co_return pending->choice;
}

} // namespace bf
