#include "radial_glow.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGImageNode>

namespace {
// Texels across the circle: bilinear filtering of a linear fall-off is exact
// but at the centre, which a glow keeps above the window's edge.
constexpr int kTextureSide = 64;

// The circle's texture: `color` at the centre of a square of `side` pixels,
// transparent at its inscribed circle and beyond.
QImage glowImage(const QColor &color, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QRadialGradient gradient(QPointF(side / 2.0, side / 2.0), side / 2.0);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, Qt::transparent);
    painter.fillRect(image.rect(), gradient);
    return image;
}
} // namespace

RadialGlow::RadialGlow(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void RadialGlow::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_textureStale = true;
    update();
    Q_EMIT colorChanged();
}

void RadialGlow::setCenterX(qreal x) { setCenter(QPointF(x, m_center.y())); }

void RadialGlow::setCenterY(qreal y) { setCenter(QPointF(m_center.x(), y)); }

void RadialGlow::setCenter(const QPointF &center)
{
    if (center == m_center)
        return;
    m_center = center;
    update();
    Q_EMIT centerChanged();
}

void RadialGlow::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

void RadialGlow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *RadialGlow::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    // The part of the circle's square that lies over the item.
    const QRectF square(m_center.x() - m_radius, m_center.y() - m_radius, 2 * m_radius, 2 * m_radius);
    const QRectF shown = boundingRect().intersected(square);
    if (m_radius <= 0 || m_color.alpha() == 0 || shown.isEmpty()) {
        delete node;
        m_textureStale = true;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_textureStale = true;
    }
    if (m_textureStale) {
        node->setTexture(window()->createTextureFromImage(glowImage(m_color, kTextureSide)));
        m_textureStale = false;
    }
    const qreal texels = kTextureSide / square.width();
    node->setRect(shown);
    node->setSourceRect(QRectF((shown.x() - square.x()) * texels, (shown.y() - square.y()) * texels,
                               shown.width() * texels, shown.height() * texels));
    return node;
}
