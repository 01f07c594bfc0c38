#pragma once

#include "features/tasks/task_panels.h"

#include <QAbstractListModel>

namespace bf {

// The controls of one task's panel. The same controls in the same order are
// updated in place, so a field keeps its typed text across configuration
// events; only a changed set (the bot started offering the task) resets.
class PanelControlsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        KindRole,
        KeyRole,
        LabelRole,
        TitleRole,
        SubtitleRole,
        HintStyleRole,
        ValueRole,
        TextRole,
        UsableRole,
        DimmedRole,
        WarningRole,
        InvertedRole,
        OptionLabelsRole,
        OptionValuesRole,
        MaxLengthRole,
        FieldKeyRole,
        FieldUsableRole,
        ForceSendRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void update(const QList<PanelControl> &controls);
    const QList<PanelControl> &controls() const { return m_controls; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<PanelControl> m_controls;
};

} // namespace bf
