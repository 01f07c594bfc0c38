#pragma once

#include "update_screen.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace bf {

class ReadySignal;

// UpdateScreen for a view: every dialog request goes out as a signal and its
// answer comes back through answer(). The view detaches it when it goes; the
// screen then counts as gone and every open dialog finishes as dismissed.
class UpdateScreenBridge final : public QObject,
                                 public UpdateScreen,
                                 public std::enable_shared_from_this<UpdateScreenBridge> {
    Q_OBJECT
public:
    // A post as its news card reads it.
    using PostMap = std::function<QVariantMap(const NewsPost &)>;

    explicit UpdateScreenBridge(PostMap postMap = {});
    ~UpdateScreenBridge() override;

    bool isShown() const override { return m_attached; }
    QString languageTag() const override;

    QCoro::Task<UpdateChoice> showLauncherUpdateDialog(UpdateInfo release, bool allowLater,
                                                       bool offerInstaller) override;
    QCoro::Task<FailedChoice> showLauncherUpdateFailedDialog(bool canRetry, std::optional<QString> reason,
                                                             QString version) override;
    QCoro::Task<NewsDialogAnswer> showNewsDialog(NewsPost post) override;
    int openProgressDialog() override;
    void setProgress(int dialog, double progress) override;
    void closeProgressDialog(int dialog) override;
    void snack(const QString &text) override;

    // A dialog's answer: an UpdateChoice, FailedChoice or NewsDialogAnswer
    // value; -1 when it was dismissed.
    void answer(int dialog, int choice);
    void detach();

Q_SIGNALS:
    void launcherDialogRequested(int dialog, const QVariantMap &content);
    void failedDialogRequested(int dialog, const QVariantMap &content);
    void newsDialogRequested(int dialog, const QVariantMap &post);
    void progressOpened(int dialog);
    void progressChanged(int dialog, double progress);
    void progressClosed(int dialog);

private:
    struct Pending;

    int open();
    QCoro::Task<int> awaitAnswer(int dialog);

    PostMap m_postMap;
    bool m_attached = true;
    int m_nextDialog = 0;
    QHash<int, std::shared_ptr<Pending>> m_open;
};

} // namespace bf
