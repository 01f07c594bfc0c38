/*
 * Rethrows the exception being handled to learn its dynamic type, then cuts that type's name down
 * to its last component.
 */
#include "error_type_name.h"

#include <exception>
#include <typeinfo>

#if defined(__GNUG__)
#include <cstdlib>
#include <cxxabi.h>
#endif

namespace bf {

namespace {
QString readableName(const std::type_info &type)
{
    QString name;
#if defined(__GNUG__)
    int status = 0;
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangling leaves a null pointer, so the raw name stands in.
    name = QString::fromLatin1(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
#else
    name = QString::fromLatin1(type.name());
    name.remove(QStringLiteral("class "));
    name.remove(QStringLiteral("struct "));
#endif
    const int templateStart = name.indexOf(QLatin1Char('<'));
    // Searching back from "<" ignores scopes inside template arguments: "a::B<c::D>" gives
    // "B<c::D>".
    const int scope = name.lastIndexOf(QStringLiteral("::"), templateStart < 0 ? -1 : templateStart);
    return scope < 0 ? name : name.mid(scope + 2);
}
} // namespace

QString currentErrorTypeName()
{
    try {
        // Needs an exception being handled; without one, a bare throw ends in std::terminate.
        throw;
    } catch (const std::exception &e) {
        return readableName(typeid(e));
    } catch (...) {
        return QStringLiteral("unknown");
    }
}

} // namespace bf
