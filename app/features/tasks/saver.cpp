#include "saver.h"

#include "features/tasks/save_notice_snack_bar.h"

namespace bf {

Saver::Saver(TasksConfigCubit *cubit, QString name, ErrorSnackBar notSaved, QString notSavedText)
    : m_cubit(cubit), m_name(std::move(name)), m_notSaved(std::move(notSaved)), m_notSavedText(std::move(notSavedText))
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
    } else if (m_notSaved) {
        m_notSaved(m_notSavedText, int(kNotSavedSnackBar.count()));
    }
    return sent;
}

} // namespace bf
