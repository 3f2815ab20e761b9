#pragma once

#include "game/layouts/layout_state.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <string>

namespace quilmar
{

// The won and lost counts per absolute layout number (1-3000) that the
// chooser shows. The records keep them; the chooser only reads.
class WonLostCounts
{
  public:
    virtual ~WonLostCounts() = default;
    virtual std::int16_t Won(int absoluteLayout) const = 0;
    virtual std::int16_t Lost(int absoluteLayout) const = 0;
};

// Reads two arrays indexed by absolute layout number (the records' Won and
// Lost); an index outside them reads 0. The arrays must outlive the view.
class WonLostArrays final : public WonLostCounts
{
  public:
    WonLostArrays(std::span<const std::int16_t> won, std::span<const std::int16_t> lost) : won_(won), lost_(lost) {}
    std::int16_t Won(int n) const override { return n >= 0 && n < std::ssize(won_) ? won_[n] : 0; }
    std::int16_t Lost(int n) const override { return n >= 0 && n < std::ssize(lost_) ? lost_[n] : 0; }

  private:
    std::span<const std::int16_t> won_;
    std::span<const std::int16_t> lost_;
};

// The thumbnail sheet of a set's group: "\DATA\LY" + (set x 10 + group + 1)
// in four digits.
int ThumbnailSheetNumber(int layoutSet, int group);
QString ThumbnailSheetFileName(int layoutSet, int group);

// The layout a thumbnail (0-11) of a group's page stands for.
constexpr int LayoutForThumbnail(int group, int index)
{
    return group * LayoutsPerGroup + index + 1;
}

// Thumbnail k's click area on the sheet: 167 x 106 at (16 + 184c, 16 + 149r).
inline constexpr int ThumbColumns = 4, ThumbRows = 3;
inline constexpr int ThumbWidth = 167, ThumbHeight = 106;
constexpr int ThumbLeft(int index)
{
    return 16 + 184 * (index % ThumbColumns);
}
constexpr int ThumbTop(int index)
{
    return 16 + 149 * (index / ThumbColumns);
}

// The set's caption: "A", "B", "C" for the built-in sets, else the pack
// number (set - 2) in digits.
QString SetCaption(int layoutSet);

// Games played: Won + Lost, added wide so that counts near the 16-bit limit
// do not wrap. A negative count (a damaged record file) counts as 0.
int PlayedCount(std::int16_t won, std::int16_t lost);

// The share won, "NN%": 100 / (played / won) rounded to the nearest integer
// with halves to the even neighbour; "0%" when nothing was won or played.
QString WonPercentText(std::int16_t won, std::int16_t lost);

// The set arrows over the installed sets: Down steps back from position 1 to
// the last installed position; Up steps forward and wraps to 1 at the first
// position that holds 0. A position outside the list starts over at 1.
int PreviousSetPos(const LayoutState& state);
int NextSetPos(const LayoutState& state);

// The position of a set in InstalledSet, 0 when it is not installed.
int InstalledSetPosition(const LayoutState& state, int layoutSet);

// Expansion packs, as far as the layouts use them: a pack's list file
// "\DATA\XP" + four digits names its 24 tile sets on lines 1-24 and its
// layouts 1-120 on lines 25-144. Fills LayoutName of the pack's set from
// lines 25-144 (missing lines leave empty names); returns the lines found.
// Finding the packs and listing them in InstalledSet is start-up's work.
inline constexpr int MaxPack = MaxLayoutSet - 2; // pack 22 is set 24, the last that fits
int ReadPackLayoutNames(LayoutState& state, int pack, const QByteArray& listText);

} // namespace quilmar
