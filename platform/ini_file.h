#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace quilmar
{

// A small settings file in the ini layout, read once and whole the way every
// start-up file is read: only a regular file, never waiting on a FIFO, and
// at most IniReadLimit bytes of it (a settings file holds a few lines and
// perhaps long notes; a huge one is not kept in memory).
//
// The layout is the one an operator writes in any editor: a UTF-8
// byte-order mark at the start is dropped; lines end at LF or CR; blanks
// around a line are dropped; a line whose first character is ';' or '#' is
// a comment; "[Name]" starts a section (a section named twice adds to its
// keys); "Key=Value" sets a key of the current section (keys before any
// section belong to "General"). A value ends where a comment begins: at
// ';' or '#' right after the '=' or after a blank, outside quotes. Blanks
// around the key and the value are dropped; a value in double quotes keeps
// its inner blanks, ';' and '#' and loses the quotes (\" and \\ stand for
// a quote and a backslash inside). The text is UTF-8. A key set twice keeps
// its last value. Names are case-sensitive.
class IniFile
{
  public:
    static constexpr qint64 IniReadLimit = 1024 * 1024;

    // A missing, unreadable or special file reads as an empty one.
    static IniFile read(const QString& path);
    static IniFile parse(const QByteArray& text);

    // The value of "Section/Key", or `fallback` when the file does not set it.
    QString value(const QString& key, const QString& fallback = QString()) const;
    bool contains(const QString& key) const { return values_.contains(key); }
    // The file was there, a regular file that could be read.
    bool found() const { return found_; }
    // The file went on past IniReadLimit: what lies after was not read.
    bool cutShort() const { return cutShort_; }

  private:
    QHash<QString, QString> values_;
    bool found_ = false;
    bool cutShort_ = false;
};

} // namespace quilmar
