#include "first_screen_drawn.h"

namespace bf {

ReadySignal &firstScreenDrawn()
{
    static ReadySignal signal;
    return signal;
}

} // namespace bf
