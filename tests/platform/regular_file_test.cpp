// Every reader of the programs' files against what may stand in a file's
// place: only a regular file (or a link to one) is read, and nothing else is
// opened in a way that can wait (a FIFO without a writer would hold the
// reader for good) or do something (a device).
#include "platform/ini_file.h"
#include "platform/picture_sheet.h"
#include "platform/record_file.h"
#include "platform/regular_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/special_files.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace quilmar;
using namespace quilmar::test;

namespace
{

// Encodes a 4×3 red image as PNG in memory. Each call encodes afresh, so comparing a file's bytes
// with a second call relies on the encoder giving the same bytes each time.
QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save writes through the QBuffer into bytes, so the buffer has to be open for writing
    // first.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The same settings, picture or record, in each of the shapes a file's
// place can take.
struct Place {
    // Label handed to SCOPED_TRACE, so a failure names the shape being tested.
    const char* what;
    // Creates the shape at path. It takes regular as the real file to copy or point at when the
    // shape needs one, and returns false if the shape could not be made.
    std::function<bool(const QString& path, const QString& regular)> make;
    bool readable; // a regular file behind it
};

const std::vector<Place>& places()
{
    // Built once, on the first call, and shared by every later call.
    static const std::vector<Place> all = {
        {"a regular file", [](const QString& p, const QString& r) { return QFile::copy(r, p); }, true},
        {"a link to a regular file", [](const QString& p, const QString& r) { return QFile::link(r, p); }, true},
        {"nothing", [](const QString&, const QString&) { return true; }, false},
        {"a FIFO",
         [](const QString& p, const QString&) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }, false},
        {"a link to a FIFO",
         [](const QString& p, const QString&) {
             // The FIFO gets its own name beside the link, so readers are handed the link at p and
             // the FIFO stays behind it.
             const QString fifo = p + QStringLiteral(".fifo");
             // The && stops at a failed mkfifo, so no link is made to a FIFO that does not exist.
             return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, p);
         },
         false},
        {"a folder", [](const QString& p, const QString&) { return QDir().mkpath(p); }, false},
        {"a socket", [](const QString& p, const QString&) { return makeSocketFile(p); }, false},
        {"a link to a device",
         [](const QString& p, const QString&) { return QFile::link(QStringLiteral("/dev/zero"), p); }, false},
        {"a dangling link",
         [](const QString& p, const QString&) { return QFile::link(p + QStringLiteral(".gone"), p); }, false},
    };
    return all;
}

// For each shape, builds it twice, once for the picture and once for the settings, then runs every
// reader on it. Readable shapes must give the source's content; the rest must fail or fall back. A
// reader that blocked here would keep the test from ever finishing.
TEST(RegularFile, EachReaderReadsOnlyARegularFileAndNeverWaits)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.src"));
    putFileBytes(picture, pngBytes());
    const QString ini = dir.filePath(QStringLiteral("settings.src"));
    // The value differs from the "default" fallback used below, so a read that found nothing can
    // be told apart from one that worked.
    putFileBytes(ini, "[Server]\nHost=example.test\n");

    int n = 0;
    for (const Place& place : places()) {
        SCOPED_TRACE(place.what);
        // ++n gives each shape its own place1, place2, ... prefix, so no shape meets a file that
        // another shape left in the shared folder.
        const QString at = dir.filePath(QStringLiteral("place%1").arg(++n));
        const QString pictureAt = at + QStringLiteral("-picture");
        const QString iniAt = at + QStringLiteral("-ini");
        // ASSERT rather than EXPECT: if the shape is not in place, every check below would test
        // the wrong thing.
        ASSERT_TRUE(place.make(pictureAt, picture));
        ASSERT_TRUE(place.make(iniAt, ini));

        EXPECT_EQ(isRegularFile(pictureAt), place.readable);
        QFile file;
        // The return value says whether the file was opened. On refusal the QFile must also stay
        // closed, which the next line checks.
        EXPECT_EQ(openRegularFile(file, pictureAt), place.readable);
        EXPECT_EQ(file.isOpen(), place.readable);
        if (place.readable) {
            // Matching the source byte for byte shows that a link is followed to the file itself.
            EXPECT_EQ(file.readAll(), pngBytes()) << "a plain, blocking read of the whole file";
        }
        // The PNG bytes serve here as a record file, and only emptiness is checked: an unreadable
        // place must give an empty result.
        EXPECT_EQ(readRecordFile(pictureAt).isEmpty(), !place.readable);
        const QImage image = loadPicture(pictureAt);
        EXPECT_EQ(image.isNull(), !place.readable);
        if (place.readable) {
            EXPECT_EQ(image.size(), QSize(4, 3));
        }
        EXPECT_EQ(pictureLooksReadable(pictureAt), place.readable);
        // A settings file that cannot be read gives the caller's fallback value instead of
        // failing.
        EXPECT_EQ(IniFile::read(iniAt).value(QStringLiteral("Server/Host"), QStringLiteral("default")),
                  place.readable ? QStringLiteral("example.test") : QStringLiteral("default"));
    }
}

// Through a link, a read-write open must reach the target. Writing two bytes at offset 4 turns
// "0123456789" into "0123ab6789", which also shows the open did not truncate the file.
TEST(RegularFile, ADescriptorOpenedForWritingWritesTheFileItself)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("words"));
    putFileBytes(target, "0123456789");
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    QFile file;
    // Unbuffered asks QFile to skip its own buffer, so the write goes to the descriptor.
    ASSERT_TRUE(openRegularFile(file, link, QIODevice::ReadWrite | QIODevice::Unbuffered));
    ASSERT_TRUE(file.seek(4));
    EXPECT_EQ(file.write("ab"), 2);
    file.close();
    EXPECT_EQ(fileBytes(target), QByteArray("0123ab6789"));

    // A FIFO is not opened for writing either (that open would wait for a reader).
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The same QFile, closed above, is reused. The open must refuse the FIFO and return instead of
    // waiting.
    EXPECT_FALSE(openRegularFile(file, fifo, QIODevice::ReadWrite));
}

// Each case parses bytes directly with IniFile::parse, with no file involved. Keys are written
// "Section/Key", and a key that comes before any section lands under General.
TEST(IniFile, ReadsSectionsKeysAndValuesAsTheSettingsFilesWriteThem)
{
    struct Case {
        const char* what;
        QByteArray text;
        const char* key;
        const char* expected; // nullptr: not set
    };
    const std::vector<Case> cases = {
        {"a plain key", "[Server]\nGameServerHost=127.0.0.1\n", "Server/GameServerHost", "127.0.0.1"},
        {"blanks around", "  [ Server ]  \n  GameServerPort =  4000  \n", "Server/GameServerPort", "4000"},
        {"Windows line ends", "[Links]\r\nDownloadPage=https://x.test/\r\n", "Links/DownloadPage", "https://x.test/"},
        {"old Mac line ends", "[Links]\rA=1\rB=2\r", "Links/B", "2"},
        {"another section's key", "[Server]\nA=1\n[Links]\nB=2\n", "Server/B", nullptr},
        {"keys before any section", "A=1\n[Server]\n", "General/A", "1"},
        {"a comment", "[Server]\n;A=1\n# B=2\n", "Server/A", nullptr},
        {"a quoted value keeps its blanks", "[S]\nA=\"  two words \"\n", "S/A", "  two words "},
        {"escapes in quotes", "[S]\nA=\"say \\\"hi\\\" \\\\ now\"\n", "S/A", "say \"hi\" \\ now"},
        {"an equals sign in the value", "[S]\nA=x=y\n", "S/A", "x=y"},
        {"the last of two wins", "[S]\nA=1\nA=2\n", "S/A", "2"},
        {"an empty value", "[S]\nA=\n", "S/A", ""},
        {"no equals sign", "[S]\nA\n", "S/A", nullptr},
        {"names are case-sensitive", "[server]\nA=1\n", "Server/A", nullptr},
        {"UTF-8", "[S]\nA=caf\xc3\xa9\n", "S/A", "caf\xc3\xa9"},
        {"a value with commas stays whole", "[S]\nA=a, b\n", "S/A", "a, b"},
        // As an operator writes it in any editor.
        {"a byte-order mark", "\xEF\xBB\xBF[S]\nA=1\n", "S/A", "1"},
        {"a byte-order mark and CRLF", "\xEF\xBB\xBF[S]\r\nA=1\r\n", "S/A", "1"},
        {"a byte-order mark before a key",
         "\xEF\xBB\xBF"
         "A=1\n",
         "General/A", "1"},
        {"a comment after a value", "[S]\nA=30201 ; was 2000\n", "S/A", "30201"},
        {"a '#' comment after a tab", "[S]\nA=x\t# note\n", "S/A", "x"},
        {"a value that is only a comment", "[S]\nA= ; nothing yet\n", "S/A", ""},
        {"';' and '#' inside a word stay", "[S]\nA=a;b#c\n", "S/A", "a;b#c"},
        {"a quoted value keeps ';' and its comment goes", "[S]\nA=\"a ; b # c\" ; note\n", "S/A", "a ; b # c"},
        {"a comment after a section", "[S] ; the server\nA=1\n", "S/A", "1"},
        {"a section named twice adds to its keys", "[S]\nA=1\n[T]\nB=2\n[S]\nC=3\n", "S/A", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IniFile ini = IniFile::parse(c.text);
        const QString key = QString::fromLatin1(c.key);
        // contains must be false exactly when no value is expected, so a key set to the empty
        // string still counts as present.
        EXPECT_EQ(ini.contains(key), c.expected != nullptr);
        if (c.expected) {
            // Expected texts are UTF-8 bytes and are decoded here, so non-ASCII values compare as
            // text.
            EXPECT_EQ(ini.value(key), QString::fromUtf8(c.expected));
        }
    }
}

TEST(IniFile, AHugeFileIsReadOnlyAsFarAsASettingsFileGoes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.ini"));
    {
        // The block scope closes the file before it is read back.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[S]\nA=1\n");
        // Resizing to 4 GiB leaves a hole that takes little disk space where the file system keeps
        // sparse files. The read limit must stop far before the end.
        ASSERT_TRUE(file.resize(qint64(4) * 1024 * 1024 * 1024)); // sparse
        // size() - 8 puts "\nB=2\n" at the very end, so finding B would mean the whole file was
        // read.
        ASSERT_TRUE(file.seek(file.size() - 8));
        file.write("\nB=2\n");
    }
    const IniFile ini = IniFile::read(path);
    EXPECT_EQ(ini.value(QStringLiteral("S/A")), QStringLiteral("1"));
    EXPECT_FALSE(ini.contains(QStringLiteral("S/B"))) << "past the read limit";
    // found() stays true: a file that was cut short is still a file that was found, and its keys
    // before the limit are kept.
    EXPECT_TRUE(ini.found());
    EXPECT_TRUE(ini.cutShort()) << "which the reader can say";
}

TEST(IniFile, ASectionPastTheFirst64KiBIsFoundAndALineCutAtTheLimitIsLeftOut)
{
    // Notes at the top of a settings file may run long; the limit is far
    // past them, and a line the limit cuts is not read as a shorter value.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.ini"));
    // 700 lines of 100 bytes each ("; ", 98 letters and a newline) come to 70,000 bytes, past
    // 65,536, so a 64 KiB limit would miss the section.
    const QByteArray notes = (QByteArray("; ") + QByteArray(98, 'n') + '\n').repeated(700); // 70,000 bytes
    putFileBytes(path, notes + "[Server]\nPort=30201\n");
    EXPECT_EQ(IniFile::read(path).value(QStringLiteral("Server/Port")).toStdString(), "30201");
    // It is not cut short either, so the limit lies past the whole file: 70,000 + 9 + 11 = 70,020
    // bytes.
    EXPECT_FALSE(IniFile::read(path).cutShort());

    // IniReadLimit - 15 newlines plus the 9 bytes of "[Server]\n" end 6 bytes short of the limit.
    // The limit therefore falls after "Port=3" in the 11-byte line that follows.
    QByteArray cut(IniFile::IniReadLimit - 15, '\n');
    cut.prepend("[Server]\n");
    putFileBytes(path, cut + "Port=30201\n"); // the limit falls after "Port=3"
    const IniFile ini = IniFile::read(path);
    EXPECT_TRUE(ini.cutShort());
    // The cut line is dropped whole rather than read as Port=3.
    EXPECT_FALSE(ini.contains(QStringLiteral("Server/Port")));
}

} // namespace
