// The play on the room board: presses and hover on tiles, pairs and their
// chain bonus, the free-pair count, the win and the board background.
#include "client/rooms/room_game.h"
#include "client/rooms/room_texts.h"
#include "common/random_range.h"

#include <array>

namespace quilmar::online
{

namespace
{
// The consecutive-pair bonus ranges, for the second, third and fourth pair
// of one face in a row.
constexpr int SecondPairLow = 4, SecondPairHigh = 5;
// ChainBonusLine in room_texts.cpp picks its line by these same three ranges, so a range changed
// here must be changed there too, and the ranges must not overlap.
constexpr int ThirdPairLow = 14, ThirdPairHigh = 17;
constexpr int FourthPairLow = 34, FourthPairHigh = 40;
constexpr int WinBonusLow = 45, WinBonusHigh = 50;
constexpr int LastExperienceAboveStep = 4; // the room's experience drops only while above this
} // namespace

bool RoomGame::isFree(int index) const
{
    // Returns false for an index outside the tiles; otherwise the grid decides, from the place
    // recorded in the tile's tag.
    if (!RoomBoardState::isTileIndex(index))
        return false;
    const TileTag& t = state_.tile(index).Tag;
    return state_.Grid.isFree(t.column, t.row, t.layer);
}

void RoomGame::imgTile_MouseDown(int index)
{
    const ChangeScope scope(*this);
    RoomBoardState& s = state_;
    if (!RoomBoardState::isTileIndex(index) || !s.tile(index).Visible || !s.tile(index).Enabled)
        return;
    const int face = s.tile(index).face();

    // An armed Pair-it takes this press as its choice before anything else. After that, a shown
    // highlight is cleared, and a press on the selected tile deselects it before the free test, so
    // a selected tile can always be let go.
    if (s.PairFace == PairItArmed) {
        SetTilePicture(s.SelectedTile, LookNormal);
        s.IsTileSelected = 0;
        // No free test: a covered tile can be chosen by the part of it that shows.
        s.PairFace = static_cast<std::int16_t>(face);
        for (int i = 1; i <= RoomBoardState::TileCount; ++i)
            if (s.tile(i).Visible && s.tile(i).face() == s.PairFace)
                SetTilePicture(i, LookSelected);
        CountFreePairs();
        host_.PlaySoundEffect("ShowPairs");
        return;
    }
    if (s.PairFace > 0)
        ClearPairItHighlight();

    if (s.IsTileSelected == 1 && s.SelectedTile == index) {
        SetTilePicture(index, LookNormal);
        s.IsTileSelected = 0;
        return;
    }
    if (!isFree(index)) {
        host_.AddGameLine(room_text::TileBlocked);
        host_.PlaySoundEffect("Error");
        return;
    }
    if (s.IsTileSelected == 0) {
        SetTilePicture(index, LookSelected);
        s.IsTileSelected = 1;
        s.SelectedTile = static_cast<std::int16_t>(index);
        s.SelectedFace = static_cast<std::int16_t>(face);
        return;
    }
    // The face compared is the one stored at selection; ShuffleRemainingTiles drops the selection
    // before it moves faces.
    if (face != s.SelectedFace) {
        host_.AddGameLine(room_text::PairsDontMatch);
        host_.PlaySoundEffect("Error");
        return;
    }
    removePair(index);
}

void RoomGame::removePair(int index)
{
    RoomBoardState& s = state_;
    const int face = s.tile(index).face();
    host_.PlaySoundEffect("Pair");
    for (int t : {index, static_cast<int>(s.SelectedTile)}) {
        RoomTileImage& image = s.tile(t);
        image.Visible = false;
        // Each grid place is cleared before CountFreePairs runs, so the recount sees the tiles
        // these two covered as free.
        s.Grid.set(image.Tag.column, image.Tag.row, image.Tag.layer, 0);
    }
    s.TilesLeft = static_cast<std::int16_t>(s.TilesLeft - 2);
    s.IsTileSelected = 0;
    CountFreePairs();
    const int bonus = PairChainBonus(face);
    if (const std::string line = ChainBonusLine(bonus); !line.empty())
        host_.AddGameLine(line);
    // The pair's points are added before endOfMoveCheck, so winGame adds its bonus on top of them;
    // setScoreCaption then shows both.
    s.GameScore = static_cast<std::int16_t>(s.GameScore + PairPoints + bonus);
    endOfMoveCheck();
    setScoreCaption();
}

void RoomGame::endOfMoveCheck()
{
    // Only a message is given here: the game goes on, to be shuffled or ended.
    if (state_.FreePairs == 0 && state_.TilesLeft > 0) {
        host_.AddGameLine(room_text::NoMovesLeft);
        host_.PlaySoundEffect("Error");
    }
    if (state_.TilesLeft == 0)
        winGame();
}

void RoomGame::winGame()
{
    RoomBoardState& s = state_;
    s.GameInProgress = 0;
    host_.PlaySoundEffect("GameWon");
    const int winBonus = RandomRange(random_, WinBonusLow, WinBonusHigh);
    int credits = WinCredits;
    // A draw from 1 to 100 that is at or below LuckyWinChance pays LuckyWinCredits instead of
    // WinCredits.
    if (RandomRange(random_, 1, 100) <= LuckyWinChance)
        credits = LuckyWinCredits;
    const int experience = host_.RoomExperience();
    s.GameScore = static_cast<std::int16_t>(s.GameScore + winBonus);
    host_.AddGameLine(WinLine(winBonus, credits, experience));
    host_.SetOwnCredits(host_.OwnCredits() + credits);
    // The line reports the experience read before the drop. At 10 the room is left with 10 minus
    // ExperienceStep; at 4 it stays at 4.
    host_.SetRoomExperience(experience > LastExperienceAboveStep ? experience - ExperienceStep : experience);
    s.imgNew_End_Game = GameButtonPicture::NewGame;
    host_.SendToServer(buildGameWon(s.GameScore, credits));
}

void RoomGame::CountFreePairs()
{
    const ChangeScope scope(*this);
    RoomBoardState& s = state_;
    // The tile of each face waiting for a partner; 0 when none waits.
    std::array<int, 100> waiting{};
    int pairs = 0;
    for (int i = 1; i <= RoomBoardState::TileCount; ++i) {
        const TileTag& t = s.tile(i).Tag;
        // Only tiles whose place still holds 1 and is free are counted. Pairs form per face in
        // turn, so three free tiles of one face make one pair and four make two. Faces index
        // waiting, so each face must be below 100.
        if (s.Grid.at(t.column, t.row, t.layer) != 1 || !s.Grid.isFree(t.column, t.row, t.layer))
            continue;
        int& partner = waiting[static_cast<std::size_t>(t.face)];
        if (partner == 0) {
            partner = i;
        } else {
            ++pairs;
            partner = 0;
        }
    }
    s.FreePairs = static_cast<std::int16_t>(pairs);
    s.lblFree_Pairs = ZerosAsO(pairs);
}

int RoomGame::PairChainBonus(int face)
{
    const ChangeScope scope(*this);
    auto& chain = state_.FaceChain;
    // chain[1] is the newest pair's face and chain[4] the oldest; slot 0 is unused.
    chain[4] = chain[3];
    chain[3] = chain[2];
    chain[2] = chain[1];
    chain[1] = static_cast<std::int16_t>(face);
    auto same = [&](int upTo) {
        for (int n = 1; n <= upTo; ++n)
            if (chain[static_cast<std::size_t>(n)] != face)
                return false;
        return true;
    };
    // The longest run is tested first. Faces 7, 7, 7 in a row, after another face, draw from the
    // third-pair range, and a fifth 7 in a row still draws from the fourth-pair range.
    if (same(4))
        return RandomRange(random_, FourthPairLow, FourthPairHigh);
    if (same(3))
        return RandomRange(random_, ThirdPairLow, ThirdPairHigh);
    if (same(2))
        return RandomRange(random_, SecondPairLow, SecondPairHigh);
    return 0;
}

void RoomGame::ClearPairItHighlight()
{
    const ChangeScope scope(*this);
    for (int i = 1; i <= RoomBoardState::TileCount; ++i)
        if (state_.tile(i).Visible && state_.tile(i).face() == state_.PairFace)
            SetTilePicture(i, LookNormal);
    state_.PairFace = 0;
}

void RoomGame::imgTile_MouseMove(int index)
{
    const ChangeScope scope(*this);
    RoomBoardState& s = state_;
    if (!RoomBoardState::isTileIndex(index) || !s.tile(index).Visible || !s.tile(index).Enabled)
        return;
    // No hover look is set while a Pair-it highlight shows, so the highlight is not overwritten.
    if (s.PairFace > 0)
        return;
    // HoverTile is the last tile given the hover look. The selected tile is never set back to
    // normal here, so its selected look survives the pointer passing over it.
    const bool selected = s.IsTileSelected == 1;
    if (!isFree(index)) {
        if (!(selected && s.HoverTile == s.SelectedTile))
            SetTilePicture(s.HoverTile, LookNormal);
        return;
    }
    if (selected && s.SelectedTile == index) {
        if (s.HoverTile != index)
            SetTilePicture(s.HoverTile, LookNormal);
        return;
    }
    SetTilePicture(index, LookHover);
    if (s.HoverTile != index && !(selected && s.HoverTile == s.SelectedTile))
        SetTilePicture(s.HoverTile, LookNormal);
    s.HoverTile = static_cast<std::int16_t>(index);
}

void RoomGame::ClearHoverTile()
{
    const ChangeScope scope(*this);
    const RoomBoardState& s = state_;
    // Nothing is reset while Pair-it is armed or showing, or when the hovered tile is the selected
    // one.
    if (s.PairFace != 0 || (s.IsTileSelected == 1 && s.HoverTile == s.SelectedTile))
        return;
    SetTilePicture(s.HoverTile, LookNormal);
}

void RoomGame::imgTile_PointerLeft(int index)
{
    const ChangeScope scope(*this);
    // Only leaving the recorded hover tile, while it is still shown, clears the hover.
    if (index == state_.HoverTile && RoomBoardState::isTileIndex(index) && state_.tile(index).Visible)
        ClearHoverTile();
}

void RoomGame::ClearHover()
{
    const ChangeScope scope(*this);
    if (state_.GameKind == GameKindTiles)
        ClearHoverTile();
    host_.HideLobbyCursor();
}

void RoomGame::picQuilmar_Click()
{
    const ChangeScope scope(*this);
    RoomBoardState& s = state_;
    // A press on the background: during a game every tile is drawn normal, which clears the hover
    // too, and then the highlight and the selection are dropped.
    if (s.GameInProgress == 1)
        for (int i = 1; i <= RoomBoardState::TileCount; ++i)
            SetTilePicture(i, LookNormal);
    if (s.PairFace > 0)
        ClearPairItHighlight();
    SetTilePicture(s.SelectedTile, LookNormal);
    s.IsTileSelected = 0;
}

} // namespace quilmar::online
