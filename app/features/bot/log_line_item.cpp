#include "log_line_item.h"

#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// The line's columns: the time from the left edge, the icon after the time
// (which is at least kTimeMinWidth wide, so that a longer time pushes the
// icon and never runs under it), the message after the icon to the right
// edge less the same margin.
constexpr qreal kTimeX = 8;
constexpr qreal kTimeMinWidth = 62;
constexpr qreal kTimeTopPadding = 1;
constexpr qreal kIconGap = 4;
constexpr qreal kIconSize = 14;
constexpr qreal kMessageGap = 8;
constexpr qreal kRightMargin = 8;
constexpr qreal kHighlightRadius = 4;

// As the scene graph's own texts lay out: design metrics, so that a glyph
// stands where a text item would put it.
QTextOption textOption(QTextOption::WrapMode wrap, Qt::Alignment alignment = Qt::AlignLeft)
{
    QTextOption option(alignment);
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    return option;
}

// Lays out text on one line of the given width; returns the line.
QTextLine layOutOneLine(QTextLayout &layout, const QString &text, const QFont &font, qreal width,
                        Qt::Alignment alignment = Qt::AlignLeft)
{
    layout.clearLayout();
    layout.setText(text);
    layout.setFont(font);
    layout.setTextOption(textOption(QTextOption::NoWrap, alignment));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line;
}

// A selection of [from, to) that draws its tint and no text.
QList<QTextLayout::FormatRange> tintOnly(int from, int to, const QColor &tint)
{
    QTextLayout::FormatRange range;
    range.start = from;
    range.length = to - from;
    range.format.setBackground(tint);
    range.format.setForeground(QColor(Qt::transparent));
    return {range};
}

} // namespace

LogLineItem::LogLineItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    m_timeLayout.setCacheEnabled(true);
    m_iconLayout.setCacheEnabled(true);
    m_messageLayout.setCacheEnabled(true);
    connect(this, &QQuickPaintedItem::fillColorChanged, this,
            [this] { setOpaquePainting(fillColor().alpha() == 255); });
}

template <typename T>
void LogLineItem::assign(T &field, const T &value, int parts, void (LogLineItem::*changed)())
{
    if (field == value)
        return;
    field = value;
    relayout(parts);
    update();
    Q_EMIT(this->*changed)();
}

void LogLineItem::setTimeText(const QString &text) { assign(m_time, text, TimePart, &LogLineItem::textChanged); }
void LogLineItem::setMessageText(const QString &text)
{
    assign(m_message, text, MessagePart, &LogLineItem::textChanged);
}
void LogLineItem::setIconName(const QString &name) { assign(m_icon, name, IconPart, &LogLineItem::looksChanged); }
void LogLineItem::setWrapAnywhere(bool anywhere)
{
    assign(m_wrapAnywhere, anywhere, MessagePart, &LogLineItem::looksChanged);
}
// The time's height counts in the line's; the message's size sets the padding.
void LogLineItem::setTimeFont(const QFont &font)
{
    assign(m_timeFont, font, TimePart | MessagePart, &LogLineItem::looksChanged);
}
void LogLineItem::setMessageFont(const QFont &font)
{
    assign(m_messageFont, font, MessagePart, &LogLineItem::looksChanged);
}
void LogLineItem::setIconFont(const QFont &font) { assign(m_iconFont, font, IconPart, &LogLineItem::looksChanged); }
void LogLineItem::setTimeColor(const QColor &color) { assign(m_timeColor, color, 0, &LogLineItem::looksChanged); }
void LogLineItem::setIconColor(const QColor &color) { assign(m_iconColor, color, 0, &LogLineItem::looksChanged); }
void LogLineItem::setTextColor(const QColor &color) { assign(m_textColor, color, 0, &LogLineItem::looksChanged); }
void LogLineItem::setHighlightColor(const QColor &color)
{
    assign(m_highlightColor, color, 0, &LogLineItem::looksChanged);
}
void LogLineItem::setSelectionColor(const QColor &color)
{
    // A line that shows no selection draws nothing new with another tint.
    if (m_selectionColor == color)
        return;
    m_selectionColor = color;
    if (m_range.x() >= 0)
        update();
    Q_EMIT looksChanged();
}

void LogLineItem::setRange(QPoint range)
{
    if (range.x() < 0 || range.y() <= range.x())
        range = QPoint(-1, -1);
    if (m_range == range)
        return;
    m_range = range;
    update();
    Q_EMIT rangeChanged();
}

QString LogLineItem::selectedText() const
{
    if (m_range.x() < 0)
        return {};
    const QString line = m_time + QLatin1Char(' ') + m_message;
    return line.mid(m_range.x(), m_range.y() - m_range.x());
}

int LogLineItem::padding() const { return int(std::lround(m_messageFont.pixelSize() * 0.2)); }

qreal LogLineItem::iconX() const { return kTimeX + m_timeWidth + kIconGap; }

qreal LogLineItem::messageX() const { return iconX() + kIconSize + kMessageGap; }

void LogLineItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    relayout(TimePart | IconPart | MessagePart);
}

void LogLineItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        relayout(MessagePart);
}

void LogLineItem::relayout(int parts)
{
    // A delegate gets its texts, fonts and width one by one as it is made:
    // one layout once it is complete.
    if (!isComponentComplete() || parts == 0)
        return;
    if (parts & TimePart) {
        const QTextLine line = layOutOneLine(m_timeLayout, m_time, m_timeFont, 1e6);
        const qreal width = std::max(kTimeMinWidth, std::ceil(line.naturalTextWidth()));
        // The time's width places the icon and the message: a time of another
        // width wraps the message anew.
        if (width != m_timeWidth) {
            m_timeWidth = width;
            parts |= MessagePart;
            Q_EMIT columnsChanged();
        }
    }
    if (parts & IconPart)
        layOutOneLine(m_iconLayout, m_icon, m_iconFont, kIconSize, Qt::AlignHCenter);
    if (parts & MessagePart) {
        const qreal width = std::max<qreal>(0, this->width() - messageX() - kRightMargin);
        QString text = m_message;
        // As a plain text item shows it: a line feed breaks the line.
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        m_messageLayout.clearLayout();
        m_messageLayout.setText(text);
        m_messageLayout.setFont(m_messageFont);
        m_messageLayout.setTextOption(
            textOption(m_wrapAnywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere));
        qreal height = 0;
        m_messageLayout.beginLayout();
        for (QTextLine line = m_messageLayout.createLine(); line.isValid(); line = m_messageLayout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        m_messageLayout.endLayout();
        const qreal timeHeight =
            m_timeLayout.lineCount() > 0 ? std::ceil(m_timeLayout.lineAt(0).height()) + kTimeTopPadding : 0;
        setImplicitHeight(std::max(std::ceil(height), timeHeight) + 2 * padding());
    }
}

int LogLineItem::offsetAt(qreal x, qreal y) const
{
    const int timeLength = int(m_time.size());
    if (x < messageX()) {
        if (m_timeLayout.lineCount() == 0)
            return 0;
        const QTextLine line = m_timeLayout.lineAt(0);
        const qreal px = x - kTimeX;
        if (px >= line.naturalTextWidth())
            return timeLength + (x >= iconX() ? 1 : 0);
        return std::min(line.xToCursor(std::max<qreal>(0, px)), timeLength);
    }
    const int lines = m_messageLayout.lineCount();
    if (lines == 0)
        return timeLength + 1;
    // The line under the point; above the first or below the last, that one.
    const qreal py = y - padding();
    int row = 0;
    while (row + 1 < lines && m_messageLayout.lineAt(row + 1).y() <= py)
        ++row;
    return timeLength + 1 + m_messageLayout.lineAt(row).xToCursor(x - messageX());
}

void LogLineItem::paint(QPainter *painter)
{
    const int pad = padding();
    const int timeLength = int(m_time.size());
    const int from = m_range.x();
    const int to = m_range.y();

    if (m_highlightColor.alpha() > 0) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_highlightColor);
        painter->drawRoundedRect(QRectF(0, 0, width(), height()), kHighlightRadius, kHighlightRadius);
        painter->restore();
    }

    // The tint goes beneath the text, as a text item draws its selection: a
    // layout's own selection tints the text drawn and draws it again on top.
    // So the first pass draws the selection's tint alone, the second the text.
    const auto draw = [&](const QTextLayout &layout, QPointF at, const QColor &color, int start, int end) {
        if (from >= 0 && start < end) {
            painter->setPen(Qt::transparent);
            layout.draw(painter, at, tintOnly(start, end, m_selectionColor));
        }
        painter->setPen(color);
        layout.draw(painter, at);
    };
    draw(m_timeLayout, QPointF(kTimeX, pad + kTimeTopPadding), m_timeColor, std::min(from, timeLength),
         std::min(to, timeLength));
    if (m_iconLayout.lineCount() > 0) {
        const qreal dy = (kIconSize - m_iconLayout.lineAt(0).height()) / 2;
        draw(m_iconLayout, QPointF(iconX(), pad + 1 + dy), m_iconColor, 0, 0);
    }
    const int base = timeLength + 1;
    draw(m_messageLayout, QPointF(messageX(), pad), m_textColor, std::max(0, from - base), std::max(0, to - base));
}
