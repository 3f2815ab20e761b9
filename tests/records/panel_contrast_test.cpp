// The rows of the record panels stay readable on the panel pictures the
// generator draws: every row colour has a contrast of at least 4.5 : 1 with
// what lies behind its labels (the accessibility guidelines' ratio for text).
// The profile's marks and set letter sit on its picture with room around them.

#include "game/records/high_scores.h"
#include "game/records/history.h"
#include "game/records/profile.h"
#include "game/records/ui/history_panel.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "platform/picture_sheet.h"
#include "records_test_support.h"
#include "tests/support/contrast.h"
#include "tests/support/counting_event_pump.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace quilmar;

namespace
{

using test::contrast;
using test::FakeHost;
using test::meanColour;

// A label's text colour, from its palette or its style sheet (which reaches
// the palette when the label is polished).
QColor textColour(const QLabel* label)
{
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
}

// What a panel shows behind its rows: the panel drawn with the rows hidden.
template <typename Labels> QImage behind(QWidget& panel, const Labels& labels)
{
    for (QWidget* label : labels)
        label->hide();
    return panel.grab().toImage();
}

constexpr double LeastContrast = 4.5;

// A text the panel shows: its label's place in the panel, colour and words.
struct ShownText {
    QRect area;
    QColor colour;
    QString text;
};

// Every text a panel shows: each visible label that holds text, less the
// black shadows that stand one pixel right of and below a label with the same
// words (they darken the picture, the caption in front is what is read).
// `labels` gets every text label, shadows too, for behind().
std::vector<ShownText> shownTexts(QWidget& panel, std::vector<QWidget*>& labels)
{
    const QList<QLabel*> all = panel.findChildren<QLabel*>();
    std::vector<QLabel*> withText;
    for (QLabel* label : all)
        if (label->isVisibleTo(&panel) && !label->text().isEmpty())
            withText.push_back(label);
    const auto isShadow = [&](const QLabel* label) {
        if (textColour(label) != QColor(Qt::black))
            return false;
        for (const QLabel* other : withText)
            if (other != label && other->text() == label->text() &&
                other->geometry().translated(1, 1) == label->geometry())
                return true;
        return false;
    };
    std::vector<ShownText> texts;
    for (QLabel* label : withText) {
        labels.push_back(label);
        if (!isShadow(label))
            texts.push_back({label->geometry(), textColour(label), label->text()});
    }
    return texts;
}

void expectReadable(QWidget& panel, std::size_t atLeast)
{
    std::vector<QWidget*> labels;
    const std::vector<ShownText> texts = shownTexts(panel, labels);
    EXPECT_GE(texts.size(), atLeast);
    const QImage picture = behind(panel, labels);
    for (QWidget* label : labels)
        label->show();
    for (const ShownText& t : texts)
        EXPECT_GE(contrast(t.colour, meanColour(picture, t.area)), LeastContrast)
            << '"' << t.text.toStdString() << "\" " << t.colour.name().toStdString() << " at " << t.area.x() << ","
            << t.area.y();
}

class PanelContrast : public testing::Test
{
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

    // Layout 5's list of set A with nine players (made here instead of read)
    // and "eve"'s new score of 650 in fourth place, shown on its picture.
    void showNewFourthRow(ScoresPanel& scores)
    {
        records.HighScoresSet = 0;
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
    }

    // The profile panel as an opening sets it up, on its picture, with one
    // player in the lists: the panel shows its slots and statistics.
    ProfilePanel& openProfile()
    {
        ScoreList& list = records.HighScores[1][1];
        list.Name[1] = QStringLiteral("ann");
        list.Score[1] = 500;
        profile =
            std::make_unique<ProfilePanel>(records, profileState, ProfileChoices{graphType, lowScoreRange, playerSel},
                                           ProfileTables{colours, *points}, host, buttons, pump, *folder, &container);
        profile->prepareOpening();
        profile->loadPicture();
        return *profile;
    }

    std::unique_ptr<ProgramFolder> folder;
    Records records;
    FakeHost host;
    ButtonState buttons;
    CountingEventPump pump;
    QWidget container;
    ProfileState profileState;
    std::int16_t graphType = 1;
    std::array<std::int16_t, 4> lowScoreRange{0, 1, 0, 0};
    PlayerSelections playerSel{};
    const GraphColorList colours{};
    const std::unique_ptr<RankPointList> points = std::make_unique<RankPointList>();
    std::unique_ptr<ProfilePanel> profile;
};

TEST_F(PanelContrast, ScoresRowsAndTheNewRowStandOutFromTheList)
{
    ScoresPanel scores(records, host, buttons, pump, *folder, &container);
    ASSERT_NO_FATAL_FAILURE(showNewFourthRow(scores));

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
    ProfilePanel& profile = openProfile();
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

// Every text of the three panels, in the states that fill the most of them:
// titles, set letters, notes, names on the layout buttons and the graph's
// captions, whatever draws them.
TEST_F(PanelContrast, EveryTextOfTheScoresPanelIsReadable)
{
    ScoresPanel scores(records, host, buttons, pump, *folder, &container);
    ASSERT_NO_FATAL_FAILURE(showNewFourthRow(scores));
    expectReadable(scores, 50);
    scores.ShowScoresPanel(); // the list as the menu opens it: with its title
    ASSERT_FALSE(scores.lblScrTitle->text().isEmpty());
    expectReadable(scores, 2 + 12);
    // The names on the layout buttons of every group, whose buttons differ
    // in colour by tile count.
    for (int group = 1; group < 10; ++group) {
        SCOPED_TRACE(group);
        records.ScoresLayout = static_cast<std::int16_t>(1 + 12 * group);
        scores.ShowScoresPanel();
        expectReadable(scores, 2 + 12);
    }
}

TEST_F(PanelContrast, EveryTextOfTheHistoryPanelIsReadable)
{
    HistoryPanel history(records, host, buttons, pump, *folder, &container);
    history.loadPicture();
    ASSERT_TRUE(history.hasPicture());
    for (int r = 0; r < HistoryPanel::Rows; ++r)
        for (const auto* column :
             {&history.lblHisName, &history.lblHisRank, &history.lblHisLayout, &history.lblHisScore, &history.lblHisDay,
              &history.lblHisMonth, &history.lblHisYear}) {
            QLabel* label = (*column)[static_cast<std::size_t>(r)];
            label->setText(QStringLiteral("Wg%1").arg(r));
            label->show();
        }
    expectReadable(history, 7u * HistoryPanel::Rows);
}

TEST_F(PanelContrast, EveryTextOfTheProfilePanelIsReadableAndItsNoteIsLight)
{
    ProfilePanel& profile = openProfile();
    ASSERT_TRUE(profile.hasPicture());
    // The graph's captions and the hint that a pointer over the graph shows.
    profile.picGraph_MouseMove(100, 60);
    ASSERT_EQ(profile.lblProNote->text(), QStringLiteral("Click to play Layout"));
    profile.lblGraphScore->setText(QStringLiteral("1234"));
    profile.lblGraphScore->setVisible(true);
    for (auto* column : {&profile.lblStatA, &profile.lblStatB})
        for (ShadowLabel* row : *column)
            if (row)
                row->setText(QStringLiteral("Wg 0.00"));
    ASSERT_FALSE(profile.lblSetProfile->text().isEmpty());
    expectReadable(profile, 2 * 10 + 4);
    // With no scores: the note that stands in place of the lists.
    records = Records{};
    profile.prepareOpening();
    ASSERT_TRUE(profile.lblNoScores->isVisibleTo(&profile));
    expectReadable(profile, 2);
}

// The game-type marks of the profile stand just under its top rim: around
// each mark the picture shows only the dark plate (no caption, no line
// touching it), and each caption lies inside its mark's click label, clear
// of the mark.
TEST_F(PanelContrast, ProfileGameTypeMarksHaveRoomAroundThem)
{
    ProfilePanel& profile = openProfile();
    ASSERT_TRUE(profile.hasPicture());
    const QImage shown = profile.grab().toImage();
    // The plate's stone is no lighter than grey 90; captions and the gold
    // line are far lighter.
    const auto light = [&](int x, int y) { return qGray(shown.pixel(x, y)) > 100; };
    constexpr int Room = 3;
    for (int t = 1; t <= 3; ++t) {
        SCOPED_TRACE(t);
        const QRect mark = profile.imgGameTypeProfile[static_cast<std::size_t>(t)]->geometry();
        const QRect area = profile.lblGameTypeProfile[static_cast<std::size_t>(t)]->geometry();
        const QRect around = mark.adjusted(-Room, -Room, Room, Room);
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (!mark.contains(x, y)) {
                    EXPECT_FALSE(light(x, y)) << "at " << x << "," << y;
                }
        // The caption: the light pixels right of the mark in the label's rows,
        // up to the next mark's room or a little past the last label.
        const int end =
            t < 3 ? profile.imgGameTypeProfile[static_cast<std::size_t>(t + 1)]->x() - Room - 1 : area.right() + 4;
        int left = area.right() + 1, right = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = mark.right() + 1; x <= end; ++x)
                if (light(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << "a caption";
        EXPECT_GE(left, around.right() + 1);
        EXPECT_LE(right, area.right());
    }
}

// The profile's controls and boxes at its left and right keep a margin from
// the panel's rim (its raised edge, six pixels wide): between each of them
// and the rim the picture shows only the plate's stone, no line running
// into them. Lines (a frame, a box's edge) are warm gold and brown; the
// stone and its rim are purple.
TEST_F(PanelContrast, ProfileControlsKeepClearOfThePanelsRim)
{
    ProfilePanel& profile = openProfile();
    ASSERT_TRUE(profile.hasPicture());
    const QImage shown = profile.grab().toImage();
    // The rim's raised edge: columns 0 to 5 and 745 to 750.
    constexpr int RimLeft = 5, RimRight = 745;
    constexpr int Margin = 4;
    const auto line = [&](int x, int y) {
        const QColor c(shown.pixel(x, y));
        return c.red() > 80 && c.red() - c.blue() > 25;
    };
    // The plain stone from `from` towards the rim, in every row of `rows`.
    const auto gapToRim = [&](int from, int step, const QRect& rows) {
        const int rim = step < 0 ? RimLeft : RimRight;
        int gap = 0;
        for (int x = from; x != rim; x += step) {
            for (int y = rows.top(); y <= rows.bottom(); ++y)
                if (line(x, y))
                    return gap;
            ++gap;
        }
        return gap;
    };
    struct Case {
        const char* what;
        QRect place;
        int side; // -1: left, +1: right
    };
    const Case cases[] = {
        {"graph-type mark All Entries", profile.imgGraphType[1]->geometry(), -1},
        {"Scores", profile.imgProScores->geometry(), -1},
        {"OK", profile.imgProOK->geometry(), +1},
    };
    for (const Case& c : cases) {
        const int from = c.side < 0 ? c.place.left() - 1 : c.place.right() + 1;
        EXPECT_GE(gapToRim(from, c.side, c.place), Margin) << c.what;
    }
    // The box of the graph players and their master scores: from the rim
    // inwards, the stone before its edge.
    const QRect players(profile.cboPlayerList[1]->x(), profile.cboPlayerList[1]->y(), 1,
                        profile.cboPlayerList[GraphSlots]->geometry().bottom() - profile.cboPlayerList[1]->y());
    int gap = 0;
    for (int x = RimRight - 1; x > players.left(); --x) {
        bool edge = false;
        for (int y = players.top(); y <= players.bottom() && !edge; ++y)
            edge = line(x, y);
        if (edge)
            break;
        ++gap;
    }
    EXPECT_GE(gap, Margin + 1) << "the players' box";
    EXPECT_LT(gap, 40) << "the players' box has an edge";
}

// The set letter of the profile is named: the picture writes its caption
// just left of the letter's place and leaves the place itself clear.
TEST_F(PanelContrast, ProfileSetLetterFollowsItsCaption)
{
    const QImage picture = loadPicture(folder->path(QStringLiteral("\\DATA\\EN0004")));
    ASSERT_EQ(picture.size(), QSize(752, 552));
    const QRect letter(237, 46, 23, 18); // lblSetProfile
    const auto lightIn = [&](const QRect& part) {
        int n = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                n += qGray(picture.pixel(x, y)) > 140;
        return n;
    };
    EXPECT_GT(lightIn(QRect(letter.left() - 14, letter.top(), 12, letter.height())), 10) << "a caption";
    EXPECT_EQ(lightIn(letter), 0);
}

} // namespace
