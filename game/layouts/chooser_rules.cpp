/*
 * Helpers for the layout chooser: thumbnail sheet names, set captions, won and lost figures,
 * stepping through the installed sets and loading a pack's layout names. Only ReadPackLayoutNames
 * writes to LayoutState.
 */
#include "chooser_rules.h"

#include "platform/program_folder.h"

#include <QList>

#include <cmath>

namespace quilmar
{

int ThumbnailSheetNumber(int layoutSet, int group)
{
    // Set 1, group 2 gives sheet 13.
    return layoutSet * 10 + group + 1;
}

QString ThumbnailSheetFileName(int layoutSet, int group)
{
    return dataFileName(QStringLiteral("LY"), ThumbnailSheetNumber(layoutSet, group));
}

QString SetCaption(int layoutSet)
{
    if (layoutSet >= 0 && layoutSet < BuiltInSets)
        return QString(QChar('A' + layoutSet));
    // Any other set shows as its pack number, so set 5 reads "3".
    return QString::number(layoutSet - 2);
}

int PlayedCount(std::int16_t won, std::int16_t lost)
{
    return std::max<int>(won, 0) + std::max<int>(lost, 0);
}

QString WonPercentText(std::int16_t won, std::int16_t lost)
{
    if (won < 1)
        return QStringLiteral("0%");
    const double played = PlayedCount(won, lost);
    // won >= 1 keeps played >= 1, so no division is by zero. Example: 1 won and 7 lost give 100 /
    // 8 = 12.5, which nearbyint in the default rounding mode makes 12.
    const double percent = 100.0 / (played / won);
    return QString::number(static_cast<long>(std::nearbyint(percent))) + QLatin1Char('%');
}

int PreviousSetPos(const LayoutState& state)
{
    const int pos = state.LayoutSetPos;
    if (pos <= 1 || pos > state.InstalledSetCount)
        return state.InstalledSetCount;
    return pos - 1;
}

int NextSetPos(const LayoutState& state)
{
    const int pos = state.LayoutSetPos;
    if (pos < 1 || pos >= MaxInstalledSets || state.InstalledSet[pos + 1] == 0)
        return 1;
    return pos + 1;
}

int InstalledSetPosition(const LayoutState& state, int layoutSet)
{
    for (int pos = 1; pos <= state.InstalledSetCount && pos <= MaxInstalledSets; ++pos)
        if (state.InstalledSet[pos] == layoutSet)
            return pos;
    return 0;
}

int ReadPackLayoutNames(LayoutState& state, int pack, const QByteArray& listText)
{
    if (pack < 1 || pack > MaxPack)
        return 0;
    const QList<QByteArray> lines = listText.split('\n');
    // Pack p is set p + 2, whose names sit at set x LayoutsPerSet + j.
    const int base = (pack + 2) * LayoutsPerSet;
    int found = 0;
    for (int j = 1; j <= LayoutsPerSet; ++j) {
        const int line = 24 + j - 1; // 0-based index of line 24 + j
        QByteArray name;
        // split leaves an empty last piece after a final newline, and that piece is not counted as
        // a line. A missing line still overwrites the name with an empty one.
        if (line < lines.size() && !(line == lines.size() - 1 && lines[line].isEmpty())) {
            name = lines[line];
            if (name.endsWith('\r'))
                name.chop(1);
            ++found;
        }
        state.LayoutName[base + j] = name.toStdString();
    }
    return found;
}

} // namespace quilmar
