#include "ini_file.h"

#include "record_file.h"
#include "regular_file.h"

#include <QList>

#include <algorithm>

namespace quilmar
{

namespace
{

// What Windows Notepad puts before the first line of a UTF-8 file.
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A value between double quotes: the quotes go, \" and \\ stand for the
// character after the backslash. An unclosed quote runs to the line's end;
// whatever follows the closing quote (a comment) is not part of the value.
QByteArray unquoted(const QByteArray& value)
{
    QByteArray out;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"')
            break;
        if (c == '\\' && i + 1 < value.size() && (value[i + 1] == '"' || value[i + 1] == '\\'))
            out += value[++i];
        else
            out += c;
    }
    return out;
}

// The value as written after the '=', without a comment behind it: a
// comment starts at ';' or '#' that stands first or after a blank, so
// "30201 ; was 2000" is the port 30201 while "a#b" keeps its '#'.
QByteArray withoutComment(const QByteArray& raw)
{
    for (qsizetype i = 0; i < raw.size(); ++i)
        if ((raw[i] == ';' || raw[i] == '#') && (i == 0 || isBlank(raw[i - 1])))
            return raw.left(i);
    return raw;
}

} // namespace

IniFile IniFile::read(const QString& path)
{
    // One byte past the limit tells a file that goes on from one that ends there.
    QByteArray text = readRecordFile(path, IniReadLimit + 1);
    const bool found = !text.isEmpty() || isRegularFile(path);
    const bool cutShort = text.size() > IniReadLimit;
    if (cutShort) {
        // The last line may be cut in its middle: it goes whole.
        text.truncate(IniReadLimit);
        const qsizetype lastEnd = std::max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
        text.truncate(std::max<qsizetype>(lastEnd, 0));
    }
    IniFile ini = parse(text);
    ini.found_ = found;
    ini.cutShort_ = cutShort;
    return ini;
}

IniFile IniFile::parse(const QByteArray& text)
{
    IniFile ini;
    QString section = QStringLiteral("General");
    QByteArray normalised = text.startsWith(ByteOrderMark) ? text.mid(3) : text;
    normalised.replace('\r', '\n');
    const QList<QByteArray> lines = normalised.split('\n');
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            section = QString::fromUtf8(line.mid(1, close < 0 ? -1 : close - 1).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray written = line.mid(equals + 1).trimmed();
        const QByteArray value = written.startsWith('"') ? unquoted(written) : withoutComment(written).trimmed();
        if (!key.isEmpty())
            ini.values_.insert(section + QLatin1Char('/') + QString::fromUtf8(key), QString::fromUtf8(value));
    }
    return ini;
}

QString IniFile::value(const QString& key, const QString& fallback) const
{
    const auto found = values_.constFind(key);
    return found == values_.constEnd() ? fallback : *found;
}

} // namespace quilmar
