#include "task_list_model.h"

#include "features/bot/bot_labels.h"
#include "l10n/app_localizations.h"

namespace bf {

TaskListModel::TaskListModel(QObject *parent) : QAbstractListModel(parent) {}

TaskListModel::~TaskListModel() = default;

void TaskListModel::setConfig(const AppLocalizations &l, const TasksConfig &config)
{
    const QList<TaskRow> rows = taskRows(config);
    QList<Shown> shown;
    for (const TaskRow &row : rows) {
        QString subtitle;
        if (!row.available)
            subtitle = l.taskComingSoon();
        else if (row.repeatUntilResources)
            subtitle = l.cathedralRepeatUntilResources();
        shown.append({row, taskTitle(l, row.key), subtitle});
        auto &panel = m_controls[row.key];
        if (!panel)
            panel = std::make_unique<PanelControlsModel>(this);
        panel->update(panelControls(l, config, row.key));
    }

    QStringList now;
    for (const Shown &s : m_shown)
        now.append(s.row.key);
    QStringList next;
    for (const Shown &s : shown)
        next.append(s.row.key);
    QStringList nowSorted = now;
    QStringList nextSorted = next;
    nowSorted.sort();
    nextSorted.sort();
    if (nowSorted != nextSorted) {
        beginResetModel();
        m_rows = rows;
        m_shown = shown;
        endResetModel();
        return;
    }

    // The same rows in a new order: moved one by one into place.
    for (int i = 0; i < next.size(); ++i) {
        const int from = int(now.indexOf(next[i]));
        if (from == i)
            continue;
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), i);
        now.move(from, i);
        m_shown.move(from, i);
        endMoveRows();
    }
    m_rows = rows;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i] == m_shown[i])
            continue;
        m_shown[i] = shown[i];
        Q_EMIT dataChanged(index(i), index(i));
    }
}

PanelControlsModel *TaskListModel::controls(const QString &key) const
{
    const auto it = m_controls.find(key);
    return it == m_controls.end() ? nullptr : it->second.get();
}

int TaskListModel::indexOf(const QString &key) const
{
    for (int i = 0; i < m_shown.size(); ++i)
        if (m_shown[i].row.key == key)
            return i;
    return -1;
}

int TaskListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

QVariant TaskListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const Shown &s = m_shown[index.row()];
    const TaskRow &r = s.row;
    switch (role) {
    case KeyRole:
        return r.key;
    case TitleRole:
        return s.title;
    case IconRole:
        return r.icon;
    case EnabledRole:
        return r.enabled;
    case AvailableRole:
        return r.available;
    case ActiveRole:
        return r.active();
    case RunNumberRole:
        return r.runNumber.value_or(0);
    case HasStepperRole:
        return r.repeats.has_value();
    case RepeatsRole:
        return r.repeats.value_or(0);
    case CanDecreaseRole:
        return r.repeats && *r.repeats > kRepeatsMin;
    case CanIncreaseRole:
        return r.repeats && *r.repeats < kRepeatsMax;
    case SubtitleRole:
        return s.subtitle;
    case HasCyclicRole:
        return r.cyclic.has_value();
    case CyclicRole:
        return r.cyclic.value_or(false);
    case ControlsRole:
        return QVariant::fromValue<QObject *>(controls(r.key));
    default:
        return {};
    }
}

QHash<int, QByteArray> TaskListModel::roleNames() const
{
    return {{KeyRole, "taskKey"},
            {TitleRole, "title"},
            {IconRole, "iconName"},
            {EnabledRole, "taskEnabled"},
            {AvailableRole, "available"},
            {ActiveRole, "active"},
            {RunNumberRole, "runNumber"},
            {HasStepperRole, "hasStepper"},
            {RepeatsRole, "repeats"},
            {CanDecreaseRole, "canDecrease"},
            {CanIncreaseRole, "canIncrease"},
            {SubtitleRole, "subtitle"},
            {HasCyclicRole, "hasCyclic"},
            {CyclicRole, "cyclic"},
            {ControlsRole, "controls"}};
}

} // namespace bf
