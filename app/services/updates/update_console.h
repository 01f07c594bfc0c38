#pragma once

#include <QString>
#include <QtGlobal>

namespace bf {

// One "[update]" console line in the update category: a warning for what
// went wrong, QtInfoMsg for a step that went as it should.
void updateConsole(const QString &line, QtMsgType type = QtWarningMsg);

} // namespace bf
