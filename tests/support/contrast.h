#pragma once

#include "support/quick_items.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace bf::test {

// Relative luminance of an opaque colour (sRGB, as contrast rules define it).
inline double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two opaque colours, 1 to 21.
inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` drawn with its alpha over the opaque `bottom`.
inline QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// The theme singleton of a view's engine.
inline QObject *themeOf(QQmlEngine *engine)
{
    return engine->singletonInstance<QObject *>(qmlTypeId("Quenvale", 1, 0, "Theme"));
}

// Switches the theme's mode and palette and waits until its colours have settled.
inline bool applyLook(QQmlEngine *engine, const QString &mode, const QString &palette)
{
    QObject *theme = themeOf(engine);
    if (!theme)
        return false;
    theme->setProperty("themeMode", mode);
    theme->setProperty("paletteId", palette);
    QTest::qWait(1);
    return QTest::qWaitFor([&] { return !theme->property("animating").toBool(); }, bf::test::kPatienceMs);
}

// How an item stands out from what the window draws behind it: the item is
// grabbed shown and then hidden (opacity 0, so nothing moves), and the result
// is the highest contrast between the two renderings at any one pixel of its
// area, the pixel its ink covers fully. What lies behind (a glow, a card, a
// fill) and every opacity up the tree count as rendered.
inline double renderedContrast(QQuickWindow *window, QQuickItem *item)
{
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const double dpr = window->effectiveDevicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * dpr, area.size() * dpr).toAlignedRect();
    const QImage shown = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    const qreal opacity = item->opacity();
    item->setOpacity(0);
    const QImage hidden = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    item->setOpacity(opacity);
    double best = 1;
    const QRect inside = pixels.intersected(shown.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, contrast(shown.pixelColor(x, y), hidden.pixelColor(x, y)));
    return best;
}

// Every drop-down below `root` in the visual tree.
inline QList<QQuickItem *> dropDowns(QQuickItem *root)
{
    QList<QQuickItem *> out;
    for (QQuickItem *child : root->childItems()) {
        if (child->inherits("QQuickComboBox"))
            out << child;
        out << dropDowns(child);
    }
    return out;
}

// The contrasts of a drop-down's entries with their fills, as its popup draws
// them: each entry's fill lies over the popup's surface. `current` is the
// current entry, `highlighted` another one under the arrow keys, and
// `currentHighlighted` the current one under them. Empty `failure` on success.
struct DropDownContrast {
    double current = 0;
    double highlighted = 0;
    double currentHighlighted = 0;
    QString failure;
};

inline DropDownContrast dropDownContrast(QQuickItem *combo)
{
    DropDownContrast out;
    auto *popup = combo->property("popup").value<QObject *>();
    QMetaObject::invokeMethod(popup, "open");
    if (!QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, bf::test::kPatienceMs)) {
        out.failure = QStringLiteral("the popup did not open");
        return out;
    }
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    auto *surface = popup->property("background").value<QQuickItem *>();
    const QColor back = surface->property("color").value<QColor>();
    const int current = combo->property("currentIndex").toInt();
    const int count = combo->property("count").toInt();
    auto entryContrast = [&](int index, double &into) {
        QQuickItem *entry = findItem(list, QStringLiteral("comboEntry%1").arg(index));
        if (!entry) {
            out.failure = QStringLiteral("entry %1 is not a themed entry").arg(index);
            return;
        }
        QQuickItem *text = findItem(entry, QStringLiteral("comboEntryText"));
        auto *fill = entry->property("background").value<QQuickItem *>();
        const QColor fillColor = over(fill->property("color").value<QColor>(), back);
        into = text ? contrast(over(text->property("color").value<QColor>(), fillColor), fillColor) : 0;
    };
    (void)QTest::qWaitFor([&] { return combo->property("highlightedIndex").toInt() == current; },
                          bf::test::kPatienceMs);
    entryContrast(current, out.currentHighlighted);
    if (count > 1) {
        const int other = current + 1 < count ? current + 1 : current - 1;
        QMetaObject::invokeMethod(combo, other > current ? "incrementCurrentIndex" : "decrementCurrentIndex");
        if (combo->property("highlightedIndex").toInt() != other)
            out.failure = QStringLiteral("the arrow keys do not move the highlight");
        QCoreApplication::processEvents();
        entryContrast(other, out.highlighted);
        entryContrast(current, out.current);
    } else {
        out.current = out.highlighted = out.currentHighlighted;
    }
    QMetaObject::invokeMethod(popup, "close");
    (void)QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, bf::test::kPatienceMs);
    return out;
}

} // namespace bf::test
