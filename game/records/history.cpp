/*
 * Records finished games in each game type's history lists and turns stored entries back into row
 * texts for the history panel. Each game type has one list of all games and one list for each of
 * the two kinds. AddHistoryEntry puts the new game at the front of the lists it belongs to and
 * rewrites the history file. ClearMarkedHistory empties marked lists in memory, and HistoryRowAt
 * checks and formats one stored entry. Dates are stored as ddmmyyyy text and read back by the two
 * digit helpers.
 */
#include "history.h"

#include "game/layouts/layout_group.h"
#include "game/records/record_files.h"

namespace quilmar
{

namespace
{

bool validGameType(int gameType)
{
    return gameType >= 1 && gameType <= 3;
}
bool validView(int view)
{
    return view >= 1 && view <= 3;
}

void shiftDown(HistoryList& list)
{
    // The loop runs from the end upward, so each entry is copied one place down before its own
    // slot is overwritten. putFirst then rewrites entry 1.
    for (int i = HistoryEntries + 1; i >= 1; --i) {
        list.Name[i] = list.Name[i - 1];
        list.Rank[i] = list.Rank[i - 1];
        list.Layout[i] = list.Layout[i - 1];
        list.Score[i] = list.Score[i - 1];
        list.Date[i] = list.Date[i - 1];
    }
}

void putFirst(HistoryList& list, const QString& name, const QString& rank, std::int16_t layout, std::int16_t score,
              const QString& date)
{
    list.Name[1] = name;
    list.Rank[1] = rank;
    list.Layout[1] = layout;
    list.Score[1] = score;
    list.Date[1] = date;
}

// The number that the leading digits of a text form, after leading spaces;
// 0 when it starts with none.
int leadingNumber(const QString& text)
{
    int value = 0;
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    // Only ASCII digits count, since isDigit also accepts digits of other scripts. " 12ab" gives
    // 12.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return value;
}

// The number that all characters of a text form, 0 when any is not a digit.
int digitsNumber(const QString& text)
{
    int value = 0;
    for (const QChar c : text) {
        // Any non-digit makes the whole value 0, such as a space in a blank year. An empty text
        // also gives 0.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

QString HistoryDateText(const QDate& date)
{
    // Each part is zero-padded, so day 5 of month 3 gives text that begins "0503".
    return QStringLiteral("%1%2%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

bool AddHistoryEntry(Records& records, const ProgramFolder& folder, const RecordedGame& game, int kind, QString& name,
                     const QString& rankText, int layout, std::int16_t score, const QDate& today)
{
    name = name.toLower();
    const int absoluteNumber = AbsoluteLayoutNumber(game.LayoutSet, layout);
    if (score == 0 || !validGameType(game.GameType) || absoluteNumber == 0)
        return false;
    const auto absolute = static_cast<std::int16_t>(absoluteNumber);

    auto& lists = records.History[game.GameType];
    const bool ofKind = kind == HistoryKindWithoutPlace || kind == HistoryKindWithPlace;
    // Both lists are shifted before either is written, and the date text is made once, so the two
    // copies of the entry match.
    shiftDown(lists[HistoryViewAll]);
    if (ofKind)
        shiftDown(lists[kind]);

    const QString date = HistoryDateText(today);
    putFirst(lists[HistoryViewAll], name.trimmed(), rankText.trimmed(), absolute, score, date);
    if (ofKind)
        putFirst(lists[kind], name.trimmed(), rankText.trimmed(), absolute, score, date);

    // The file is written only when the entry was recorded. Every early return leaves the lists
    // and the file unchanged.
    SaveHistory(records, folder);
    return true;
}

bool ClearMarkedHistory(Records& records)
{
    bool emptied = false;
    for (int t = 1; t <= 3; ++t) {
        for (int v = 1; v <= 3; ++v) {
            // A list is emptied only when its mark is exactly 1.
            if (records.HistoryClearMark[t][v] != 1)
                continue;
            HistoryList& list = records.History[t][v];
            for (int e = 1; e <= HistoryEntries; ++e) {
                list.Name[e].clear();
                list.Rank[e].clear();
                list.Layout[e] = 0;
                list.Score[e] = 0;
                list.Date[e].clear();
            }
            emptied = true;
        }
    }
    return emptied;
}

HistoryRow HistoryRowAt(const Records& records, int gameType, int view, int entry,
                        const std::function<QString(int)>& layoutName)
{
    HistoryRow row;
    if (!validGameType(gameType) || !validView(view) || entry < 1 || entry > HistoryEntries)
        return row;
    // Any nonzero mark hides every row of the list, even a list that has not been emptied.
    if (records.HistoryClearMark[gameType][view] != 0)
        return row;
    const HistoryList& list = records.History[gameType][view];
    QString date = list.Date[entry];
    // A date shorter than four characters, an empty one for example, becomes eight spaces. Its
    // year then reads as 0 and the row is hidden.
    if (date.size() < 4)
        date = QString(8, QLatin1Char(' '));
    const int year = digitsNumber(date.right(4));
    if (year <= 0)
        return row;
    // The month is read from characters three and four, so a date starting "0503" gives month 3.
    const int month = leadingNumber(date.mid(2, 2));
    const int layout = list.Layout[entry];
    if (month < 1 || month > 12 || layout < 0 || layout > MaxAbsoluteLayout)
        return row; // a damaged entry: shown as empty

    row.Shown = true;
    row.Name = list.Name[entry].trimmed();
    row.Rank = list.Rank[entry].trimmed();
    // Without a layoutName callback the layout column stays empty.
    row.Layout = layoutName ? layoutName(layout) : QString();
    row.Score = QString::number(list.Score[entry]);
    row.Day = QString::number(leadingNumber(date.left(2)));
    row.Month = MonthText(records, month);
    row.Year = date.right(4);
    return row;
}

} // namespace quilmar
