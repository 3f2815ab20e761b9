/*
 * Checks that damaged picture files in four formats load as a null image or as some picture, and
 * that a PictureSheet over each agrees on nullness and gives null cells for out-of-range indices.
 * A valid file is built in memory for each format, and every damaged version is written to the
 * folder and then read both ways.
 */
#include "damaged_inputs.h"

#include "platform/picture_sheet.h"

#include <QBuffer>
#include <QImage>

namespace quilmar::robustness
{
namespace
{

// A small picture file in a given format.
QByteArray pictureFile(const char* format)
{
    // Each pixel's colour depends on its place, so the encoded file has varied bytes for the
    // damage to hit; the far corner (23, 17) gives 230, 204, 200.
    QImage image(24, 18, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 12, (x + y) * 5));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

class PictureRobustnessTest : public DamagedFolderTest, public ::testing::WithParamInterface<const char*>
{
};

// A damaged picture loads as a null image or as some picture; a sheet over
// it cuts its cells or gives null ones, and never reads outside the picture.
TEST_P(PictureRobustnessTest, DamagedPictureGivesNullOrAPictureAndCellsCutSafely)
{
    const QString name = QStringLiteral("\\DATA\\TS0001");
    const QByteArray valid = pictureFile(GetParam());
    // About 150 cut points per file: a 1,500-byte file is cut every 11 bytes.
    for (const DamagedInput& input : damagedVersions(
             valid, {.truncationStride = int(valid.size() / 150) + 1, .randomCases = 60, .flippedCases = 60})) {
        SCOPED_TRACE(input.what);
        writeFile(name, input.bytes);
        const QImage image = loadPicture(folder.path(name));
        // Only empty input must fail, because a damaged file may still decode as some picture.
        if (input.bytes.isEmpty()) {
            EXPECT_TRUE(image.isNull());
        }

        PictureSheet sheet(9, 12);
        sheet.load(folder.path(name));
        EXPECT_EQ(sheet.isNull(), image.isNull());
        // n runs one past each end, so both -1 and cellCount are probed; only those must give null
        // cells.
        for (int n = -1; n <= sheet.cellCount(); ++n) {
            const QPixmap cell = sheet.cell(n);
            if (n < 0 || n == sheet.cellCount()) {
                EXPECT_TRUE(cell.isNull()) << n;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureRobustnessTest, ::testing::Values("BMP", "PNG", "JPG", "PPM"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(DamagedFolderTest, MissingOrFolderPictureIsNull)
{
    EXPECT_TRUE(loadPicture(folder.path(QStringLiteral("\\DATA\\TS0099"))).isNull());
    EXPECT_TRUE(loadPicture(folder.path(QStringLiteral("\\DATA"))).isNull());
}

} // namespace
} // namespace quilmar::robustness
