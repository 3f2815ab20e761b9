/*
 * Checks the generated player-list pictures that the data generator wrote into the client's
 * folder: the flag sheet, the player bar sheet and the experience rank sheet. Each sheet is cut
 * into fixed-size cells by index, with the column at index mod columns and the row at index div
 * columns. Each cell is judged by how much of it is drawn (alpha of 128 or more), by the mean
 * colour of small rectangles held against loose colour classes, and by the contrast between a
 * ground and the text colours drawn on it. The thresholds are loose: a flag in the wrong cell
 * fails them, while a slightly different shade still passes.
 */
#include "picture_checks.h"

#include "client/shell/country_list.h"
#include "platform/picture_sheet.h"
#include "platform/program_folder.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace quilmar;
using test::contrast;
using test::coverage;
using test::luminance;
using test::meanColour;

namespace
{

QImage sheet(const char* name)
{
    return test::clientPicture(name);
}

// The flag sheet is a grid of 20 by 14 pixel cells, 21 to a row; with 11 rows that makes 231
// cells, which the first test ties to CountryCount.
constexpr int FlagW = 20, FlagH = 14, FlagColumns = 21;
// Country i sits in column i % 21 and row i / 21. For example France, at 70, is in column 7 and
// row 3, so its cell starts at (140, 42).
QImage flagCell(const QImage& flags, int country)
{
    return flags.copy((country % FlagColumns) * FlagW, (country / FlagColumns) * FlagH, FlagW, FlagH);
}
// Loose colour classes for mean colours: a strong red with little green or blue; blue above 90
// with low red and green left free, so a dark blue band passes; and all three channels bright.
bool reddish(const QColor& c)
{
    return c.red() > 150 && c.green() < 110 && c.blue() < 110;
}
bool bluish(const QColor& c)
{
    return c.blue() > 90 && c.red() < 90;
}
bool whitish(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

} // namespace

TEST(FlagSheet, OneCellForEveryCountryAndEveryCellAFlag)
{
    const QImage flags = sheet("PAN9000");
    // The sheet size fixes the grid, and the next assertion ties its 11 rows to the country list,
    // so a list that grows or shrinks fails before any cell is looked at.
    ASSERT_EQ(flags.size(), QSize(FlagW * FlagColumns, FlagH * 11));
    ASSERT_EQ(FlagColumns * 11, CountryCount);
    // More than half of each cell must be drawn, which an empty cell fails.
    for (int i = 0; i < CountryCount; ++i)
        EXPECT_GT(coverage(flagCell(flags, i)), 0.5) << CountryName(i); // Nepal's flag is no rectangle
}

TEST(FlagSheet, KnownFlagsStandInTheirCountriesCells)
{
    const QImage flags = sheet("PAN9000");
    ASSERT_FALSE(flags.isNull());
    // The mean colour of a rectangle given relative to the country's cell, found with the same
    // cell arithmetic as flagCell but measured on the whole sheet.
    auto part = [&](int country, int left, int top, int width, int height) {
        const QRect cell((country % FlagColumns) * FlagW, (country / FlagColumns) * FlagH, FlagW, FlagH);
        return meanColour(flags, QRect(cell.left() + left, cell.top() + top, width, height));
    };
    // These indices are positions in the country list; the four name checks below make a reordered
    // list fail here rather than as wrong colours further on.
    constexpr int France = 70, Italy = 100, Japan = 102, Germany = 76, Antarctica = 7;
    ASSERT_EQ(CountryName(France), "France");
    ASSERT_EQ(CountryName(Italy), "Italy");
    ASSERT_EQ(CountryName(Japan), "Japan");
    ASSERT_EQ(CountryName(Germany), "Germany");
    // France: blue, white, red upright bands; Italy: green, white, red.
    EXPECT_TRUE(bluish(part(France, 2, 4, 4, 6))) << part(France, 2, 4, 4, 6).name().toStdString();
    EXPECT_TRUE(whitish(part(France, 8, 4, 4, 6)));
    EXPECT_TRUE(reddish(part(France, 14, 4, 4, 6)));
    // None of the colour classes covers green, so Italy's left band counts as green when its green
    // exceeds its red by more than 40.
    EXPECT_GT(part(Italy, 2, 4, 4, 6).green(), part(Italy, 2, 4, 4, 6).red() + 40);
    EXPECT_TRUE(reddish(part(Italy, 14, 4, 4, 6)));
    // Japan: a red disc on white.
    EXPECT_TRUE(reddish(part(Japan, 8, 5, 4, 4)));
    EXPECT_TRUE(whitish(part(Japan, 1, 1, 3, 3)));
    // Germany: black over red over gold.
    EXPECT_LT(luminance(part(Germany, 4, 2, 12, 2)), 0.05);
    EXPECT_GT(part(Germany, 4, 10, 12, 2).green(), 150);
    // Antarctica: a white continent on blue.
    EXPECT_TRUE(bluish(part(Antarctica, 1, 1, 3, 3)));
}

TEST(FlagSheet, TheTwoCountriesWithoutAModernFlagGetTheirOwn)
{
    const QImage flags = sheet("PAN9000");
    ASSERT_FALSE(flags.isNull());
    // The Netherlands at 145 is not name-checked, because it serves only as a cell that the
    // Antilles must differ from.
    constexpr int NetherlandsAntilles = 146, SerbiaAndMontenegro = 181, Netherlands = 145;
    ASSERT_EQ(CountryName(NetherlandsAntilles), "Netherlands Antilles");
    ASSERT_EQ(CountryName(SerbiaAndMontenegro), "Serbia and Montenegro");
    // Blue, white and red bands, blue at the top.
    const QImage sm = flagCell(flags, SerbiaAndMontenegro);
    // Rows 1 to 3, 6 to 7 and 10 to 12 lie inside the top, middle and bottom thirds of the
    // 14-pixel cell, and x 3 to 16 stays away from the cell's sides.
    EXPECT_TRUE(bluish(meanColour(sm, QRect(3, 1, 14, 3))));
    EXPECT_TRUE(whitish(meanColour(sm, QRect(3, 6, 14, 2))));
    EXPECT_TRUE(reddish(meanColour(sm, QRect(3, 10, 14, 3))));
    // A red upright band through the middle of a white field.
    const QImage na = flagCell(flags, NetherlandsAntilles);
    EXPECT_TRUE(reddish(meanColour(na, QRect(9, 1, 2, 2))));
    EXPECT_TRUE(whitish(meanColour(na, QRect(2, 1, 4, 2))));
    // QImage equality compares the pixels, so this fails if the Antilles cell is a copy of the
    // Netherlands cell.
    EXPECT_NE(na, flagCell(flags, Netherlands));
}

TEST(PlayerBarSheet, TenDarkRowsThatKeepTheListsColoursReadable)
{
    const QImage bars = sheet("PAN9001");
    // The bar sheet is 10 rows of 28 pixels, each 192 wide.
    ASSERT_EQ(bars.size(), QSize(192, 280));
    const QColor score(251, 190, 110), credits(50, 245, 50), name(235, 235, 235);
    std::set<QRgb> middles;
    for (int row = 0; row < 10; ++row) {
        // The ground is measured 4 pixels inside each row on every side (x 4 to 187, y row*28+4 to
        // row*28+23), away from the row's edges.
        const QColor ground = meanColour(bars, QRect(4, row * 28 + 4, 184, 20));
        for (const QColor& text : {score, credits, name})
            EXPECT_GT(contrast(ground, text), 5.0) << "row " << row << " under " << text.name().toStdString();
        middles.insert(ground.rgb());
    }
    // The set keeps each mean colour once, so two rows of the same shade leave fewer than 10.
    EXPECT_EQ(middles.size(), 10u) << "every row has its own shade";
}

TEST(ExperienceSheet, ThirtyThreeDistinctRanks)
{
    const QImage ranks = sheet("PAN9002");
    // The rank sheet is 11 columns by 3 rows of 20-pixel cells, which gives the 33 ranks.
    ASSERT_EQ(ranks.size(), QSize(20 * 11, 20 * 3));
    std::set<QByteArray> cells;
    for (int cell = 0; cell < 33; ++cell) {
        const QImage picture =
            ranks.copy((cell % 11) * 20, (cell / 11) * 20, 20, 20).convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(coverage(picture), 0.6) << cell;
        // The raw bytes of each cell go into a set, where identical ranks fold into one entry.
        cells.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(cells.size(), 33u);
}
