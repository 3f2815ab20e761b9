#include "client/shell/filter_list.h"

#include "platform/record_file.h"

#include <QtDebug>

#include <algorithm>

namespace quilmar
{

namespace
{

constexpr qint64 FilterListReadLimit = 64 * 1024;

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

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
    return std::any_of(entries.begin(), entries.end(), [text](const std::string& entry) {
        const auto found = std::search(text.begin(), text.end(), entry.begin(), entry.end(),
                                       [](char a, char b) { return upper(a) == upper(b); });
        return !entry.empty() && found != text.end();
    });
}

} // namespace quilmar
