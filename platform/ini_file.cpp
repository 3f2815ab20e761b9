#include "ini_file.h"

#include "record_file.h"

#include <QList>

namespace quilmar
{

namespace
{

// A value between double quotes: the quotes go, \" and \\ stand for the
// character after the backslash. An unclosed quote runs to the line's end.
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

} // namespace

IniFile IniFile::read(const QString& path)
{
    return parse(readRecordFile(path, IniReadLimit));
}

IniFile IniFile::parse(const QByteArray& text)
{
    IniFile ini;
    QString section = QStringLiteral("General");
    QByteArray normalised = text;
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
        QByteArray value = line.mid(equals + 1).trimmed();
        if (value.startsWith('"'))
            value = unquoted(value);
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
