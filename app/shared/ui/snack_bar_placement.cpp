#include "snack_bar_placement.h"

#include <QList>
#include <QQuickItem>
#include <QRectF>

#include <algorithm>

namespace {

// The scene rectangles of the enabled buttons shown under `item`, each cut to
// what its clipping ancestors let through (`visible` so far).
void collectButtons(QQuickItem *item, const QQuickItem *skip, const QRectF &visible, QList<QRectF> &out)
{
    if (item == skip || !item->isVisible() || item->opacity() <= 0)
        return;
    const QRectF own = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF through = item->clip() ? visible.intersected(own) : visible;
    if (item->clip() && through.isEmpty())
        return;
    if (item->inherits("QQuickAbstractButton")) {
        if (item->isEnabled()) {
            const QRectF shown = own.intersected(through);
            if (!shown.isEmpty())
                out.append(shown);
        }
        return;
    }
    for (QQuickItem *child : item->childItems())
        collectButtons(child, skip, through, out);
}

} // namespace

qreal SnackBarPlacement::bottomMargin(QQuickItem *host, qreal width, qreal height, qreal margin) const
{
    if (!host || !host->parentItem())
        return margin;
    QQuickItem *root = host->parentItem();
    QList<QRectF> buttons;
    const QRectF all = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
    collectButtons(root, host, all, buttons);

    const QRectF area = host->mapRectToScene(QRectF(0, 0, host->width(), host->height()));
    const qreal left = area.left() + (area.width() - width) / 2;
    QRectF bar(left, area.bottom() - margin - height, width, height);
    // Each step lifts the bar above the lowest button it covers; a button is
    // passed at most once, so this ends.
    for (qsizetype step = 0; step <= buttons.size(); ++step) {
        const QRectF guarded = bar.adjusted(0, -margin, 0, margin);
        qreal top = bar.top();
        for (const QRectF &button : buttons)
            if (guarded.intersects(button))
                top = std::min(top, button.top() - margin - height);
        if (top == bar.top())
            return area.bottom() - bar.bottom();
        if (top < area.top() + margin)
            return margin;
        bar.moveTop(top);
    }
    return margin;
}
