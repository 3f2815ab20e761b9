// The face check's measures on hand-drawn sheets: what differs only in
// colour measures alike, a shape and its mirror image share an outline, and
// a set with one outline on three faces fails.

#include "face_check.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

// Whether a crowd of one outline holds the face (the sheets' empty faces
// form a crowd of their own).
bool inCrowd(const SetCheck& check, int face)
{
    for (const std::vector<int>& group : check.crowdedOutlines)
        if (std::find(group.begin(), group.end(), face) != group.end())
            return true;
    return false;
}

TEST(FaceCheck, ASetFailsOnRecolouredFacesAndOnAnOutlineCrowd)
{
    const SetCheck recoloured = checkSet(sheetOf({disc(QColor(200, 30, 30)), disc(QColor(40, 90, 200))}));
    ASSERT_FALSE(recoloured.alike.empty());
    EXPECT_EQ(recoloured.alike.front().a, 1);
    EXPECT_EQ(recoloured.alike.front().b, 2);

    // Three birds of one outline, one facing the other way, share it.
    const SetCheck crowd = checkSet(
        sheetOf({bird(QColor(40, 150, 70), false), bird(QColor(200, 30, 30), true), bird(QColor(40, 90, 200), false)}));
    EXPECT_TRUE(inCrowd(crowd, 1) && inCrowd(crowd, 2) && inCrowd(crowd, 3))
        << crowd.failures().join(QLatin1Char('\n')).toStdString();

    // Two birds of one outline are allowed.
    const SetCheck two = checkSet(sheetOf({bird(QColor(40, 150, 70), false, 1), bird(QColor(200, 30, 30), true, 2)}));
    EXPECT_FALSE(inCrowd(two, 1) || inCrowd(two, 2));
}

} // namespace
