#include "app_root.h"

#include "features/auth/logout_stopping_bot.h"
#include "start/app_state.h"
#include "start/host_bridge.h"

// The bot process tree this launcher run started goes before the window does.
AppRoot::AppRoot(QObject *parent)
    : QObject(parent), m_state(std::make_unique<bf::AppState>(bf::hostServices().windowControl, bf::registryBotStop()))
{
}

AppRoot::~AppRoot() = default;

void AppRoot::initState() { m_state->initState(); }

void AppRoot::dispose() { m_state->dispose(); }
