// The room's tools (Pair-it, Shuffle), the New/End Game button and the
// room labels' descriptions.
#include "client/rooms/room_game.h"
#include "client/rooms/room_texts.h"
#include "common/random_range.h"

#include <vector>

namespace quilmar::online
{

void RoomGame::NewOrEndGame(int button)
{
    const ChangeScope scope(*this);
    RoomBoardState& s = state_;
    bool wasDisabled = false;
    // The board is enabled first, whichever button was pressed; the flag records whether it had
    // been disabled.
    if (boardDisabled()) {
        EnableBoard();
        wasDisabled = true;
    }
    if (s.GameInProgress != 0) {
        if (button == RightButton) {
            host_.AddInfoLine(room_text::EndCurrentGame);
            return;
        }
        // Ending clears the board, then reports the score only when the game was not cut short by
        // a reset and the score beats a listed own score. With no listed score, nothing is sent.
        ClearBoard();
        // A game ended after a room reset is not reported.
        if (wasDisabled)
            return;
        const std::optional<int> listed = host_.ListedOwnScore();
        if (listed && s.GameScore > *listed)
            host_.SendToServer(buildGameEnded(s.GameScore));
        return;
    }
    if (button == RightButton) {
        host_.AddInfoLine(room_text::StartNewGame);
        return;
    }
    // The board is dealt before the game is marked in progress and the button turns to End Game.
    DealGame();
    s.GameInProgress = 1;
    s.imgNew_End_Game = GameButtonPicture::EndGame;
}

void RoomGame::lblPair_it_MouseDown(int button)
{
    const ChangeScope scope(*this);
    RoomBoardState& s = state_;
    if (boardDisabled())
        return;
    // The checks run in order: a right press only describes the tool, then lack of credits, no
    // game in progress or an already armed Pair-it each refuse without charging.
    if (button == RightButton) {
        host_.AddInfoLine(room_text::PairItDescription);
        return;
    }
    if (host_.OwnCredits() <= 0) {
        host_.AddGameLine(room_text::PairItNoCredit);
        host_.PlaySoundEffect("Error");
        return;
    }
    if (s.GameInProgress == 0) {
        host_.AddGameLine(room_text::PairItNoGame);
        host_.PlaySoundEffect("Error");
        return;
    }
    if (s.PairFace == PairItArmed) {
        host_.AddGameLine(room_text::PairItAlreadyArmed);
        return;
    }
    if (s.PairFace > 0)
        ClearPairItHighlight();
    // Arming replaces any shown highlight. The price is taken now, not when the tile is chosen,
    // and the server is sent the new total.
    s.PairFace = PairItArmed;
    host_.AddGameLine(room_text::PairItArmed);
    host_.SetOwnCredits(host_.OwnCredits() - PairItPrice);
    host_.SendToServer(buildCreditsSpent(host_.OwnCredits()));
}

void RoomGame::lblShuffle_MouseDown(int button)
{
    const ChangeScope scope(*this);
    if (boardDisabled())
        return;
    if (button == RightButton) {
        host_.AddInfoLine(room_text::ShuffleDescription);
        return;
    }
    if (state_.GameInProgress == 0) {
        host_.AddGameLine(room_text::ShuffleNoGame);
        host_.PlaySoundEffect("Error");
        return;
    }
    if (host_.OwnCredits() < ShufflePrice) {
        host_.AddGameLine(room_text::ShuffleNoCredits);
        host_.PlaySoundEffect("Error");
        return;
    }
    // Each tile exchanges its face with another one: one tile alone has no
    // partner, so the player is not charged for a Shuffle that cannot run.
    if (visibleTileCount() < 2) {
        host_.AddGameLine(room_text::ShuffleTooFewTiles);
        host_.PlaySoundEffect("Error");
        return;
    }
    // Credits are taken before the shuffle, and the new total is sent after it.
    host_.SetOwnCredits(host_.OwnCredits() - ShufflePrice);
    ShuffleRemainingTiles();
    host_.SendToServer(buildCreditsSpent(host_.OwnCredits()));
}

int RoomGame::visibleTileCount() const
{
    int n = 0;
    // Counts slots 1 to TileCount; slot 0 serves as scratch for the shuffle.
    for (int i = 1; i <= RoomBoardState::TileCount; ++i)
        n += state_.tile(i).Visible ? 1 : 0;
    return n;
}

void RoomGame::ShuffleRemainingTiles()
{
    const ChangeScope scope(*this);
    RoomBoardState& s = state_;
    // The highlight and the selection are dropped first, because the faces they show are about to
    // move.
    if (s.PairFace > 0)
        ClearPairItHighlight();
    SetTilePicture(s.SelectedTile, LookNormal);
    s.IsTileSelected = 0;

    std::vector<int> VisibleTiles;
    VisibleTiles.reserve(RoomBoardState::TileCount);
    for (int i = 1; i <= RoomBoardState::TileCount; ++i)
        if (s.tile(i).Visible)
            VisibleTiles.push_back(i);
    const int n = static_cast<int>(VisibleTiles.size());
    if (n >= 2) {
        // Slot 0 lies outside the 1 to TileCount range every loop here walks, so it can hold a
        // picture cell during each exchange.
        RoomTileImage& scratch = s.tile(0);
        for (int i = 1; i <= n; ++i) {
            // A partner at another place of the list, every other place as
            // likely: one draw among the n - 1 others.
            int j = RandomRange(random_, 1, n - 1);
            // Skipping i keeps the partner at another place. With n = 5 and i = 3, a draw of 3
            // gives 4 and a draw of 2 gives 2.
            if (j >= i)
                ++j;
            RoomTileImage& a = s.tile(VisibleTiles[static_cast<std::size_t>(i - 1)]);
            RoomTileImage& b = s.tile(VisibleTiles[static_cast<std::size_t>(j - 1)]);
            // The face and the picture cell swap together, so each tile still shows its own face,
            // and the set of faces on the board is unchanged.
            std::swap(a.Tag.face, b.Tag.face);
            scratch.PictureCell = a.PictureCell;
            a.PictureCell = b.PictureCell;
            b.PictureCell = scratch.PictureCell;
        }
    }
    // The recount and the sound run even when fewer than two tiles were left.
    CountFreePairs();
    host_.PlaySoundEffect("Shuffle");
}

void RoomGame::roomLabel_MouseDown(std::string_view control, int button)
{
    const ChangeScope scope(*this);
    // Only a right press does anything; a control without a description adds no line.
    if (button != RightButton)
        return;
    if (const std::string text = RoomControlDescription(control); !text.empty())
        host_.AddInfoLine(text);
}

} // namespace quilmar::online
