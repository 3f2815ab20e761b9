#pragma once

#include "platform/program_folder.h"
#include "tests/support/file_bytes.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilmar::test
{

// A fixture for tests that need widgets: one QApplication for the binary.
class WidgetTest : public testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "shell_tests";
        static char* argv[] = {name, nullptr};
        if (!qApp)
            new QApplication(argc, argv); // lives until the binary ends
    }
};

// A throw-away program folder with a DATA subfolder.
class TempProgramFolder
{
  public:
    TempProgramFolder() { QDir(dir_.path()).mkpath(QStringLiteral("DATA")); }
    ProgramFolder folder() const { return ProgramFolder(dir_.path()); }
    QString path(const QString& relative) const { return folder().path(relative); }

    void write(const QString& relative, const QByteArray& bytes) const { putFileBytes(path(relative), bytes); }
    QByteArray read(const QString& relative) const { return fileBytes(path(relative)); }

  private:
    QTemporaryDir dir_;
};

// A pack list file: 24 tile-set names then 120 layout names, CR LF ended.
inline QByteArray packListFile(int pack, int lines = 144)
{
    QByteArray text;
    for (int i = 1; i <= lines; ++i) {
        if (i <= 24)
            text += "Pack" + QByteArray::number(pack) + " Tiles " + QByteArray::number(i);
        else
            text += "Pack" + QByteArray::number(pack) + " Layout " + QByteArray::number(i - 24);
        text += "\r\n";
    }
    return text;
}

} // namespace quilmar::test
