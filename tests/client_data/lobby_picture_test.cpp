#include "picture_checks.h"

#include "client/rooms/lobby.h"
#include "client/rooms/ui/rooms_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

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

// The first row of rooms stands as far below the title's rule as each row
// below the one above it: measured down the middle of the first column, from
// the rule's gold to the rooms' gold-brown rims.
TEST(LobbyPicture, TheFirstRowStandsUnderTheTitleRuleAsTheOtherRowsStandApart)
{
    const QImage lobby = clientPicture("PAN1001");
    ASSERT_EQ(lobby.size(), L::PanelSize);
    const int x = L::Clock.right() + 4; // clear of the thumbnail frame and the star
    const auto near = [&](int y, const QColor& colour) {
        const QColor p = lobby.pixelColor(x, y);
        return std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                   std::abs(p.blue() - colour.blue()) <
               60;
    };
    const QColor ruleGold(226, 184, 92), rimGold(120, 88, 34);
    int rule = -1;
    for (int y = 0; y < L::CursorLabel.top() + 10; ++y)
        if (near(y, ruleGold))
            rule = y;
    ASSERT_GE(rule, 0) << "the title's rule";
    std::vector<int> rims; // the rows where a room's rim crosses the column
    for (int y = rule + 1; y < lobby.height() && rims.size() < 4; ++y)
        if (near(y, rimGold) && (rims.empty() || y > rims.back() + 1))
            rims.push_back(y);
    ASSERT_EQ(rims.size(), 4u) << "the top and bottom rims of the first two rows";
    const int underRule = rims[0] - rule;
    const int betweenRows = rims[2] - rims[1];
    EXPECT_NEAR(underRule, betweenRows, 1)
        << "rule at " << rule << ", rims at " << rims[0] << ", " << rims[1] << ", " << rims[2];
}
