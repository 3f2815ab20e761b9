/*
 * Sets the fixed pixel layout of the main window, the game tool panels, the black cover and menu,
 * and the scores, profile, history, layouts, options and help panels. PositionControls calls one
 * place function per area, in a set order. Each area function sets places, sizes and point sizes
 * through a few small helpers. Most rows set absolute values, so running them again gives the same
 * result. The scores names and the profile's last statistics row are instead shifted from where
 * they already are, so calling PositionControls a second time shifts them again.
 */
#include "position_controls.h"

#include "game/layouts/ui/layouts_panel.h"
#include "game/records/ui/history_panel.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/help_panel.h"
#include "game/shell/music_player.h"
#include "game/shell/options_panel.h"
#include "platform/panel_style.h"

#include <QFont>
#include <QWidget>

#include <array>

namespace quilmar
{

namespace
{

// The rows of the table: a place (Left, Top), a place and a size, a size, or a
// font size in points (the label keeps its face).
void at(QWidget* w, int left, int top)
{
    // Only the place changes; the size stays.
    w->move(left, top);
}
void box(QWidget* w, int left, int top, int width, int height)
{
    // Place and size in one call, for rows that give both.
    w->setGeometry(left, top, width, height);
}
void size(QWidget* w, int width, int height)
{
    // Size only; the place stays, which matters where the place was set just before.
    w->resize(width, height);
}
void points(QWidget* w, qreal pointSize)
{
    // Copies the widget's current font, so its family and style stay and only the point size
    // changes.
    QFont font = w->font();
    font.setPointSizeF(pointSize);
    w->setFont(font);
}

// A button and its disabled twin share their place.
void twin(QWidget* button, QWidget* disabled, int left, int top)
{
    // Both widgets take the same spot so that showing one and hiding the other never moves the
    // control.
    at(button, left, top);
    at(disabled, left, top);
}
void tool(const GamePanel* panel, GameButton id, int left, int top)
{
    // A panel without this button is skipped and nothing is placed.
    if (const TwinButton* b = panel->find(id))
        twin(b->button, b->twin, left, top);
}

// A shadow pair: the front at its place, the black copy as the table gives it.
void pair(ShadowLabel* label, QRect front, QRect back)
{
    // The two rects are taken as given; every call here puts the back 1 pixel right and 1 pixel
    // below the front.
    label->front()->setGeometry(front);
    label->back()->setGeometry(back);
}
// The pair's captions in the Cartoon face at `pointSize`, fitted again.
void pairCartoon(ShadowLabel* label, qreal pointSize)
{
    label->setFont(cartoon(pointSize));
    // The text is set again after the font change so it is fitted to the new face and size.
    label->setFittedText(label->text());
}

void placeMainWindow(const PlacedControls& w)
{
    FrmMain& m = w.main;
    at(m.imgNote, 20, 748);
    pair(m.lblNote, {21, 746, 759, 15}, {22, 747, 759, 15});
    // Start and End share one spot and are never moved apart.
    twin(m.imgbutStart, m.imgbutStartDIS, 610, 685);
    twin(m.imgbutEnd, m.imgEndDIS, 610, 685);
    twin(m.imgButLayout, m.imgButLayoutDIS, 713, 685);
    twin(m.imgButMenu, m.imgButMenuDIS, 816, 685);
    pair(m.lblScore, {610, 716, 93, 21}, {611, 717, 93, 21});
    pairCartoon(m.lblScore, 11);
    pair(m.lblLayoutMain, {711, 716, 93, 21}, {712, 717, 93, 21});
    pairCartoon(m.lblLayoutMain, 10);

    at(m.picNote, 455, 686);
    pair(m.picNote->lblBonus, {73, 20, 28, 22}, {74, 21, 28, 22});
    pairCartoon(m.picNote->lblBonus, 11);
    at(m.picNote->imgBlueDigitA, 72, 11);
    at(m.picNote->imgBlueDigitB, 88, 11);

    ShellControls& s = w.shell;
    box(s.lblMinimize, 1002, 22, 18, 14);
    points(s.lblMinimize, 11);
    box(s.lblCloseGame, 1004, -5, 26, 24);
    // Both window-mode pictures take the same spot.
    at(s.imgWindowMode[0], 989, 5);
    at(s.imgWindowMode[1], 989, 5);
    pair(w.music.lblCurrentTrack, {21, 3, 21, 21}, {22, 4, 21, 21});
}

void placeToolPanels(const PlacedControls& w)
{
    // The light lefts come in pairs 31 pixels apart with 38 between pairs. The fourth light is at
    // 111 and the fifth at 149.
    constexpr std::array<int, 8> LightLeft = {11, 42, 80, 111, 149, 180, 218, 249};
    for (int type = 1; type <= 3; ++type) {
        const std::vector<QLabel*>& lights = w.main.picGamePanel[type]->lights();
        // Stops at the shorter of the panel's lights and this table, so a panel with more than 8
        // lights keeps the extra ones where they were.
        for (std::size_t k = 0; k < lights.size() && k < LightLeft.size(); ++k)
            at(lights[k], LightLeft[k], 44);
    }

    const GamePanel* finesse = w.main.picGamePanel[1];
    tool(finesse, GameButton::MixFinesse, 9, 9);
    tool(finesse, GameButton::Undo, 78, 9);
    tool(finesse, GameButton::Pair, 147, 9);
    tool(finesse, GameButton::Peek, 216, 9);
    at(finesse->picPeek, 214, 0);
    box(finesse->imgPeekTile, 4, 4, 60, 60);

    const GamePanel* agility = w.main.picGamePanel[2];
    tool(agility, GameButton::MixAgility, 9, 9);
    tool(agility, GameButton::Pause, 78, 9);
    at(agility->picPause, 150, 10);
    at(agility->imgPauseBar, 0, 0);
    for (int k = 0; k < 4; ++k)
        at(agility->imgLED[static_cast<std::size_t>(k)], 175 + 26 * k, 14);

    const GamePanel* wisdom = w.main.picGamePanel[3];
    tool(wisdom, GameButton::MixWisdom, 9, 9);
    tool(wisdom, GameButton::Push, 78, 9);
    tool(wisdom, GameButton::AcceptWord, 155, 29);
    tool(wisdom, GameButton::UndoWisdom, 245, 29);
    box(wisdom->lblWord, 153, 6, 127, 22);
    points(wisdom->lblWord, 11);
}

void placeCoverPanels(const PlacedControls& w)
{
    const BlackCover* cover = w.main.picBlack;
    at(cover->imgGameWon, 44, 44);
    box(cover->txtName, 0, 0, 304, 28);
    twin(cover->imgNewHighOK, cover->imgNewHighOKDIS, 311, 2);
    at(cover->imgCongratsOK, 311, 2);
    at(cover->imgEndYES, 36, 63);
    at(cover->imgEndNO, 116, 63);
    at(cover->imgNoMovesOK, 76, 63);
    at(cover->imgNoMovesMixOK, 76, 63);

    ShellControls& s = w.shell;
    at(s.imgMenuScores, 38, 92);
    at(s.imgMenuOptions, 140, 92);
    at(s.imgMenuProfile, 38, 130);
    at(s.imgMenuHistory, 140, 130);
    at(s.imgMenuHelp, 38, 168);
    at(s.imgExit, 140, 168);
    at(s.imgExpansionPacks, 38, 206);
    at(s.imgCancel, 89, 255);
    at(s.imgExitYES, 36, 63);
    at(s.imgExitNO, 116, 63);
}

// The game-type radios of the scores, profile and history panels (1 to 3).
template <class Group> void gameTypeRadios(const Group& labels, const Group& pictures, int width, int height)
{
    constexpr std::array<int, 3> LabelLeft = {231, 330, 428};
    constexpr std::array<int, 3> PictureLeft = {235, 333, 431};
    for (std::size_t k = 1; k <= 3; ++k) {
        // Only indices 1 to 3 are read, so each group needs at least 4 entries and entry 0 is left
        // alone. For k = 2 the label is at 330 and the picture at 333.
        box(labels[k], LabelLeft[k - 1], 8, width, height);
        at(pictures[k], PictureLeft[k - 1], 11);
    }
}

void placeScores(const PlacedControls& w)
{
    ScoresPanel& p = w.scores;
    // The names and their shadows move from where the start-up tables put them.
    for (QWidget* name : p.lblLayoutName)
        at(name, name->x() - 16, name->y() - 2);
    at(p.lblScoreSet, 703, 449);
    twin(p.imgButPlayThis, p.imgButPlayThisDIS, 36, 481);
    at(p.imgButHistoryScores, 36, 514);
    at(p.imgButProfileScores, 137, 514);
    at(p.imgOKScores, 599, 514);
    for (int k = 0; k < ScoresPanel::GroupButtons; ++k)
        at(p.imgButGrpScr[static_cast<std::size_t>(k)], 244 + 34 * k, 481);
    for (int k = 0; k < ScoresPanel::LayoutButtons; ++k)
        at(p.imgScrLayout[static_cast<std::size_t>(k)], 599, 56 + 33 * k);

    const std::array<std::array<PlainLabel*, ScoresPanel::Rows>*, 6> columns = {
        &p.lblScrRank, &p.lblScrName, &p.lblScrScore, &p.lblScrDay, &p.lblScrMonth, &p.lblScrYear};
    constexpr std::array<int, 6> Width = {40, 180, 63, 35, 49, 63};
    constexpr std::array<int, 6> Left = {99, 145, 326, 394, 430, 478};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        int top = 155;
        for (PlainLabel* label : *columns[c]) {
            points(label, 11);
            box(label, Left[c], top, Width[c], 24);
            // Each row's top is read back from the label just placed, so the rows fall on a
            // 26-pixel grid from 155. The third row is at 207.
            top = label->y() + 26;
        }
    }
    box(p.lblScrTitle, 206, 88, 205, 33);
    points(p.lblScrTitle, 16);
    gameTypeRadios(p.lblGameTypeScores, p.imgGameTypeScores, 92, 23);
}

void placeProfile(const PlacedControls& w)
{
    ProfilePanel& p = w.profile;
    at(p.lblSetProfile, 237, 46);
    p.setListBevelsShown(false);
    for (int k = 1; k <= LowScoreRanges; ++k) {
        // The mark for range k is at 218 + 20(k-1) and its label 4 pixels left of it. Range 3 has
        // its mark at 258 and its label at 254.
        at(p.imgOptLowScore[static_cast<std::size_t>(k)], 218 + 20 * (k - 1), 251);
        box(p.lblOptLowScore[static_cast<std::size_t>(k)], 214 + 20 * (k - 1), 246, 19, 20);
    }
    for (int k = 1; k <= ProfileSlots; ++k) {
        PlayerList* list = p.cboPlayerList[static_cast<std::size_t>(k)];
        at(list, 552, 69 + 22 * (k - 1));
        // Keeps the list's own height and sets only the width.
        size(list, 110, list->height());
        points(list, 8);
    }
    // These two slots were placed in the column above by the loop; these rows override that with
    // their places beside the statistics.
    at(p.cboPlayerList[StatsSlotA], 299, 47);
    at(p.cboPlayerList[StatsSlotB], 415, 47);
    at(p.picGraph, 14, 335);
    at(p.imgProScores, 12, 514);
    at(p.imgProHistory, 113, 514);
    at(p.imgProCancel, 540, 514);
    at(p.imgProOK, 641, 514);
    gameTypeRadios(p.lblGameTypeProfile, p.imgGameTypeProfile, 90, 21);
    box(p.lblProNote, 255, 517, 240, 19);
    points(p.lblProNote, 11);
    box(p.lblGraphType[1], 10, 307, 166, 21);
    box(p.lblGraphType[2], 183, 307, 135, 21);
    at(p.imgGraphType[1], 12, 310);
    at(p.imgGraphType[2], 187, 310);
    pair(p.lblGraphLayout, {439, 306, 106, 19}, {440, 307, 106, 19});
    pairCartoon(p.lblGraphLayout, 11);
    pair(p.lblGraphScore, {630, 306, 106, 19}, {631, 307, 106, 19});
    pairCartoon(p.lblGraphScore, 11);

    // The statistics rows on a 22-pixel grid; the tenth rows of columns A and
    // B keep their font and then lie 3 pixels lower.
    for (int k = 1; k <= StatsRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int y = 68 + 22 * (k - 1);
        pair(p.lblStatA[i], {300, y, 107, 19}, {301, y + 1, 107, 19});
        pair(p.lblStatB[i], {415, y, 107, 19}, {416, y + 1, 107, 19});
        pair(p.lblProScore[i], {669, y, 67, 19}, {670, y + 1, 67, 19});
        // The last row is skipped here, so its captions keep whatever font they had.
        if (k != StatsRows) {
            pairCartoon(p.lblStatA[i], 11);
            pairCartoon(p.lblStatB[i], 11);
        }
        // The score column gets the Cartoon font on every row, the last row too.
        pairCartoon(p.lblProScore[i], 11);
    }
    for (ShadowLabel* row10 : {p.lblStatA[StatsRows], p.lblStatB[StatsRows]})
        for (QWidget* label : {static_cast<QWidget*>(row10->front()), static_cast<QWidget*>(row10->back())})
            at(label, label->x(), label->y() + 3);
}

void placeHistory(const PlacedControls& w)
{
    HistoryPanel& p = w.history;
    at(p.imgHisScores, 36, 514);
    at(p.imgHisProfile, 137, 514);
    at(p.imgHisClearThis, 277, 514);
    at(p.imgHisCancel, 516, 514);
    at(p.imgHisOK, 617, 514);
    constexpr std::array<int, 3> ViewLeft = {32, 222, 410};
    constexpr std::array<int, 3> ViewMarkLeft = {35, 226, 415};
    constexpr std::array<int, 3> PageMarkLeft = {609, 631, 653};
    for (std::size_t k = 0; k < 3; ++k) {
        box(p.lblHisView[k], ViewLeft[k], 463, 176, 21);
        at(p.imgHisView[k], ViewMarkLeft[k], 466);
        at(p.imgHisPage[k], PageMarkLeft[k], 466);
    }
    box(p.lblPage, 674, 464, 48, 18);
    gameTypeRadios(p.lblGameTypeHistory, p.imgGameTypeHistory, 92, 23);

    const std::array<std::array<PlainLabel*, HistoryPanel::Rows>*, 7> columns = {
        &p.lblHisName, &p.lblHisRank, &p.lblHisLayout, &p.lblHisScore, &p.lblHisDay, &p.lblHisMonth, &p.lblHisYear};
    constexpr std::array<int, 7> Width = {145, 38, 145, 77, 33, 44, 54};
    constexpr std::array<int, 7> Left = {63, 229, 299, 460, 531, 569, 620};
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int k = 0; k < HistoryPanel::Rows; ++k) {
            PlainLabel* label = (*columns[c])[static_cast<std::size_t>(k)];
            // Row k is 21 pixels below row k-1, starting at 121, so row 2 is at 163. Every column
            // shares the row tops and differs only in left and width.
            box(label, Left[c], 121 + 21 * k, Width[c], 21);
            points(label, 11);
        }
}

void placeLayouts(const PlacedControls& w)
{
    LayoutsPanel& p = w.layouts;
    at(p.imgLaySetUP(), 226, 481);
    at(p.imgLaySetDN(), 226, 514);
    constexpr std::array<int, 3> CountTop = {131, 280, 429};
    for (int k = 0; k < 12; ++k) {
        // Twelve cells on a 4-column, 3-row grid. For k = 5, c = 1 and r = 1: played count at left
        // 200 and top 280, thumbnail at (200, 165).
        const int c = k % 4, r = k / 4;
        box(p.lblTotalPlayed(k), 16 + 184 * c, CountTop[static_cast<std::size_t>(r)], 54, 15);
        box(p.lblTotalWon(k), 125 + 184 * c, CountTop[static_cast<std::size_t>(r)], 58, 15);
        box(p.lblThumbs(k), 16 + 184 * c, 16 + 149 * r, 167, 106);
    }
    // The cursor is 3 pixels narrower and 2 shorter than a thumbnail; its place is left to the
    // layouts panel.
    size(p.shpLayoutCursor(), 164, 104);
    at(p.imgButChooseLayout(), 115, 481);
    at(p.imgButRandomLayout(), 115, 514);
    for (int k = 0; k < LayoutGroups; ++k)
        at(p.imgButGroups(k), 300 + 34 * k, 481);
    at(p.imgRandomOk(), 350, 315);
    constexpr std::array<int, 6> RadioTop = {179, 201, 223, 245, 267, 288};
    for (int k = 0; k < 6; ++k) {
        // Labels step 22 pixels from 176; the radio tops follow from 179 except the last, which is
        // 288 and not 289.
        box(p.lblOptRandom(k), 282, 176 + 22 * k, 188, 20);
        at(p.imgOptRandomLayout(k), 287, RadioTop[static_cast<std::size_t>(k)]);
    }
}

void placeOptions(const PlacedControls& w)
{
    OptionsPanel& p = w.options;
    constexpr std::array<int, 3> OptionLeft = {16, 556, 643};
    for (std::size_t k = 0; k < 3; ++k) {
        // Index 0 of each row is at the far left (16), and indices 1 and 2 are at 556 and 643 on
        // the right.
        at(p.imgOptBackground[k], OptionLeft[k], 289);
        at(p.imgOptTileSet[k], OptionLeft[k], 128);
    }
    at(p.imgOptMusic, 554, 84);
    box(p.lblOptMusic, 553, 83, 138, 16);
    at(p.imgHelpBalloons, 305, 84);
    box(p.lblHelpBalloons, 302, 81, 158, 20);
    at(p.imgBackDropGroup0, 455, 289);
    at(p.imgBackDropGroup1, 476, 289);
    box(p.lblTileSet, 117, 124, 307, 20);
    box(p.lblOptTileSet[0], 12, 124, 117, 21);
    box(p.lblBackDrop, 136, 285, 300, 20);
    at(p.imgButOptionsCancel, 15, 508);
    at(p.imgButOptionsAccept, 645, 508);
    // The wisdom sample, the background sample and the tile-set chooser below share one rect, so
    // at most one should be shown at a time.
    box(p.imgTileSetSample, 16, 311, 720, 180);
    at(p.picSample1, 14, 118);
    at(p.picSample2, 14, 279);
    at(p.picSample3, 14, 118);
    box(p.picWisdomSample, 16, 150, 720, 120);
    box(p.picBackSample, 16, 150, 720, 120);
    box(p.lblOptionsTileSet, 16, 150, 720, 120);
    box(p.imgSingleTile, 329, 29, 60, 60);
    box(p.lblOptSoundFX, 57, 81, 153, 20);
    at(p.imgOptSoundFX, 59, 84);
    size(p.shpOptionsBackground, 55, 55);
    // Both chooser frames are 55 x 55, one chooser cell; their places are set when a cell is
    // chosen.
    size(p.shpOptionsTileSet, 55, 55);
    constexpr std::array<int, 3> GameTypeLeft = {233, 331, 429};
    for (std::size_t k = 0; k < 3; ++k) {
        box(p.lblGameType[k], GameTypeLeft[k], 40, 90, 19);
        // Each game-type mark sits 4 pixels right of its label's left and 3 below its top.
        at(p.imgGameType[k], GameTypeLeft[k] + 4, 43);
    }
}

void placeHelp(const PlacedControls& w)
{
    HelpPanel& p = w.help;
    box(p.lblTovrinex, 261, 411, 230, 28);
    box(p.lblPellwick, 328, 420, 97, 25);
    for (int k = 1; k <= HelpPanel::PageCount; ++k)
        at(p.imgHelpBut[static_cast<std::size_t>(k)], 67 + 126 * (k - 1), 13);
    at(p.imgBackToGame, 299, 510);
    size(p.shpHelp, 117, 33);
    // Frames the first help button 2 pixels out on each side. It reads that button's place, so the
    // loop above must run first.
    at(p.shpHelp, p.imgHelpBut[1]->x() - 2, p.imgHelpBut[1]->y() - 2);
}

} // namespace

void PositionControls(const PlacedControls& w)
{
    // Each area function sets its own controls; the two relative shifts, in placeScores and
    // placeProfile, rest on earlier placement and on a single run.
    placeMainWindow(w);
    placeToolPanels(w);
    placeCoverPanels(w);
    placeScores(w);
    placeProfile(w);
    placeHistory(w);
    placeLayouts(w);
    placeOptions(w);
    placeHelp(w);
}

} // namespace quilmar
