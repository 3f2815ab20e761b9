#pragma once

// A throw-away program folder for a benchmark: its DATA mirrors a generated
// data folder, with folders of its own and files that are links to the
// generated ones. Whatever a program writes there (settings, records, a saved
// log-in, its lock file) lands in the copy and never in the build's program
// folders: the programs replace a file by renaming a new one over it, which
// replaces the link and leaves its target alone.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class ProgramFolderCopy
{
  public:
    // `programFolder` holds the generated DATA (the build's game or client folder).
    explicit ProgramFolderCopy(const QString& programFolder)
    {
        ok_ = dir_.isValid() && QDir(dir_.path()).mkpath(QStringLiteral("SCOR")) &&
              mirror(QDir(programFolder + QStringLiteral("/DATA")), dir_.filePath(QStringLiteral("DATA")));
    }

    bool isValid() const { return ok_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

  private:
    static bool mirror(const QDir& from, const QString& to)
    {
        if (!from.exists() || !QDir().mkpath(to))
            return false;
        for (const QString& name : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!mirror(QDir(from.filePath(name)), to + QLatin1Char('/') + name))
                return false;
        for (const QString& name : from.entryList(QDir::Files))
            if (!QFile::link(from.filePath(name), to + QLatin1Char('/') + name))
                return false;
        return true;
    }

    QTemporaryDir dir_;
    bool ok_ = false;
};
