#include "records.h"

#include <limits>

namespace quilmar {

Records::Records()
    : MonthName{QString(),
                QStringLiteral("Jan"),
                QStringLiteral("Feb"),
                QStringLiteral("Mar"),
                QStringLiteral("Apr"),
                QStringLiteral("May"),
                QStringLiteral("Jun"),
                QStringLiteral("Jul"),
                QStringLiteral("Aug"),
                QStringLiteral("Sep"),
                QStringLiteral("Oct"),
                QStringLiteral("Nov"),
                QStringLiteral("Dec")}
{
}

QString MonthText(const Records& records, int month)
{
    return month >= 1 && month <= 12 ? records.MonthName[month] : QString();
}

int AbsoluteLayout(int layoutSet, int layoutNumber) { return layoutSet * LayoutsInASet + layoutNumber; }

bool KeepsRecords(int layoutSet) { return layoutSet >= 0 && layoutSet < RecordedLayoutSets; }

namespace {

bool raise(std::array<std::int16_t, RecordedLayouts + 1>& counts, int layoutSet, int layoutNumber)
{
    if (!KeepsRecords(layoutSet) || layoutNumber < 1 || layoutNumber > LayoutsInASet)
        return false;
    std::int16_t& count = counts[AbsoluteLayout(layoutSet, layoutNumber)];
    if (count == std::numeric_limits<std::int16_t>::max())
        return false;
    ++count;
    return true;
}

} // namespace

bool CountWon(Records& records, int layoutSet, int layoutNumber)
{
    return raise(records.Won, layoutSet, layoutNumber);
}

bool CountLost(Records& records, int layoutSet, int layoutNumber)
{
    return raise(records.Lost, layoutSet, layoutNumber);
}

} // namespace quilmar
