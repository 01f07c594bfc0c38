#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace bf {

// What a selectable text (a read-only TextEdit) needs beyond the element:
// - its lines as far apart as a Text's with the same `lineHeight` (a multiple
//   of the font's natural height), so that it lays out as a Text would;
// - `longRun`: whether it holds a run too long to wrap at word boundaries
//   (kMaxUnbrokenRun), so that it wraps anywhere and is shown, and copied,
//   as written;
// - a mouse drag over it selects: a page that flicks takes no drag from it
//   (the wheel still scrolls the page, a touch drag still flicks it);
// - a click that moves no further than the drag threshold is handed on to
//   what the text sits in (a row that opens on a click, a card), which gets
//   it as if the text were plain; a drag selects and is no click.
class SelectableTextBehaviour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)
    // Of a plain text only: rich text's markup says nothing of its runs.
    Q_PROPERTY(bool longRun READ longRun NOTIFY longRunChanged)

public:
    using QObject::QObject;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    qreal lineHeight() const { return m_lineHeight; }
    void setLineHeight(qreal lineHeight);
    bool longRun() const { return m_longRun; }

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void targetChanged();
    void lineHeightChanged();
    void longRunChanged();

private Q_SLOTS:
    // Connected by name: the target is any text element.
    void onTextChanged();

private:
    void applyLineHeight();
    void handOnClick(QPointF scenePosition);

    QPointer<QQuickItem> m_target;
    QMetaObject::Connection m_textConnection;
    qreal m_lineHeight = 1;
    bool m_longRun = false;
    bool m_applying = false;
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_dragged = false;
    bool m_handingOn = false;
};

} // namespace bf
