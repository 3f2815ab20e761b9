#include "art.h"
#include "choosers.h"
#include "emoji.h"
#include "face_drawings.h"
#include "tile_faces.h"

#include "game/shell/startup_tables.h"

#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <cstdlib>
#include <thread>
#include <vector>

namespace
{

using namespace datagen::art;

// The test environment holds the application object the pictures need.
class ArtTest : public ::testing::Test
{
};

// A cell as the board shows it: stretched to 61 x 61 over a mid grey board.
QImage onBoard(const QImage& sheet, int cell)
{
    QImage shown(61, 61, QImage::Format_RGB32);
    shown.fill(QColor(90, 90, 90));
    QPainter p(&shown);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, 61, 61), sheet.copy((cell % 12) * 60, (cell / 12) * 60, 60, 60));
    return shown;
}

// How many pixels differ clearly (by more than 48 in some channel): a
// count that small symbols cannot hide in, unlike a mean over the cell.
int difference(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = reinterpret_cast<const QRgb*>(a.constScanLine(y))[x];
            const QRgb q = reinterpret_cast<const QRgb*>(b.constScanLine(y))[x];
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            count += d > 48;
        }
    return count;
}

TEST_F(ArtTest, EverySheetHoldsThirtySixFacesThatDifferFromEachOtherAndInEachLook)
{
    for (int set = 0; set <= BuiltInTileSets; ++set) {
        SCOPED_TRACE(set);
        const QImage sheet = renderTileSheet(set);
        ASSERT_EQ(sheet.size(), QSize(720, 540));
        // The block fills the cell: its edge reaches the left and bottom
        // sides and its face the top and right ones, so neighbours touch;
        // only the two corners the block's slant leaves free are see-through.
        EXPECT_EQ(qAlpha(sheet.pixel(59, 59)), 0);
        EXPECT_EQ(qAlpha(sheet.pixel(0, 0)), 0);
        for (const QPoint& side : {QPoint(0, 30), QPoint(30, 59), QPoint(30, 0), QPoint(59, 30)})
            EXPECT_GT(qAlpha(sheet.pixel(side)), 200) << side.x() << "," << side.y();
        std::vector<QImage> faces;
        for (int face = 0; face < FaceCount; ++face) {
            faces.push_back(onBoard(sheet, face));
            EXPECT_GT(difference(faces.back(), onBoard(sheet, face + 36)), 150) << "hover look of face " << face + 1;
            EXPECT_GT(difference(faces.back(), onBoard(sheet, face + 72)), 400) << "selected look of face " << face + 1;
            EXPECT_GT(difference(onBoard(sheet, face + 36), onBoard(sheet, face + 72)), 400) << "face " << face + 1;
        }
        // About 120 clearly different pixels of the 3700 a tile shows is a
        // difference in shape and colour seen at a glance; more alike faces
        // would be hard to pair. The letters and the traditional set tell
        // their faces apart by figures of one colour, a little less.
        const int least = set <= 1 ? 100 : 120;
        for (int a = 0; a < FaceCount; ++a)
            for (int b = a + 1; b < FaceCount; ++b)
                EXPECT_GT(difference(faces[a], faces[b]), least) << "faces " << a + 1 << " and " << b + 1;
    }
}

TEST_F(ArtTest, ThemeTableHoldsTheGamesSetsAndTheRoomsWithThirtySixDrawableFaces)
{
    std::array<std::string, quilmar::ShellState::TileSetNameCount> tileSetNames;
    std::array<std::string, quilmar::ShellState::BackgroundNameCount> backgroundNames;
    quilmar::InitNameTables(tileSetNames, backgroundNames);
    ASSERT_EQ(builtInTileSetNames().size(), BuiltInTileSets);
    for (int k = 0; k < BuiltInTileSets; ++k)
        EXPECT_EQ(builtInTileSetNames()[k].toStdString(), tileSetNames[std::size_t(k)]);

    ASSERT_EQ(roomTileSetNames().size(), 24);
    for (const QString& name : roomTileSetNames())
        EXPECT_NE(findTileTheme(name), nullptr) << name.toStdString();
    EXPECT_EQ(findTileTheme(QStringLiteral("medieval fantasy")), findTileTheme(QStringLiteral("Medieval Fantasy")));
    EXPECT_EQ(findTileTheme(QStringLiteral("No Such Set")), nullptr);

    for (const TileTheme& theme : tileThemes()) {
        SCOPED_TRACE(theme.name.toStdString());
        ASSERT_EQ(theme.faces.size(), FaceCount);
        EXPECT_EQ(QSet<QString>(theme.faces.begin(), theme.faces.end()).size(), FaceCount) << "a face repeats";
        for (const QString& face : theme.faces)
            EXPECT_TRUE(faceTokenDrawable(face)) << face.toStdString();
    }
}

// A drawing token names a drawing the generator has; a mistyped kind or
// nature drawing is refused, not drawn as a blank face.
TEST_F(ArtTest, FaceTokensAreDrawableOnlyWhenTheyNameADrawingOrAnEmoji)
{
    const struct {
        const char* token;
        bool drawable;
    } cases[] = {
        {"#mj:5", true},
        {"#nature:dragonfly", true},
        // A name of each family of drawings kept in a file of its own.
        {"#nature:triceratops", true},
        {"#nature:mantis", true},
        {"#nature:koi", true},
        {"#nature:corgi", true},
        {"#nature:wormhole", true},
        {"#nature:hotcrossbun", true},
        {"#nature:narwhal", true},
        {"#nature:walrus", true},
        {"#nature:manta", true},
        {"#nature:cuttlefish", true},
        {"#nature:hermitcrab", true},
        {"#nature:scallop", true},
        {"#nature:sanddollar", true},
        {"#nature:kelp", true},
        {"#nature:pelican", true},
        {"#hazard:3", true},
        {"#landmark:pagoda", true},
        {"#road:giveway", true},
        {"#road:wallplate", true},
        {"#zero:f77f00", true},
        {"#usb", true},
        {"#plaque:round:1d70b8:ffffff:=i", true},
        // Each thing the font has no picture of, by its name.
        {"#thing:harp", true},
        {"#thing:xylophone", true},
        {"#thing:gramophone", true},
        {"#thing:metronome", true},
        {"#thing:sarcophagus", true},
        {"#thing:weathervane", true},
        {"#thing:shoehorn", true},
        {"#thing:sole", true},
        {"#thing:shoebox", true},
        {"#thing:cobblerssign", true},
        {"#thing:hungtrainers", true},
        {"#thing:ichthys", true},
        {"#thing:prayerflags", true},
        {"#thing:musicstand", true},
        {"#thing:tuningfork", true},
        {"#thing:polish", true},
        {"#thing:curlyslipper", true},
        {"#thing:shoerack", true},
        {"#thing:booties", true},
        {"#thing:footmeasure", true},
        {"#thing:anemometer", true},
        {"#thing:barometer", true},
        {"#thing:raingauge", true},
        {"#thing:weatherballoon", true},
        {"#thing:icicles", true},
        {"#thing:hail", true},
        {"#thing:puddle", true},
        {"#thing:windtree", true},
        {"#thing:wateringcan", true},
        {"#thing:hotairballoon", true},
        {"#thing:paperplane", true},
        {"#thing:hockeymask", true},
        {"#thing:fossiltooth", true},
        {"#nature:trilobite", true},
        {"#nature:lead", true},
        {"#nature:dogbed", true},
        {"#nature:beware", true},
        {"#africa:cross", true},
        {"#africa:talkingdrum", true},
        {"#africa:baobab", true},
        {"#africa:shield", false},  // drawn no more: a second shield beside the cowhide one
        {"\xF0\x9F\x90\x9E", true}, // the ladybird emoji
        {"#beetel:1", false},
        {"#nature:dragonfyl:1", false},
        {"#landmark:pagode", false},
        {"#nature:corgie", false},
        {"#road:givewya", false},
        {"#road", false},
        {"#thing:harpp", false},
        {"#thing", false},
        {"#zero", false},
        {"#nature:narwhall", false},
        {"#plaque:round:1d70b8", false},
        {"#", false},
        // Numbered drawings exist for their own numbers only: a number past
        // either end names no face (and must not reach past a table).
        {"#crest:1", true},
        {"#crest:36", true},
        {"#crest:0", false},
        {"#crest:37", false},
        {"#shield:36", true},
        {"#shield:0", false},
        {"#insignia:1", true},
        {"#insignia:180", true},
        {"#insignia:0", false},
        {"#insignia:181", false},
        {"#dusk:1", true},
        {"#dusk:36", true},
        {"#dusk:0", false},
        {"#dusk:37", false},
        // The things of the services drawn on their own, by name.
        {"#service:airship", true},
        {"#service:biplane", true},
        {"#service:airshp", false},
        {"#service", false},
        {"#shoe:1", true},
        {"#shoe:2", true},
        {"#shoe:0", false},
        {"#shoe:3", false},
        {"#bird:1", true},
        {"#bird:4", true},
        {"#bird:0", false},
        {"#bird:5", false},
        // A name of each family of drawings kept in a file of its own, and
        // the name mistyped.
        {"#mask:noh", true},
        {"#mask:surgical", true},
        {"#mask:nho", false},
        {"#mask", false},
        {"#building:silos", true},
        {"#building:firestation", true},
        {"#building:silo", false},
        {"#birdlife:kiwi", true},
        {"#birdlife:flock", true},
        {"#birdlife:kiwii", false},
        {"#africa:rockart", true},
        {"#africa:talkingdrums", false},
        // Stamps of each shape, and a shape no stamp has; a rubber stamp's
        // print of an emoji, and a print of no picture at all.
        {"#stamp:d62828:\xF0\x9F\x98\x8E", true},
        {"#stamp:d62828:\xF0\x9F\x98\x8E:oblong", true},
        {"#stamp:d62828:\xF0\x9F\x98\x8E:heart", true},
        {"#stamp:d62828:\xF0\x9F\x98\x8E:pennant", true},
        {"#stamp:d62828:\xF0\x9F\x98\x8E:hexagon", true},
        {"#stamp:d62828:\xF0\x9F\x98\x8E:hart", false},
        {"#inkstamp:1d3557:\xF0\x9F\xA6\x96", true}, // a T. rex
        {"#inkstamp:1d3557:", false},
        {"#inkstamp:1d3557", false},
        {"#carved:11:e9c46a:7a1f1f:\xE2\xAD\x90", true}, // a star carved in a stepped fret
        {"#carved:12:e9c46a:7a1f1f:\xE2\xAD\x90", false},
        {"#carved:-1:e9c46a:7a1f1f:\xE2\xAD\x90", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(faceTokenDrawable(QString::fromUtf8(c.token)), c.drawable) << c.token;
}

// The font draws a sequence it joins as one picture, and one it does not
// join as its parts side by side. The rainbow flag, written with the flag's
// presentation selector, is one the font joins only without it; a sequence
// the font has no picture for, or two emoji, stay more than one picture.
TEST_F(ArtTest, AnEmojiIsOnePictureOnlyWhenTheFontJoinsIt)
{
    const struct {
        const char* emoji;
        bool one;
    } cases[] = {
        {"\U0001F3F3\uFE0F\u200D\U0001F308", true}, // the rainbow flag as Unicode writes it
        {"\U0001F408\u200D\u2B1B", true},           // a black cat
        {"\U0001F44B\U0001F3FD", true},             // a waving hand in a skin tone
        {"\U0001F1FA\U0001F1F8", true},             // a country's flag
        {"\U0001F58C\uFE0F", true},                 // a paintbrush with its selector
        {"\U0001F984\u200D\U0001F308", false},      // a unicorn joined to a rainbow: no such picture
        {"\U0001F415\U0001F408", false},            // a dog and a cat
    };
    for (const auto& c : cases)
        EXPECT_EQ(emojiIsOnePicture(QString::fromUtf8(c.emoji)), c.one) << c.emoji;
    // As drawn: the rainbow flag is one flag, not a white flag beside a
    // rainbow, so its picture is no wider than a flag.
    const QImage flag = emojiImage(QString::fromUtf8("\U0001F3F3\uFE0F\u200D\U0001F308"), 64);
    int left = 64, right = -1, top = 64, bottom = -1;
    for (int y = 0; y < flag.height(); ++y)
        for (int x = 0; x < flag.width(); ++x)
            if (qAlpha(flag.pixel(x, y)) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_LT(right - left + 1, 1.6 * (bottom - top + 1));
}

// A face that draws an emoji the font does not join is named, with its
// place on the sheet, whether the emoji stands alone or inside a drawing of
// ours; the sheet's other faces are not.
TEST_F(ArtTest, ASheetNamesEveryFaceThatDrawsAnEmojiAsMoreThanOnePicture)
{
    const QString unjoined = QString::fromUtf8("\U0001F984\u200D\U0001F308");
    QStringList faces;
    for (int k = 0; k < FaceCount; ++k)
        faces << QStringLiteral("#mj:%1").arg(k + 1);
    faces[1] = unjoined;
    faces[20] = QStringLiteral("#plaque:round:1d70b8:ffffff:") + unjoined;
    faces[30] = QString::fromUtf8("\U0001F3F3\uFE0F\u200D\U0001F308");
    const TileTheme theme{QStringLiteral("Test"), findTileTheme(QStringLiteral("Colors"))->body, faces};
    QStringList split;
    renderTileSheet(theme, gameTileGeometry(), &split);
    ASSERT_EQ(split.size(), 2) << split.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(split[0].startsWith(QStringLiteral("face 2 (row 0, column 1)"))) << split[0].toStdString();
    EXPECT_TRUE(split[1].startsWith(QStringLiteral("face 21 (row 1, column 8)"))) << split[1].toStdString();
}

// Letters and figures stand the full height of their face, whatever their
// width: a W fitted whole stands lower than the letters beside it and reads
// as a small letter.
TEST_F(ArtTest, WideLettersStandAsHighAsNarrowOnes)
{
    const auto inkHeight = [](const char* token) {
        QImage face(80, 80, QImage::Format_ARGB32_Premultiplied);
        face.fill(Qt::transparent);
        QPainter p(&face);
        drawFaceToken(p, QString::fromUtf8(token), QRectF(0, 0, 80, 80), TileBody{});
        p.end();
        int top = face.height(), bottom = -1;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (qAlpha(face.pixel(x, y)) > 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    const int standard = inkHeight("#text:H:386641");
    ASSERT_GT(standard, 60);
    for (const char* token : {"#text:W:386641", "#text:M:7b2cbf", "#text:A:d62828", "#text:Q:9d0208", "#text:4:06d6a0"})
        EXPECT_NEAR(inkHeight(token), standard, 3) << token;
}

// Each country-flag set lists its countries in alphabetical order, each from
// the letters its name gives ("Country Flags (G-L)": G to L).
TEST_F(ArtTest, CountryFlagSetsHoldTheirLettersInAlphabeticalOrder)
{
    const int first = int(builtInTileSetNames().indexOf(QStringLiteral("Country Flags (A-C)")));
    ASSERT_GE(first, 0);
    for (int run = 0; run < 6; ++run) {
        const QString setName = builtInTileSetNames().value(first + run);
        SCOPED_TRACE(setName.toStdString());
        ASSERT_TRUE(setName.startsWith(QLatin1String("Country Flags (")));
        const QChar from = setName.at(15), to = setName.at(17);
        const QStringList names = countryFlagNames(run);
        ASSERT_EQ(names.size(), FaceCount);
        for (int k = 0; k < FaceCount; ++k) {
            const QChar letter = names[k].at(0).toUpper();
            EXPECT_TRUE(letter >= from && letter <= to) << names[k].toStdString();
            if (k > 0) {
                EXPECT_LT(names[k - 1].compare(names[k], Qt::CaseInsensitive), 0)
                    << names[k - 1].toStdString() << " before " << names[k].toStdString();
            }
        }
    }
}

// Flags that players took for one flag at play size, though the check's
// measures keep them apart (a canton over stripes whose count and colours
// nobody sees at 40 px, a Y beside a Y, a cross on red beside a cross on
// red, a band rising to the fly whose light edges are all that shows in
// grey beside another), are never both in one set: the game's flag sets and
// the room's.
TEST_F(ArtTest, NoFlagSetHoldsTwoFlagsPlayersTakeForOne)
{
    auto flagOf = [](const char* code) {
        QString flag;
        for (const char* c = code; *c; ++c) {
            const char32_t indicator = 0x1F1E6 + char32_t(*c - 'A');
            flag += QString::fromUcs4(&indicator, 1);
        }
        return flag;
    };
    const std::pair<const char*, const char*> oneFlag[] = {
        {"US", "LR"}, {"US", "MY"}, {"LR", "MY"}, {"US", "GR"}, {"GR", "LR"}, {"GR", "MY"}, {"CH", "DK"},
        {"ZA", "VU"}, {"NG", "NF"}, {"PH", "SX"}, {"PE", "RO"}, {"NA", "MH"}, {"NA", "TZ"}, {"CG", "CD"},
    };
    int flagSets = 0;
    for (const TileTheme& theme : tileThemes()) {
        if (!theme.name.contains(QLatin1String("Flags")))
            continue;
        ++flagSets;
        for (const auto& [a, b] : oneFlag)
            EXPECT_FALSE(theme.faces.contains(flagOf(a)) && theme.faces.contains(flagOf(b)))
                << theme.name.toStdString() << ": " << a << " / " << b;
    }
    EXPECT_EQ(flagSets, 8); // World Flags, the six country runs and the room's Flags
}

// Faces that players stopped at as one picture at play size, though the
// check's glance gate keeps them apart (their glance distances lie between
// 0.22 and 0.34, among pairs that read apart), are never both in one set:
// one drawing pointing up and down, one face in blue and red, one umbrella
// open and closed, two rectangles of cards, two sticks of one slant. Skin
// tones do not tell faces apart and are left out of the comparison.
TEST_F(ArtTest, NoSetHoldsBothFacesOfAPairPlayersStopAt)
{
    auto plain = [](const QString& face) {
        QList<uint> points = face.toUcs4();
        points.removeIf([](uint c) { return c == 0xFE0F || (c >= 0x1F3FB && c <= 0x1F3FF); });
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
    };
    const std::pair<const char*, const char*> alike[] = {
        {"👆", "👇"},
        {"🫱", "🫳"},
        {"🖌️", "🖍️"},
        {"🐗", "🦬"},
        {"🎴", "🀄"},
        {"🃏", "🀄"},
        {"☔", "🌂"},
        {"🥶", "🥵"},
        {"🥶", "🌝"},
        {"🌬️", "💨"},
        {"🌫️", "🧊"},
        {"🍛", "🍚"},
        {"🐘", "🐃"},
        {"🐈‍⬛", "🐂"},
        {"#text:☉:ffcf33", "🧿"},
        {"🌸", "🌼"},
        {"🚌", "🚍"},
        {"🚤", "🛥️"},
        {"✈️", "🛩️"},
        {"✈️", "🛫"},
        {"🚆", "🚊"},
        {"🛂", "🛄"},
        {"🐣", "🐤"},
        {"👼", "😇"},
        {"#text:☯:222222", "🧿"},
        {"☎️", "📠"},
        {"📁", "📒"},
        {"🗃️", "🗄️"},
        {"🎾", "🥍"},
        {"🛹", "🛷"},
        {"🦶", "👢"},
        {"🩰", "👣"},
        {"👹", "😈"},
        {"🧼", "🧽"},
        {"🪥", "🧹"},
        {"🧴", "🧂"},
        {"#nature:stegosaur", "#nature:ankylosaur"},
        {"🦖", "🐉"},
        {"🎠", "🐎"},
        {"🐇", "🐩"},
        {"🍏", "🍐"},
        {"👕", "👔"},
        {"👖", "🩳"},
        {"🪞", "📿"},
        {"⛑️", "🪖"},
        {"🖊️", "🪶"},
        {"📮", "📬"},
        {"#landmark:stonehenge", "#landmark:ruins"},
        {"🏔️", "🌋"},
        {"#nature:lead", "🩺"},
        {"☁️", "🌬️"},
        {"🏃", "💃"},
        {"☀️", "🌞"},
        {"⛅", "🌦️"},
        {"📏", "📐"},
        {"🚢", "🛳️"},
        {"🚗", "🛻"},
        {"🙆", "🙋"},
        {"🚌", "🚎"},
        {"🚢", "⛴️"},
        {"📊", "📈"},
    };
    for (const TileTheme& theme : tileThemes()) {
        QSet<QString> faces;
        for (const QString& face : theme.faces)
            faces.insert(plain(face));
        for (const auto& [a, b] : alike)
            EXPECT_FALSE(faces.contains(plain(QString::fromUtf8(a))) && faces.contains(plain(QString::fromUtf8(b))))
                << theme.name.toStdString() << ": " << a << " / " << b;
    }
}

// The room board steps 54.98 pixels from tile to tile and shows the cell as
// it is: the block takes the lower left 55 x 55 pixels and touches there.
TEST_F(ArtTest, RoomSheetsFitTheRoomBoard)
{
    const QImage sheet = renderTileSheet(*findTileTheme(QStringLiteral("Classic")), roomTileGeometry());
    ASSERT_EQ(sheet.size(), QSize(720, 540));
    for (int cell : {0, 40, 107}) {
        const QPoint at((cell % 12) * 60, (cell / 12) * 60);
        for (const QPoint& side : {QPoint(0, 32), QPoint(27, 59), QPoint(27, 5), QPoint(54, 32)})
            EXPECT_GT(qAlpha(sheet.pixel(at + side)), 200) << cell << ": " << side.x() << "," << side.y();
        for (const QPoint& margin : {QPoint(57, 30), QPoint(27, 2)})
            EXPECT_EQ(qAlpha(sheet.pixel(at + margin)), 0) << cell << ": " << margin.x() << "," << margin.y();
    }
}

// The generator wrote the build's sheets in another process, on eight
// threads; a sheet drawn here on one thread must be the very same picture.
TEST_F(ArtTest, SheetsDrawnHereAreTheOnesTheGeneratorWrote)
{
    for (int set : {0, 1, 4, 23, 63}) {
        const QString written = QStringLiteral(QUILMAR_GAME_DIR "/DATA/TS%1").arg(set, 4, 10, QLatin1Char('0'));
        const QImage file(written, "PNG");
        ASSERT_FALSE(file.isNull()) << written.toStdString();
        EXPECT_EQ(renderTileSheet(set).convertToFormat(QImage::Format_ARGB32),
                  file.convertToFormat(QImage::Format_ARGB32))
            << set;
    }
}

// The generator draws its sheets on eight threads. Each round hands all of
// them the same new geometry at the same moment, so any path, font or picture
// the threads shared would be filled lazily by several at once (that aborted
// the build with a corrupted heap); every thread's picture must also be the
// one a single thread draws. Blocks in many rounds, whole tiles (emoji,
// letters, glyphs, shapes, plaques) in fewer.
TEST_F(ArtTest, EightThreadsDrawingOneNewBlockAtOnceDrawWhatOneThreadDraws)
{
    constexpr int Threads = 8;
    constexpr int Rounds = 1500;
    constexpr int TileEvery = 10;
    auto blockAlone = [](const TileGeometry& geometry, const TileBody& body) {
        QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawBlock(p, geometry, body, Look::Normal);
        return image;
    };
    auto geometryOf = [](int round) { return TileGeometry{QRectF(0, 0, 60, 60), 2.0 + round * 0.003}; };
    auto themeOf = [](int round) -> const TileTheme& { return tileThemes()[(round * 7) % tileThemes().size()]; };

    std::vector<QImage> blocks(Threads), tiles(Threads);
    std::barrier roundStart(Threads + 1), roundEnd(Threads + 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < Rounds; ++round) {
                roundStart.arrive_and_wait();
                blocks[t] = blockAlone(geometryOf(round), themeOf(round).body);
                if (round % TileEvery == 0)
                    tiles[t] = renderTile(themeOf(round), 1 + round % FaceCount, geometryOf(round), 60);
                roundEnd.arrive_and_wait();
            }
        });
    int wrong = 0;
    for (int round = 0; round < Rounds; ++round) {
        roundStart.arrive_and_wait();
        roundEnd.arrive_and_wait();
        const QImage block = blockAlone(geometryOf(round), themeOf(round).body);
        const QImage tile = round % TileEvery == 0
                                ? renderTile(themeOf(round), 1 + round % FaceCount, geometryOf(round), 60)
                                : QImage();
        for (int t = 0; t < Threads; ++t) {
            wrong += blocks[t] != block;
            if (round % TileEvery == 0) {
                EXPECT_EQ(tiles[t], tile)
                    << "round " << round << ", thread " << t << ", " << themeOf(round).name.toStdString();
            }
        }
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, 0) << "blocks unlike the one a single thread draws";
}

TEST_F(ArtTest, ChooserSheetPlacesSamplesRowByRowAndLeavesTheRestBlack)
{
    std::vector<QImage> samples;
    for (int k = 0; k < 13; ++k) {
        QImage sample(60, 60, QImage::Format_ARGB32);
        sample.fill(QColor(k * 10, 200, 100));
        samples.push_back(sample);
    }
    const QImage sheet = chooserSheet(samples, 2);
    ASSERT_EQ(sheet.size(), QSize(720, 120));
    EXPECT_EQ(QColor(sheet.pixel(11 * 60 + 30, 30)), QColor(110, 200, 100));
    EXPECT_EQ(QColor(sheet.pixel(30, 90)), QColor(120, 200, 100)); // sample 12 opens row 2
    EXPECT_EQ(QColor(sheet.pixel(90, 90)), QColor(Qt::black));
    EXPECT_EQ(chooserSheet(samples, 3).size(), QSize(720, 180));
    EXPECT_EQ(qAlpha(chooserSheet(samples, 2, Qt::transparent).pixel(90, 90)), 0);
}

TEST_F(ArtTest, SamplesFillTheirCell)
{
    const QImage sheet = renderTileSheet(1);
    const QImage tile = tileSetSample(sheet, sampleFace(1));
    ASSERT_EQ(tile.size(), QSize(60, 60));
    EXPECT_GT(qAlpha(tile.pixel(30, 30)), 200);
    QImage wide(976, 650, QImage::Format_RGB32);
    wide.fill(QColor(10, 120, 40));
    const QImage background = backgroundSample(wide);
    ASSERT_EQ(background.size(), QSize(60, 60));
    EXPECT_EQ(QColor(background.pixel(30, 30)), QColor(10, 120, 40));
    EXPECT_EQ(QColor(background.pixel(0, 0)), QColor(Qt::black));
}

} // namespace

namespace
{

// No two of the game's sets show more than six of the same drawings, so a
// set a player picks looks like no other.
TEST_F(ArtTest, NoTwoBuiltInSetsShareMoreThanSixFaces)
{
    const auto& themes = tileThemes();
    for (int a = 0; a < BuiltInTileSets; ++a)
        for (int b = a + 1; b < BuiltInTileSets; ++b) {
            const QSet<QString> first(themes[a].faces.begin(), themes[a].faces.end());
            int shared = 0;
            for (const QString& face : themes[b].faces)
                shared += first.contains(face);
            EXPECT_LE(shared, 6) << themes[a].name.toStdString() << " and " << themes[b].name.toStdString();
        }
}

// The selection is a wash over the whole face and a frame in its outer band:
// inside the band, where the pictures are, it only tints.
TEST_F(ArtTest, SelectionFrameStaysInTheFacesOuterBand)
{
    for (const TileGeometry& geometry : {gameTileGeometry(), roomTileGeometry()}) {
        QImage layer(60, 60, QImage::Format_ARGB32);
        layer.fill(Qt::transparent);
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        drawSelection(p, geometry, TileBody{{250, 244, 225}, {232, 220, 192}, {40, 120, 90}});
        p.end();
        const QRectF inner = geometry.face().adjusted(3, 3, -3, -3);
        const QRgb wash = layer.pixel(inner.center().toPoint());
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                if (!inner.contains(x + 0.5, y + 0.5))
                    continue;
                // The frame's soft edge may reach a level or two in.
                const QRgb at = layer.pixel(x, y);
                ASSERT_LE(std::max({std::abs(qAlpha(at) - qAlpha(wash)), std::abs(qRed(at) - qRed(wash)),
                                    std::abs(qGreen(at) - qGreen(wash)), std::abs(qBlue(at) - qBlue(wash))}),
                          3)
                    << x << "," << y;
            }
        EXPECT_LT(geometry.face().left() + 3, geometry.symbolBox().left() - 1.2)
            << "the picture's outline reaches the band";
    }
}

} // namespace
