#pragma once

#include "log_list.h"

#include <QAbstractListModel>
#include <QTimer>

namespace bf {

class AppLocalizations;

// The log as the list view reads it. New versions of the log arrive as often
// as the bot writes; the view is told at most once per batch interval, as one
// removal at the top and one insertion at the end, so that a flood of lines
// costs a few model changes per frame instead of one per line.
class LogListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kBatchMs = 16;

    enum Role {
        IdentityRole = Qt::UserRole + 1,
        TimeRole,
        LevelRole,
        MessageRole,
        IconRole,
        IconColorRole,
        TextColorRole,
        HighlightedRole,
        // The message has a run that must wrap anywhere.
        LongWordsRole,
    };

    explicit LogListModel(QObject *parent = nullptr);

    // The catalogue the exit entries are written in (null: empty); their rows are told.
    void setCatalogue(const AppLocalizations *catalogue);

    // The newest log; the view learns of it with the next batch.
    void post(const LogList &logs);
    // Starts a batch without a new log, for another change of the screen that
    // should show in the same frame as the lines of that batch (batchEnded).
    void schedule();
    // Tells the view now.
    void flush();
    bool pending() const { return m_pending; }
    // While held (its view is not on screen) the view is told nothing: a hidden
    // view that lays out new lines still makes its window draw. On release it
    // is told at once.
    void setHeld(bool held);
    bool held() const { return m_held; }
    // Tells the view the same rows as new, so that it lays them out afresh
    // from its top (a reset).
    void retell();

    const LogEntry &entry(int row) const { return m_logs.at(m_offset + row); }
    // A row's line as a selection copies it, time and whole message ("10:00:01 started");
    // the row shows the message only up to the screens' text bound.
    QString lineText(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    // A batch ends: told before its rows are.
    void batchEnded();

private:
    void apply(const LogList &next);
    QString message(const LogEntry &e) const;

    LogList m_logs;
    // The rows are m_logs[m_offset, m_offset + m_count): during a batch the
    // oldest rows leave before the newest arrive.
    qsizetype m_offset = 0;
    qsizetype m_count = 0;
    LogList m_next;
    bool m_pending = false;
    bool m_held = false;
    QTimer m_batch;
    const AppLocalizations *m_catalogue = nullptr;
};

} // namespace bf
