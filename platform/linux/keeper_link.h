#pragma once

// The launcher's end of a bot keeper (platform/linux/keeper): a socket whose
// other end only the keeper holds, so that it closes however the launcher
// ends.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;
class QSocketNotifier;

namespace bf::platform {

class KeeperLink : public QObject {
    Q_OBJECT
public:
    // None when no socket can be made.
    static KeeperLink *create(QObject *owner);
    ~KeeperLink() override;

    // The keeper's end, open in the launcher until the keeper started (or
    // failed to), and the arguments that name it to the keeper.
    int keeperEnd() const { return m_keeperEnd; }
    QStringList linkArguments() const;
    void keeperStarted();

    // Set once the keeper has reported: the bot's id, or why it did not start.
    bool hasReport() const { return m_reported; }
    qint64 botPid() const { return m_botPid; }
    QString error() const { return m_error; }

    void send(const QByteArray &line);
    // The keeper ends the tree (once).
    void endTree();
    // The bot and its group get SIGKILL, and the keeper ends the rest; false
    // when the bot cannot be reached (its report came too late to hold it).
    bool killBot();

Q_SIGNALS:
    // Once: the keeper's report, or the link's end without one.
    void reported();

private:
    KeeperLink(int own, int keeper, QObject *owner);
    void onReadable();
    void report(qint64 pid, QString error);
    void holdBot(qint64 pid);

    int m_fd;
    int m_keeperEnd;
    QSocketNotifier *m_notifier;
    QByteArray m_pending;
    bool m_reported = false;
    bool m_told = false;
    qint64 m_botPid = 0;
    int m_botHandle = -1; // a pidfd of the bot, held while it is the keeper's child
    QString m_error;
};

// The keeper beside the launcher; empty (said once on the console) when it is
// missing, and the trees then end by their group only.
QString keeperProgram();

// The keeper's link of the bot `pid` that this launcher started; none when
// it runs without one.
KeeperLink *keeperOfBot(qint64 pid);

} // namespace bf::platform
