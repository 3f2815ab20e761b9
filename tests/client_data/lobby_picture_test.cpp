#include "picture_checks.h"

#include "client/rooms/lobby.h"
#include "client/rooms/ui/rooms_layout.h"

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::test;
namespace L = quilmar::online::rooms_layout;

namespace
{

QColor colourOf(online::RgbColor rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

// The lobby's background holds every room's captions readably: the light
// level name, the yellow experience and the clock in both of its colours
// stand on a dark enough ground in each of the 24 cells.
TEST(LobbyPicture, EveryRoomsCaptionsStandOnAReadableGround)
{
    const QImage lobby = clientPicture("PAN1001");
    ASSERT_EQ(lobby.size(), L::PanelSize);
    const QColor lightCaption(232, 236, 246);
    const QColor experience(226, 216, 48);
    for (int room = 1; room <= 24; ++room) {
        const QPoint step = L::RoomStep(room);
        const QColor nameGround = meanColour(lobby, L::LevelName.translated(step));
        const QColor numberGround = meanColour(lobby, L::Exp.united(L::Clock).translated(step));
        EXPECT_GT(contrast(nameGround, lightCaption), 7.0) << "room " << room;
        EXPECT_GT(contrast(numberGround, experience), 7.0) << "room " << room;
        EXPECT_GT(contrast(numberGround, colourOf(online::ClockHoursColor)), 7.0) << "room " << room;
        EXPECT_GT(contrast(numberGround, colourOf(online::ClockMinutesColor)), 4.5) << "room " << room;
    }
}
