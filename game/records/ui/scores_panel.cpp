/*
 * Shows the high-score list of one layout and game type at a time, with buttons to pick the layout
 * group, the layout within it and the game type, and to play that layout or move to the history or
 * profile panel. The viewed list lives in Records as ScoresLayout and ScoresGameType.
 * ShowScoresPanel dresses the buttons and title for that list, and AddHighScoreAndShow fills the
 * row table, so each change of choice sets those fields first and then calls one or both. The
 * opening methods run prepareOpening before loading the background and showing the panel.
 * playThis, closePanel and toProfile hide the panel before releasing its picture.
 */
#include "scores_panel.h"

#include "game/layouts/chooser_rules.h"
#include "game/layouts/layout_group.h"
#include "game/records/high_scores.h"
#include "game/records/record_files.h"
#include "game/records/ui/history_panel.h"
#include "platform/button_art.h"
#include "platform/fit_text.h"
#include "platform/panel_art.h"
#include "platform/panel_style.h"

#include <QCoreApplication>
#include <QFont>
#include <QMouseEvent>
#include <QMoveEvent>

namespace quilmar
{

// Text colour of the row holding the place just returned by InsertNewHighScore; every other row
// uses RowColour.
const QColor ScoresPanel::HighlightColour(255, 255, 0);
const QColor ScoresPanel::RowColour(0, 0, 0);
const QColor ScoresPanel::HighlightBandColour(62, 34, 12);

namespace
{

// Row r (from 0) has its top at 155 + 26 r and is 24 high, leaving 2 pixels between rows; row 3
// starts at 233.
constexpr int FirstRowTop = 155;
constexpr int RowStep = 26;
constexpr int RowHeight = 24;
// Layout button k stands at 56 + 33 k; its names sit one pixel left of and two pixels below the
// button's corner.
constexpr int LayoutButtonLeft = 599;
constexpr int LayoutButtonTop = 56;
constexpr int LayoutButtonStep = 33;
constexpr int NameLeft = 598;
constexpr int NameTop = 58;
const QColor NameColour(221, 207, 110);

// Placement of one table column, shared by every row: left edge, width and text alignment.
struct Column {
    int left;
    int width;
    Qt::Alignment alignment;
};
// Place, name, score, day, month, year.
constexpr std::array<Column, 6> Columns = {{{99, 40, Qt::AlignCenter},
                                            {145, 180, Qt::AlignLeft | Qt::AlignVCenter},
                                            {326, 63, Qt::AlignCenter},
                                            {394, 35, Qt::AlignCenter},
                                            {430, 49, Qt::AlignCenter},
                                            {484, 63, Qt::AlignCenter}}};

// For game type t (1 to 3), the small mark sits at GameTypeMarkLeft[t-1] and its wider click area
// at GameTypeAreaLeft[t-1].
constexpr std::array<int, 3> GameTypeMarkLeft = {235, 333, 431};
constexpr std::array<int, 3> GameTypeAreaLeft = {231, 330, 428};

} // namespace

ScoresPanel::ScoresPanel(Records& records, RecordsHost& host, ButtonState& buttons, EventPump& pump,
                         const ProgramFolder& folder, QWidget* parent)
    : RecordPanel(folder, QStringLiteral("\\DATA\\EN0003"), parent), records_(records), host_(host), pump_(pump),
      optionOff_(drawOptionPicture(false)), optionOn_(drawOptionPicture(true))
{
    setObjectName(QStringLiteral("picScores"));

    lblScrTitle = new PlainLabel(this);
    lblScrTitle->setGeometry(206, 88, 205, 33);
    lblScrTitle->setFont(cartoon(18));
    lblScrTitle->setAlignment(Qt::AlignCenter);
    setTextColour(lblScrTitle, QColor(70, 35, 5));
    lblScoreSet = new PlainLabel(this);
    lblScoreSet->setGeometry(703, 449, 18, 18);
    lblScoreSet->setFont(cartoon(12));
    lblScoreSet->setAlignment(Qt::AlignCenter);
    setTextColour(lblScoreSet, QColor(255, 236, 170));

    // It is created before the row labels, so it stacks beneath them. It ignores the mouse and
    // stays hidden until a row is marked.
    rowHighlightBand = new QWidget(this);
    rowHighlightBand->setObjectName(QStringLiteral("rowHighlightBand"));
    rowHighlightBand->setAttribute(Qt::WA_TransparentForMouseEvents);
    rowHighlightBand->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 5px;").arg(HighlightBandColour.name()));
    rowHighlightBand->setAttribute(Qt::WA_StyledBackground);
    rowHighlightBand->hide();

    // The arrays are listed in Columns order, so columns[c] and Columns[c] describe the same
    // column. Every label starts hidden until AddHighScoreAndShow shows its row.
    std::array<std::array<PlainLabel*, Rows>*, 6> columns = {&lblScrRank, &lblScrName,  &lblScrScore,
                                                             &lblScrDay,  &lblScrMonth, &lblScrYear};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (int r = 0; r < Rows; ++r) {
            auto* label = new PlainLabel(this);
            label->setFont(cartoon(14.25));
            label->setAlignment(Columns[c].alignment);
            label->setGeometry(Columns[c].left, FirstRowTop + RowStep * r, Columns[c].width, RowHeight);
            setTextColour(label, RowColour);
            label->hide();
            (*columns[c])[static_cast<std::size_t>(r)] = label;
        }
    }
    // Place numbers are written only here; AddHighScoreAndShow just shows or hides them with their
    // row.
    for (int r = 0; r < Rows; ++r)
        lblScrRank[static_cast<std::size_t>(r)]->setText(QString::number(r + 1));

    // A game type's mark and its caption area both select it. t counts from 1, so it matches
    // ScoresGameType.
    for (int t = 1; t <= 3; ++t) {
        auto* mark = new ClickLabel(this);
        mark->setGeometry(GameTypeMarkLeft[t - 1], 11, 14, 13);
        auto* area = new ClickLabel(this);
        area->setGeometry(GameTypeAreaLeft[t - 1], 6, 92, 23);
        imgGameTypeScores[t] = mark;
        lblGameTypeScores[t] = area;
        connect(mark, &ClickLabel::clicked, this, [this, t] { gameTypeClicked(t); });
        connect(area, &ClickLabel::clicked, this, [this, t] { gameTypeClicked(t); });
    }

    // Layout buttons behind their names; each name has a black shadow one
    // pixel right and down, under it.
    for (int k = 0; k < LayoutButtons; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto* button = new PictureButton(buttons, this);
        button->place(LayoutButtonLeft, LayoutButtonTop + LayoutButtonStep * k, 115, 29);
        button->installEventFilter(this);
        imgScrLayout[i] = button;
        connect(button, &PictureButton::released, this, [this, k] { layoutReleased(k); });
        // The shadow (1) is made first, so the front name made after it stacks above it. The front
        // goes to lblLayoutName[k], the shadow to lblLayoutName[k + LayoutButtons].
        for (int shadow = 1; shadow >= 0; --shadow) {
            auto* name = new ClickLabel(this);
            name->setFont(cartoon(11.25));
            name->setAlignment(Qt::AlignCenter);
            name->setGeometry(NameLeft + shadow, NameTop + shadow + LayoutButtonStep * k, 119, 23);
            setTextColour(name, shadow ? QColor(Qt::black) : NameColour);
            lblLayoutName[i + static_cast<std::size_t>(shadow * LayoutButtons)] = name;
        }
        // Only the front name passes presses and releases on to its button.
        ClickLabel* front = lblLayoutName[i];
        connect(front, &ClickLabel::mousePressed, this,
                [this, k](Qt::MouseButton) { forwardToLayoutButton(k, QEvent::MouseButtonPress); });
        connect(front, &ClickLabel::mouseReleased, this,
                [this, k](Qt::MouseButton) { forwardToLayoutButton(k, QEvent::MouseButtonRelease); });
    }
    // Lowering each layout button puts it beneath the names made after it, so the names stay on
    // top.
    for (PictureButton* button : imgScrLayout)
        button->lower();

    // Group button g counts from 0 and selects layout group g.
    for (int g = 0; g < GroupButtons; ++g) {
        auto* button = new PictureButton(buttons, this);
        button->place(244 + 34 * g, 481, 30, 62);
        imgButGrpScr[static_cast<std::size_t>(g)] = button;
        connect(button, &PictureButton::released, this, [this, g] { groupReleased(g); });
    }

    const ButtonFaceGroup faces({{QSize(198, 29), tr("Play This")},
                                 {QSize(97, 29), tr("History")},
                                 {QSize(97, 29), tr("Profile")},
                                 {QSize(115, 29), tr("OK")}});
    const auto button = [&](int x, int y, int width, const QString& caption) {
        auto* b = new PictureButton(buttons, this);
        b->place(x, y, width, 29);
        b->setPicture(faces.face(QSize(width, 29), caption));
        return b;
    };
    imgButPlayThis = button(36, 481, 198, tr("Play This"));
    // The twin lies over Play This at the same place; playThis asks its disablesButton before
    // acting.
    imgButPlayThisDIS = new DisabledTwin(this);
    imgButPlayThisDIS->setGeometry(36, 481, 198, 29);
    imgButPlayThisDIS->setPicture(faces.face(QSize(198, 29), tr("Play This"), true));
    imgButPlayThisDIS->setDisabledLook(true); // lies over the button until the panel is filled
    imgButHistoryScores = button(36, 514, 97, tr("History"));
    imgButProfileScores = button(137, 514, 97, tr("Profile"));
    imgOKScores = button(599, 514, 115, tr("OK"));
    connect(imgButPlayThis, &PictureButton::released, this, &ScoresPanel::playThis);
    connect(imgButHistoryScores, &PictureButton::released, this, &ScoresPanel::toHistory);
    // The profile panel is prepared through the host on press and entered on release.
    connect(imgButProfileScores, &PictureButton::pressed, this, [this] { host_.PrepareProfilePanel(); });
    connect(imgButProfileScores, &PictureButton::released, this, &ScoresPanel::toProfile);
    connect(imgOKScores, &PictureButton::released, this, &ScoresPanel::closePanel);
}

void ScoresPanel::ShowScoresPanel()
{
    // Out-of-range choices fall back to layout 1 and game type 1 before anything reads them.
    if (records_.ScoresLayout < 1 || records_.ScoresLayout > LayoutsPerSet)
        records_.ScoresLayout = 1;
    if (records_.ScoresGameType < 1 || records_.ScoresGameType > 3)
        records_.ScoresGameType = 1;
    const int set = host_.LayoutSet();
    const int g = GetLayoutGroup(records_.ScoresLayout);
    // Sets 3 and above draw their group buttons with the expansion look.
    const bool expansion = set >= 3;
    for (int k = 0; k < GroupButtons; ++k)
        imgButGrpScr[static_cast<std::size_t>(k)]->setPicture(drawGroupButton(k, k == g, expansion));

    const QPixmap layoutPicture = drawLayoutButtonPicture(ScoresButtonPicture(g, set));
    // A layout that AbsoluteLayoutNumber maps to 0 or less gets an empty name, leaving its button
    // or the title blank.
    const auto nameOf = [this, set](int layout) {
        const int absolute = AbsoluteLayoutNumber(set, layout);
        return absolute > 0 ? host_.LayoutName(absolute) : QString();
    };
    for (int k = 0; k < LayoutButtons; ++k) {
        const auto i = static_cast<std::size_t>(k);
        imgScrLayout[i]->setPicture(layoutPicture);
        // Button k of group g shows layout LayoutsPerGroup * g + k + 1, counting layouts from 1
        // within the set.
        const QString name = nameOf(LayoutsPerGroup * g + k + 1);
        // A long name shrinks to stay inside its button rather than run over its ends.
        const QFont font = fittedFont(cartoon(11.25), name, imgScrLayout[i]->width() - 8);
        for (ClickLabel* label : {lblLayoutName[i], lblLayoutName[i + LayoutButtons]}) {
            label->setFont(font);
            label->setText(name);
        }
    }
    lblScrTitle->setText(nameOf(records_.ScoresLayout));
    // The Play This twin takes its disabled look while a game is in progress.
    imgButPlayThisDIS->setDisabledLook(host_.GameInProgress());
    setOptionGroup(imgGameTypeScores, static_cast<std::size_t>(records_.ScoresGameType), optionOn_, optionOff_);
    lblScoreSet->setText(SetCaption(set));
}

int ScoresPanel::AddHighScoreAndShow()
{
    // The host's current game type, layout, score and date go to InsertNewHighScore, and its place
    // is returned to the caller.
    const int gameType = host_.GameType();
    const int layout = host_.LayoutNumber();
    const int placed = InsertNewHighScore(records_, gameType, layout, host_.Score(), host_.Today());
    host_.ClearNameEnteredByKey();
    const bool showsChangedList = records_.ScoresGameType == gameType && records_.ScoresLayout == layout;
    // The place is marked only while the table shows that same game type and layout, so browsing
    // another list shows no mark; a place of 0 marks nothing.
    const int highlight = showsChangedList ? placed : 0;

    // Rows count from 1 to match the place. A row ScoreRowAt reports as not shown is hidden along
    // with its place number, and it keeps its old texts.
    for (int r = 1; r <= Rows; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        const ScoreRow row = ScoreRowAt(records_, records_.ScoresGameType, records_.ScoresLayout, r);
        const std::array<PlainLabel*, 6> labels = {lblScrRank[i], lblScrName[i],  lblScrScore[i],
                                                   lblScrDay[i],  lblScrMonth[i], lblScrYear[i]};
        if (row.Shown) {
            lblScrName[i]->setText(row.Name);
            lblScrScore[i]->setText(row.Score);
            lblScrDay[i]->setText(row.Day);
            lblScrMonth[i]->setText(row.Month);
            lblScrYear[i]->setText(row.Year);
        }
        for (PlainLabel* label : labels) {
            label->setVisible(row.Shown);
            // Every row's colour is reset on each filling, so a mark from an earlier filling never
            // lingers.
            setTextColour(label, r == highlight ? HighlightColour : RowColour);
        }
        if (r == highlight) {
            const Column& last = Columns.back();
            // The band runs from 5 pixels left of the place column to 5 pixels right of the year
            // column: left 99 - 5 = 94, width 484 + 63 + 5 - 94 = 458.
            rowHighlightBand->setGeometry(Columns.front().left - 5, FirstRowTop + RowStep * (r - 1),
                                          last.left + last.width + 5 - (Columns.front().left - 5), RowHeight);
        }
    }
    rowHighlightBand->setVisible(highlight > 0);
    return placed;
}

void ScoresPanel::prepareOpening()
{
    // The table opens on the host's current layout and game type.
    records_.ScoresLayout = static_cast<std::int16_t>(host_.LayoutNumber());
    records_.ScoresGameType = host_.GameType();
    ShowScoresPanel();
    AddHighScoreAndShow();
}

void ScoresPanel::openFromMenu()
{
    // NewScoreRank is zeroed before the filling; openAfterNewHighScore leaves it as it finds it.
    records_.NewScoreRank = 0;
    prepareOpening();
    LoadScoresPicture();
    show();
    raise();
}

bool ScoresPanel::openAfterNewHighScore()
{
    prepareOpening();
    LoadScoresPicture();
    show();
    raise();
    // Returns whether SaveScores succeeds, once the panel is already shown.
    return SaveScores(records_, folder_);
}

void ScoresPanel::openInPlaceOf(QWidget& from, const std::function<void()>& unloadFrom)
{
    prepareOpening();
    // Pending events run between the steps. The panel being left is hidden only after this one is
    // raised over it, then its picture is released through unloadFrom when one is given.
    pump_.run();
    LoadScoresPicture();
    pump_.run();
    show();
    raise();
    pump_.run();
    from.hide();
    if (unloadFrom)
        unloadFrom();
}

bool ScoresPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A layout button's name and its shadow ride on the button: they follow
    // its press look by the same step from wherever they stand (the placement
    // table of a screen not at 96 dots per inch puts them elsewhere).
    if (event->type() == QEvent::Move) {
        const auto* move = static_cast<QMoveEvent*>(event);
        for (int k = 0; k < LayoutButtons; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (watched != imgScrLayout[i])
                continue;
            // The names shift by the button's own move, not to a fixed place: a button moved 1
            // right and 1 down takes both names 1 right and 1 down.
            const QPoint step = move->pos() - move->oldPos();
            for (ClickLabel* name : {lblLayoutName[i], lblLayoutName[i + LayoutButtons]})
                name->move(name->pos() + step);
        }
    }
    return RecordPanel::eventFilter(watched, event);
}

void ScoresPanel::forwardToLayoutButton(int k, QEvent::Type type)
{
    // A name passes every press and release on as the left button's.
    PictureButton* button = imgScrLayout[static_cast<std::size_t>(k)];
    // The made-up event lands at the button's centre. A press reports the left button held; a
    // release reports no button held, the state after the release.
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    const bool press = type == QEvent::MouseButtonPress;
    QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &event);
}

void ScoresPanel::groupReleased(int g)
{
    // Picking group g shows its first layout, LayoutsPerGroup * g + 1, and redraws both the
    // buttons and the table.
    records_.ScoresLayout = static_cast<std::int16_t>(LayoutsPerGroup * g + 1);
    ShowScoresPanel();
    AddHighScoreAndShow();
}

void ScoresPanel::layoutReleased(int k)
{
    // Layout k of the group already shown is chosen. Only the title and the table change, since
    // the buttons already show this group, and NewScoreRank is zeroed before the filling.
    records_.ScoresLayout = static_cast<std::int16_t>(LayoutsPerGroup * GetLayoutGroup(records_.ScoresLayout) + k + 1);
    const int absolute = AbsoluteLayoutNumber(host_.LayoutSet(), records_.ScoresLayout);
    lblScrTitle->setText(absolute > 0 ? host_.LayoutName(absolute) : QString());
    records_.NewScoreRank = 0;
    AddHighScoreAndShow();
}

void ScoresPanel::gameTypeClicked(int t)
{
    // Clicking the type already shown does nothing, not even the sound.
    if (t == records_.ScoresGameType)
        return;
    records_.ScoresGameType = static_cast<std::int16_t>(t);
    records_.NewScoreRank = 0;
    AddHighScoreAndShow();
    setOptionGroup(imgGameTypeScores, static_cast<std::size_t>(t), optionOn_, optionOff_);
    host_.PlaySound(QStringLiteral("OPTION"));
}

void ScoresPanel::playThis()
{
    if (imgButPlayThisDIS->disablesButton())
        return; // covered while a game runs
    // The panel and its container hide before the layout starts; the picture is released
    // afterwards.
    hide();
    host_.HideContainer();
    host_.PlayLayout(records_.ScoresLayout);
    UnloadScoresPicture();
    ResumeAgilityTimers(host_);
}

void ScoresPanel::closePanel()
{
    hide();
    host_.HideContainer();
    // Pending events run between the hide and the release of the picture.
    pump_.run();
    UnloadScoresPicture();
    ResumeAgilityTimers(host_);
}

void ScoresPanel::toHistory()
{
    if (!history_)
        return;
    // The history panel receives the unloading of this panel's picture as its callback.
    history_->openInPlaceOf(*this, [this] { UnloadScoresPicture(); });
}

void ScoresPanel::toProfile()
{
    // The host shows the profile panel before this one hides, so the profile panel is up before
    // this one leaves.
    host_.ShowProfilePanel();
    hide();
    UnloadScoresPicture();
}

} // namespace quilmar
