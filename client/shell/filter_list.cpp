/*
 * Reads the filter list file into entries and tests text against them. loadFilterList reads at
 * most the first 64 KiB, splits it at line feeds, trims each line, leaves out blank ones, stops at
 * 272 entries and warns when it finds fewer. ContainsFilterEntry builds a new automaton on each
 * call.
 */
#include "client/shell/filter_list.h"

#include "platform/record_file.h"

#include <QtDebug>

namespace quilmar
{

namespace
{

constexpr qint64 FilterListReadLimit = 64 * 1024;

} // namespace

QString FilterListFileName()
{
    return QStringLiteral("\\DATA\\000\\FilterList.txt");
}

std::vector<std::string> loadFilterList(const QString& path)
{
    std::vector<std::string> entries;
    const QByteArray text = readRecordFile(path, FilterListReadLimit);
    for (const QByteArray& line : text.split('\n')) {
        // Lines after the 272nd entry are never read.
        if (static_cast<int>(entries.size()) == FilterListEntries)
            break;
        const QByteArray entry = line.trimmed();
        if (!entry.isEmpty())
            entries.push_back(entry.toStdString());
    }
    if (static_cast<int>(entries.size()) < FilterListEntries)
        qWarning() << "filter list:" << path << "holds" << entries.size() << "of" << FilterListEntries << "entries";
    return entries;
}

bool ContainsFilterEntry(std::string_view text, std::span<const std::string> entries)
{
    return FilterEntries(entries).foundIn(text);
}

} // namespace quilmar
