#pragma once

#include <QLoggingCategory>
#include <QString>

#include <QCoroTask>

#include <exception>

namespace bf {

// Starts a task nobody awaits. Whatever it throws is caught and written as one
// console line, `what` (Russian, as every background failure line is) followed
// by the error; nothing reaches the event loop.
// A logging category as Q_DECLARE_LOGGING_CATEGORY declares it.
using LogCategory = const QLoggingCategory &(*)();

void runDetached(QCoro::Task<> task, QString what, LogCategory category);

// The error text of the exception in flight, for a console line.
QString currentExceptionText();
// The same for a caught exception kept for later.
QString exceptionText(const std::exception_ptr &error);

} // namespace bf
