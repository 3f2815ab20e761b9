#pragma once

// The room's own labels in the strip under the room view's board: lblRoom,
// the room number lblRoom_Num, the level name lblRoom_Name, the star lblStar
// and the experience lblRoom_Exp, the clock lblRoom_Clock, and lblTo_Lobby
// that leaves the room, at the places room_view_layout.h keeps for them in
// the room view. They mirror the lobby rules' screen; a right press on a
// label adds its description, any press but the right one on lblTo_Lobby
// leaves the room, and a pointer move over any of them clears the hover.

#include "client/rooms/lobby.h"
#include "client/rooms/rooms_ports.h"

#include <QObject>

class QWidget;

namespace quilmar::online
{

class RoomControl;

class RoomLabels : public QObject
{
    Q_OBJECT
  public:
    RoomLabels(Lobby& lobby, RoomBoardPort& board, QWidget* roomView, QObject* parent = nullptr);

    void refresh();

    RoomControl* lblRoom = nullptr;
    RoomControl* lblRoom_Num = nullptr;
    RoomControl* lblRoom_Name = nullptr;
    RoomControl* lblStar = nullptr;
    RoomControl* lblRoom_Exp = nullptr;
    RoomControl* lblRoom_Clock = nullptr;
    RoomControl* lblTo_Lobby = nullptr;

  private:
    RoomControl* addLabel(const char* name, QWidget* roomView, int x, int y, int width, int height);

    Lobby& lobby_;
    RoomBoardPort& board_;
};

} // namespace quilmar::online
