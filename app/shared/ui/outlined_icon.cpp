#include "outlined_icon.h"

#include "core/theme/app_theme.h"
#include "icon_outline.h"

#include <QPainter>

OutlinedIcon::OutlinedIcon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(m_size, m_size);
}

void OutlinedIcon::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    update();
    Q_EMIT changed();
}

void OutlinedIcon::setSize(qreal size)
{
    if (qFuzzyCompare(size, m_size))
        return;
    m_size = size;
    setImplicitSize(size, size);
    update();
    Q_EMIT changed();
}

void OutlinedIcon::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT changed();
}

void OutlinedIcon::paint(QPainter *painter)
{
    const QPainterPath glyph = bf::iconGlyph(bf::AppTheme::iconFont(m_size), m_name, m_size);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate((width() - m_size) / 2, (height() - m_size) / 2);
    // The icon set's outlines are 2 of its 24 units wide.
    painter->fillPath(bf::iconOutline(glyph, m_size / 12), m_color);
}
