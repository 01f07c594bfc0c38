#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

namespace bf {

class LogListModel;

// A text selection across the log's lines. Its ends are an entry and a
// character offset in that entry's line (time, a blank, message); entries are
// named by identity, so lines that leave the top of the log do not move it.
class LogSelection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    // Moves on every change; delegates bind to it.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    explicit LogSelection(LogListModel &model, QObject *parent = nullptr);

    // A press starts a new selection there; a drag moves its other end.
    Q_INVOKABLE void start(qulonglong identity, int offset);
    Q_INVOKABLE void extend(qulonglong identity, int offset);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void selectAll();
    // The selected part of one line as (start, end) offsets; (-1, -1) for none.
    Q_INVOKABLE QPoint rangeIn(qulonglong identity, int length) const;

    // The selected text, lines joined by "\n"; it is what "Copy" copies.
    Q_INVOKABLE QString selectedText() const;
    // Whether any character is selected; stops at the first selected line.
    bool hasSelection() const;
    int revision() const { return m_revision; }

Q_SIGNALS:
    void changed();

private:
    struct End {
        quint64 identity = 0;
        int offset = 0;
    };
    // The ends in log order.
    std::pair<End, End> ordered() const;
    void touch();

    LogListModel &m_model;
    End m_anchor;
    End m_cursor;
    bool m_active = false;
    int m_revision = 0;
};

} // namespace bf
