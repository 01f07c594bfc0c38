#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QString>
#include <QWindow>
#include <QtTest>

namespace bf::test {

// Drags the mouse across a selectable text from its left end to its right
// end, then copies with Ctrl+C: what the clipboard then holds. The drag is
// tried again while the page still lays itself out; a text that never gets
// selected gives "(not selected: …)" with what was.
inline QString dragCopy(QWindow *window, QQuickItem *item)
{
    if (!item)
        return QStringLiteral("(no text)");
    const bool selected = QTest::qWaitFor(
        [&] {
        const QPoint from = item->mapToScene(QPointF(1, item->height() / 2)).toPoint();
        const QPoint to = item->mapToScene(QPointF(item->width() - 1, item->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window, from + (to - from) * step / 10);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
        return item->property("selectedText").toString().size() >= item->property("length").toInt();
        },
        10000);
    if (!selected)
        return QStringLiteral("(not selected: %1)").arg(item->property("selectedText").toString());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

} // namespace bf::test
