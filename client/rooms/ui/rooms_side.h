#pragma once

// The online client's rooms side in the main window: the room game and the
// lobby, player list and chat rules joined (RoomGameBridge, OnlineRooms), and
// their views placed into the frame's containers: the lobby into picLobby,
// the room view and the room's labels into picQuilmar, the player rows and the
// chat into the right column's two containers. The program makes one after
// the frame has its containers and hands rooms() to the server link as its
// handlers and chat sink.

#include "client/rooms/chat_state.h"
#include "client/rooms/lobby_state.h"
#include "client/rooms/online_rooms.h"
#include "client/rooms/player_list_state.h"
#include "client/rooms/room_board_state.h"
#include "client/rooms/room_game.h"
#include "client/rooms/room_game_bridge.h"
#include "client/rooms/ui/chat_panel.h"
#include "client/rooms/ui/lobby_view.h"
#include "client/rooms/ui/player_bars.h"
#include "client/rooms/ui/room_labels.h"
#include "client/rooms/ui/room_view.h"
#include "client/rooms/ui/rooms_art.h"
#include "platform/program_folder.h"
#include "platform/timer.h"

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace quilmar
{
class RandomSource;
}

namespace quilmar::online
{

// The frame's places for the rooms side. The containers of the right column
// sit at their origins in the frame (their children are placed at frame
// positions less the origin).
struct RoomsContainers {
    QLabel* picLobby = nullptr;
    QWidget* picQuilmar = nullptr;
    QWidget* playerArea = nullptr;
    QPoint playerOrigin;
    QWidget* chatArea = nullptr;
    QPoint chatOrigin;
};

// The states the rooms side works on (parts of the client's state).
struct RoomsStates {
    LobbyState& lobby;
    PlayerListState& players;
    ChatState& chat;
    RoomBoardState& board;
};

class RoomsSide : public QObject
{
    Q_OBJECT
  public:
    // `filterWords` are the chat filter's words, `countries` the country
    // names in the order of their numbers; `chatFont` the fixed-pitch face of
    // the chat.
    RoomsSide(RoomsStates states, ClientShell& shell, RandomSource& random, const RoomsContainers& places,
              PictureSource art, const ProgramFolder& folder, const QFont& chatFont,
              std::vector<std::string> filterWords, std::vector<std::string> countries,
              Timer::Mode timerMode = Timer::Mode::Real, QObject* parent = nullptr);
    ~RoomsSide() override;

    OnlineRooms& rooms() { return rooms_; }
    RoomGame& game() { return game_; }
    RoomGameBridge& bridge() { return bridge_; }
    LobbyView& lobbyView() { return *lobbyView_; }
    RoomView& roomView() { return *roomView_; }
    RoomLabels& roomLabels() { return *roomLabels_; }
    PlayerBars& playerBars() { return *playerBars_; }
    ChatPanel& chatPanel() { return *chatPanel_; }

    // The main window's keys (its keyDown signal): the chat's Page Up and
    // Page Down.
    void keyDown(int key) { chatPanel_->keyDown(key); }
    // The frame's focus goes to the chat box.
    void focusChat();
    // The pointer moved over the frame or another control: ClearHover.
    void ClearHover() { rooms_.lobby.ClearHover(); }

  private:
    RoomGameBridge bridge_;
    RoomGame game_;
    OnlineRooms rooms_;
    // Owned by picQuilmar; taken down with the side when the frame outlives it.
    QPointer<RoomView> roomView_;
    std::unique_ptr<LobbyView> lobbyView_;
    std::unique_ptr<RoomLabels> roomLabels_;
    std::unique_ptr<PlayerBars> playerBars_;
    std::unique_ptr<ChatPanel> chatPanel_;
};

} // namespace quilmar::online
