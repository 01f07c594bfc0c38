/*
 * Writes each line unquoted to the update log category as information or warning.
 */
#include "update_console.h"

#include "core/log.h"

namespace bf {

void updateConsole(const QString &line, QtMsgType type)
{
    if (type == QtInfoMsg)
        qCInfo(lcUpdate).noquote() << line;
    else
        qCWarning(lcUpdate).noquote() << line;
}

} // namespace bf
