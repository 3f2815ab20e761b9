#pragma once

// The client's message boxes with an OK button, behind an interface so that
// tests read what the client shows instead of a window waiting for a player.

#include <string>

namespace quilmar::online
{

class MessageBoxes
{
  public:
    virtual ~MessageBoxes() = default;
    // Shows the text (Latin-1) under the title and returns when the player has
    // pressed OK.
    virtual void show(const std::string& text, const std::string& title) = 0;
};

} // namespace quilmar::online
