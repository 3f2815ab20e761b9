#pragma once

// The player list's ten rows picBar(1 to 10) and its ten page boxes
// imgRoom_List(1 to 10), placed in the frame's player-list container. A row
// holds the name, the score (or first places) and credits with their icons,
// the experience picture and the flag. The rows mirror the player-list rules'
// screen; presses and pointer moves go to the rules.

#include "client/rooms/lobby.h"
#include "client/rooms/player_list.h"
#include "client/rooms/ui/control_events.h"
#include "client/rooms/ui/rooms_art.h"
#include "platform/picture_sheet.h"
#include "platform/program_folder.h"

#include <QLabel>
#include <QPoint>

#include <array>
#include <functional>

namespace quilmar
{
class ShadowLabel;
}

namespace quilmar::online
{

class PlayerBars : public QObject
{
    Q_OBJECT
  public:
    // `container` sits at `origin` in the frame; the sheets PAN9000 (flags),
    // PAN9001 (row backgrounds) and PAN9002 (experience) come from
    // "\DATA\000". `fillChatBox` puts a text into the chat box, its caret at
    // the end and the focus in it.
    PlayerBars(PlayerList& players, Lobby& lobby, QWidget* container, QPoint origin, PictureSource art,
               const ProgramFolder& folder, std::function<void(const QString&)> fillChatBox, QObject* parent = nullptr);

    void refresh();

    static constexpr int Rows = PlayerRowsShown;
    std::array<QLabel*, Rows + 1> picBar{};
    std::array<ShadowLabel*, Rows + 1> lblBarName{};
    std::array<ShadowLabel*, Rows + 1> lblBarScore{};
    std::array<QLabel*, Rows + 1> imgBarScore{};
    std::array<ShadowLabel*, Rows + 1> lblBarCredits{};
    std::array<QLabel*, Rows + 1> imgBarCredits{};
    std::array<QLabel*, Rows + 1> imgBarExp{};
    std::array<QLabel*, Rows + 1> imgBarFlag{};
    std::array<QLabel*, PageBoxCount + 1> imgRoom_List{};

  private:
    void build(QWidget* container, QPoint origin);
    void watchRowControl(QWidget* control, PlayerRowControl kind, int row);

    PlayerList& players_;
    Lobby& lobby_;
    PictureSource art_;
    std::function<void(const QString&)> fillChatBox_;
    ControlEvents events_;
    PictureSheet flags_;
    PictureSheet bars_;
    PictureSheet experience_;
    std::array<PlayerRowScreen, Rows + 1> drawn_{};
    bool drawnOnce_ = false;
};

} // namespace quilmar::online
