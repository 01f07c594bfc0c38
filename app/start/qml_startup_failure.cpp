/*
 * Gives QML the recorded start-up failure; the properties are CONSTANT, so the record must be set
 * before a page binds to them.
 */
#include "qml_startup_failure.h"

#include "start/startup_failure.h"

namespace {
const bf::StartupFailure &current()
{
    // Static, since a reference to it is returned.
    static const bf::StartupFailure none;
    return bf::startupFailure() ? *bf::startupFailure() : none;
}
} // namespace

QmlStartupFailure::QmlStartupFailure(QObject *parent) : QObject(parent) {}

QString QmlStartupFailure::line() const { return current().line; }
QString QmlStartupFailure::themeMode() const { return current().themeMode; }
QString QmlStartupFailure::paletteId() const { return current().paletteId; }
QString QmlStartupFailure::localeTag() const { return current().localeTag; }
