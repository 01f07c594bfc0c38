#pragma once

#include "app_palette.h"

namespace bf {

// The palette on screen while the theme changes: the interpolation from the
// palette shown when the change began to the new one. A change that arrives
// mid-way starts from the colours on screen, so nothing jumps.
class ThemeTransition {
public:
    explicit ThemeTransition(AppPalette initial) : m_from(initial), m_to(std::move(initial)) {}

    // Starts towards `target`; false when it is the target already.
    bool retarget(const AppPalette &target);
    // Shows `palette` at once.
    void jumpTo(const AppPalette &palette);
    // Progress 0 to 1 of the change under way.
    void setProgress(double t);

    double progress() const { return m_t; }
    bool running() const { return m_t < 1.0; }
    const AppPalette &target() const { return m_to; }
    AppPalette current() const;

private:
    AppPalette m_from;
    AppPalette m_to;
    double m_t = 1.0;
};

} // namespace bf
