#pragma once

// What the room game reaches outside the room board: the server link, the
// chat log, the sound effects, the player's credits and listed score, the
// current room's experience and the lobby cursor. The client's program wires
// these to the link, the chat, the player list and the lobby; tests fake them.

#include "client/shell/protocol.h"

#include <optional>
#include <string>

namespace quilmar::online
{

class RoomGameHost
{
  public:
    virtual ~RoomGameHost() = default;

    // SendToServer: the message leaves unchanged, in one piece.
    virtual void SendToServer(const Message& msg) = 0;
    // A game line and an information line of the chat log (the chat shows
    // every digit 0 as the letter O).
    virtual void AddGameLine(const std::string& text) = 0;
    virtual void AddInfoLine(const std::string& text) = 0;
    // PlaySoundEffect with one of the client's sound names ("Pair", "Error", ...).
    virtual void PlaySoundEffect(const std::string& name) = 0;

    // OwnCredits: the player's credits as the client knows them.
    virtual int OwnCredits() const = 0;
    virtual void SetOwnCredits(int credits) = 0;
    // The Score of the first entry of Players() whose Name equals OwnName
    // exactly; nothing when the player is not listed.
    virtual std::optional<int> ListedOwnScore() const = 0;
    // The Experience of the current room's entry in Rooms(); setting it also
    // shows it on lblRoom_Exp.
    virtual int RoomExperience() const = 0;
    virtual void SetRoomExperience(int experience) = 0;
    // While the lobby is shown, hides its cursor (MoveLobbyCursor(0)).
    virtual void HideLobbyCursor() = 0;
};

} // namespace quilmar::online
