#pragma once

// The lobby panel picLobby: for each of the 24 rooms its thumbnail, number,
// experience with its star, level name, clock, the transparent cursor label
// over its cell and its player-count bar; the frame shpLobby_Cursor round the
// room under the pointer; lblExit_Lobby. It mirrors the lobby rules' screen
// (also which of picLobby and picQuilmar is shown) and runs the two delay
// timers the rules ask for. The controls' presses and pointer moves go to the
// rules.

#include "client/rooms/lobby.h"
#include "client/rooms/ui/control_events.h"
#include "client/rooms/ui/rooms_art.h"
#include "platform/picture_sheet.h"
#include "platform/program_folder.h"
#include "platform/timer.h"

#include <QLabel>
#include <QWidget>

#include <array>

namespace quilmar
{
class ShadowLabel;
}

namespace quilmar::online
{

// The frame round the room under the pointer: a rectangle outline that lets
// the pointer through.
class LobbyCursorFrame : public QWidget
{
  public:
    explicit LobbyCursorFrame(QWidget* parent);
    void setColor(const QColor& color);
    QColor color() const { return color_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor color_ = Qt::white;
};

class LobbyView : public QObject
{
    Q_OBJECT
  public:
    // The thumbnails come from "\DATA\001\TS0000" (4 x 6 cells of 56 x 56,
    // cell n - 1 for room n); a missing sheet leaves them empty.
    LobbyView(Lobby& lobby, QLabel* picLobby, QWidget* picQuilmar, PictureSource art, const ProgramFolder& folder,
              Timer::Mode timerMode = Timer::Mode::Real, QObject* parent = nullptr);

    // Shows what the rules' screen holds.
    void refresh();

    static constexpr int Rooms = LobbyRoomCount;
    // Controls by their names, indexed by room 1-24 (index 0 unused).
    std::array<QLabel*, Rooms + 1> imgLobby_Thumb{};
    std::array<QLabel*, Rooms + 1> lblRoom_Number{};
    std::array<ShadowLabel*, Rooms + 1> lblLobby_Exp{};
    std::array<QLabel*, Rooms + 1> lblLobby_Star{};
    std::array<ShadowLabel*, Rooms + 1> lblLobby_Name{};
    std::array<ShadowLabel*, Rooms + 1> lblLobby_Clock{};
    std::array<QLabel*, Rooms + 1> lblLobby_Cursor{};
    std::array<QLabel*, Rooms + 1> picLobby_Bar{};
    LobbyCursorFrame* shpLobby_Cursor = nullptr;
    QLabel* lblExit_Lobby = nullptr;
    QLabel* picLobby = nullptr;
    QWidget* picQuilmar = nullptr;

    Timer tmrTo_Room_Delay;
    Timer tmrTo_Lobby_Delay;

    // The picture a room's bar shows now (its background and player box).
    QPixmap barPicture(int room) const;

  private:
    void build(const ProgramFolder& folder);
    void watchRoomControl(QWidget* control, LobbyControl kind, int room);
    void mirrorTimer(Timer& timer, bool running);

    Lobby& lobby_;
    PictureSource art_;
    ControlEvents events_;
    PictureSheet thumbs_;
    std::array<RoomCellScreen, Rooms + 1> drawn_{};
    bool drawnOnce_ = false;
};

} // namespace quilmar::online
