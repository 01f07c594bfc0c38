#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QtTest>

#include <functional>

namespace bf::test {

// Whether `item` or one of its ancestors has this object name.
inline bool within(const QQuickItem *item, const QString &name)
{
    for (; item; item = item->parentItem())
        if (item->objectName() == name)
            return true;
    return false;
}

// Whether the control shows the keyboard's focus: a shown focus ring in it.
inline bool showsFocusRing(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if ((child->objectName() == QLatin1String("focusRing") && child->isVisible()) || showsFocusRing(child))
            return true;
    }
    return false;
}

// Presses Tab (Shift+Tab with `back`) until the focused item satisfies
// `reached`, at most `steps` times; the item reached, else null.
inline QQuickItem *tabUntil(QQuickWindow *window, const std::function<bool(QQuickItem *)> &reached, int steps = 80,
                            bool back = false)
{
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        if (QQuickItem *focused = window->activeFocusItem(); focused && reached(focused))
            return focused;
    }
    return nullptr;
}

// Types plain ASCII text into the window's focused item.
inline void typeText(QQuickWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace bf::test
