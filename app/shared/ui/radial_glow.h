#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A radial fill from `color` at (centerX, centerY) to transparent at `radius`.
// A glow has no detail to keep: it is a small texture of the whole circle,
// drawn stretched with smooth filtering, of which the part over the item shows.
// A screen with a glow then loads no shape module and fills no pixel by hand.
class RadialGlow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal centerX READ centerX WRITE setCenterX NOTIFY centerChanged)
    Q_PROPERTY(qreal centerY READ centerY WRITE setCenterY NOTIFY centerChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
public:
    explicit RadialGlow(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal centerX() const { return m_center.x(); }
    void setCenterX(qreal x);
    qreal centerY() const { return m_center.y(); }
    void setCenterY(qreal y);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

Q_SIGNALS:
    void colorChanged();
    void centerChanged();
    void radiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setCenter(const QPointF &center);

    QColor m_color = Qt::transparent;
    QPointF m_center;
    qreal m_radius = 0;
    bool m_textureStale = true;
};
