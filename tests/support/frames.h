#pragma once

#include "support/patience.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QQuickWindow>
#include <QTest>

namespace bf::test {

// Waits until `window` has drawn a frame that began after this call: the
// layouts polished and the animations stepped that were pending when it was
// made. False, with what it waited for reported, after the patience.
inline bool nextFrame(QQuickWindow *window)
{
    int drawn = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++drawn; });
    window->update();
    const bool done = QTest::qWaitFor([&] { return drawn > 0; }, kPatienceMs);
    QObject::disconnect(counting);
    if (!done)
        qWarning("no frame drawn in %d ms", kPatienceMs);
    return done;
}

// Waits until what `place` reads of the scene (positions, sizes) is the same
// before and after a frame: nothing pending moves it any more. A click or a
// drag aimed at it before then may land where it no longer is.
template <typename Place>
bool settled(QQuickWindow *window, Place place)
{
    QTest::qWait(0);
    auto before = place();
    for (QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired();) {
        if (!nextFrame(window))
            return false;
        auto now = place();
        if (now == before)
            return true;
        before = std::move(now);
    }
    qWarning("the scene still moved after %d ms", kPatienceMs);
    return false;
}

// Clicks `at` as a pointer does: it comes there first, so the control it
// rested on loses its hover and closes its tool tip, which stands above that
// control and would take a press aimed at a neighbour beneath it.
inline void pointAndClick(QQuickWindow *window, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseMove(window, at.toPoint());
    nextFrame(window);
    QTest::mouseClick(window, button, Qt::NoModifier, at.toPoint());
}

} // namespace bf::test
