#include "art.h"
#include "choosers.h"
#include "tile_faces.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace datagen::art;

class ArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "datagen_art_test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            app_ = new QGuiApplication(argc, argv); // lives for the whole run
    }
    static inline QGuiApplication* app_ = nullptr;
};

// A cell as the board shows it: stretched to 50 x 54 over a mid grey board.
QImage onBoard(const QImage& sheet, int cell)
{
    QImage shown(50, 54, QImage::Format_RGB32);
    shown.fill(QColor(90, 90, 90));
    QPainter p(&shown);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, 50, 54), sheet.copy((cell % 12) * 60, (cell / 12) * 60, 60, 60));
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
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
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
        // Outside the block the cell is see-through, so the board shows between tiles.
        EXPECT_EQ(qAlpha(sheet.pixel(59, 59)), 0);
        EXPECT_EQ(qAlpha(sheet.pixel(0, 0)), 0);
        std::vector<QImage> faces;
        for (int face = 0; face < FaceCount; ++face) {
            faces.push_back(onBoard(sheet, face));
            EXPECT_GT(difference(faces.back(), onBoard(sheet, face + 36)), 150) << "hover look of face " << face + 1;
            EXPECT_GT(difference(faces.back(), onBoard(sheet, face + 72)), 400) << "selected look of face " << face + 1;
            EXPECT_GT(difference(onBoard(sheet, face + 36), onBoard(sheet, face + 72)), 400) << "face " << face + 1;
        }
        // About 40 clearly different pixels of 2700 is a visible difference in
        // shape, colour or count; more alike faces would be hard to pair.
        for (int a = 0; a < FaceCount; ++a)
            for (int b = a + 1; b < FaceCount; ++b)
                EXPECT_GT(difference(faces[a], faces[b]), 40) << "faces " << a + 1 << " and " << b + 1;
    }
}

TEST_F(ArtTest, SheetsAreTheSameAtEveryRun)
{
    for (int set : {0, 1, 4, 23, 63})
        EXPECT_EQ(renderTileSheet(set), renderTileSheet(set)) << set;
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
