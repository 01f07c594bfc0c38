#include "keyed_list_model.h"

#include <QSet>

KeyedListModel::KeyedListModel(QByteArray itemRole, const QList<QByteArray> &fields, QObject *parent)
    : QAbstractListModel(parent)
{
    m_roleNames.insert(kItemRole, std::move(itemRole));
    int role = kItemRole;
    for (const QByteArray &field : fields)
        m_roleNames.insert(++role, field);
}

int KeyedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant KeyedListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    if (role == kItemRole)
        return row.fields;
    const auto name = m_roleNames.constFind(role);
    return name == m_roleNames.constEnd() ? QVariant() : row.fields.value(QString::fromUtf8(*name));
}

QHash<int, QByteArray> KeyedListModel::roleNames() const { return m_roleNames; }

QVariantMap KeyedListModel::get(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).fields : QVariantMap();
}

QString KeyedListModel::keyAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).key : QString();
}

namespace {

// A row's identity: its key and its place among its likes, apart, so that no
// key (whatever characters it holds) can stand for another row.
struct Identity {
    QString key;
    int occurrence;
    bool operator==(const Identity &) const = default;
};

size_t qHash(const Identity &id, size_t seed = 0) { return qHashMulti(seed, id.key, id.occurrence); }

Identity identityOf(const KeyedListModel::Row &row) { return {row.key, row.occurrence}; }

} // namespace

void KeyedListModel::setRows(QList<Row> rows)
{
    const qsizetype countBefore = m_rows.size();
    QHash<QString, int> seen;
    for (Row &row : rows)
        row.occurrence = seen[row.key]++;
    QSet<Identity> wanted;
    wanted.reserve(rows.size());
    for (const Row &row : std::as_const(rows))
        wanted.insert(identityOf(row));

    // Rows that went, from the end, a run at a time.
    for (qsizetype end = m_rows.size(); end > 0;) {
        if (wanted.contains(identityOf(m_rows.at(end - 1)))) {
            --end;
            continue;
        }
        qsizetype first = end - 1;
        while (first > 0 && !wanted.contains(identityOf(m_rows.at(first - 1))))
            --first;
        beginRemoveRows(QModelIndex(), int(first), int(end - 1));
        m_rows.remove(first, end - first);
        endRemoveRows();
        end = first;
    }

    // Every row left stays; the new ones come in runs, the others move into place.
    // Identities are unique, so a staying row not yet in place is further down.
    QSet<Identity> staying;
    staying.reserve(m_rows.size());
    for (const Row &row : std::as_const(m_rows))
        staying.insert(identityOf(row));
    for (qsizetype i = 0; i < rows.size();) {
        const Identity want = identityOf(rows.at(i));
        if (!staying.contains(want)) {
            qsizetype end = i + 1;
            while (end < rows.size() && !staying.contains(identityOf(rows.at(end))))
                ++end;
            beginInsertRows(QModelIndex(), int(i), int(end - 1));
            m_rows.insert(i, end - i, Row{});
            for (qsizetype k = i; k < end; ++k)
                m_rows[k] = std::move(rows[k]);
            endInsertRows();
            i = end;
            continue;
        }
        if (identityOf(m_rows.at(i)) != want) {
            qsizetype from = i + 1;
            while (identityOf(m_rows.at(from)) != want)
                ++from;
            beginMoveRows(QModelIndex(), int(from), int(from), QModelIndex(), int(i));
            m_rows.move(from, i);
            endMoveRows();
        }
        Row &row = m_rows[i];
        if (row.fields != rows.at(i).fields) {
            QList<int> roles{kItemRole};
            for (auto it = m_roleNames.constBegin(); it != m_roleNames.constEnd(); ++it) {
                const QString field = QString::fromUtf8(it.value());
                if (it.key() != kItemRole && row.fields.value(field) != rows.at(i).fields.value(field))
                    roles << it.key();
            }
            row.fields = std::move(rows[i].fields);
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at, roles);
        }
        ++i;
    }
    if (m_rows.size() != countBefore)
        Q_EMIT countChanged();
}
