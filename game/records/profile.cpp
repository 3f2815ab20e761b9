/*
 * Derives what the profile panel shows from one game type's high-score lists: the distinct player
 * names, one player's statistics, curve cells and master score, the layout of their lowest score,
 * and the graph's cell and pointer geometry. No state is kept between calls. The entry walks share
 * forEachEntryOf, and the range lookups share the Ranges table. The rival and best-score searches
 * read slot views, not Records.
 */
#include "profile.h"

#include "game/records/high_scores.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quilmar
{

namespace
{

constexpr int NoLowScore = 32000; // a score of 32000 or more is never the lowest
constexpr int NoRival = 100000000;

// Index 0 is the empty range, returned for any bad range. Ranges 1 to 4 cover layouts 1 to 120
// with no gap or overlap.
constexpr std::array<LayoutRange, LowScoreRanges + 1> Ranges = {{{0, -1}, {1, 12}, {13, 72}, {73, 108}, {109, 120}}};

// Calls visit(layout, place) for every place of every layout whose name is `name`.
template <typename Visit> void forEachEntryOf(const Records& records, int gameType, const QString& name, Visit visit)
{
    for (int layout = 1; layout <= LayoutsPerSet; ++layout) {
        const ScoreList* list = HighScoreList(records, gameType, layout);
        // A null list ends the whole walk, so later layouts are skipped; a false from visit ends
        // only the current layout's places.
        if (!list)
            return;
        for (int place = 1; place <= HighScorePlaces; ++place)
            if (list->Name[static_cast<std::size_t>(place)] == name)
                if (!visit(layout, place, *list))
                    break;
    }
}

QString fraction(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

int ProfileGameTypeOrFirst(int gameType)
{
    return gameType >= 1 && gameType <= 3 ? gameType : 1;
}

QStringList CollectPlayerNames(const Records& records, int gameType)
{
    QStringList names;
    // The set only tests for repeats, while the list keeps the order in which names first appear:
    // bob, ann, bob gives bob, ann.
    QSet<QString> seen;
    for (int layout = 1; layout <= LayoutsPerSet; ++layout) {
        const ScoreList* list = HighScoreList(records, gameType, layout);
        if (!list)
            break;
        for (int place = 1; place <= HighScorePlaces; ++place) {
            const auto p = static_cast<std::size_t>(place);
            // A nameless entry (a damaged file) offers no player to choose.
            if (list->Score[p] > 0 && !list->Name[p].isEmpty() && !seen.contains(list->Name[p])) {
                seen.insert(list->Name[p]);
                names << list->Name[p];
            }
        }
    }
    return names;
}

QStringList PlayerListEntries(const Records& records, int gameType)
{
    QStringList entries{NoPlayer};
    entries += CollectPlayerNames(records, gameType);
    // NoPlayer is sorted in with the names, and since '(' comes before digits and letters it leads
    // any name that starts with one. Stable sorting keeps names that differ only in case in the
    // order they were found.
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

void BackupPlayerSelections(const PlayerSelections& PlayerSel, PlayerSelections& SavedSel)
{
    // Index 0 of either dimension is never copied, so those target entries keep their values.
    for (int t = 1; t <= 3; ++t)
        for (int i = 1; i <= ProfileSlots; ++i)
            SavedSel[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)] =
                PlayerSel[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)];
}

void RestorePlayerSelections(PlayerSelections& PlayerSel, const PlayerSelections& SavedSel)
{
    BackupPlayerSelections(SavedSel, PlayerSel);
}

int LayoutRangeOf(int layout)
{
    for (int r = 1; r <= LowScoreRanges; ++r)
        if (layout >= Ranges[static_cast<std::size_t>(r)].first && layout <= Ranges[static_cast<std::size_t>(r)].last)
            return r;
    return 0;
}

LayoutRange LowScoreLayouts(int range)
{
    return range >= 1 && range <= LowScoreRanges ? Ranges[static_cast<std::size_t>(range)] : LayoutRange{};
}

PlayerStats ComputePlayerStats(const Records& records, int gameType, const QString& name,
                               const RankPointList& RankPoints)
{
    PlayerStats stats;
    // Entries and FirstPlaces count every place with the name, but the average uses only scores
    // above 0: place 1 with score 0 and place 3 with score 900 give Entries 2 and average 3.00.
    forEachEntryOf(records, gameType, name, [&](int layout, int place, const ScoreList& list) {
        ++stats.Entries;
        if (place == 1)
            ++stats.FirstPlaces;
        if (list.Score[static_cast<std::size_t>(place)] > 0) {
            stats.PlaceSum += place;
            ++stats.ScoredEntries;
        }
        stats.RangePoints[static_cast<std::size_t>(LayoutRangeOf(layout))] +=
            RankPoints[static_cast<std::size_t>(layout)][static_cast<std::size_t>(place)];
        return true;
    });
    return stats;
}

std::array<QString, 8> PlayerStatsTexts(const PlayerStats& stats)
{
    const double average = stats.ScoredEntries > 0 ? static_cast<double>(stats.PlaceSum) / stats.ScoredEntries : 0.0;
    // Row 4 spreads Entries over all 120 layouts, so 30 entries give "0.25".
    return {fraction(average),
            QString::number(stats.Entries),
            QString::number(stats.FirstPlaces),
            fraction(static_cast<double>(stats.Entries) / LayoutsPerSet),
            QString::number(stats.RangePoints[1]),
            QString::number(stats.RangePoints[2]),
            QString::number(stats.RangePoints[3]),
            QString::number(stats.RangePoints[4])};
}

int FindLowestScoreLayout(const Records& records, int gameType, const QString& name, int range)
{
    const LayoutRange layouts = LowScoreLayouts(range);
    // Scores of 32000 or more never win, and the strict < keeps the lower layout on a tie: 500 in
    // layout 15 and 500 in layout 20 give 15.
    int lowest = NoLowScore;
    int best = 0;
    for (int layout = layouts.first; layout <= layouts.last; ++layout) {
        const ScoreList* list = HighScoreList(records, gameType, layout);
        if (!list)
            break;
        for (int place = 1; place <= HighScorePlaces; ++place) {
            const auto p = static_cast<std::size_t>(place);
            if (list->Name[p] == name && list->Score[p] > 0 && list->Score[p] < lowest) {
                lowest = list->Score[p];
                best = layout;
            }
        }
    }
    return best;
}

int ClosestRivalSlot(const GraphSlotViews& graph, const QString& name)
{
    std::int32_t own = 0;
    int ownSlot = 0;
    // When several slots show the name, the last one becomes the own slot; when none does, own and
    // ownSlot stay 0.
    for (int i = 1; i <= GraphSlots; ++i) {
        const GraphSlotView& slot = graph[static_cast<std::size_t>(i)];
        if (!name.isEmpty() && slot.Name == name) {
            own = slot.Score;
            ownSlot = i;
        }
    }
    std::int64_t best = NoRival;
    int rival = 0;
    for (int i = 1; i <= GraphSlots; ++i) {
        const GraphSlotView& slot = graph[static_cast<std::size_t>(i)];
        const std::int64_t distance = std::llabs(static_cast<std::int64_t>(slot.Score) - own);
        // The strict < keeps the lower slot when two are equally near, and hidden slots never
        // count.
        if (distance < best && i != ownSlot && slot.ScoreShown) {
            best = distance;
            rival = i;
        }
    }
    return rival;
}

PlayerCurve PlayerGraph(const Records& records, int gameType, const QString& name, int graphType,
                        const RankPointList& RankPoints)
{
    PlayerCurve curve;
    // Each visited entry adds a cell and its rank points, so with graph type 2 the master score
    // counts only the best place per layout.
    forEachEntryOf(records, gameType, name, [&](int layout, int place, const ScoreList&) {
        curve.Cells.push_back({layout, place});
        curve.MasterScore += RankPoints[static_cast<std::size_t>(layout)][static_cast<std::size_t>(place)];
        return graphType != 2; // type 2: only the best-placed entry of a layout
    });
    return curve;
}

QRect GraphCellRect(int layout, int place)
{
    // Each cell is 4 x 12 pixels inside its 6 x 14 step: layout 1, place 1 gives (2, 2)-(5, 13),
    // and layout 120, place 10 gives (716, 128)-(719, 139).
    return QRect(QPoint(6 * layout - 4, 14 * place - 12), QPoint(6 * layout - 1, 14 * place - 1));
}

GraphPointer GraphPointerAt(double x, double y)
{
    // Whole pixels with halves to the even neighbour; the division drops the
    // remainder toward zero, and the border is brought back into the grid.
    const auto whole = [](double v) { return static_cast<long long>(std::nearbyint(v)); };
    GraphPointer at;
    // y = 20 gives 20 / 14 + 1 = row 2, y = -3 gives 0 + 1 = row 1, and y = 200 gives 15, which is
    // clamped to 10.
    at.Row = static_cast<int>(std::clamp<long long>(whole(y) / 14 + 1, 1, HighScorePlaces));
    at.Column = static_cast<int>(std::clamp<long long>(whole(x) / 6 + 1, 1, LayoutsPerSet));
    // The cross-hair lines lie just outside the cell: for row 2 the cell spans y 16 to 27, with
    // TopY 15 and BotY 29.
    at.BotY = 14 * at.Row + 1;
    at.TopY = 14 * at.Row - 13;
    at.RightX = 6 * at.Column + 1;
    at.LeftX = 6 * at.Column - 5;
    return at;
}

std::int32_t CaptionValue(const QString& caption)
{
    const QString text = caption.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    // At most ten characters pass, a sign counting as one. " 12ab" gives 12, while "ab" leaves
    // empty text, which toInt rejects, so the result is 0. Ten digits above 2147483647 also fail
    // and give 0.
    while (end < text.size() && text[end].isDigit() && end < 10)
        ++end;
    bool ok = false;
    const std::int32_t value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}

std::int32_t BestMasterScore(const GraphSlotViews& graph)
{
    // Starting at 0 means scores of 0 or below are never best, and hidden labels are ignored
    // whatever their value.
    std::int32_t best = 0;
    for (int i = 1; i <= GraphSlots; ++i) {
        const GraphSlotView& slot = graph[static_cast<std::size_t>(i)];
        if (slot.ScoreShown && slot.Score > best)
            best = slot.Score;
    }
    return best;
}

} // namespace quilmar
