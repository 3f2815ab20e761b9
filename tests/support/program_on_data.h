#pragma once

#include "game/shell/game_program.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace quilmar::test
{

// A fixture for tests of the whole game program: a throw-away program folder
// whose DATA is a link to the generated data folder and whose SCOR folder is
// empty. A test is skipped when the generated data lacks `probe` (a file the
// test depends on). Fixtures that prepare more files call SetUp first and stop
// when it skipped.
class ProgramOnGeneratedData : public testing::Test
{
  protected:
    explicit ProgramOnGeneratedData(QString probe = QStringLiteral("TS0001")) : probe_(std::move(probe)) {}

    void SetUp() override
    {
        const QString data = qEnvironmentVariable("QUILMAR_TEST_DATA") + QStringLiteral("/DATA");
        if (!QFile::exists(data + QLatin1Char('/') + probe_))
            GTEST_SKIP() << "the generated data folder is missing";
        QFile::link(data, root.filePath(QStringLiteral("DATA")));
        QDir(root.path()).mkpath(QStringLiteral("SCOR"));
    }

    // Installs the generated test expansion pack (pack 1, layout set 3, tile
    // sets 73 to 96): DATA becomes a folder of links to the generated files
    // and to the pack's. False when the pack was not generated.
    bool addTestPack()
    {
        const QString data = qEnvironmentVariable("QUILMAR_TEST_DATA") + QStringLiteral("/DATA");
        const QDir pack(qEnvironmentVariable("QUILMAR_TEST_DATA") + QStringLiteral("/../fixtures/layout-pack/DATA"));
        if (!pack.exists(QStringLiteral("XP0001")))
            return false;
        QFile::remove(root.filePath(QStringLiteral("DATA")));
        QDir folder(root.path());
        folder.mkpath(QStringLiteral("DATA"));
        folder.cd(QStringLiteral("DATA"));
        for (const QDir& from : {QDir(data), pack})
            for (const QString& name : from.entryList(QDir::Files))
                QFile::link(from.filePath(name), folder.filePath(name));
        return true;
    }

    // True when SetUp skipped the test or failed; a derived SetUp returns then.
    bool setUpStopped() const { return IsSkipped() || HasFatalFailure(); }

    // The program started on the folder and taken past its logo and title;
    // its files are saved through `writer` when one is given.
    std::unique_ptr<GameProgram> startProgram(std::shared_ptr<const FileWriter> writer = nullptr)
    {
        auto program = std::make_unique<GameProgram>(ProgramFolder(root.path(), std::move(writer)));
        EXPECT_TRUE(program->start()) << "no other copy holds the folder";
        program->startup().logoTick();
        program->startup().titleTick();
        return program;
    }

    QTemporaryDir root;

  private:
    QString probe_;
};

} // namespace quilmar::test
