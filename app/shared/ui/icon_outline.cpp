#include "icon_outline.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPathStroker>

namespace bf {

QPainterPath iconGlyph(const QFont &font, const QString &name, qreal size)
{
    const QFontMetricsF metrics(font);
    const qreal x = (size - metrics.horizontalAdvance(name)) / 2;
    const qreal baseline = (size - metrics.height()) / 2 + metrics.ascent();
    QPainterPath path;
    // Shaped as text, the name becomes the font's one glyph.
    path.addText(QPointF(x, baseline), font, name);
    return path;
}

QPainterPath iconOutline(const QPainterPath &glyph, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(2 * width);
    stroker.setJoinStyle(Qt::RoundJoin);
    return glyph.intersected(stroker.createStroke(glyph));
}

} // namespace bf
