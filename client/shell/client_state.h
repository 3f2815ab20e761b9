#pragma once

#include "login_settings.h"
#include "server_link.h"

namespace quilmar::online
{

// The online client's state, one named part per subsystem area, passed by
// reference to the rules and forms that read or write it. Each part keeps
// the names of the module variables it holds.
struct ClientState {
    LinkState link;
    LogInSettings logIn;
};

} // namespace quilmar::online
