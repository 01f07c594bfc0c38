#include "theme_transition.h"

#include <algorithm>

namespace bf {

bool ThemeTransition::retarget(const AppPalette &target)
{
    if (target == m_to)
        return false;
    m_from = current();
    m_to = target;
    m_t = 0.0;
    return true;
}

void ThemeTransition::jumpTo(const AppPalette &palette)
{
    m_from = palette;
    m_to = palette;
    m_t = 1.0;
}

void ThemeTransition::setProgress(double t) { m_t = std::clamp(t, 0.0, 1.0); }

AppPalette ThemeTransition::current() const { return m_t >= 1.0 ? m_to : m_from.lerp(&m_to, m_t); }

} // namespace bf
