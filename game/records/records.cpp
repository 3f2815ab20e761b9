/*
 * Provides the record tables' small helpers. The constructor fills the month names, and MonthText
 * reads them with a range check. KeepsRecords bounds the layout sets. CountWon and CountLost share
 * one bounded increment that refuses bad layout numbers and stops at the 16-bit maximum.
 */
#include "records.h"

#include <limits>

namespace quilmar
{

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

bool KeepsRecords(int layoutSet)
{
    return layoutSet >= 0 && layoutSet <= MaxLayoutSet;
}

namespace
{

bool raise(std::array<std::int16_t, MaxAbsoluteLayout + 1>& counts, int absolute)
{
    if (absolute < 1 || absolute > MaxAbsoluteLayout)
        return false;
    std::int16_t& count = counts[static_cast<std::size_t>(absolute)];
    // Stopping at 32767 keeps a count from stepping on to -32768, and the false result tells the
    // caller nothing changed.
    if (count == std::numeric_limits<std::int16_t>::max())
        return false;
    ++count;
    return true;
}

} // namespace

bool CountWon(Records& records, int absoluteLayout)
{
    return raise(records.Won, absoluteLayout);
}

bool CountLost(Records& records, int absoluteLayout)
{
    return raise(records.Lost, absoluteLayout);
}

} // namespace quilmar
