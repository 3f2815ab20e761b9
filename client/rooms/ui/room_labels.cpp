/*
 * Creates the room's own labels as RoomControls in the room view at their layout places. Each
 * press goes to the board port with the label's name, and each pointer move clears the lobby's
 * hover. Colours and fonts are set once. refresh then copies the lobby screen's room number, name,
 * experience, clock text and colour, and the leaving label's state onto them. refresh is
 * registered as the lobby's change callback and also runs once at construction. lblTo_Lobby alone
 * is rewired so its presses go to the lobby instead of the board.
 */
#include "room_labels.h"

#include "client/rooms/room_view_layout.h"
#include "client/rooms/ui/room_view.h"
#include "client/rooms/ui/rooms_text_qt.h"
#include "platform/drawn_font.h"

namespace quilmar::online
{

namespace
{

namespace L = room_view;

// Pixel sizes handed to drawnFont: the default for every label, the level name, and the leaving
// label.
constexpr int CaptionPixels = 15;
constexpr int NamePixels = 14;
constexpr int ToLobbyPixels = 12;
const QColor NumColor(255, 255, 255);
const QColor NameColor(240, 232, 200);
const QColor ExpColor(226, 216, 48);
const QColor ExpShadowColor(30, 30, 30); // lblRoom_Exp_S
const QColor ToLobbyColor(246, 232, 200);
// The leaving label's caption colour while leaving is not allowed.
const QColor ToLobbyDisabledColor(130, 122, 110);

} // namespace

RoomLabels::RoomLabels(Lobby& lobby, RoomBoardPort& board, QWidget* roomView, QObject* parent)
    : QObject(parent), lobby_(lobby), board_(board)
{
    // lblRoom and lblStar get no caption or colour here and show only what the room view draws
    // under them.
    lblRoom = addLabel("lblRoom", roomView, L::lblRoom.x, L::lblRoom.y, L::lblRoom.width, L::lblRoom.height);
    lblRoom_Num = addLabel("lblRoom_Num", roomView, L::lblRoom_Num.x, L::lblRoom_Num.y, L::lblRoom_Num.width,
                           L::lblRoom_Num.height);
    lblRoom_Name = addLabel("lblRoom_Name", roomView, L::lblRoom_Name.x, L::lblRoom_Name.y, L::lblRoom_Name.width,
                            L::lblRoom_Name.height);
    lblStar = addLabel("lblStar", roomView, L::lblStar.x, L::lblStar.y, L::lblStar.width, L::lblStar.height);
    lblRoom_Exp = addLabel("lblRoom_Exp", roomView, L::lblRoom_Exp.x, L::lblRoom_Exp.y, L::lblRoom_Exp.width,
                           L::lblRoom_Exp.height);
    lblRoom_Clock = addLabel("lblRoom_Clock", roomView, L::lblRoom_Clock.x, L::lblRoom_Clock.y, L::lblRoom_Clock.width,
                             L::lblRoom_Clock.height);
    lblTo_Lobby = addLabel("lblTo_Lobby", roomView, L::lblTo_Lobby.x, L::lblTo_Lobby.y, L::lblTo_Lobby.width,
                           L::lblTo_Lobby.height);

    // lblRoom_Num keeps the default font from addLabel and gets only its colour.
    lblRoom_Num->setCaptionColour(NumColor);
    lblRoom_Name->setCaptionColour(NameColor);
    lblRoom_Name->setFont(drawnFont(NamePixels));
    lblRoom_Exp->setCaptionColour(ExpColor);
    lblRoom_Exp->setShadowColour(ExpShadowColor);
    lblTo_Lobby->setCaptionColour(ToLobbyColor);
    lblTo_Lobby->setFont(drawnFont(ToLobbyPixels));
    lblTo_Lobby->setCaption(QStringLiteral("Lobby"));
    // The leaving label takes its presses for itself: the right button
    // describes it, any other leaves.
    disconnect(lblTo_Lobby, &RoomControl::mouseDown, this, nullptr);
    connect(lblTo_Lobby, &RoomControl::mouseDown, this, [this](int button) { lobby_.ToLobbyPressed(button); });

    // The callback is registered before the first refresh, so later lobby changes keep the labels
    // current.
    lobby_.addOnChanged([this] { refresh(); });
    refresh();
}

// Creates and shows one label with the default font. Its presses go to the board port under its
// name, and its pointer moves clear the hover.
RoomControl* RoomLabels::addLabel(const char* name, QWidget* roomView, int x, int y, int width, int height)
{
    auto* label = new RoomControl(name, roomView);
    label->setGeometry(x, y, width, height);
    label->setFont(drawnFont(CaptionPixels));
    // Widgets added to a parent that is already shown are not shown on their own, so the label is
    // shown here.
    label->show();
    // The name is copied into a std::string held by value in the lambda, so the handler does not
    // depend on the char pointer.
    const std::string control = name;
    connect(label, &RoomControl::mouseDown, this,
            [this, control](int button) { board_.RoomLabelPressed(control, button); });
    connect(label, &RoomControl::mouseMove, this, [this] { lobby_.ClearHover(); });
    return label;
}

void RoomLabels::refresh()
{
    const LobbyScreen& screen = lobby_.screen();
    lblRoom_Num->setCaption(latin1(screen.RoomNum));
    lblRoom_Name->setCaption(latin1(screen.RoomName));
    lblRoom_Exp->setCaption(latin1(screen.RoomExp));
    const QColor clock = qColor(screen.RoomClockColor);
    lblRoom_Clock->setCaptionColour(clock);
    lblRoom_Clock->setCaption(latin1(screen.RoomClock));
    // setCaptionColour only stores the colour, and setCaption returns early when the text is the
    // same. This update is what repaints a clock whose colour changed while its text stayed the
    // same.
    lblRoom_Clock->update();
    // A disabled widget receives no mouse presses, so a disabled leaving label cannot send the
    // room to the lobby.
    lblTo_Lobby->setEnabled(screen.ToLobbyEnabled);
    lblTo_Lobby->setCaptionColour(screen.ToLobbyEnabled ? ToLobbyColor : ToLobbyDisabledColor);
    lblTo_Lobby->update();
}

} // namespace quilmar::online
