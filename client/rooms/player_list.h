#pragma once

// The player list: insertion in the order of the list's key (score in a room,
// first places in the lobby), removal, the absent Top-10 entries of a room,
// the pages of ten, the handlers of the server's player kinds and the
// descriptions of the rows' controls. The rules write what the rows and page
// boxes show into a PlayerListScreen and tell the view when it changed.

#include "client/rooms/chat.h"
#include "client/rooms/lobby_state.h"
#include "client/rooms/player_list_state.h"
#include "client/rooms/rooms_ports.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::online
{

inline constexpr int ExperienceCells = 33; // cells 0-32 of the experience sheet
inline constexpr int NoFlag = -1;

// The experience sheet's cell for a player's experience points.
int ExperienceCell(std::int32_t experience);

enum class ScoreIcon { Score, Wins, ScoreTop10 };
enum class RowBackground { Normal, Top10 };
// The pictures of a page box, in the order of imgRoom_List(0 to 3).
enum class PageBox { Empty, Yellow, Orange, Cyan };

// One row picBar(r) of the list.
struct PlayerRowScreen {
    bool Visible = false;
    std::string Name;    // lblBarName
    std::string Score;   // lblBarScore: score in a room, first places in the lobby
    std::string Credits; // lblBarCredits
    ScoreIcon Icon = ScoreIcon::Score;
    int ExperienceCell = 0;
    std::string ExperienceTag; // imgBarExp's Tag: the points in decimal
    int FlagCell = NoFlag;     // a country number outside the list shows no flag
    std::string FlagTag;       // imgBarFlag's Tag: the country number in decimal
    RowBackground Background = RowBackground::Normal;
    bool operator==(const PlayerRowScreen&) const = default;
};

struct PlayerListScreen {
    std::array<PlayerRowScreen, PlayerRowsShown + 1> Rows; // rows 1-10, row 1 at the top
    std::array<PageBox, PageBoxCount + 1> PageBoxes{};     // boxes 1-10
};

// The controls of a row that describe themselves on a right press.
enum class PlayerRowControl { Name, Score, Credits, CreditsIcon, Experience, Flag };

class PlayerList
{
  public:
    PlayerList(PlayerListState& state, const LobbyState& lobby, Chat& chat, ClientShell& shell);

    PlayerListState& state() { return state_; }
    const PlayerListScreen& screen() const { return screen_; }
    // Called after every change of the screen, in the order added.
    void addOnChanged(std::function<void()> hook) { onChanged_.push_back(std::move(hook)); }
    // The country names in the order of their numbers (lstCountry).
    void setCountryNames(std::vector<std::string> names) { lstCountry_ = std::move(names); }

    // Makes room for an entry with this key at the place it earns and
    // returns that slot (1-251), or 0 when the full list has no place for it.
    int InsertPlayerSlot(std::int32_t key);
    // Removes the first entry of this name (any letter case).
    void RemovePlayer(std::string_view name);
    // One player record at position 3 of `rec` into the list (MsgPlayerJoined).
    void AddOrUpdatePlayer(const Message& rec);
    int FindOwnPage() const;
    void ShowPlayerList();

    void HandlePlayerList(const Message& msg);
    void HandlePlayerLeft(const Message& msg);
    void HandlePlayerStats(const Message& msg);
    void HandleScoreUpdate(const Message& msg);
    void HandleCreditsUpdate(const Message& msg);
    void HandleTop10Prize(const Message& msg);
    void HandleWinsUpdate(const Message& msg);

    // A left press on page box p (1-10).
    void PickPage(int p);
    // A right press on a control of row r, or on a page box.
    void DescribeRowControl(PlayerRowControl control, int row);
    void DescribePageBox();
    // A left press on lblBarName with this caption: the text the chat box
    // gets ("/w name "), or nothing for a name of fewer than 2 characters.
    static std::optional<std::string> WhisperPrefixFor(std::string_view caption);

  private:
    bool inRoom() const { return lobby_.CurrentRoom != 0; }
    std::int32_t key(const Player& player) const { return inRoom() ? player.Score : player.Wins; }
    void addOrUpdate(const PlayerRecord& record);
    // The first slot (1-1000) of exactly this name, 0 when none.
    int findExact(std::string_view name) const;
    // A score or stats update: the entry of this name taken out and put back
    // at the place its new score earns, keeping its other fields unless `fill`
    // sets them; a name not listed comes in with zeros.
    void reinsert(const std::string& name, std::int32_t score, const std::function<void(Player&)>& fill);
    // An absent Top-10 entry pushed into slot 11 leaves the list.
    void dropAbsentFromSlot11();
    void changed();

    PlayerListState& state_;
    const LobbyState& lobby_;
    Chat& chat_;
    ClientShell& shell_;
    PlayerListScreen screen_;
    std::vector<std::string> lstCountry_;
    std::vector<std::function<void()>> onChanged_;
};

} // namespace quilmar::online
