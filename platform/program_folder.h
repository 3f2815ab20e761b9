#pragma once

#include "platform/file_writer.h"

#include <QString>

#include <memory>

namespace quilmar
{

// The folder a program runs from, and the mapping of the system's relative
// file names ("\DATA\TS0001", "\SCOR\Scores-A", "\Data\Patch\Notes.txt") to
// files in it. Known folders get one canonical spelling (DATA, SCOR, PHOT), so
// "\Data\..." and "\DATA\..." name the same file on a case-sensitive disk.
// The folder also carries the writer through which files saved in it reach
// the disk (the system's unless a test gives one that fails).
class ProgramFolder
{
  public:
    explicit ProgramFolder(QString root, std::shared_ptr<const FileWriter> writer = nullptr)
        : root_(std::move(root)), writer_(std::move(writer))
    {
    }

    // The executable's folder, or the folder named by the environment
    // variable (QUILMAR_HOME for the game), which tests use.
    static ProgramFolder fromEnvironment(const char* variable = "QUILMAR_HOME");

    const QString& root() const { return root_; }
    const FileWriter& writer() const { return writer_ ? *writer_ : FileWriter::system(); }

    // Maps a relative name in the system's spelling to an absolute path.
    // Components "." and ".." are dropped, so a name never leaves the folder.
    QString path(const QString& relative) const;

    // Creates a folder below the root ("\SCOR") when it is missing.
    bool ensureFolder(const QString& relative) const;

  private:
    QString root_;
    std::shared_ptr<const FileWriter> writer_;
};

// "\DATA\" + prefix + number padded to four digits, cut to its last four
// characters ("TS", 1 -> "\DATA\TS0001").
QString dataFileName(const QString& prefix, int number, int digits = 4);

} // namespace quilmar
