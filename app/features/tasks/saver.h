#pragma once

#include "core/json.h"
#include "features/tasks/cubits/tasks_config_cubit.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace bf {

// Sends one change for a row or card bound to `name` (a task key, a section
// key, or "ads" for the ad places) and reports the outcome: a sent change is
// awaited under the bound name; one that could not be sent gives the
// not-saved text for 4 s to `notSaved`, which shows it as the screen's error
// snack bar, in place of every other. Without a state holder it does nothing.
class Saver {
public:
    using ErrorSnackBar = std::function<void(const QString &text, int durationMs)>;

    Saver(TasksConfigCubit *cubit, QString name, ErrorSnackBar notSaved, QString notSavedText);

    // `name` only chooses the task in the message; the wait is for the bound name.
    bool task(const Json &fields, const std::optional<QString> &name = std::nullopt);
    bool tasks(const Json &tasks);
    bool section(const QString &section, const Json &fields);

private:
    bool report(bool sent);

    QPointer<TasksConfigCubit> m_cubit;
    QString m_name;
    ErrorSnackBar m_notSaved;
    QString m_notSavedText;
};

} // namespace bf
