/*
 * Builds the online rooms side from its parts. The constructor first joins the room game and the
 * rooms rules through the bridge. It then sets the chat filter and the country names, takes the
 * room view's two pictures from the art source, and places each view into its frame container. The
 * room view belongs to its parent widget, while the other views are owned here. Because of that,
 * the destructor deletes the room view only while it still exists.
 */
#include "rooms_side.h"

#include "client/rooms/ui/room_art.h"
#include "client/rooms/ui/room_view.h"

namespace quilmar::online
{

// Members are built in declaration order (bridge_, game_, then rooms_), and both game_ and rooms_
// take bridge_, so bridge_ must come first.
RoomsSide::RoomsSide(RoomsStates states, ClientShell& shell, RandomSource& random, const RoomsContainers& places,
                     PictureSource art, const ProgramFolder& folder, const QFont& chatFont,
                     std::vector<std::string> filterWords, std::vector<std::string> countries, Timer::Mode timerMode,
                     QObject* parent)
    : QObject(parent), bridge_(shell), game_(states.board, bridge_, random),
      rooms_(states.lobby, states.players, states.chat, bridge_, shell)
{
    // Attaching has to wait until game_ and rooms_ exist, because the bridge is built before them.
    bridge_.attach(game_, rooms_);
    states.chat.FilterWords = FilterEntries(filterWords);
    rooms_.players.setCountryNames(std::move(countries));

    // The art source returns a null pixmap for a name it was not given, and such a picture is then
    // drawn here in code instead.
    RoomViewPictures pictures{art(QStringLiteral("imgNew_Game")), art(QStringLiteral("imgEnd_Game"))};
    if (pictures.imgNew_Game.isNull())
        pictures.imgNew_Game = drawNewGamePicture();
    if (pictures.imgEnd_Game.isNull())
        pictures.imgEnd_Game = drawEndGamePicture();
    // A raw new with picQuilmar as parent, so the parent widget owns the view; roomView_ only
    // watches it.
    roomView_ = new RoomView(game_, folder, pictures, places.picQuilmar);
    roomView_->move(0, 0);
    roomLabels_ = std::make_unique<RoomLabels>(rooms_.lobby, bridge_, roomView_);
    lobbyView_ = std::make_unique<LobbyView>(rooms_.lobby, places.picLobby, places.picQuilmar, art, folder, timerMode);
    chatPanel_ = std::make_unique<ChatPanel>(rooms_.chat, rooms_.lobby, places.chatArea, places.chatOrigin, art,
                                             chatFont, timerMode);
    // The lambda uses chatPanel_, which is already made by this point, so filling the chat box
    // from a player bar always reaches a panel.
    playerBars_ =
        std::make_unique<PlayerBars>(rooms_.players, rooms_.lobby, places.playerArea, places.playerOrigin, art, folder,
                                     [this](const QString& text) { chatPanel_->fillChatBox(text); });
}

RoomsSide::~RoomsSide()
{
    // The QPointer reads null once picQuilmar has already deleted the view, and deleting null does
    // nothing.
    delete roomView_.data();
}

void RoomsSide::focusChat()
{
    chatPanel_->txtChat->setFocus();
}

} // namespace quilmar::online
