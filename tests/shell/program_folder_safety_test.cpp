// The whole program against what can happen to its folder: a second copy
// started on it, a crashed copy's lock, saves cut short by a kill, a missing
// settings file, special files in place of the record files, and a data
// folder that lost its tile sheet and background.
#include "tests/support/file_bytes.h"
#include "tests/support/folder_safety.h"
#include "tests/support/lock_cases.h"
#include "tests/support/lock_obstacles.h"
#include "tests/support/program_on_data.h"
#include "tests/support/window_pointer.h"

#include "common/tile_tag.h"
#include "game/records/record_files.h"
#include "game/shell/frm_main.h"
#include "game/shell/link_settings.h"
#include "game/shell/settings_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>
#include <optional>

#include <sys/stat.h>

using namespace quilmar;

namespace
{

class ProgramFolderSafety : public quilmar::test::ProgramOnGeneratedData
{
  protected:
    QString at(const QString& relative) const { return root.filePath(relative); }
    void put(const QString& relative, const QByteArray& bytes) const { test::putFileBytes(at(relative), bytes); }
};

} // namespace

TEST_F(ProgramFolderSafety, ASecondCopyOnTheSameFolderSaysSoAndEndsTouchingNoFile)
{
    auto first = startProgram();
    ASSERT_TRUE(first->startup().mainWindowShown());
    put(QStringLiteral("History.dat.AbC123"), "a save of the first copy, under way");
    const test::FolderState before = test::folderState(root.path());
    const int windows = QApplication::topLevelWidgets().size();

    GameProgram second{ProgramFolder(root.path())};
    QStringList notices;
    second.setAlreadyRunningNotice([&](const QString& text) { notices << text; });
    EXPECT_FALSE(second.start());
    EXPECT_EQ(notices, QStringList{QStringLiteral("Quilmar is already running.")});
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows) << "no splash, no window";
    EXPECT_EQ(test::folderState(root.path()), before) << "no file created, changed or removed";

    // Once the first copy has ended, the next start finds the folder free.
    first.reset();
    GameProgram third{ProgramFolder(root.path())};
    third.setAlreadyRunningNotice([&](const QString& text) { notices << text; });
    EXPECT_TRUE(third.start());
    EXPECT_EQ(notices.size(), 1);
}

TEST_F(ProgramFolderSafety, TheLockOfACrashedCopyDoesNotBlockTheNextStart)
{
    ASSERT_TRUE(test::leaveLockOfDeadCopy(at(QStringLiteral("Quilmar.lock")))) << "the dead copy's lock is still there";

    GameProgram program{ProgramFolder(root.path())};
    bool told = false;
    program.setAlreadyRunningNotice([&](const QString&) { told = true; });
    EXPECT_TRUE(program.start());
    EXPECT_FALSE(told);
}

TEST_F(ProgramFolderSafety, ALockFileNobodyHoldsIsTakenOverAndARunningCopysIsNot)
{
    // An empty Quilmar.lock (a crash or a full disk) once said "already
    // running" at every start; now only a running copy's lock does, and
    // that copy's files stay as they are.
    const QString lock = at(QStringLiteral("Quilmar.lock"));
    for (const test::LockCase& c : test::lockCases()) {
        SCOPED_TRACE(c.what);
        test::LockCaseInPlace inPlace(root.path(), lock, c.leftover);
        if (!inPlace.skipped.empty()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << inPlace.skipped << "\n";
            continue;
        }
        ASSERT_TRUE(inPlace.failure.empty()) << inPlace.failure;
        const test::FolderState before = test::folderState(root.path());
        QStringList notices;
        {
            GameProgram program{ProgramFolder(root.path())};
            program.setAlreadyRunningNotice([&](const QString& text) { notices << text; });
            EXPECT_EQ(program.start(), c.startsOverIt);
        }
        if (c.startsOverIt) {
            EXPECT_TRUE(notices.isEmpty());
            EXPECT_TRUE(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink());
        } else {
            EXPECT_EQ(notices, QStringList{QStringLiteral("Quilmar is already running.")});
            EXPECT_EQ(test::folderState(root.path()), before) << "no file created, changed or removed";
        }
        inPlace.holder.reset();
        ASSERT_TRUE(QFile::remove(lock));
    }
}

TEST_F(ProgramFolderSafety, WhereNoLockCanBeHadTwoCopiesNeverRunAndTheMessageSaysWhy)
{
    // The folder can be changed, so a copy could write records there: a copy
    // without a lock ends in its own box, naming what is in the way, and
    // never claims that another copy runs. A hard link at the lock's name is
    // replaced, its other name never written, and only one copy runs.
    const QString lock = at(QStringLiteral("Quilmar.lock"));
    for (const test::ObstacleCase& c : test::obstacleCases()) {
        SCOPED_TRACE(c.what);
        test::ObstacleInPlace obstacle(lock, c.obstacle);
        if (!obstacle.skipped.empty()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << obstacle.skipped << "\n";
            continue;
        }
        ASSERT_TRUE(obstacle.failure.empty()) << obstacle.failure;
        const test::FolderState before = test::folderState(root.path());
        QStringList notices;
        const auto tell = [&](const QString& text) { notices << text; };
        auto first = std::make_unique<GameProgram>(ProgramFolder(root.path()));
        first->setAlreadyRunningNotice(tell);
        EXPECT_EQ(first->start(), c.starts);
        GameProgram second{ProgramFolder(root.path())};
        second.setAlreadyRunningNotice(tell);
        EXPECT_FALSE(second.start()) << "never two copies";
        if (c.starts) {
            EXPECT_EQ(notices, QStringList{QStringLiteral("Quilmar is already running.")});
            struct stat held {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &held), 0);
            EXPECT_TRUE(S_ISREG(held.st_mode) && held.st_nlink == 1) << "a lock file of its own";
        } else {
            ASSERT_EQ(notices.size(), 2);
            for (const QString& notice : notices) {
                EXPECT_TRUE(notice.contains(QString::fromLatin1(c.problem))) << notice.toStdString();
                EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(lock))) << notice.toStdString();
                EXPECT_FALSE(notice.contains(QStringLiteral("already running"))) << notice.toStdString();
            }
            EXPECT_EQ(test::folderState(root.path()), before) << "no record written";
        }
        if (!obstacle.victim.isEmpty()) {
            EXPECT_EQ(test::fileBytes(obstacle.victim), QByteArray(test::ObstacleInPlace::VictimBytes));
            first.reset(); // the ordinary end
            EXPECT_EQ(test::fileBytes(obstacle.victim), QByteArray(test::ObstacleInPlace::VictimBytes));
        }
    }
}

TEST_F(ProgramFolderSafety, TheStartRemovesWhatSavesCutShortLeftAndNothingElse)
{
    const QStringList stale = {"Settings.dat.Xy12Ab", "Won-Lost.dat.QwErTy", "History.dat.000000",
                               "SCOR/Scores-A.aaaaA1", "SCOR/Scores-07.ZZZZZZ"};
    const QStringList kept = {"Settings.dat.backup", "Won-Lost.dat.old", "notes.dat.Xy12Ab", "SCOR/Scores-A.Xy12Ab.txt",
                              "SCOR/readme.QwErTy"};
    for (const QString& name : stale + kept)
        put(name, "x");
    const auto program = startProgram();
    for (const QString& name : stale)
        EXPECT_FALSE(QFileInfo::exists(at(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(at(name))) << name.toStdString();
}

TEST_F(ProgramFolderSafety, TheStartLooksForCutShortSavesOfALinkedRecordBesideItsTarget)
{
    // History.dat is a link to a file kept elsewhere: its saves write there.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("games.bin"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(target, at(QStringLiteral("History.dat"))));
    const QString left = target + QStringLiteral(".Xy12Ab");
    const QStringList kept = {elsewhere.filePath(QStringLiteral("other.bin.Xy12Ab")),
                              elsewhere.filePath(QStringLiteral("History.dat.Xy12Ab")),
                              at(QStringLiteral("History.dat.Xy12Ab"))};
    for (const QString& path : QStringList{left} + kept) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto program = startProgram();
    EXPECT_FALSE(QFileInfo::exists(left));
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("History.dat"))).isSymLink());
}

TEST_F(ProgramFolderSafety, AMissingSettingsFileIsCreatedEmptyByTheSplash)
{
    GameProgram program{ProgramFolder(root.path())};
    ASSERT_TRUE(program.start());
    const QFileInfo settings(at(QStringLiteral("Settings.dat")));
    EXPECT_TRUE(settings.isFile());
    EXPECT_EQ(settings.size(), 0);
    program.startup().logoTick();
    program.startup().titleTick();
    EXPECT_EQ(QFileInfo(settings.filePath()).size(), 0) << "nothing writes it until the player switches or quits";
    EXPECT_EQ(program.startup().settings().GameType, 1);
}

TEST_F(ProgramFolderSafety, SpecialFilesInPlaceOfTheRecordsNeitherHangNorStopTheStart)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("Settings.dat"))).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("SCOR/Scores-A"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at(QStringLiteral("Won-Lost.dat"))));
    {
        QFile huge(at(QStringLiteral("History.dat")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(16) * 1024 * 1024 * 1024)); // sparse: no disk used
    }
    const auto program = startProgram();
    EXPECT_TRUE(program->startup().mainWindowShown());
    EXPECT_EQ(program->startup().settings().LayoutNumber, 19) << "the settings of a new file";
}

// A copy of the data folder that lost its first tile sheet and background.
class DamagedDataFolder : public ProgramFolderSafety
{
  protected:
    void SetUp() override
    {
        ProgramFolderSafety::SetUp();
        if (setUpStopped())
            return;
        const QString data = at(QStringLiteral("DATA"));
        const QString generated = QFileInfo(data).symLinkTarget();
        ASSERT_TRUE(QFile::remove(data));
        ASSERT_TRUE(QDir().mkdir(data));
        for (const QString& name : QDir(generated).entryList(QDir::Files))
            if (name != QLatin1String("TS0001") && name != QLatin1String("BD0001")) {
                ASSERT_TRUE(QFile::link(QDir(generated).filePath(name), QDir(data).filePath(name)));
            }
    }
};

// A copy of the data folder whose files are each a link to the generated
// one, so that a test may put something else in one file's place.
class LinkedDataFolder : public ProgramFolderSafety
{
  protected:
    void SetUp() override
    {
        ProgramFolderSafety::SetUp();
        if (setUpStopped())
            return;
        const QString data = at(QStringLiteral("DATA"));
        generated = QFileInfo(data).symLinkTarget();
        ASSERT_TRUE(QFile::remove(data));
        ASSERT_TRUE(QDir().mkdir(data));
        for (const QString& name : QDir(generated).entryList(QDir::Files))
            ASSERT_TRUE(QFile::link(QDir(generated).filePath(name), QDir(data).filePath(name)));
    }

    QString generated;
};

// The warnings that name `name` of one whole start and the first deal (the
// tile sheet is read when the first board is drawn).
QStringList startWarningsAbout(const QString& root, const QString& name)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    {
        GameProgram program{ProgramFolder(root)};
        if (program.start()) {
            program.startup().logoTick();
            program.startup().titleTick();
            EXPECT_TRUE(program.startup().mainWindowShown());
            test::WindowPointer(program.mainWindow()).click(program.mainWindow()->imgbutStart);
            EXPECT_EQ(program.mainWindow()->game().GameInProgress, 1);
        } else {
            ADD_FAILURE() << "the start was refused";
        }
    }
    qInstallMessageHandler(previous);
    return warnings.filter(name);
}

TEST_F(LinkedDataFolder, AFifoInPlaceOfAStartUpFileIsReadAsAMissingFile)
{
    // A FIFO without a writer held the start in its open for good; now it
    // reads as the missing file reads, with the same word in the log and
    // the same fallback (names left blank, plain tiles, a plain board, no
    // dictionary, the placeholder links).
    struct Case {
        QString file; // under the program folder
        bool warns;   // a missing one is logged
    };
    const std::vector<Case> cases = {
        {QStringLiteral("DATA/LY0000"), true}, {QStringLiteral("DATA/LY9000"), true},
        {QStringLiteral("DATA/TS0001"), true}, {QStringLiteral("DATA/BD0001"), true},
        {QStringLiteral("DATA/AS0001"), true}, {QStringLiteral("Quilmar.ini"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString name = QFileInfo(c.file).fileName();
        QFile::remove(at(c.file));
        const QStringList missing = startWarningsAbout(root.path(), name);
        EXPECT_EQ(!missing.isEmpty(), c.warns) << missing.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(::mkfifo(QFile::encodeName(at(c.file)).constData(), 0600), 0);
        const QStringList fifo = startWarningsAbout(root.path(), name);
        EXPECT_EQ(fifo, missing);
        ASSERT_TRUE(QFile::remove(at(c.file)));
        if (c.file.startsWith(QLatin1String("DATA/"))) {
            ASSERT_TRUE(QFile::link(QDir(generated).filePath(name), at(c.file)));
        }
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("Quilmar.ini"))).constData(), 0600), 0);
    const LinkSettings links = LinkSettings::load(ProgramFolder(root.path()));
    const LinkSettings placeholders = LinkSettings::placeholders();
    EXPECT_EQ(links.ExpansionPacksPage, placeholders.ExpansionPacksPage);
    EXPECT_EQ(links.ComposerPage, placeholders.ComposerPage);
    EXPECT_EQ(links.MakerMail, placeholders.MakerMail);
}

// A point of the tile, in its own coordinates, that the window's
// hit-testing gives to that tile, where a player's click lands on it.
std::optional<QPoint> hitPoint(FrmMain& window, int tile)
{
    QWidget* image = window.imgTile[tile];
    QWidget* top = image->window();
    for (const QPoint local : {QPoint(25, 27), QPoint(12, 14), QPoint(20, 40), QPoint(8, 45)})
        if (top->childAt(image->mapTo(top, local)) == image)
            return local;
    return std::nullopt;
}

// Clicks at a point of the top-level window: the widget found there gets it.
void clickAt(QWidget* top, QPoint point)
{
    QWidget* target = top->childAt(point);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(top, point));
}

TEST_F(DamagedDataFolder, PlainTilesAndAPlainBoardStillPlay)
{
    const auto program = startProgram();
    FrmMain& window = *program->mainWindow();
    EXPECT_FALSE(window.picBoard->pixmap().isNull()) << "a plain board";
    QTest::mouseClick(window.imgbutStart, Qt::LeftButton);
    ASSERT_EQ(window.game().GameInProgress, 1);

    BoardModel& board = window.board();
    const auto isFree = [&](int i) {
        const auto tag = TileTag::parse(board.imgTile[i].Tag);
        return board.imgTile[i].Visible && tag && board.Grid.isFree(tag->column, tag->row, tag->layer);
    };
    for (int i = 1; i <= BoardModel::TileCount; ++i)
        if (board.imgTile[i].Visible) {
            ASSERT_FALSE(window.imgTile[i]->pixmap().isNull()) << "tile " << i;
        }
    const int before = board.TilesLeft;
    for (int a = 1; a <= BoardModel::TileCount; ++a)
        for (int b = a + 1; b <= BoardModel::TileCount; ++b) {
            if (!isFree(a) || !isFree(b) || board.imgTile[a].face() != board.imgTile[b].face())
                continue;
            const auto pointA = hitPoint(window, a);
            const auto pointB = hitPoint(window, b);
            if (!pointA || !pointB)
                continue;
            QWidget* top = window.window();
            clickAt(top, window.imgTile[a]->mapTo(top, *pointA));
            clickAt(top, window.imgTile[b]->mapTo(top, *pointB));
            EXPECT_EQ(board.TilesLeft, before - 2);
            EXPECT_FALSE(window.imgTile[a]->isVisible());
            EXPECT_FALSE(window.imgTile[b]->isVisible());
            return;
        }
    FAIL() << "no free pair could be reached by the pointer";
}
