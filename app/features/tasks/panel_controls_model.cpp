#include "panel_controls_model.h"

namespace bf {

namespace {

QString kindName(PanelControl::Kind kind)
{
    switch (kind) {
    case PanelControl::Kind::description:
        return QStringLiteral("description");
    case PanelControl::Kind::toggle:
        return QStringLiteral("toggle");
    case PanelControl::Kind::dropdown:
        return QStringLiteral("dropdown");
    case PanelControl::Kind::intField:
        return QStringLiteral("int");
    case PanelControl::Kind::powerCeiling:
        return QStringLiteral("powerCeiling");
    }
    return QString();
}

} // namespace

void PanelControlsModel::update(const QList<PanelControl> &controls)
{
    bool sameShape = controls.size() == m_controls.size();
    for (qsizetype i = 0; sameShape && i < controls.size(); ++i)
        sameShape = controls[i].id == m_controls[i].id && controls[i].kind == m_controls[i].kind;
    if (!sameShape) {
        beginResetModel();
        m_controls = controls;
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (controls[i] == m_controls[i])
            continue;
        m_controls[i] = controls[i];
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

int PanelControlsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_controls.size());
}

QVariant PanelControlsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_controls.size())
        return {};
    const PanelControl &c = m_controls[index.row()];
    switch (role) {
    case IdRole:
        return c.id;
    case KindRole:
        return kindName(c.kind);
    case KeyRole:
        return c.key;
    case LabelRole:
        return c.label;
    case TitleRole:
        return c.title;
    case SubtitleRole:
        return c.subtitle;
    case HintStyleRole:
        return c.hintStyle;
    case ValueRole:
        return c.value;
    case TextRole:
        return c.text;
    case UsableRole:
        return c.usable;
    case DimmedRole:
        return c.dimmed;
    case WarningRole:
        return c.warning;
    case InvertedRole:
        return c.inverted;
    case OptionLabelsRole:
        return c.optionLabels;
    case OptionValuesRole:
        return c.optionValues;
    case MaxLengthRole:
        return c.maxLength;
    case FieldKeyRole:
        return c.fieldKey;
    case FieldUsableRole:
        return c.fieldUsable;
    case ForceSendRole:
        return c.forceSend;
    default:
        return {};
    }
}

QHash<int, QByteArray> PanelControlsModel::roleNames() const
{
    return {{IdRole, "controlId"},
            {KindRole, "kind"},
            {KeyRole, "key"},
            {LabelRole, "label"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {HintStyleRole, "hintStyle"},
            {ValueRole, "value"},
            {TextRole, "valueText"},
            {UsableRole, "usable"},
            {DimmedRole, "dimmed"},
            {WarningRole, "warning"},
            {InvertedRole, "inverted"},
            {OptionLabelsRole, "optionLabels"},
            {OptionValuesRole, "optionValues"},
            {MaxLengthRole, "maxLength"},
            {FieldKeyRole, "fieldKey"},
            {FieldUsableRole, "fieldUsable"},
            {ForceSendRole, "forceSend"}};
}

} // namespace bf
