/*
 * Forwards each call between the room game and the lobby side. Room-game calls go to the room
 * game's state and board. Host calls go to the chat, the player list, the lobby or the shell.
 * Every method except SendToServer and PlaySoundEffect goes through the pointers that attach sets,
 * so attach must run before those methods are called.
 */
#include "room_game_bridge.h"

namespace quilmar::online
{

std::string RoomGameBridge::LevelName(int level) const
{
    const auto& names = game_->state().Layouts.LevelName;
    // A level outside FirstLevel to LastLevel gives an empty string and never touches the name
    // array.
    return level >= FirstLevel && level <= LastLevel ? names[static_cast<std::size_t>(level)] : std::string();
}

void RoomGameBridge::SetCurrentLevel(int level)
{
    // Each of these setters narrows its int to the 16-bit field that the room game's state keeps.
    game_->state().CurrentLevel = static_cast<std::int16_t>(level);
}

void RoomGameBridge::SetTileSetRoom(int room)
{
    game_->state().TileSetRoom = static_cast<std::int16_t>(room);
}

void RoomGameBridge::SetIsTileSelected(int value)
{
    game_->state().IsTileSelected = static_cast<std::int16_t>(value);
}

void RoomGameBridge::SetGameInProgress(int value)
{
    game_->state().GameInProgress = static_cast<std::int16_t>(value);
}

bool RoomGameBridge::BoardDisabled() const
{
    return game_->boardDisabled();
}

void RoomGameBridge::DisableBoard()
{
    game_->DisableBoard();
}

void RoomGameBridge::EnableBoard()
{
    game_->EnableBoard();
}

void RoomGameBridge::ClearBoard()
{
    game_->ClearBoard();
}

void RoomGameBridge::ClearHoverTile()
{
    game_->ClearHoverTile();
}

void RoomGameBridge::NewOrEndGame(int button)
{
    game_->NewOrEndGame(button);
}

void RoomGameBridge::RoomLabelPressed(std::string_view control, int button)
{
    game_->roomLabel_MouseDown(control, button);
}

void RoomGameBridge::SendToServer(const Message& msg)
{
    shell_.SendToServer(msg);
}

void RoomGameBridge::AddGameLine(const std::string& text)
{
    rooms_->chat.AddGameLine(text);
}

void RoomGameBridge::AddInfoLine(const std::string& text)
{
    rooms_->chat.AddInfoLine(text);
}

void RoomGameBridge::PlaySoundEffect(const std::string& name)
{
    shell_.PlaySoundEffect(name);
}

int RoomGameBridge::OwnCredits() const
{
    // The client's own credits live in the player list's state, so reading and setting them both
    // go there.
    return rooms_->players.state().OwnCredits;
}

void RoomGameBridge::SetOwnCredits(int credits)
{
    rooms_->players.state().OwnCredits = credits;
}

std::optional<int> RoomGameBridge::ListedOwnScore() const
{
    // The own name is read once per call. An empty own name matches no entry, even an entry whose
    // Name is empty, so it gives nullopt. With duplicate names, the first listed entry wins.
    const std::string own = shell_.OwnName();
    for (const Player& player : rooms_->players.state().Players) {
        if (!own.empty() && player.Name == own)
            return player.Score;
    }
    return std::nullopt;
}

int RoomGameBridge::RoomExperience() const
{
    return rooms_->lobby.RoomExperience();
}

void RoomGameBridge::SetRoomExperience(int experience)
{
    rooms_->lobby.SetRoomExperience(experience);
}

void RoomGameBridge::HideLobbyCursor()
{
    // While the lobby is hidden, nothing is moved.
    if (rooms_->lobby.screen().LobbyShown)
        rooms_->lobby.MoveLobbyCursor(0);
}

} // namespace quilmar::online
