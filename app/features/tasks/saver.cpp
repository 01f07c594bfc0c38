#include "saver.h"

#include "features/tasks/save_notice_snack_bar.h"
#include "shared/ui/snack_bars.h"

namespace bf {

Saver::Saver(TasksConfigCubit *cubit, QString name, SnackBars *host, QString notSavedText, QColor errorColor,
             QColor onErrorColor)
    : m_cubit(cubit), m_name(std::move(name)), m_host(host), m_notSavedText(std::move(notSavedText)),
      m_errorColor(errorColor), m_onErrorColor(onErrorColor)
{
}

bool Saver::task(const Json &fields, const std::optional<QString> &name)
{
    if (!m_cubit)
        return false;
    return report(m_cubit->saveTask(name.value_or(m_name), fields));
}

bool Saver::tasks(const Json &tasks)
{
    if (!m_cubit)
        return false;
    return report(m_cubit->saveTasks(tasks));
}

bool Saver::section(const QString &section, const Json &fields)
{
    if (!m_cubit)
        return false;
    return report(m_cubit->saveSection(section, fields));
}

bool Saver::report(bool sent)
{
    if (sent) {
        m_cubit->expectSaveReply(m_name);
    } else if (m_host) {
        m_host->replaceAll(m_notSavedText, m_errorColor, m_onErrorColor, int(kNotSavedSnackBar.count()));
    }
    return sent;
}

} // namespace bf
