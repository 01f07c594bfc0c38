#include "selectable_text_behaviour.h"

#include "shown_text.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace bf {

void SelectableTextBehaviour::setTarget(QQuickItem *target)
{
    if (target == m_target)
        return;
    if (m_target) {
        m_target->removeEventFilter(this);
        disconnect(m_textConnection);
    }
    m_target = target;
    if (m_target) {
        m_target->installEventFilter(this);
        m_textConnection = connect(m_target, SIGNAL(textChanged()), this, SLOT(onTextChanged()));
    }
    Q_EMIT targetChanged();
    onTextChanged();
}

void SelectableTextBehaviour::setLineHeight(qreal lineHeight)
{
    if (qFuzzyCompare(lineHeight, m_lineHeight))
        return;
    m_lineHeight = lineHeight;
    Q_EMIT lineHeightChanged();
    applyLineHeight();
}

void SelectableTextBehaviour::onTextChanged()
{
    if (m_applying)
        return;
    const bool plain = m_target && m_target->property("textFormat").toInt() == Qt::PlainText;
    const bool longRun = plain && hasLongRun(m_target->property("text").toString());
    if (longRun != m_longRun) {
        m_longRun = longRun;
        Q_EMIT longRunChanged();
    }
    applyLineHeight();
}

void SelectableTextBehaviour::applyLineHeight()
{
    if (!m_target)
        return;
    auto *quickDocument = m_target->property("textDocument").value<QQuickTextDocument *>();
    QTextDocument *document = quickDocument ? quickDocument->textDocument() : nullptr;
    if (!document || document->isEmpty())
        return;
    QTextBlockFormat format;
    format.setLineHeight(m_lineHeight > 0 ? m_lineHeight * 100 : 100, QTextBlockFormat::ProportionalHeight);
    m_applying = true;
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    m_applying = false;
}

bool SelectableTextBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target || m_handingOn)
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->pointingDevice()->type() != QInputDevice::DeviceType::Mouse)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_target->setKeepMouseGrab(true);
        m_pressAt = mouse->scenePosition();
        m_pressed = true;
        m_dragged = false;
    } else if (type == QEvent::MouseMove && m_pressed) {
        const int threshold = QGuiApplication::styleHints()->startDragDistance();
        if ((mouse->scenePosition() - m_pressAt).manhattanLength() > threshold)
            m_dragged = true;
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        m_target->setKeepMouseGrab(false);
        if (m_pressed && !m_dragged) {
            const QPointF at = m_pressAt;
            QMetaObject::invokeMethod(
                this, [this, at] { handOnClick(at); }, Qt::QueuedConnection);
        }
        m_pressed = false;
    }
    return QObject::eventFilter(watched, event);
}

void SelectableTextBehaviour::handOnClick(QPointF scenePosition)
{
    QQuickWindow *window = m_target ? m_target->window() : nullptr;
    if (!window)
        return;
    // A link is the text's own click: it has opened already.
    QString link;
    const QPointF local = m_target->mapFromScene(scenePosition);
    QMetaObject::invokeMethod(m_target, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, local.x()),
                              Q_ARG(qreal, local.y()));
    if (!link.isEmpty())
        return;
    // Delivered again with the text out of the way, the click reaches what
    // lies beneath it, as if the text were plain.
    const Qt::MouseButtons accepted = m_target->acceptedMouseButtons();
    m_target->setAcceptedMouseButtons(Qt::NoButton);
    m_handingOn = true;
    const QPointF global = window->mapToGlobal(scenePosition);
    QMouseEvent press(QEvent::MouseButtonPress, scenePosition, scenePosition, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, scenePosition, scenePosition, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    m_handingOn = false;
    if (m_target)
        m_target->setAcceptedMouseButtons(accepted);
}

} // namespace bf
