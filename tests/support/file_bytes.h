#pragma once

// A test's files read and written whole by their paths: fixtures put in
// place before a run, and what a run left checked after it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace quilmar::test
{

// The file's bytes, or none when it cannot be read (missing, a folder).
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes `bytes` the whole file at `path` (its folder must stand); a file
// that cannot be written fails the test.
inline void putFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

} // namespace quilmar::test
