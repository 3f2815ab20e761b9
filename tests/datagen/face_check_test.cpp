// The face check's measures on hand-drawn sheets: what differs only in
// colour measures alike, a shape and its mirror image share an outline, one
// drawing shown twice fails whatever small detail or colour sets the copies
// apart, and faces of one outline with unlike pictures pass.

#include "face_check.h"
#include "tile_block.h"
#include "tile_faces.h"
#include "tile_themes.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace
{

using namespace datagen::art;

using Drawing = std::function<void(QPainter&)>;

// A sheet of plain ivory blocks whose cells show the drawings in turn, in a
// 40 x 40 box in the middle of the game's face.
SheetFaces sheetOf(const std::vector<Drawing>& drawings)
{
    QImage sheet(720, 540, QImage::Format_ARGB32);
    sheet.fill(QColor(250, 244, 225));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < 36; ++k) {
        p.save();
        p.translate(double(k % 12) * 60 + 13, double(k / 12) * 60 + 6);
        if (k < drawings.size())
            drawings[k](p);
        p.restore();
    }
    p.end();
    return {sheet, gameSheetFace()};
}

Drawing disc(const QColor& colour)
{
    return [colour](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.setBrush(colour);
        p.drawEllipse(QRectF(2, 2, 36, 36));
    };
}

// A bird-like shape: a body with a head on one side, and white bands across
// its body where `bands` has a bit set (1, 2, 4: back to front).
Drawing bird(const QColor& colour, bool facingRight, int bands = 0)
{
    return [=](QPainter& p) {
        if (facingRight) {
            p.translate(40, 0);
            p.scale(-1, 1);
        }
        QPainterPath shape;
        shape.addEllipse(QRectF(10, 14, 28, 18));
        shape.addEllipse(QRectF(2, 6, 14, 14));
        shape.addRect(QRectF(20, 30, 3, 9));
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.setBrush(colour);
        p.drawPath(shape.simplified());
        p.setClipPath(shape);
        for (int k = 0; k < 3; ++k)
            if (bands & (1 << k))
                p.fillRect(QRectF(30 - k * 8, 0, 2, 40), QColor(250, 250, 250));
    };
}

Drawing triangle(const QColor& colour)
{
    return [colour](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(20, 1), QPointF(39, 38), QPointF(1, 38)}));
    };
}

TEST(FaceCheck, MeasuresShapeAndPatternNotColour)
{
    const SheetFaces s = sheetOf({disc(QColor(200, 30, 30)), disc(QColor(40, 90, 200)), triangle(QColor(200, 30, 30)),
                                  bird(QColor(40, 150, 70), false), bird(QColor(40, 150, 70), true)});
    const std::vector<PlayFace> f = playFaces(s);
    struct Case {
        int a, b;
        bool alike, oneOutline;
    } cases[] = {
        {0, 1, true, true},   // a red and a blue disc
        {0, 2, false, false}, // a disc and a triangle of one colour
        {3, 4, true, true},   // a bird facing left and one facing right: one picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "faces " << c.a + 1 << " and " << c.b + 1);
        EXPECT_EQ(toneDistance(f[c.a], f[c.b]) < LeastToneDistance, c.alike);
        EXPECT_EQ(outlineOverlap(f[c.a], f[c.b]) >= SameOutlineOverlap, c.oneOutline);
        EXPECT_LE(coarseToneDistance(f[c.a], f[c.b]), toneDistance(f[c.a], f[c.b]) + 1e-6);
    }
}

// A round sign: a disc with a white picture inside.
Drawing sign(const QColor& colour, const Drawing& inside)
{
    return [=](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.setBrush(colour);
        p.drawEllipse(QRectF(1, 1, 38, 38));
        inside(p);
    };
}

void walker(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(17, 6, 6, 6));
    p.drawRect(QRectF(17, 13, 6, 12));
    p.drawRect(QRectF(16, 25, 3, 10));
    p.drawRect(QRectF(21, 25, 3, 10));
}

void car(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 17, 28, 9), 2, 2);
    p.drawRoundedRect(QRectF(11, 11, 17, 8), 3, 3);
}

// Whether the check refuses the pair of faces 1 and 2.
bool refused(const SetCheck& check)
{
    for (const std::vector<FacePair>* list : {&check.alike, &check.oneDrawing, &check.sameAtAGlance})
        for (const FacePair& pair : *list)
            if (pair.a == 1 && pair.b == 2)
                return true;
    return false;
}

// Pairs a player takes for one drawing, and pairs of one outline that read
// apart, each on a sheet of its own.
TEST(FaceCheck, RefusesOneDrawingTwiceAndPassesOneOutlineWithUnlikePictures)
{
    struct Case {
        const char* what;
        Drawing a, b;
        bool refused;
    } cases[] = {
        {"one bird in two colours", bird(QColor(40, 150, 70), false), bird(QColor(200, 30, 30), true), true},
        {"a plain bird and one with white bands", bird(QColor(40, 150, 70), false), bird(QColor(40, 150, 70), false, 5),
         true},
        {"a banded bird and one banded elsewhere", bird(QColor(40, 150, 70), false, 1),
         bird(QColor(200, 30, 30), true, 2), true},
        {"a disc and a triangle", disc(QColor(200, 30, 30)), triangle(QColor(200, 30, 30)), false},
        {"a round sign with a walker and one with a car", sign(QColor(30, 90, 190), walker),
         sign(QColor(30, 90, 190), car), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SetCheck check = checkSet(sheetOf({c.a, c.b}));
        EXPECT_EQ(refused(check), c.refused) << check.failures().join(QLatin1Char('\n')).toStdString();
    }
}

// A medal hanging from a ribbon: the ribbon's band with a stripe, and below
// it a gold disc or a silver star of five points.
Drawing medal(const QColor& ribbon, bool star)
{
    return [=](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 1.2));
        p.setBrush(ribbon);
        p.drawPolygon(QPolygonF({QPointF(11, 1), QPointF(29, 1), QPointF(26, 21), QPointF(14, 21)}));
        p.fillRect(QRectF(18, 1.6, 4, 19), QColor(240, 240, 240));
        if (!star) {
            p.setBrush(QColor(220, 170, 40));
            p.drawEllipse(QPointF(20, 29), 9, 9);
            return;
        }
        QPolygonF points;
        for (int k = 0; k < 10; ++k) {
            const double a = k * M_PI / 5, r = k % 2 ? 4.5 : 10.5;
            points << QPointF(20 + r * std::sin(a), 30 - r * std::cos(a));
        }
        p.setBrush(QColor(200, 200, 210));
        p.drawPolygon(points);
    };
}

// A fir of three tiers on a trunk, plain or hung with baubles and crowned
// with a star.
Drawing fir(bool dressed)
{
    return [=](QPainter& p) {
        p.setPen(QPen(QColor(20, 60, 30), 1.2));
        p.setBrush(dressed ? QColor(70, 170, 90) : QColor(30, 100, 50));
        p.fillRect(QRectF(17, 33, 6, 6), QColor(110, 70, 40));
        for (int tier = 0; tier < 3; ++tier) {
            const double top = 6 + tier * 8, half = 8 + tier * 4;
            p.drawPolygon(QPolygonF({QPointF(20, top), QPointF(20 + half, top + 14), QPointF(20 - half, top + 14)}));
        }
        if (!dressed)
            return;
        p.setPen(Qt::NoPen);
        const QColor colours[] = {QColor(220, 40, 40), QColor(250, 210, 40), QColor(60, 120, 230)};
        const QPointF baubles[] = {{16, 17}, {24, 20}, {13, 27}, {22, 29}, {28, 33}, {11, 35}};
        for (int k = 0; k < 6; ++k) {
            p.setBrush(colours[k % 3]);
            p.drawEllipse(baubles[k], 3.4, 3.4);
        }
        p.setBrush(QColor(250, 210, 40));
        p.drawPolygon(QPolygonF({QPointF(20, -2), QPointF(24, 4), QPointF(20, 9), QPointF(16, 4)}));
    };
}

// Spectacles: two round rims on a bridge, their lenses clear (the block
// shows through) or dark.
Drawing spectacles(bool dark)
{
    return [=](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.setBrush(dark ? QBrush(QColor(35, 35, 40)) : QBrush(Qt::NoBrush));
        p.drawEllipse(QRectF(2, 12, 15, 14));
        p.drawEllipse(QRectF(23, 12, 15, 14));
        p.drawLine(QPointF(17, 17), QPointF(23, 17));
    };
}

// At a glance, as a player sees the board: a different small device on one
// ribbon, or one figure with its shades reversed, is one drawing; a round
// sign with another large pictogram, or glasses against sunglasses, is not.
TEST(FaceCheck, RefusesOneDrawingAtAGlanceWhateverItsShadeOrSmallDevice)
{
    struct Case {
        const char* what;
        Drawing a, b;
        bool refused;
    } cases[] = {
        {"a medal of one ribbon, a disc and a star", medal(QColor(40, 80, 160), false),
         medal(QColor(170, 30, 40), true), true},
        {"a fir plain and hung with baubles", fir(false), fir(true), true},
        {"a round sign with a walker and one with a car", sign(QColor(30, 90, 190), walker),
         sign(QColor(30, 90, 190), car), false},
        {"glasses and sunglasses", spectacles(false), spectacles(true), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SetCheck check = checkSet(sheetOf({c.a, c.b}));
        EXPECT_EQ(refused(check), c.refused) << check.failures().join(QLatin1Char('\n')).toStdString();
    }
}

// Whether the check refuses the pair of faces a and b, by any rule that
// compares two faces.
bool refusedPair(const SetCheck& check, int a, int b)
{
    for (const std::vector<FacePair>* list : {&check.alike, &check.oneDrawing, &check.sameAtAGlance})
        for (const FacePair& pair : *list)
            if (pair.a == a && pair.b == b)
                return true;
    return false;
}

// The gate of the at-a-glance rule on faces as the generator draws them, on
// the block of the set where players met them: pairs the players took for
// one drawing at 40 px (refused) and pairs of one kind that read apart
// (passed). The figures are in face_check.h.
TEST(FaceCheck, TheGlanceGateRefusesThePairsPlayersTookForOneDrawing)
{
    struct Case {
        const char* set; // whose block the faces are drawn on
        const char* a;
        const char* b;
        bool refused;
    } cases[] = {
        {"Vehicles", "\U0001F697", "\U0001F699", true},    // a car and an SUV
        {"Tools", "\U0001F528", "\u26CF\uFE0F", true},     // a hammer and a pick
        {"Footwear", "\U0001F45E", "\U0001F97F", true},    // a shoe and a flat shoe
        {"Aircraft", "\U0001F6DE", "\U0001F310", true},    // a wheel and a globe
        {"Vehicles", "\U0001F697", "\U0001F6B2", false},   // a car and a bicycle
        {"Christmas", "\U0001F385", "\U0001F384", false},  // Santa and a fir
        {"Tools", "\U0001F528", "\U0001F527", false},      // a hammer and a spanner
        {"Aircraft", "\u2708\uFE0F", "\U0001F681", false}, // an aeroplane and a helicopter
        {"Home", "\U0001F453", "\U0001F576\uFE0F", false}, // glasses and sunglasses
        {"Home", "\U0001F34E", "\U0001F34C", false},       // an apple and a banana
        {"Home", "\U0001F415", "\U0001F408", false},       // a dog and a cat
    };
    // Each set's cases on one sheet, case k at faces 2k + 1 and 2k + 2.
    std::map<std::string, std::vector<const Case*>> bySet;
    for (const Case& c : cases)
        bySet[c.set].push_back(&c);
    for (const auto& [set, setCases] : bySet) {
        const TileTheme* theme = findTileTheme(QString::fromStdString(set));
        ASSERT_NE(theme, nullptr) << set;
        ASSERT_LE(setCases.size() * 2, std::size_t(FaceCount));
        QStringList faces;
        for (const Case* c : setCases)
            faces << QString::fromUtf8(c->a) << QString::fromUtf8(c->b);
        while (faces.size() < FaceCount)
            faces << QString();
        const QImage sheet = renderTileSheet(TileTheme{theme->name, theme->body, faces}, gameTileGeometry());
        const SetCheck check = checkSet({sheet, gameSheetFace()});
        for (std::size_t k = 0; k < setCases.size(); ++k) {
            const int a = int(2 * k + 1), b = a + 1;
            const std::vector<PlayFace> played{playFace({sheet, gameSheetFace()}, a - 1),
                                               playFace({sheet, gameSheetFace()}, b - 1)};
            EXPECT_EQ(refusedPair(check, a, b), setCases[k]->refused)
                << set << ": " << setCases[k]->a << " / " << setCases[k]->b << " outline "
                << outlineOverlap(played[0], played[1]) << " glance " << glanceDistance(played[0], played[1]);
        }
    }
}

// African Art's six patterns are six things, not one square of cloth in six
// colourings: no two share an outline, as the faces of a set may not.
TEST(FaceCheck, AfricanPatternsEachHaveAnOutlineOfTheirOwn)
{
    const TileTheme* theme = findTileTheme(QStringLiteral("African Art"));
    ASSERT_NE(theme, nullptr);
    QStringList faces;
    for (int n = 1; n <= 6; ++n)
        faces << QStringLiteral("#pattern:%1").arg(n);
    while (faces.size() < FaceCount)
        faces << QString();
    const QImage sheet = renderTileSheet(TileTheme{theme->name, theme->body, faces}, gameTileGeometry());
    const std::vector<PlayFace> played = playFaces({sheet, gameSheetFace()});
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_LT(outlineOverlap(played[std::size_t(a)], played[std::size_t(b)]), SameOutlineOverlap)
                << "patterns " << a + 1 << " and " << b + 1;
}

// One plate, frame or stamp composed twice is one drawing to a player,
// whatever its colours (reversed, as the crests' twins were) and whatever
// figure or face it holds; other kinds of token, and plates of other shapes,
// are not.
TEST(FaceCheck, FacesComposedOnOneFrameAreOneDrawing)
{
    using Pairs = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        const char* faces;
        Pairs shared;
    } cases[] = {
        {"a shield twice in reversed colours",
         "#plaque:shield:1f3a93:e8b923:🦁 #plaque:shield:e8b923:1f3a93:🦅",
         {{1, 2}}},
        {"plates of other shapes", "#plaque:shield:1f3a93:e8b923:🦁 #plaque:round:1f3a93:e8b923:🦁", {}},
        {"round signs of one colouring with other pictograms",
         "#plaque:round:1d70b8:ffffff:🚶 #plaque:round:1d70b8:ffffff:🚗 #plaque:round:ffffff:1d70b8:🚲",
         {{1, 3}, {2, 3}}},
        {"one frame cut with other sitters",
         "🐕 #framed:3:2a9d8f:👸 #framed:4:2a9d8f:👸 #framed:3:6a4c93:🤴",
         {{2, 4}}},
        {"one carved outline in other stones", "#carved:0:e9c46a:7a1f1f:🐍 #carved:0:7fc8b8:1b3a4b:🦅", {{1, 2}}},
        {"three stamps", "#stamp:d62828:😎 #stamp:1d70b8:🚀 😂 #stamp:2b9348:🐢", {{1, 2}, {1, 4}, {2, 4}}},
        {"an oblong stamp and a triangular one", "#stamp:d62828:😎 #stamp:1d70b8:🚀:triangle", {}},
        {"two triangular stamps", "#stamp:d62828:😎:triangle #stamp:1d70b8:🚀:triangle", {{1, 2}}},
        {"an oblong stamp named and one of no shape named", "#stamp:d62828:😎:oblong #stamp:1d70b8:🚀", {{1, 2}}},
        {"two heart stamps among stamps of other shapes",
         "#stamp:d62828:😎:heart #stamp:1d70b8:🚀:wide #stamp:2a9d8f:🐢:round #stamp:7b2cbf:🌈:diamond "
         "#stamp:e9c46a:🐙:hexagon #stamp:2b9348:🦄:pennant #stamp:c1121f:🧸:heart",
         {{1, 7}}},
        {"rubber-stamp prints, each its own outline", "#inkstamp:1d3557:🦖 #inkstamp:1d3557:🐘", {}},
        {"emoji and drawings of one kind", "🐕 🐕 #shoe:1 #shoe:2 #text:A:d62828 #text:B:d62828", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sharedFrames(QString::fromUtf8(c.faces).split(QLatin1Char(' '))), c.shared);
    }
}

// Letters, digits and signs are read, not glanced at: the at-a-glance rule
// leaves them to the grey-tone rule, and only them.
TEST(FaceCheck, WrittenSignsAreTokensThatWriteALetterOrASign)
{
    for (const char* token : {"#text:E:6a4c93", "#text:\u2721:1d4ed8", "#zero:e85d04"})
        EXPECT_TRUE(writtenSign(QString::fromUtf8(token))) << token;
    for (const char* token : {"\U0001F40A", "#plaque:shield:1f3a93:e8b923:\U0001F981", "#stamp:d62828:\U0001F60E",
                              "#road:roundabout", "#textile:1"})
        EXPECT_FALSE(writtenSign(QString::fromUtf8(token))) << token;
}

// The two country runs whose letters offer too few layouts keep their named
// pairs, in either order, and nothing more; no other set keeps any.
TEST(FaceCheck, OnlyTheRunsShortOfLayoutsKeepTheirNamedPairs)
{
    struct Case {
        const char* set;
        const char* a;
        const char* b;
        bool kept;
    } cases[] = {
        {"Country Flags (G-L)", "Guinea", "Ireland", true},
        {"Country Flags (G-L)", "Ireland", "Guinea", true},
        {"Country Flags (L-N)", "Mali", "Moldova", true},
        {"Country Flags (G-L)", "Ireland", "Italy", false},
        {"Country Flags (L-N)", "Guinea", "Ireland", false},
        {"Country Flags (C-G)", "Guinea", "Ireland", false},
        {"World Flags", "Mali", "Moldova", false},
        {"Country Flags (L-N)", "Montenegro", "Macao", true},
        {"Country Flags (L-N)", "Marshall Islands", "Namibia", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keptForWantOfLayouts(QString::fromLatin1(c.set), QString::fromLatin1(c.a), QString::fromLatin1(c.b)),
                  c.kept)
            << c.set << ": " << c.a << " / " << c.b;
}

// The traditional set's suits may share a drawing (their counts are the
// subject), though never a copy in other colours; other sets' faces may not,
// flags only down to their own floor.
TEST(FaceCheck, OnlyTheTraditionalSuitsShareADrawing)
{
    const SheetFaces twoBirds = sheetOf({bird(QColor(40, 150, 70), false, 1), bird(QColor(200, 30, 30), true, 2)});
    EXPECT_TRUE(checkSet(twoBirds, {}, 0, sharedDrawingsOf(QStringLiteral("Classic"))).oneDrawing.empty());
    EXPECT_TRUE(refused(checkSet(twoBirds, {}, 0, sharedDrawingsOf(QStringLiteral("Birds")))));
    EXPECT_TRUE(sharedDrawingsOf(QStringLiteral("Classic")).allows(19, 27));
    EXPECT_FALSE(sharedDrawingsOf(QStringLiteral("Classic")).allows(9, 10));
    EXPECT_LT(sharedDrawingsOf(QStringLiteral("Country Flags (A-C)")).sameDrawingTone, SameDrawingTone);
}

TEST(FaceCheck, ASetFailsOnRecolouredFaces)
{
    const SetCheck recoloured = checkSet(sheetOf({disc(QColor(200, 30, 30)), disc(QColor(40, 90, 200))}));
    ASSERT_FALSE(recoloured.alike.empty());
    EXPECT_EQ(recoloured.alike.front().a, 1);
    EXPECT_EQ(recoloured.alike.front().b, 2);
}

// A flag of bands across (or down), each colour with its share of the
// flag's height (or width).
struct Band {
    QColor colour;
    double share = 1.0 / 3;
};
Drawing bands(bool down, const std::vector<Band>& parts)
{
    return [=](QPainter& p) {
        const QRectF flag(2, 8, 36, 24);
        double at = 0;
        for (const Band& band : parts) {
            p.fillRect(
                down ? QRectF(flag.left() + at * flag.width(), flag.top(), band.share * flag.width(), flag.height())
                     : QRectF(flag.left(), flag.top() + at * flag.height(), flag.width(), band.share * flag.height()),
                band.colour);
            at += band.share;
        }
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(flag);
    };
}

Drawing tricolour(bool down, const QColor& first, const QColor& second, const QColor& third)
{
    return bands(down, {{first}, {second}, {third}});
}

// A flag with a cross off the hoist, edge to edge, in a border colour when
// `border` is valid.
Drawing crossed(const QColor& field, const QColor& cross, const QColor& border = {})
{
    return [=](QPainter& p) {
        const QRectF flag(2, 8, 36, 24);
        p.fillRect(flag, field);
        if (border.isValid()) {
            p.fillRect(QRectF(12, 8, 8, 24), border);
            p.fillRect(QRectF(2, 16, 36, 8), border);
        }
        p.fillRect(QRectF(14, 8, 4, 24), cross);
        p.fillRect(QRectF(2, 18, 36, 4), cross);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(flag);
    };
}

// Flags of one layout are refused when only their hues tell them apart:
// their fields are as light, as drawn or mirrored. Crosses of one layout are
// refused whatever their lightness; flags whose fields differ in lightness
// at a glance, or whose bands run the other way, pass.
TEST(FaceCheck, RefusesTwoFlagsOfOneLayoutToldApartByHue)
{
    const QColor green(22, 155, 98), white(250, 250, 250), orange(255, 136, 62), red(206, 43, 55), black(20, 20, 20),
        blue(0, 57, 166), lightBlue(0, 161, 222), gold(255, 206, 0), darkGreen(0, 122, 61), yellow(252, 209, 22),
        navy(0, 32, 91);
    struct Case {
        const char* what;
        Drawing a, b;
        bool refused;
    } cases[] = {
        {"Ireland and Italy", tricolour(true, green, white, orange), tricolour(true, green, white, red), true},
        {"Chad and Romania", tricolour(true, navy, yellow, red), tricolour(true, blue, yellow, red), true},
        {"Luxembourg and the Netherlands", tricolour(false, red, white, lightBlue), tricolour(false, red, white, blue),
         true},
        {"Austria and Lebanon", tricolour(false, red, white, red),
         bands(false, {{red, 0.25}, {white, 0.5}, {red, 0.25}}), true},
        {"Kenya and Malawi", bands(false, {{black, 0.3}, {white, 0.05}, {red, 0.3}, {white, 0.05}, {darkGreen, 0.3}}),
         tricolour(false, black, red, darkGreen), true},
        {"Palestine's and Sudan's bands, one upside down", tricolour(false, black, white, darkGreen),
         tricolour(false, red, white, black), true},
        {"one tricolour upside down in other hues", tricolour(false, black, red, white),
         tricolour(false, white, blue, black), true},
        {"Denmark and Norway", crossed(red, white), crossed(red, navy, white), true},
        {"Denmark and Finland", crossed(red, white), crossed(white, navy), true},
        {"Germany and Hungary", tricolour(false, black, red, gold), tricolour(false, red, white, darkGreen), false},
        {"Estonia and Germany", tricolour(false, blue, black, white), tricolour(false, black, red, gold), false},
        {"bands down and bands across", tricolour(true, blue, white, red), tricolour(false, blue, white, red), false},
    };
    const SharedDrawings flags = sharedDrawingsOf(QStringLiteral("World Flags"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SetCheck check = checkSet(sheetOf({c.a, c.b}), {}, 0, flags);
        auto firstTwo = [](const std::vector<FacePair>& pairs) {
            return std::any_of(pairs.begin(), pairs.end(),
                               [](const FacePair& pair) { return pair.a == 1 && pair.b == 2; });
        };
        EXPECT_EQ(firstTwo(check.oneLayout) || firstTwo(check.alike), c.refused)
            << check.failures().join(QLatin1Char('\n')).toStdString();
    }
}

// A flag emoji from its country code.
QString flagOf(const char* code)
{
    QString flag;
    for (const char* c = code; *c; ++c) {
        const char32_t indicator = 0x1F1E6 + char32_t(*c - 'A');
        flag += QString::fromUcs4(&indicator, 1);
    }
    return flag;
}

// Flags as the font draws them on the room's block, judged at play size: a
// canton over stripes, another count of stripes or a device nobody sees at
// 40 px does not set two flags apart whose fields are as light, whatever
// their full-size layouts; flags of other layouts, or as light in other
// places, pass.
TEST(FaceCheck, RefusesFlagsThatAreOneFlagAtPlaySize)
{
    struct Case {
        const char* a;
        const char* b;
        bool refused;
    } cases[] = {
        {"US", "LR", true},  // the United States and Liberia: a canton over stripes
        {"PH", "SX", true},  // the Philippines and Sint Maarten: a triangle at the hoist over two bands
        {"PE", "RO", true},  // Peru and Romania: three bands down
        {"LA", "MV", true},  // Laos and Maldives: a red border round a dark middle with a white device
        {"US", "GB", false}, // stripes against a cross
        {"DE", "HU", false}, // three bands across, as light in other places
        {"JP", "BD", false}, // a disc on a white field and on a green one
        {"SC", "KI", false}, // rays and a bird over waves
    };
    QStringList faces;
    for (const Case& c : cases)
        faces << flagOf(c.a) << flagOf(c.b);
    while (faces.size() < FaceCount)
        faces << QString();
    const QImage sheet = renderTileSheet(
        TileTheme{QStringLiteral("Flags"), findTileTheme(QStringLiteral("Flags"))->body, faces}, roomTileGeometry());
    const SheetFaces s{sheet, roomSheetFace()};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const PlayFlag a = playFlag(s, int(2 * k)), b = playFlag(s, int(2 * k + 1));
        EXPECT_EQ(oneFlagAtAGlance(a, b), cases[k].refused)
            << cases[k].a << " / " << cases[k].b << ": layout " << flagGlanceLayoutDistance(a, b) << " lightness "
            << flagGlanceLightnessDistance(a, b);
    }
}

// The lightness measure and the crosses on flags drawn small.
TEST(FaceCheck, MeasuresFlagsLightnessAndCrosses)
{
    const QColor red(206, 43, 55), white(250, 250, 250), black(20, 20, 20), gold(255, 206, 0), green(0, 122, 61),
        navy(0, 32, 91);
    const SheetFaces s =
        sheetOf({tricolour(false, black, red, gold), tricolour(false, gold, red, black),
                 tricolour(false, red, white, green), crossed(red, white), crossed(red, navy, white), [](QPainter& p) {
                     p.fillRect(QRectF(2, 8, 36, 24), QColor(250, 250, 250));
                     p.setPen(Qt::NoPen);
                     p.setBrush(QColor(206, 43, 55));
                     p.drawEllipse(QPointF(20, 20), 7, 7);
                 }});
    std::vector<FlagLayout> layouts;
    for (int cell = 0; cell < 6; ++cell)
        layouts.push_back(flagLayout(s, cell));
    // Upside down is the same pattern of light and dark.
    EXPECT_LT(flagLightnessDistance(layouts[0], layouts[1]), 8);
    EXPECT_GT(flagLightnessDistance(layouts[0], layouts[2]), LeastFlagLightness);
    EXPECT_FALSE(flagHasCross(layouts[0]));
    EXPECT_TRUE(flagHasCross(layouts[3]));
    EXPECT_TRUE(flagHasCross(layouts[4]));
    // A field round a disc is no cross, though its colour runs edge to edge.
    EXPECT_FALSE(flagHasCross(layouts[5]));
}

// A picture that nearly vanishes on its block (a pale disc on ivory, no
// outline) is refused.
TEST(FaceCheck, RefusesAFaintFace)
{
    const Drawing pale = [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 200, 170));
        p.drawEllipse(QRectF(2, 2, 36, 36));
    };
    const SetCheck check = checkSet(sheetOf({pale, triangle(QColor(20, 20, 20))}));
    ASSERT_FALSE(check.faint.empty());
    EXPECT_EQ(check.faint.front().a, 1);
    EXPECT_LT(check.faint.front().tone, LeastOutlineContrast);
}

} // namespace
