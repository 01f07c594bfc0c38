#include "selectable_text_behaviour.h"

#include "shown_text.h"

#include <QMouseEvent>
#include <QQuickTextDocument>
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
    if (watched == m_target
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && mouse->pointingDevice()->type() == QInputDevice::DeviceType::Mouse)
            m_target->setKeepMouseGrab(event->type() == QEvent::MouseButtonPress);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace bf
