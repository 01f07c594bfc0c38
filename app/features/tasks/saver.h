#pragma once

#include "core/json.h"
#include "features/tasks/cubits/tasks_config_cubit.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <optional>

class SnackBars;

namespace bf {

// Sends one change for a row or card bound to `name` (a task key, a section
// key, or "ads" for the ad places) and reports the outcome: a sent change is
// awaited under the bound name; one that could not be sent shows the
// not-saved snack bar for 4 s, in place of every other, on the error colours.
// Without a state holder it does nothing.
class Saver {
public:
    Saver(TasksConfigCubit *cubit, QString name, SnackBars *host, QString notSavedText, QColor errorColor,
          QColor onErrorColor);

    // `name` only chooses the task in the message; the wait is for the bound name.
    bool task(const Json &fields, const std::optional<QString> &name = std::nullopt);
    bool tasks(const Json &tasks);
    bool section(const QString &section, const Json &fields);

private:
    bool report(bool sent);

    QPointer<TasksConfigCubit> m_cubit;
    QString m_name;
    // Guarded: a commit while the screen is torn down must not reach a destroyed host.
    QPointer<SnackBars> m_host;
    QString m_notSavedText;
    QColor m_errorColor;
    QColor m_onErrorColor;
};

} // namespace bf
