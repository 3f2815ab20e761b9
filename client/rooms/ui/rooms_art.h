#pragma once

// The small pictures of the lobby, the player list and the chat, drawn in
// code at start under the names their controls know them by:
// imgLobby_Normal and imgLobby_Top10 (the room bars' backgrounds, 111 x 23),
// imgBar_Top10 (a player row of an absent Top-10 entry, 192 x 28),
// imgIcon_Score, imgIcon_Wins, imgIcon_Score_Top10 and imgIcon_Credits (the
// row icons, 11 x 11), imgRoom_List(0) to imgRoom_List(3) (the page boxes
// empty, yellow, orange and cyan, 14 x 14) and imgPage_Bottom_ON and
// imgPage_Bottom_OFF (the chat's back-to-page-1 button, 48 x 17).

#include <QPixmap>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace quilmar::online
{

// Where the views take their pictures from: a picture by its name, a null
// pixmap for a name that was not drawn.
using PictureSource = std::function<QPixmap(const QString& name)>;

// Every picture above with its name.
std::vector<std::pair<QString, QPixmap>> drawRoomsArt();

// The name of a page box picture: imgRoom_List(0) to (3).
QString pageBoxPictureName(int look);

} // namespace quilmar::online
