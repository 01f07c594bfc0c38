#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// A list for views whose rows are known by a key (a post's id, a ticket's id):
// each row is a map of fields, with one role for the whole map (for a
// delegate's required property) and one per field. A new list is told as the
// differences, key by key: removals, moves, insertions and data changes of the
// rows whose fields changed. So a view keeps every delegate, with its state and
// layout, for the rows that stayed, and lays out again only a row that changed.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    struct Row {
        // A repeated key counts as a further row of its own: the row is known
        // by its key together with its place among the rows of that key.
        QString key;
        QVariantMap fields;
        // Set by setRows: how many rows before this one have the same key.
        int occurrence = 0;
    };

    // `itemRole` names the role of the whole map; `fields` the roles of its fields.
    KeyedListModel(QByteArray itemRole, const QList<QByteArray> &fields, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_rows.size()); }
    const QList<Row> &rows() const { return m_rows; }
    // The whole map of a row; empty outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    // The key of a row; empty outside the list.
    Q_INVOKABLE QString keyAt(int row) const;

    // Makes the list this one, telling each difference to the views.
    void setRows(QList<Row> rows);

Q_SIGNALS:
    void countChanged();

private:
    static constexpr int kItemRole = Qt::UserRole + 1;

    QHash<int, QByteArray> m_roleNames;
    QList<Row> m_rows;
};
