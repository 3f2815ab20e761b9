#pragma once

// What the shell offers the lobby, chat and room side of the client: the
// calls they make back into the main window and the program. Plain C++.

#include "protocol.h"

#include <string>

namespace quilmar::online
{

class ShellServices
{
  public:
    virtual ~ShellServices() = default;
    // The one send procedure: the message goes to the server unchanged.
    virtual void SendToServer(const Message& msg) = 0;
    // Plays one of the eight named sound effects unless sound is off; any
    // other name plays nothing.
    virtual void PlaySoundEffect(const std::string& name) = 0;
    // Full screen: the frame on black, 84 pixels from the top of the
    // 1024 x 768 screen area; FullScreenOn := 1.
    virtual void EnterFullScreen() = 0;
    // Shows the help panel when it is hidden, hides it when it is shown.
    virtual void ToggleHelp() = 0;
    // Closes the connection, puts the desktop back and ends the client.
    virtual void ShutDown() = 0;
};

} // namespace quilmar::online
