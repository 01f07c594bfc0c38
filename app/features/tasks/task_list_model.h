#pragma once

#include "features/tasks/panel_controls_model.h"
#include "features/tasks/task_rows.h"

#include <QAbstractListModel>

#include <map>
#include <memory>

namespace bf {

class AppLocalizations;

// The task rows in the bot's run order. Each row keeps its identity: a new
// order moves rows and new values change them, never a reset, so an open
// panel and the text typed into it survive every configuration event.
class TaskListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        EnabledRole,
        AvailableRole,
        ActiveRole,
        RunNumberRole, // 0: no number
        HasStepperRole,
        RepeatsRole,
        CanDecreaseRole,
        CanIncreaseRole,
        SubtitleRole,
        HasCyclicRole,
        CyclicRole,
        ControlsRole,
    };

    explicit TaskListModel(QObject *parent = nullptr);
    ~TaskListModel() override;

    void setConfig(const AppLocalizations &l, const TasksConfig &config);
    const QList<TaskRow> &rows() const { return m_rows; }
    PanelControlsModel *controls(const QString &key) const;
    int indexOf(const QString &key) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Shown {
        TaskRow row;
        QString title;
        QString subtitle;
        bool operator==(const Shown &) const = default;
    };

    QList<TaskRow> m_rows;
    QList<Shown> m_shown;
    std::map<QString, std::unique_ptr<PanelControlsModel>> m_controls;
};

} // namespace bf
