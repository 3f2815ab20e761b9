/*
 * Keeps the sorted player list in PlayerListState and turns it into the rows and page boxes of a
 * PlayerListScreen. Server messages reach the Handle methods, which insert, remove, reorder or
 * update entries through InsertPlayerSlot, RemovePlayer and reinsert, then call ShowPlayerList.
 * ShowPlayerList recomputes the own and viewed page, rewrites the ten rows and the boxes, and runs
 * the change hooks. The sort key is the score while lobby_ names a room and the first places
 * otherwise. Insertion and removal shift the slots after them, so entries stay packed from slot 1.
 */
#include "player_list.h"

#include <algorithm>

namespace quilmar::online
{

namespace
{

// Cells 0-30 grow by one every 5625 points, so 100000 points give cell 17 (17 × 5625 = 95625);
// past 168750 the last two steps are wider, see ExperienceCell.
constexpr int ExperiencePerCell = 5625;
constexpr std::int32_t LastScaledExperience = 168750; // cells 0-30 by the step above
constexpr std::int32_t Cell31Experience = 196875;
constexpr std::int32_t Cell32Experience = 225000;
constexpr long long LargestScore = 9999; // four digits on the wire
constexpr long long LargestWins = 99999; // five digits
constexpr long long LargestExperience = 999999;
// Slot 11, just under the Top 10: an absent entry that an insertion pushes here leaves the list.
constexpr int AbsentEntrySlot = Top10Places + 1;
constexpr std::uint8_t AbsentMark = 1;

// Only places 1-10 get a suffix; place 0 or 11 gets the empty string.
std::string ordinalSuffix(int place)
{
    switch (place) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return place >= 4 && place <= Top10Places ? "th" : "";
    }
}

} // namespace

// Negative points count as 0. Examples: 180000 lies past 168750 but under 196875, giving cell 30;
// 200000 gives 31; 225000 and more give 32, so the result stays within the 33 cells.
int ExperienceCell(std::int32_t experience)
{
    const std::int32_t points = std::max(experience, 0);
    if (points <= LastScaledExperience)
        return points / ExperiencePerCell;
    if (points < Cell31Experience)
        return 30;
    if (points < Cell32Experience)
        return 31;
    return 32;
}

PlayerList::PlayerList(PlayerListState& state, const LobbyState& lobby, Chat& chat, ClientShell& shell)
    : state_(state), lobby_(lobby), chat_(chat), shell_(shell)
{
}

void PlayerList::changed()
{
    for (const auto& hook : onChanged_)
        hook();
}

int PlayerList::InsertPlayerSlot(std::int32_t newKey)
{
    auto& players = state_.Players;
    // An occupied slot with a key at least as high is passed, so a newcomer goes below all equal
    // keys: with keys 50, 40, 40 a new 40 lands in slot 4. The first empty slot also stops the
    // scan, since entries are packed from slot 1.
    for (int i = 1; i <= PlayerListSlots; ++i) {
        if (!players[i].Name.empty() && key(players[i]) >= newKey)
            continue;
        // When slot 251 is taken, the shift drops its entry off the end and the count stays the
        // same; otherwise the list grows by one.
        const bool lastLeaves = !players[PlayerListSlots].Name.empty();
        std::move_backward(players.begin() + i, players.begin() + PlayerListSlots,
                           players.begin() + PlayerListSlots + 1);
        players[i] = Player{};
        if (!lastLeaves)
            ++state_.PlayerListCount;
        return i;
    }
    return 0;
}

void PlayerList::RemovePlayer(std::string_view name)
{
    // A free slot has the empty name: removing "" would only miscount.
    if (name.empty())
        return;
    auto& players = state_.Players;
    for (int i = 1; i <= PlayerListSlots; ++i) {
        // Case is ignored here, unlike findExact; the later slots shift up by one and slot 251 is
        // cleared.
        if (!SameNameNoCase(players[i].Name, name))
            continue;
        std::move(players.begin() + i + 1, players.begin() + PlayerListSlots + 1, players.begin() + i);
        players[PlayerListSlots] = Player{};
        if (state_.PlayerListCount > 0)
            --state_.PlayerListCount;
        return;
    }
}

int PlayerList::findExact(std::string_view name) const
{
    if (name.empty())
        return 0;
    // Searches all 1000 slots and compares names with case.
    for (int i = 1; i <= PlayerSlots; ++i) {
        if (state_.Players[i].Name == name)
            return i;
    }
    return 0;
}

void PlayerList::dropAbsentFromSlot11()
{
    const Player& eleventh = state_.Players[AbsentEntrySlot];
    // Insertion can push the tenth entry to slot 11; an absent entry there is no longer a Top-10
    // entry and is removed.
    if (!eleventh.Name.empty() && eleventh.Absent == AbsentMark)
        RemovePlayer(std::string(eleventh.Name));
}

void PlayerList::addOrUpdate(const PlayerRecord& record)
{
    // A record without a name would read as a free slot inside the list.
    if (record.Name.empty())
        return;
    int slot = 0;
    bool keepScore = false;
    // Only the Top-10 slots are searched for the name. A match keeps its slot and its score, so a
    // returning player keeps its place, while Absent is taken from the record.
    for (int i = 1; i <= Top10Places && slot == 0; ++i) {
        if (SameNameNoCase(state_.Players[i].Name, record.Name)) {
            slot = i;
            keepScore = true;
        }
    }
    if (slot == 0)
        slot = InsertPlayerSlot(inRoom() ? record.Score : record.Wins);
    if (slot != 0) {
        Player& player = state_.Players[slot];
        player.Name = record.Name;
        if (!keepScore)
            player.Score = record.Score;
        player.Credits = record.Credits;
        player.Experience = record.Experience;
        player.Country = record.Country;
        player.Wins = record.Wins;
        player.Absent = record.Absent;
    }
    // OwnCredits follows the record whenever the name matches exactly, even when the full list
    // found no slot.
    if (record.Name == shell_.OwnName())
        state_.OwnCredits = record.Credits;
    dropAbsentFromSlot11();
}

void PlayerList::AddOrUpdatePlayer(const Message& rec)
{
    addOrUpdate(readPlayerJoined(rec));
}

int PlayerList::FindOwnPage() const
{
    const std::string own = shell_.OwnName();
    // Slot 23 is on page (23 - 1) / 10 + 1 = 3. The result is 0 when the own name is empty or not
    // among the counted slots.
    const int count = std::clamp(state_.PlayerListCount, 0, PlayerListSlots);
    for (int i = 1; i <= count; ++i) {
        if (!own.empty() && state_.Players[i].Name == own)
            return (i - 1) / PlayerRowsShown + 1;
    }
    return 0;
}

void PlayerList::ShowPlayerList()
{
    const int own = FindOwnPage();
    // A viewer on the own page follows it when the own entry moves; one who picked another page
    // stays there.
    if (state_.ViewedPage == state_.OwnPage)
        state_.ViewedPage = own;
    state_.OwnPage = own;
    // With no page to show, the rows and boxes keep their old contents and no hook runs.
    if (state_.ViewedPage == 0)
        return;

    for (int r = 1; r <= PlayerRowsShown; ++r) {
        PlayerRowScreen& row = screen_.Rows[r];
        // Page 3, row 4 shows slot 10 × 2 + 4 = 24.
        const int s = PlayerRowsShown * (state_.ViewedPage - 1) + r;
        if (s > PlayerSlots || state_.Players[s].Name.empty()) {
            row.Visible = false;
            continue;
        }
        const Player& player = state_.Players[s];
        row.Visible = true;
        row.Name = player.Name;
        row.Score =
            ZerosAsO(inRoom() ? ClampedNumber(player.Score, LargestScore) : ClampedNumber(player.Wins, LargestWins));
        row.Credits = ZerosAsO(ClampedNumber(player.Credits, LargestScore));
        row.ExperienceCell = ExperienceCell(player.Experience);
        row.ExperienceTag = ClampedNumber(player.Experience, LargestExperience);
        // A country number outside the flag sheet shows no flag, while the tag keeps the number.
        row.FlagCell = player.Country < CountryCount ? player.Country : NoFlag;
        row.FlagTag = std::to_string(player.Country);
        if (player.Absent == AbsentMark) {
            row.Background = RowBackground::Top10;
            row.Icon = ScoreIcon::ScoreTop10;
        } else {
            row.Background = RowBackground::Normal;
            row.Icon = inRoom() ? ScoreIcon::Score : ScoreIcon::Wins;
        }
    }

    const int count = std::clamp(state_.PlayerListCount, 0, PlayerListSlots);
    // Pages in use, rounded up: 23 entries make 3.
    const int pages = (count + PlayerRowsShown - 1) / PlayerRowsShown;
    for (int p = 1; p <= PageBoxCount; ++p) {
        PageBox& box = screen_.PageBoxes[p];
        // Orange wins over cyan, so viewing the own page shows orange; with OwnPage 0, no box is
        // orange.
        if (p == state_.OwnPage)
            box = PageBox::Orange;
        else if (p == state_.ViewedPage)
            box = PageBox::Cyan;
        else if (p <= pages)
            box = PageBox::Yellow;
        else
            box = PageBox::Empty;
    }
    changed();
}

void PlayerList::HandlePlayerList(const Message& msg)
{
    // All 1001 entries are cleared first; the records are then added one by one in their order.
    std::fill(state_.Players.begin(), state_.Players.end(), Player{});
    state_.PlayerListCount = 0;
    for (const PlayerRecord& record : readPlayerList(msg))
        addOrUpdate(record);
    // Both pages are set equal, so ShowPlayerList treats the viewer as following the own entry.
    state_.OwnPage = state_.ViewedPage = FindOwnPage();
    ShowPlayerList();
}

void PlayerList::HandlePlayerLeft(const Message& msg)
{
    const std::string name = readLeavingName(msg);
    if (name.empty())
        return;
    for (int i = 1; i <= PlayerSlots; ++i) {
        Player& player = state_.Players[i];
        // In a room, a leaver in the Top 10 with a score above 0 stays in the list, marked absent.
        // The name must match exactly here, while RemovePlayer below ignores case.
        if (player.Name == name && inRoom() && i <= Top10Places && player.Score > 0) {
            player.Absent = AbsentMark;
            ShowPlayerList();
            return;
        }
    }
    RemovePlayer(name);
    ShowPlayerList();
}

void PlayerList::reinsert(const std::string& name, std::int32_t score, const std::function<void(Player&)>& fill)
{
    if (name.empty())
        return;
    // The old fields are copied by exact name before the removal and written into the new slot.
    // When the full list has no place, the entry stays out.
    const int old = findExact(name);
    const Player kept = old != 0 ? state_.Players[old] : Player{};
    RemovePlayer(name);
    if (const int slot = InsertPlayerSlot(score); slot != 0) {
        Player& player = state_.Players[slot];
        player = kept;
        player.Name = name;
        player.Score = score;
        fill(player);
    }
    dropAbsentFromSlot11();
    ShowPlayerList();
}

void PlayerList::HandleScoreUpdate(const Message& msg)
{
    const NamedNumber update = readPlayerScore(msg);
    reinsert(update.Name, update.Value, [](Player&) {});
}

void PlayerList::HandlePlayerStats(const Message& msg)
{
    const PlayerStats stats = readPlayerStats(msg);
    reinsert(stats.Name, stats.Score, [&](Player& player) {
        player.Credits = stats.Credits;
        player.Experience = stats.Experience;
    });
}

void PlayerList::HandleCreditsUpdate(const Message& msg)
{
    const NamedNumber update = readPlayerCredits(msg);
    // Credits change in place; the entry is not moved.
    if (const int slot = findExact(update.Name); slot != 0)
        state_.Players[slot].Credits = update.Value;
    ShowPlayerList();
}

void PlayerList::HandleWinsUpdate(const Message& msg)
{
    // First places are shown only in the lobby, so these updates are ignored while in a room.
    if (inRoom())
        return;
    const NamedNumber update = readWinsUpdate(msg);
    if (!update.Name.empty()) {
        for (int i = 1; i <= PlayerSlots; ++i) {
            if (SameNameNoCase(state_.Players[i].Name, update.Name)) {
                // The entry keeps its slot; nothing is re-sorted here.
                state_.Players[i].Wins = update.Value;
                break;
            }
        }
    }
    ShowPlayerList();
}

void PlayerList::HandleTop10Prize(const Message& msg)
{
    const Top10Prize prize = readTop10Prize(msg);
    // Example: place 2 in room 5 with 100 credits won gives "You have won 100 credits for ranking
    // in 2nd place in room #5!".
    state_.OwnCredits = prize.CreditTotal;
    chat_.AddGameLine("You have won " + std::to_string(prize.CreditsWon) + " credits for ranking in " +
                      std::to_string(prize.Place) + ordinalSuffix(prize.Place) + " place in room #" +
                      std::to_string(prize.Room) + "!");
    shell_.PlaySoundEffect("Top10");
    const std::string own = shell_.OwnName();
    // The own entry, matched without regard to case, takes the new credit total as well.
    for (int i = 1; i <= PlayerSlots && !own.empty(); ++i) {
        if (SameNameNoCase(state_.Players[i].Name, own)) {
            state_.Players[i].Credits = prize.CreditTotal;
            break;
        }
    }
    ShowPlayerList();
}

void PlayerList::PickPage(int p)
{
    // Pages outside 1-10 and the page already viewed are ignored. Choosing a page other than
    // OwnPage stops the view from following the own entry.
    if (p < 1 || p > PageBoxCount || p == state_.ViewedPage)
        return;
    state_.ViewedPage = p;
    ShowPlayerList();
}

void PlayerList::DescribeRowControl(PlayerRowControl control, int row)
{
    // The row number is clamped to 1-10, and the texts come from what that row last showed.
    const PlayerRowScreen& shown = screen_.Rows[static_cast<std::size_t>(std::clamp(row, 1, PlayerRowsShown))];
    switch (control) {
    case PlayerRowControl::Name:
        chat_.AddInfoLine("Player name");
        break;
    case PlayerRowControl::Score:
        chat_.AddInfoLine(inRoom() ? "Best score this player has achieved for this level in this game session"
                                   : "Number of 1st place rankings");
        break;
    case PlayerRowControl::Credits:
        chat_.AddInfoLine("Total credits this player has which can be used to activate various game features");
        break;
    case PlayerRowControl::CreditsIcon:
        chat_.AddInfoLine(
            "Total credits this player has which can be used to Shuffle tiles or to use Pair-it feature during play");
        break;
    case PlayerRowControl::Experience:
        chat_.AddInfoLine("Total experience points this player has earned is " + shown.ExperienceTag);
        break;
    case PlayerRowControl::Flag: {
        const auto country = static_cast<std::size_t>(shown.FlagCell);
        // No flag, or a number past the loaded country names, leaves an empty name after "Country
        // flag is ".
        const std::string name = shown.FlagCell != NoFlag && country < lstCountry_.size() ? lstCountry_[country] : "";
        chat_.AddInfoLine("Country flag is " + name);
        break;
    }
    }
}

void PlayerList::DescribePageBox()
{
    chat_.AddInfoLine("Player list page. Empty box means no players exist in that list. Yellow box means players "
                      "exist. Orange box is the list you are in and cyan box is the one you have chosen to view (if "
                      "you selected)");
}

std::optional<std::string> PlayerList::WhisperPrefixFor(std::string_view caption)
{
    // Spaces are trimmed first: "  ab " gives "/w ab ", and a single letter gives nothing.
    const std::string name = trimSpaces(caption);
    if (name.size() < 2)
        return std::nullopt;
    return "/w " + name + " ";
}

} // namespace quilmar::online
