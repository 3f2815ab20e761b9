#pragma once

#include "client/rooms/chat_state.h"
#include "client/rooms/lobby_state.h"
#include "client/rooms/player_list_state.h"
#include "client/shell/account_rules.h"
#include "client/shell/client_startup.h"
#include "client/shell/login_settings.h"
#include "client/shell/server_link.h"
#include "client/shell/update_check.h"

namespace quilmar::online
{

// The online client's state, one named part per subsystem area, passed by
// reference to the rules and forms that read or write it. Each part keeps
// the names of the module variables it holds.
struct ClientState {
    LinkState link;
    LogInSettings logIn;
    AccountState account;
    ShellValues shell;
    UpdateState update;
    LobbyState lobby;
    PlayerListState players;
    ChatState chat;
};

} // namespace quilmar::online
