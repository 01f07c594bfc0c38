#pragma once

#include <QLibrary>

#include <type_traits>

namespace bf::platform {

// Sets `fn` to the function `name` of a library loaded at run time; false when
// the library has none of that name.
template <typename F>
bool resolveSymbol(QLibrary &library, F &fn, const char *name)
{
    static_assert(std::is_pointer_v<F>, "a function pointer");
    fn = reinterpret_cast<F>(library.resolve(name));
    return fn != nullptr;
}

} // namespace bf::platform
