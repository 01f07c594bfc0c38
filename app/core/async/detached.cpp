#include "detached.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace bf {

QString currentExceptionText()
{
    try {
        throw;
    } catch (const std::exception &e) {
        const QString msg = QString::fromUtf8(e.what());
        return msg.isEmpty() ? QString::fromLatin1(typeid(e).name()) : msg;
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QString exceptionText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (...) {
        return currentExceptionText();
    }
}

namespace {
QCoro::Task<> guarded(QCoro::Task<> task, QString what, LogCategory category)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qCWarning(category).noquote() << what << currentExceptionText();
    }
}
} // namespace

void runDetached(QCoro::Task<> task, QString what, LogCategory category)
{
    // The wrapper starts at once and frees itself when it ends.
    guarded(std::move(task), std::move(what), category);
}

} // namespace bf
