#include "log.h"

Q_LOGGING_CATEGORY(lcApp, "quenvale.app")
Q_LOGGING_CATEGORY(lcStorage, "quenvale.storage")
Q_LOGGING_CATEGORY(lcAuth, "quenvale.auth")
Q_LOGGING_CATEGORY(lcBackend, "quenvale.backend")
Q_LOGGING_CATEGORY(lcBot, "quenvale.bot")
Q_LOGGING_CATEGORY(lcWs, "quenvale.ws")
Q_LOGGING_CATEGORY(lcTasks, "quenvale.tasks")
Q_LOGGING_CATEGORY(lcNews, "quenvale.news")
Q_LOGGING_CATEGORY(lcSupport, "quenvale.support")
Q_LOGGING_CATEGORY(lcUpdate, "quenvale.update")
Q_LOGGING_CATEGORY(lcUi, "quenvale.ui")
Q_LOGGING_CATEGORY(lcStartup, "quenvale.startup", QtWarningMsg)
