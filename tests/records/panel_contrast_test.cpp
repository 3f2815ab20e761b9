// The rows of the record panels stay readable on the panel pictures the
// generator draws: every row colour has a contrast of at least 4.5 : 1 with
// what lies behind its labels (the accessibility guidelines' ratio for text).

#include "game/records/high_scores.h"
#include "game/records/history.h"
#include "game/records/profile.h"
#include "game/records/ui/history_panel.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "records_test_support.h"
#include "tests/support/counting_event_pump.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace quilmar;

namespace {

using test::FakeHost;

double channel(double c)
{
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour of a part of a picture.
QColor meanColour(const QImage& image, const QRect& area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    return n ? QColor(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)) : QColor();
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// What a panel shows behind its rows: the panel drawn with the rows hidden.
template <typename Labels>
QImage behind(QWidget& panel, const Labels& labels)
{
    for (QWidget* label : labels)
        label->hide();
    return panel.grab().toImage();
}

constexpr double LeastContrast = 4.5;

class PanelContrast : public testing::Test {
protected:
    void SetUp() override
    {
        // The generated pictures, read only: no panel here saves a record.
        const char* data = std::getenv("QUILMAR_TEST_DATA");
        ASSERT_NE(data, nullptr);
        folder = std::make_unique<ProgramFolder>(QString::fromLocal8Bit(data));
        ASSERT_TRUE(QFileInfo::exists(folder->path(QStringLiteral("\\DATA\\EN0003"))));
        container.resize(1024, 768);
    }

    std::unique_ptr<ProgramFolder> folder;
    Records records;
    FakeHost host;
    ButtonState buttons;
    CountingEventPump pump;
    QWidget container;
};

TEST_F(PanelContrast, ScoresRowsAndTheNewRowStandOutFromTheList)
{
    ScoresPanel scores(records, host, buttons, pump, *folder, &container);
    records.HighScoresSet = 0; // the lists of set A, made here instead of read
    ScoreList& list = records.HighScores[1][5];
    for (int p = 1; p <= 9; ++p) {
        list.Name[p] = QStringLiteral("old%1").arg(p);
        list.Score[p] = static_cast<std::int16_t>(1000 - 100 * p);
    }
    host.layoutNumber = 5;
    host.score = 650;
    FindHighScoreSlot(records, 1, 5, host.score);
    ASSERT_EQ(records.NewScoreRank, 4);
    records.PlayerName = QStringLiteral("eve");
    records.ScoresGameType = 1;
    records.ScoresLayout = 5;
    ASSERT_EQ(scores.AddHighScoreAndShow(), 4);
    scores.LoadScoresPicture();
    ASSERT_TRUE(scores.hasPicture());

    std::vector<QWidget*> rows;
    for (const auto* column : {&scores.lblScrRank, &scores.lblScrName, &scores.lblScrScore, &scores.lblScrDay,
                               &scores.lblScrMonth, &scores.lblScrYear})
        rows.insert(rows.end(), column->begin(), column->end());
    std::vector<std::pair<QRect, QColor>> shown;
    for (QWidget* row : rows)
        if (row->isVisibleTo(&scores))
            shown.emplace_back(row->geometry(), textColour(static_cast<QLabel*>(row)));
    ASSERT_EQ(shown.size(), 60u);
    const QImage picture = behind(scores, rows);
    int yellow = 0;
    for (const auto& [area, colour] : shown) {
        yellow += colour == ScoresPanel::HighlightColour;
        EXPECT_GE(contrast(colour, meanColour(picture, area)), LeastContrast)
            << colour.name().toStdString() << " at " << area.x() << "," << area.y();
    }
    EXPECT_EQ(yellow, 6);
}

TEST_F(PanelContrast, HistoryRowsStandOutFromTheList)
{
    HistoryPanel history(records, host, buttons, pump, *folder, &container);
    history.loadPicture();
    ASSERT_TRUE(history.hasPicture());
    std::vector<QWidget*> rows;
    for (const auto* column : {&history.lblHisName, &history.lblHisRank, &history.lblHisLayout, &history.lblHisScore,
                               &history.lblHisDay, &history.lblHisMonth, &history.lblHisYear})
        rows.insert(rows.end(), column->begin(), column->end());
    std::vector<std::pair<QRect, QColor>> places;
    for (QWidget* row : rows)
        places.emplace_back(row->geometry(), textColour(static_cast<QLabel*>(row)));
    const QImage picture = behind(history, rows);
    for (const auto& [area, colour] : places)
        EXPECT_GE(contrast(colour, meanColour(picture, area)), LeastContrast)
            << colour.name().toStdString() << " at " << area.x() << "," << area.y();
}

TEST_F(PanelContrast, ProfileRowsAndMasterScoresStandOutInBothColours)
{
    ProfileState state;
    std::int16_t graphType = 1;
    std::array<std::int16_t, 4> lowScoreRange{};
    PlayerSelections playerSel{};
    const GraphColorList colours{};
    const auto points = std::make_unique<RankPointList>();
    ProfilePanel profile(records, state, ProfileChoices{graphType, lowScoreRange, playerSel},
                         ProfileTables{colours, *points}, host, buttons, pump, *folder, &container);
    profile.loadPicture();
    ASSERT_TRUE(profile.hasPicture());
    std::vector<ShadowLabel*> labels;
    for (const auto* group : {&profile.lblProScore, &profile.lblStatA, &profile.lblStatB})
        for (ShadowLabel* label : *group)
            if (label)
                labels.push_back(label);
    std::vector<QWidget*> fronts;
    std::vector<QRect> areas;
    for (ShadowLabel* label : labels) {
        fronts.push_back(label->front());
        fronts.push_back(label->back());
        areas.push_back(label->front()->geometry());
    }
    const QImage picture = behind(profile, fronts);
    for (const QRect& area : areas)
        for (const QColor& colour : {ProfilePanel::ScoreColour, ProfilePanel::BestColour})
            EXPECT_GE(contrast(colour, meanColour(picture, area)), LeastContrast)
                << colour.name().toStdString() << " at " << area.x() << "," << area.y();
}

} // namespace
