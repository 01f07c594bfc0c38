#pragma once

#include "shared/state/keyed_list_model.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace bf {
class AppLocalizations;
class BotCubit;
class BotProcessCubit;
class LogListModel;
class LogSelection;
struct BotState;
} // namespace bf

// The bot screen's adapter: it requests a BotCubit and a BotProcessCubit from
// the registry, closes both when the screen goes away, and hands the views the
// texts, colour roles and enable rules of the bot screen. Its changes reach
// the views with the log's batch, so that a batch of lines and the figures
// that came with it show in one frame; while the screen is not shown they are
// held, and told at once when it shows again.
class BotPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Whether the screen is on screen (bind to its visibility).
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // Top bar
    Q_PROPERTY(QString connText READ connText NOTIFY connChanged)
    Q_PROPERTY(QString connColorRole READ connColorRole NOTIFY connChanged)
    // Server bar
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY processChanged)
    Q_PROPERTY(bool launching READ launching NOTIFY processChanged)
    Q_PROPERTY(bool launchEnabled READ launchEnabled NOTIFY processChanged)
    Q_PROPERTY(bool showCancelRestart READ showCancelRestart NOTIFY processChanged)
    // Restart bar: empty text for none
    Q_PROPERTY(QString restartText READ restartText NOTIFY restartChanged)
    Q_PROPERTY(NoticeLevel restartLevel READ restartLevel NOTIFY restartChanged)
    // Status bar and bottom bar
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString statusColorRole READ statusColorRole NOTIFY statusChanged)
    Q_PROPERTY(QString taskText READ taskText NOTIFY statusChanged)
    Q_PROPERTY(bool taskMuted READ taskMuted NOTIFY statusChanged)
    Q_PROPERTY(QString cycles READ cycles NOTIFY cyclesChanged)
    Q_PROPERTY(QString errors READ errors NOTIFY statusChanged)
    Q_PROPERTY(QString errorsColorRole READ errorsColorRole NOTIFY statusChanged)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY statusChanged)
    Q_PROPERTY(bool stopEnabled READ stopEnabled NOTIFY statusChanged)
    // Notice bar: a list keyed by the notice's source (configuration problem,
    // stop reason, host trouble) whose role `notice` is { level, text, fixAnchor }
    Q_PROPERTY(KeyedListModel *notices READ notices CONSTANT)
    // Log panel
    Q_PROPERTY(QAbstractItemModel *logModel READ logModel CONSTANT)
    Q_PROPERTY(bool logEmpty READ logEmpty NOTIFY logEmptyChanged)
    // The log's text selection
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(int selectionRevision READ selectionRevision NOTIFY selectionChanged)
    // The usual items of a text's context menu, in the UI language.
    Q_PROPERTY(QString copyText READ copyText NOTIFY textsChanged)
    Q_PROPERTY(QString selectAllText READ selectAllText NOTIFY textsChanged)
public:
    // A notice's level (`restartLevel`, `notices[].level`), in BotNoticeLevel's order.
    enum NoticeLevel { Info, Warning, Error };
    Q_ENUM(NoticeLevel)

    explicit BotPageModel(QObject *parent = nullptr);
    ~BotPageModel() override;

    bool shown() const { return m_shown; }
    void setShown(bool shown);

    QString connText() const;
    QString connColorRole() const;
    bool isRunning() const;
    bool launching() const;
    bool launchEnabled() const;
    bool showCancelRestart() const;
    QString restartText() const;
    NoticeLevel restartLevel() const;
    QString statusText() const;
    QString statusColorRole() const;
    QString taskText() const;
    bool taskMuted() const;
    QString cycles() const;
    QString errors() const;
    QString errorsColorRole() const;
    bool startEnabled() const;
    bool stopEnabled() const;
    KeyedListModel *notices() { return &m_notices; }
    QAbstractItemModel *logModel() const;
    bool logEmpty() const;
    bool hasSelection() const;
    int selectionRevision() const;
    QString copyText() const;
    QString selectAllText() const;

    Q_INVOKABLE void launch();
    Q_INVOKABLE void terminate();
    Q_INVOKABLE void startBot();
    Q_INVOKABLE void stopBot();
    Q_INVOKABLE void clearLogs();
    // Tells the log's rows to the view afresh, as new (LogListModel::retell).
    Q_INVOKABLE void retellLog();
    Q_INVOKABLE void copyAll();
    Q_INVOKABLE void copySelection();
    Q_INVOKABLE void selectFrom(qulonglong identity, int offset);
    Q_INVOKABLE void selectTo(qulonglong identity, int offset);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void selectAll();
    // The selected part of a line as (start, end), (-1, -1) for none; bind with
    // the revision so that the binding follows the selection.
    Q_INVOKABLE QPoint selectionRange(qulonglong identity, int length, int revision) const;
    // A label in upper case by the rules of the UI language.
    Q_INVOKABLE QString upper(const QString &text) const;

Q_SIGNALS:
    void shownChanged();
    void connChanged();
    void processChanged();
    void restartChanged();
    void statusChanged();
    // Apart, since a working bot counts a cycle with nearly every line.
    void cyclesChanged();
    void logEmptyChanged();
    void selectionChanged();
    void textsChanged();
    // A launch failure to show once as a snack bar, with its whole text.
    void launchFailed(const QString &text);

private:
    const bf::AppLocalizations &l() const;
    const bf::BotState &bot() const;
    void onBotState();
    void onProcessState();
    void showPendingError();
    void onLocale();
    // Notes changes (Change bits) for the next batch.
    void tell(unsigned changes);
    void tellHeld();
    void tellNotices();

    std::unique_ptr<bf::BotCubit> m_bot;
    std::unique_ptr<bf::BotProcessCubit> m_process;
    std::unique_ptr<bf::LogListModel> m_logs;
    std::unique_ptr<bf::LogSelection> m_selection;
    std::unique_ptr<bf::BotState> m_last;
    KeyedListModel m_notices;
    quint64 m_restartIdentity = 0;
    bool m_errorScheduled = false;
    bool m_logEmpty = true;
    bool m_shown = true;
    unsigned m_held = 0;
};
