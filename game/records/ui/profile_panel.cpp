/*
 * Builds and runs the profile panel and its PlayerList combo boxes. List slots 1 to GraphSlots
 * each pick a player whose curve is drawn on picGraph in that slot's colour, with a master score
 * beside it. StatsSlotA and StatsSlotB fill the two statistics columns. Opening sets the game type
 * and calls setUpForGameType, which clears the graph, refills the lists, restores the saved
 * choices through cboPlayerList_Click, shows rivals and backs up the selections so that Cancel can
 * restore them. IsFillingProfile holds back rival updates during that restore, and MasterScore
 * carries each DrawPlayerGraph result on to setMasterScore.
 */
#include "profile_panel.h"

#include "game/layouts/chooser_rules.h"
#include "game/layouts/layout_group.h"
#include "game/records/high_scores.h"
#include "game/records/ui/history_panel.h"
#include "game/records/ui/scores_panel.h"
#include "platform/button_art.h"
#include "platform/panel_art.h"
#include "platform/panel_style.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

namespace quilmar
{

const QColor ProfilePanel::ScoreColour(192, 192, 192);
// Yellow marks each master score equal to the highest one shown.
const QColor ProfilePanel::BestColour(255, 255, 0);

namespace
{

const QString GameInProgressNote = QStringLiteral("Game in progress");
const QString PlayLayoutHint = QStringLiteral("Click to play Layout");

constexpr int SlotLeft = 552;
constexpr int SlotTop = 72;
// Graph slot i sits at y = 72 + 22 * (i - 1); slot 10 lands at 270, the same top as the
// statistics' row 10.
constexpr int RowStep = 22;
constexpr int ScoreLeft = 669;
constexpr int ScoreTop = 69;
constexpr int StatsTop = 69;
constexpr int StatsRow10Top = 270;
constexpr int ColumnALeft = 300;
constexpr int ColumnBLeft = 415;
// Row 9 names the player's lowest-score layout and answers the pointer; row 10 names the closest
// rival.
constexpr int LowScoreRow = 9;
constexpr int RivalRow = 10;

constexpr std::array<int, 3> GameTypeMarkLeft = {235, 333, 431};
constexpr std::array<int, 3> GameTypeAreaLeft = {232, 330, 428};
// The third area is four pixels wider than the first two.
constexpr std::array<int, 3> GameTypeAreaWidth = {90, 90, 94};

// imgOptLowScore: the 11 x 11 mark of the chosen lowest-score range, lit over
// the empty ring the panel's picture draws: the game's radio, on.
QPixmap lowScoreMark()
{
    return drawRadioPicture(true, QSize(11, 11));
}

int gameTypeIndex(const ProfileState& state)
{
    // Any stored game type is mapped to a usable index by ProfileGameTypeOrFirst.
    return ProfileGameTypeOrFirst(state.ProfileGameType);
}

} // namespace

// ---- PlayerList ----

PlayerList::PlayerList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setFont(verdanaBold(8.25));
    setStyleSheet(QStringLiteral("QComboBox { color: #ffff00; background: black; }"
                                 "QComboBox QAbstractItemView { color: #ffff00; background: black; }"));
}

// Picks an entry by code as a user would. droppedDown goes first so the panel records the name
// shown before the change; unknown text returns false and changes nothing.
bool PlayerList::choose(const QString& text)
{
    emit droppedDown();
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    // activated is sent by hand because QComboBox emits it only for user interaction;
    // setCurrentIndex alone would not reach the panel's click handler.
    emit activated(index);
    return true;
}

void PlayerList::showPopup()
{
    // Emitted before the popup opens, so the name noted is the one shown before any choice.
    emit droppedDown();
    QComboBox::showPopup();
}

// ---- ProfilePanel ----

ProfilePanel::ProfilePanel(Records& records, ProfileState& state, ProfileChoices choices, ProfileTables tables,
                           RecordsHost& host, ButtonState& buttons, EventPump& pump, const ProgramFolder& folder,
                           QWidget* parent)
    : RecordPanel(folder, QStringLiteral("\\DATA\\EN0004"), parent), records_(records), state_(state),
      choices_(choices), tables_(tables), host_(host), pump_(pump), optionOff_(drawOptionPicture(false)),
      optionOn_(drawOptionPicture(true))
{
    setObjectName(QStringLiteral("picProfile"));
    // Tracking lets button-less moves over the panel arrive, hiding the cross-hair when the
    // pointer leaves the graph.
    setMouseTracking(true);
    buildGraph();
    buildStatistics();
    buildSlots();
    buildButtons(buttons);
    if (parent) {
        // The pointer leaving the panel onto the window around it hides the
        // graph's cross-hair.
        parent->setMouseTracking(true);
        // The filter lets moves on the parent window hide the cross-hair too.
        parent->installEventFilter(this);
    }
}

void ProfilePanel::buildSlots()
{
    for (int i = 1; i <= ProfileSlots; ++i) {
        auto* list = new PlayerList(this);
        // Graph slots stack down the right; the two statistics lists sit side by side at y = 50.
        if (i <= GraphSlots)
            list->setGeometry(SlotLeft, SlotTop + RowStep * (i - 1), 110, 21);
        else
            list->setGeometry(i == StatsSlotA ? 299 : 415, 50, 110, 21);
        cboPlayerList[static_cast<std::size_t>(i)] = list;
        connect(list, &PlayerList::droppedDown, this, [this, i] { cboPlayerList_DropDown(i); });
        // activated fires only for a user choice or choose(), so the setCurrentIndex calls made
        // while filling lists do not run the click handler.
        connect(list, &QComboBox::activated, this, [this, i](int) { cboPlayerList_Click(i); });
    }
    // The bevels read the lists' geometry, so they are built after every list is placed.
    buildBevels();
    for (int i = 1; i <= GraphSlots; ++i) {
        auto* score = new ShadowLabel(this, ScoreColour, cartoon(12));
        score->setObjectNames(QStringLiteral("lblProScore%1").arg(i), QStringLiteral("lblProScoreShadow%1").arg(i));
        score->place(ScoreLeft, ScoreTop + RowStep * (i - 1), 67, 19);
        score->setVisible(false);
        lblProScore[static_cast<std::size_t>(i)] = score;
    }
    for (int t = 1; t <= 3; ++t) {
        auto* mark = new ClickLabel(this);
        mark->setGeometry(GameTypeMarkLeft[t - 1], 11, 14, 13);
        auto* area = new ClickLabel(this);
        area->setGeometry(GameTypeAreaLeft[t - 1], 8, GameTypeAreaWidth[t - 1], 20);
        imgGameTypeProfile[static_cast<std::size_t>(t)] = mark;
        lblGameTypeProfile[static_cast<std::size_t>(t)] = area;
        connect(mark, &ClickLabel::clicked, this, [this, t] { imgGameTypeProfile_Click(t); });
        connect(area, &ClickLabel::clicked, this, [this, t] { imgGameTypeProfile_Click(t); });
    }
    // The set's letter or number follows its caption "Set", drawn on the
    // panel's picture just left of it.
    lblSetProfile = new PlainLabel(this);
    lblSetProfile->setGeometry(237, 46, 23, 18);
    lblSetProfile->setFont(cartoon(12));
    lblSetProfile->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblSetProfile->setIndent(2);
    setTextColour(lblSetProfile, QColor(255, 236, 170));

    // Over the statistics' well of the picture, hiding its row names; it
    // takes the pointer, so the rows under it do not answer.
    lblNoScores = new PlainLabel(this);
    lblNoScores->setObjectName(QStringLiteral("lblNoScores"));
    // The label takes the pointer, so the statistics rows under it get no moves or clicks while it
    // shows.
    lblNoScores->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    lblNoScores->setGeometry(22, 66, 508, 228);
    lblNoScores->setFont(cartoon(12));
    lblNoScores->setAlignment(Qt::AlignCenter);
    lblNoScores->setWordWrap(true);
    lblNoScores->setMargin(40);
    lblNoScores->setStyleSheet(QStringLiteral("QLabel { color: #ffecaa; background: #120c14; border-radius: 6px; }"));
    lblNoScores->hide();

    lblPickPlayer = new PlainLabel(this);
    lblPickPlayer->setObjectName(QStringLiteral("lblPickPlayer"));
    // Spans from column A's left to column B's right edge, 415 + 107 - 300 = 222 wide, from y = 91
    // down seven rows, 154 pixels.
    lblPickPlayer->setGeometry(ColumnALeft, StatsTop + RowStep, ColumnBLeft + 107 - ColumnALeft, RowStep * 7);
    lblPickPlayer->setFont(cartoon(12));
    lblPickPlayer->setAlignment(Qt::AlignCenter);
    lblPickPlayer->setWordWrap(true);
    setTextColour(lblPickPlayer, QColor(255, 236, 170));
    lblPickPlayer->setText(tr("Pick a name in a list: the two lists above fill these columns, the ten at the "
                              "right draw the graph."));
    lblPickPlayer->hide();
}

void ProfilePanel::buildBevels()
{
    // Each list sits sunken in the panel: a dark line over it and to its left,
    // a light one down the right of the column of ten.
    const auto line = [this](const QRect& place, const QColor& colour, const QString& name) {
        auto* bevel = new QLabel(this);
        bevel->setObjectName(name);
        bevel->setGeometry(place);
        bevel->setAutoFillBackground(true);
        QPalette palette = bevel->palette();
        palette.setColor(QPalette::Window, colour);
        bevel->setPalette(palette);
        bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Lowered behind its siblings so a bevel never covers a list.
        bevel->lower();
        return bevel;
    };
    const QColor dark(24, 16, 8);
    for (int i = 1; i <= ProfileSlots; ++i) {
        const QRect list = cboPlayerList[static_cast<std::size_t>(i)]->geometry();
        // Slot i's top line is stored at index i - 1.
        picBevel[static_cast<std::size_t>(i - 1)] =
            line(QRect(list.left(), list.top() - 1, list.width(), 1), dark, QStringLiteral("picBevel%1").arg(i - 1));
    }
    for (int i : {StatsSlotA, StatsSlotB}) {
        const QRect list = cboPlayerList[static_cast<std::size_t>(i)]->geometry();
        const std::size_t k = i == StatsSlotA ? 12 : 13;
        // The two statistics lists also get a left line, at indexes 12 and 13.
        picBevel[k] = line(QRect(list.left() - 1, list.top() - 1, 1, list.height() + 1), dark,
                           QStringLiteral("picBevel%1").arg(k));
    }
    const QRect first = cboPlayerList[1]->geometry();
    const QRect last = cboPlayerList[GraphSlots]->geometry();
    // Runs from one pixel above the first list to the last list's bottom: with ten lists from y =
    // 72, the last ends at 290, giving a height of 290 - 72 + 2 = 220.
    picBevelRight = line(QRect(first.right() + 1, first.top() - 1, 1, last.bottom() - first.top() + 2),
                         QColor(150, 128, 96), QStringLiteral("picBevelRight"));
}

void ProfilePanel::buildStatistics()
{
    for (int k = 1; k <= StatsRows; ++k) {
        const bool rival = k == RivalRow;
        // Row 10 uses a fixed top and a smaller font instead of the 22-pixel step, which would
        // give 267.
        const int top = rival ? StatsRow10Top : StatsTop + RowStep * (k - 1);
        for (auto* columnLabels : {&lblStatA, &lblStatB}) {
            auto* row = new ShadowLabel(this, ScoreColour, rival ? verdanaBold(9.75) : cartoon(12));
            const QString name = columnLabels == &lblStatA ? QStringLiteral("lblStatA") : QStringLiteral("lblStatB");
            row->setObjectNames(name + QString::number(k), name + QStringLiteral("Shadow") + QString::number(k));
            row->place(columnLabels == &lblStatA ? ColumnALeft : ColumnBLeft, top, 107, 19);
            (*columnLabels)[static_cast<std::size_t>(k)] = row;
        }
    }
    // Row 9 names a layout: a click plays it, a hover says so.
    for (ShadowLabel* row9 : {lblStatA[LowScoreRow], lblStatB[LowScoreRow]}) {
        // Row 9's front label takes the pointer and is filtered, so eventFilter handles its moves
        // and releases.
        row9->setFrontTakesPointer(true);
        row9->front()->setMouseTracking(true);
        row9->front()->installEventFilter(this);
    }
    const QPixmap mark = lowScoreMark();
    for (int k = 1; k <= LowScoreRanges; ++k) {
        auto* picture = new QLabel(this);
        // Mark k sits at x = 218 + 20 * (k - 1); its click area starts four pixels further left
        // and is larger, so it is easier to hit.
        picture->setGeometry(218 + 20 * (k - 1), 251, 11, 11);
        picture->setPixmap(mark);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->hide();
        imgOptLowScore[static_cast<std::size_t>(k)] = picture;
        auto* area = new ClickLabel(this);
        area->setGeometry(214 + 20 * (k - 1), 246, 19, 20);
        lblOptLowScore[static_cast<std::size_t>(k)] = area;
        connect(area, &ClickLabel::clicked, this, [this, k] { lblOptLowScore_Click(k); });
    }
}

void ProfilePanel::buildGraph()
{
    picGraph = new ProfileGraph(this);
    picGraph->move(14, 335);
    connect(picGraph, &ProfileGraph::pointerMoved, this, &ProfilePanel::picGraph_MouseMove);
    connect(picGraph, &ProfileGraph::clicked, this, &ProfilePanel::picGraph_Click);

    lblGraphScore = new ShadowLabel(this, ScoreColour, cartoon(12));
    lblGraphScore->setObjectNames(QStringLiteral("lblGraphScore0"), QStringLiteral("lblGraphScore1"));
    lblGraphScore->place(630, 306, 106, 19);
    lblGraphScore->setVisible(false);
    lblGraphLayout = new ShadowLabel(this, ScoreColour, cartoon(12));
    lblGraphLayout->setObjectNames(QStringLiteral("lblGraphLayout0"), QStringLiteral("lblGraphLayout1"));
    lblGraphLayout->place(439, 306, 106, 19);
    lblGraphLayout->setVisible(false);

    // Element 0 is empty, so k indexes the tables directly.
    const std::array<QRect, 3> marks = {QRect(), QRect(12, 310, 14, 13), QRect(187, 310, 14, 13)};
    const std::array<QRect, 3> areas = {QRect(), QRect(10, 307, 166, 21), QRect(183, 307, 135, 21)};
    for (int k = 1; k <= 2; ++k) {
        auto* area = new ClickLabel(this);
        area->setGeometry(areas[static_cast<std::size_t>(k)]);
        area->setMouseTracking(true);
        // Filtered so that moves over the caption area hide the cross-hair.
        area->installEventFilter(this);
        auto* mark = new ClickLabel(this);
        mark->setGeometry(marks[static_cast<std::size_t>(k)]);
        imgGraphType[static_cast<std::size_t>(k)] = mark;
        lblGraphType[static_cast<std::size_t>(k)] = area;
        connect(mark, &ClickLabel::clicked, this, [this, k] { imgGraphType_Click(k); });
        // The caption area acts on any press, while the mark waits for a completed left click.
        connect(area, &ClickLabel::mousePressed, this, [this, k](Qt::MouseButton) { imgGraphType_Click(k); });
    }
}

void ProfilePanel::buildButtons(ButtonState& buttons)
{
    const QSize size(97, 29);
    const ButtonFaceGroup faces({{size, tr("Scores")}, {size, tr("History")}, {size, tr("Cancel")}, {size, tr("OK")}});
    const auto button = [&](int x, const QString& caption) {
        auto* b = new PictureButton(buttons, this);
        b->place(x, 514, size.width(), size.height());
        b->setPicture(faces.face(size, caption));
        b->setMouseTracking(true);
        // Filtered so that moves over a button hide the cross-hair.
        b->installEventFilter(this);
        return b;
    };
    imgProScores = button(12, tr("Scores"));
    imgProHistory = button(113, tr("History"));
    imgProCancel = button(540, tr("Cancel"));
    imgProOK = button(641, tr("OK"));
    connect(imgProScores, &PictureButton::released, this, &ProfilePanel::toScores);
    connect(imgProHistory, &PictureButton::released, this, &ProfilePanel::toHistory);
    connect(imgProCancel, &PictureButton::released, this, [this] { closePanel(false); });
    connect(imgProOK, &PictureButton::released, this, [this] { closePanel(true); });

    lblProNote = new PlainLabel(this);
    lblProNote->setGeometry(255, 517, 240, 19);
    lblProNote->setFont(cartoon(12));
    lblProNote->setAlignment(Qt::AlignCenter);
    // Light on the dark plate between the buttons, where black could not be read.
    setTextColour(lblProNote, QColor(255, 236, 170));
}

// ---- Opening ----

void ProfilePanel::prepareOpening()
{
    // The host's game type is mapped to a usable type before it is stored.
    state_.ProfileGameType = static_cast<std::int16_t>(ProfileGameTypeOrFirst(host_.GameType()));
    setUpForGameType();
}

void ProfilePanel::setUpForGameType()
{
    // Cells build up on the graph, so it is cleared before the curves of the new lists are drawn.
    picGraph->clear();
    FillPlayerLists();
    ShowProfilePanel();
    ShowClosestRival(StatsSlotA);
    ShowClosestRival(StatsSlotB);
    // Taken after the restore, so Cancel can go back to the choices the panel opened with.
    BackupPlayerSelections();
}

void ProfilePanel::openFromMenu()
{
    // Pending events run both before and after the picture is loaded, before the panel shows.
    pump_.run();
    LoadProfilePicture();
    pump_.run();
    show();
    raise();
}

void ProfilePanel::openInFront()
{
    LoadProfilePicture();
    pump_.run();
    show();
    raise();
}

// ---- Slots ----

QString ProfilePanel::shownName(int slot) const
{
    // Slots outside 1 to ProfileSlots give an empty name.
    if (slot < 1 || slot > ProfileSlots)
        return QString();
    return cboPlayerList[static_cast<std::size_t>(slot)]->shownName();
}

void ProfilePanel::FillPlayerLists()
{
    const QStringList entries = PlayerListEntries(records_, gameTypeIndex(state_));
    // Players count as present only when the list holds more than one entry.
    hasPlayers_ = entries.size() > 1;
    for (int i = 1; i <= ProfileSlots; ++i) {
        PlayerList* list = cboPlayerList[static_cast<std::size_t>(i)];
        list->clear();
        list->addItems(entries);
        // No entry is chosen, and the remembered names are cleared so no stale curve is erased
        // later.
        list->setCurrentIndex(-1);
        previousName_[static_cast<std::size_t>(i)].clear();
    }
}

void ProfilePanel::ShowProfilePanel()
{
    hidePointerWhenShown();
    const int t = gameTypeIndex(state_);
    showGameTypeMarks();

    // While this flag is 1, cboPlayerList_Click skips its rival updates; they run once after the
    // loop instead.
    state_.IsFillingProfile = 1;
    for (int i = 1; i <= ProfileSlots; ++i) {
        const QString saved =
            QString::fromLatin1(choices_.PlayerSel[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)]);
        // An empty saved name leaves the slot unchosen.
        if (saved.isEmpty())
            continue;
        PlayerList* list = cboPlayerList[static_cast<std::size_t>(i)];
        const int entry = list->findText(saved, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry < 0)
            continue; // the player left every list of this game type
        list->setCurrentIndex(entry);
        // The click handler is reused so a restored choice draws its curve and score as a user's
        // choice would.
        cboPlayerList_Click(i);
    }
    state_.IsFillingProfile = 0;

    ShowPlayerStats(shownName(StatsSlotA), StatsSlotA);
    ShowPlayerStats(shownName(StatsSlotB), StatsSlotB);
    for (int i = 1; i <= GraphSlots; ++i) {
        const QString name = shownName(i);
        if (name.isEmpty()) {
            hideMasterScore(i);
            continue;
        }
        // Each draw sets state_.MasterScore, which is read at once for this slot; a score of 0 or
        // below leaves the score label as it was.
        DrawPlayerGraph(name, tables_.GraphColor[static_cast<std::size_t>(i)]);
        if (state_.MasterScore > 0)
            setMasterScore(i, state_.MasterScore);
    }
    // Run after every score is set, so the highest can be found across all slots.
    MarkBestScores();
    showGraphTypeMarks();
    lblProNote->setText(QString());
    showLowScoreMarks();
    showPlayersOrNone();
    lblSetProfile->setText(SetCaption(host_.LayoutSet()));
}

void ProfilePanel::setListBevelsShown(bool shown)
{
    listBevelsShown_ = shown;
    for (QLabel* bevel : picBevel)
        bevel->setVisible(hasPlayers_ && listBevelsShown_);
}

void ProfilePanel::showPlayersOrNone()
{
    // Indexed by game type 1 to 3; entry 0 is unused.
    static const std::array<const char*, 4> typeNames = {"", "Finesse", "Agility", "Wisdom"};
    for (int i = 1; i <= ProfileSlots; ++i)
        cboPlayerList[static_cast<std::size_t>(i)]->setVisible(hasPlayers_);
    // Reapplied with the stored flag so a change in hasPlayers_ takes effect on the bevels.
    setListBevelsShown(listBevelsShown_);
    picBevelRight->setVisible(hasPlayers_);
    for (int k = 1; k <= LowScoreRanges; ++k)
        lblOptLowScore[static_cast<std::size_t>(k)]->setVisible(hasPlayers_);
    lblNoScores->setText(hasPlayers_
                             ? QString()
                             : tr("No %1 scores yet.\n\nWhen a game's score takes a place in its layout's top ten, its "
                                  "player's name comes into the lists here: pick it in a list to see the player's "
                                  "statistics and curve on the graph.")
                                   .arg(QLatin1String(typeNames[static_cast<std::size_t>(gameTypeIndex(state_))])));
    lblNoScores->setVisible(!hasPlayers_);
    // Raised so the note covers the statistics rows and their marks.
    if (!hasPlayers_)
        lblNoScores->raise();
    showPickHint();
}

void ProfilePanel::showPickHint()
{
    bool anyShown = false;
    for (int i = 1; i <= ProfileSlots; ++i)
        anyShown = anyShown || !shownName(i).isEmpty();
    lblPickPlayer->setVisible(hasPlayers_ && !anyShown);
}

void ProfilePanel::cboPlayerList_DropDown(int index)
{
    // Notes the name shown as the list opens.
    state_.SlotNameBeforeDrop = shownName(index);
}

void ProfilePanel::cboPlayerList_Click(int index)
{
    if (index < 1 || index > ProfileSlots)
        return;
    QString name = shownName(index);

    if (index > GraphSlots) {
        const int other = index == StatsSlotA ? StatsSlotB : StatsSlotA;
        // One player cannot fill both columns: picking the name shown in the other column clears
        // that column.
        if (shownName(other) == name) {
            clearSlot(other);
            clearColumn(other);
        }
        // Picking NoPlayer empties the slot; the empty name then makes ShowPlayerStats clear the
        // column.
        if (name == NoPlayer) {
            clearSlot(index);
            name.clear();
        }
        ShowPlayerStats(name, index);
        showPickHint();
        return;
    }

    // The curve the slot showed before this change goes back to the grid's
    // colour. The slot's own last name is used, not only the name noted when
    // its list opened: a list opened and closed without a choice must not
    // make a later change elsewhere erase a player still shown, and a choice
    // made by key must still erase the old curve.
    const QString before = previousName_[static_cast<std::size_t>(index)];
    // If another graph slot shows the chosen name, that slot is emptied and its score hidden; the
    // search stops at the first match.
    for (int i = 1; i <= GraphSlots; ++i) {
        if (i != index && shownName(i) == name) {
            clearSlot(i);
            hideMasterScore(i);
            break;
        }
    }
    if (name == NoPlayer) {
        clearSlot(index);
        hideMasterScore(index);
    }
    state_.SlotNameBeforeDrop.clear();
    // The old curve is redrawn in GraphColor[0], the grid's cell colour, before the new curve, so
    // cells both curves share end in the new colour.
    if (!before.isEmpty())
        DrawPlayerGraph(before, tables_.GraphColor[0]);
    if (!name.isEmpty())
        DrawPlayerGraph(name, tables_.GraphColor[static_cast<std::size_t>(index)]);
    // MasterScore here is the value set by the last draw above.
    if (cboPlayerList[static_cast<std::size_t>(index)]->currentIndex() >= 0)
        setMasterScore(index, state_.MasterScore);
    // Remembers what the slot shows now, empty if it was cleared, for the next change.
    previousName_[static_cast<std::size_t>(index)] = shownName(index);
    MarkBestScores();
    // Rivals are left alone during a restore; ShowProfilePanel's caller updates them once after
    // it.
    if (state_.IsFillingProfile != 1) {
        ShowClosestRival(StatsSlotA);
        ShowClosestRival(StatsSlotB);
    }
    showPickHint();
}

void ProfilePanel::clearSlot(int slot)
{
    cboPlayerList[static_cast<std::size_t>(slot)]->setCurrentIndex(-1);
    previousName_[static_cast<std::size_t>(slot)].clear();
}

void ProfilePanel::clearColumn(int slot)
{
    for (ShadowLabel* row : column(slot))
        if (row)
            row->setText(QString());
}

void ProfilePanel::setMasterScore(int slot, std::int32_t score)
{
    ShadowLabel* label = lblProScore[static_cast<std::size_t>(slot)];
    label->setText(QString::number(score));
    label->setVisible(true);
}

void ProfilePanel::hideMasterScore(int slot)
{
    lblProScore[static_cast<std::size_t>(slot)]->setVisible(false);
}

GraphSlotViews ProfilePanel::graphSlots() const
{
    GraphSlotViews views;
    for (int i = 1; i <= GraphSlots; ++i) {
        const ShadowLabel* label = lblProScore[static_cast<std::size_t>(i)];
        views[static_cast<std::size_t>(i)] = {shownName(i), label->isVisible(), CaptionValue(label->text())};
    }
    return views;
}

void ProfilePanel::MarkBestScores()
{
    const GraphSlotViews views = graphSlots();
    const std::int32_t best = BestMasterScore(views);
    for (int i = 1; i <= GraphSlots; ++i) {
        const GraphSlotView& view = views[static_cast<std::size_t>(i)];
        // Needs best > 0, so with all scores at 0 none is marked; ties all turn yellow.
        const bool top = best > 0 && view.ScoreShown && view.Score == best;
        lblProScore[static_cast<std::size_t>(i)]->setFrontColor(top ? BestColour : ScoreColour);
    }
}

void ProfilePanel::BackupPlayerSelections()
{
    // Copies PlayerSel into SavedSel for Cancel's restore.
    quilmar::BackupPlayerSelections(choices_.PlayerSel, state_.SavedSel);
}

void ProfilePanel::SavePlayerSelections()
{
    const auto t = static_cast<std::size_t>(gameTypeIndex(state_));
    for (int i = 1; i <= ProfileSlots; ++i)
        choices_.PlayerSel[t][static_cast<std::size_t>(i)] = shownName(i).toLatin1();
}

// ---- Game type ----

void ProfilePanel::showGameTypeMarks()
{
    // The game type indexes its four-slot array directly.
    setOptionGroup(imgGameTypeProfile, static_cast<std::size_t>(gameTypeIndex(state_)), optionOn_, optionOff_);
}

void ProfilePanel::imgGameTypeProfile_Click(int index)
{
    // The type already chosen, or one outside 1 to 3, is ignored.
    if (index == state_.ProfileGameType || index < 1 || index > 3)
        return;
    // The choices are saved under the old type before the switch, so returning to it brings them
    // back.
    SavePlayerSelections();
    state_.ProfileGameType = static_cast<std::int16_t>(index);
    showGameTypeMarks();
    host_.PlaySound(QStringLiteral("OPTION"));
    // Pending events run so the new mark and the sound come before the slower rebuild.
    pump_.run();
    setUpForGameType();
}

// ---- Statistics ----

std::array<ShadowLabel*, StatsRows + 1>& ProfilePanel::column(int slot)
{
    // Any slot other than StatsSlotA gives column B.
    return slot == StatsSlotA ? lblStatA : lblStatB;
}

QString ProfilePanel::layoutName(int layout) const
{
    // Turns a layout within the current set into an absolute number; 0 or below gives an empty
    // name.
    const int absolute = AbsoluteLayoutNumber(host_.LayoutSet(), layout);
    return absolute > 0 ? host_.LayoutName(absolute) : QString();
}

QString ProfilePanel::closestRival(const QString& name) const
{
    const int slot = ClosestRivalSlot(graphSlots(), name);
    // Rivals come only from the graph slots; a slot of 0 or below means there is none.
    return slot > 0 ? shownName(slot) : QString();
}

void ProfilePanel::ShowPlayerStats(const QString& name, int columnNumber)
{
    // Any column number other than StatsSlotA is taken as column B.
    const int slot = columnNumber == StatsSlotA ? StatsSlotA : StatsSlotB;
    auto& rows = column(slot);
    if (name.isEmpty() || name == NoPlayer) {
        clearColumn(slot);
        return;
    }
    const PlayerStats stats = ComputePlayerStats(records_, gameTypeIndex(state_), name, tables_.RankPoints);
    const QString rival = closestRival(name);
    const std::array<QString, 8> texts = PlayerStatsTexts(stats);
    // Rows 1 to 8 take the texts; row 9 is filled by FindLowestScoreLayout and row 10 by the
    // rival.
    for (int k = 1; k <= 8; ++k)
        rows[static_cast<std::size_t>(k)]->setText(texts[static_cast<std::size_t>(k - 1)]);
    // The slot is turned back into column number 1 or 2, as FindLowestScoreLayout expects.
    FindLowestScoreLayout(name, slot == StatsSlotA ? 1 : 2);
    rows[RivalRow]->setText(rival);
}

void ProfilePanel::FindLowestScoreLayout(const QString& name, int columnNumber)
{
    const int t = gameTypeIndex(state_);
    const int layout =
        quilmar::FindLowestScoreLayout(records_, t, name, choices_.LowScoreRange[static_cast<std::size_t>(t)]);
    const QString text = layout > 0 ? layoutName(layout) : QString();
    showLowScoreMarks();
    const int slot = columnNumber == 1 ? StatsSlotA : StatsSlotB;
    // The layout is shown only while the column's list has an entry chosen.
    const bool chosen = cboPlayerList[static_cast<std::size_t>(slot)]->currentIndex() >= 0;
    column(slot)[LowScoreRow]->setText(chosen ? text : QString());
}

void ProfilePanel::ShowClosestRival(int columnNumber)
{
    const int slot = columnNumber == StatsSlotA ? StatsSlotA : StatsSlotB;
    const QString name = shownName(slot);
    // An empty column is left untouched.
    if (name.isEmpty())
        return;
    column(slot)[RivalRow]->setText(closestRival(name));
}

void ProfilePanel::showLowScoreMarks()
{
    const int range = choices_.LowScoreRange[static_cast<std::size_t>(gameTypeIndex(state_))];
    // Without a player there is no lowest score to look for: no range shows as chosen.
    for (int k = 1; k <= LowScoreRanges; ++k)
        imgOptLowScore[static_cast<std::size_t>(k)]->setVisible(hasPlayers_ && k == range);
}

void ProfilePanel::lblOptLowScore_Click(int index)
{
    if (index < 1 || index > LowScoreRanges)
        return;
    // The range is kept per game type.
    choices_.LowScoreRange[static_cast<std::size_t>(gameTypeIndex(state_))] = static_cast<std::int16_t>(index);
    showLowScoreMarks();
    if (const QString a = shownName(StatsSlotA); !a.isEmpty())
        FindLowestScoreLayout(a, 1);
    if (const QString b = shownName(StatsSlotB); !b.isEmpty())
        FindLowestScoreLayout(b, 2);
    host_.PlaySound(QStringLiteral("OPTION"));
}

void ProfilePanel::lblStat_Click(int columnNumber)
{
    const QString text = column(columnNumber == StatsSlotA ? StatsSlotA : StatsSlotB)[LowScoreRow]->text();
    if (text.isEmpty())
        return;
    if (host_.GameInProgress()) {
        lblProNote->setText(GameInProgressNote);
        return;
    }
    // Stays 1 if no layout of the set carries the shown name.
    std::int32_t layout = 1;
    for (int l = 1; l <= LayoutsPerSet; ++l) {
        if (layoutName(l) == text) {
            layout = l;
            break;
        }
    }
    leaveForLayout(layout);
}

void ProfilePanel::lblStat_MouseMove(int columnNumber)
{
    const QString text = column(columnNumber == StatsSlotA ? StatsSlotA : StatsSlotB)[LowScoreRow]->text();
    const QString note = lblProNote->text();
    // The hint replaces only an empty note or the game-in-progress note, and never while a game is
    // in progress.
    if (!text.isEmpty() && !host_.GameInProgress() && (note.isEmpty() || note == GameInProgressNote))
        lblProNote->setText(PlayLayoutHint);
}

// ---- Graph ----

void ProfilePanel::DrawPlayerGraph(const QString& name, std::uint32_t colour)
{
    const PlayerCurve curve =
        PlayerGraph(records_, gameTypeIndex(state_), name, choices_.GraphType, tables_.RankPoints);
    // New cells are added over what is already on the graph.
    picGraph->fillCells(curve.Cells, colour);
    // Callers read MasterScore right after drawing.
    state_.MasterScore = curve.MasterScore;
}

void ProfilePanel::redrawCurves()
{
    // Run after the graph is cleared: each slot with a chosen entry is drawn again in the new
    // graph type.
    for (int i = 1; i <= GraphSlots; ++i)
        if (cboPlayerList[static_cast<std::size_t>(i)]->currentIndex() >= 0)
            DrawPlayerGraph(shownName(i), tables_.GraphColor[static_cast<std::size_t>(i)]);
}

void ProfilePanel::showGraphTypeMarks()
{
    // Any GraphType other than 1 lights the second mark.
    setOptionGroup(imgGraphType, choices_.GraphType == 1 ? 1u : 2u, optionOn_, optionOff_);
}

void ProfilePanel::imgGraphType_Click(int index)
{
    if (choices_.GraphType == index)
        return;
    // Any index other than 1 is stored as 2.
    choices_.GraphType = static_cast<std::int16_t>(index == 1 ? 1 : 2);
    picGraph->clear();
    showGraphTypeMarks();
    redrawCurves();
    host_.PlaySound(QStringLiteral("OPTION"));
}

void ProfilePanel::HideGraphPointer()
{
    picGraph->hidePointer();
    lblGraphScore->setVisible(false);
    lblGraphLayout->setVisible(false);
    lblProNote->setText(QString());
}

void ProfilePanel::hidePointerWhenShown()
{
    if (picGraph->pointerShown())
        HideGraphPointer();
}

void ProfilePanel::picGraph_MouseMove(double x, double y)
{
    // GraphPointerAt gives the four line positions and the layout column and place row under the
    // pointer.
    const GraphPointer at = GraphPointerAt(x, y);
    picGraph->showPointer(at);
    const ScoreList* list = HighScoreList(records_, gameTypeIndex(state_), at.Column);
    const auto place = static_cast<std::size_t>(at.Row);
    // No list for the column gives a score of 0 and no name.
    const std::int16_t score = list ? list->Score[place] : std::int16_t{0};
    const QString who = list ? list->Name[place] : QString();
    bool drawn = false;
    // The search stops once a graph slot shows the name, and does not run when there is no name.
    for (int i = 1; i <= GraphSlots && !who.isEmpty(); ++i)
        drawn = drawn || shownName(i) == who;
    // The score appears only for a player whose curve is drawn and whose score is above 0.
    if (drawn && score > 0) {
        lblGraphScore->setText(QString::number(score));
        lblGraphScore->setVisible(true);
    } else {
        lblGraphScore->setVisible(false);
    }
    // The hovered column is kept in records_.ScoresLayout; a click on the graph plays that layout.
    records_.ScoresLayout = static_cast<std::int16_t>(at.Column);
    lblGraphLayout->setText(layoutName(at.Column));
    lblGraphLayout->setVisible(true);
    const QString note = lblProNote->text();
    if (!host_.GameInProgress() && (note.isEmpty() || note == GameInProgressNote))
        lblProNote->setText(PlayLayoutHint);
}

void ProfilePanel::picGraph_Click()
{
    if (host_.GameInProgress()) {
        lblProNote->setText(GameInProgressNote);
        return;
    }
    // Plays the layout under the last pointer position.
    leaveForLayout(records_.ScoresLayout);
}

void ProfilePanel::leaveForLayout(std::int32_t layout)
{
    hide();
    host_.HideContainer();
    // A layout outside 1 to LayoutsPerSet plays layout 1.
    host_.PlayLayout(layout >= 1 && layout <= LayoutsPerSet ? layout : 1);
    UnloadProfilePicture();
}

// ---- Buttons ----

void ProfilePanel::closePanel(bool keepChoices)
{
    hide();
    host_.HideContainer();
    UnloadProfilePicture();
    ResumeAgilityTimers(host_);
    // OK keeps the names now shown in PlayerSel; Cancel puts back the copy made when the panel
    // opened.
    if (keepChoices)
        SavePlayerSelections();
    else
        RestorePlayerSelections(choices_.PlayerSel, state_.SavedSel);
}

void ProfilePanel::toScores()
{
    if (scores_)
        scores_->openInPlaceOf(*this, [this] { UnloadProfilePicture(); });
}

void ProfilePanel::toHistory()
{
    if (history_)
        history_->openInPlaceOf(*this, [this] { UnloadProfilePicture(); });
}

// ---- Pointer moves ----

void ProfilePanel::mouseMoveEvent(QMouseEvent* event)
{
    // A move over the panel's own background hides the cross-hair and clears the note.
    hidePointerWhenShown();
    lblProNote->setText(QString());
    event->accept();
}

bool ProfilePanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        // Moves over row 9 of either column may show the play hint and go no further.
        if (watched == lblStatA[LowScoreRow]->front() || watched == lblStatB[LowScoreRow]->front()) {
            lblStat_MouseMove(watched == lblStatA[LowScoreRow]->front() ? StatsSlotA : StatsSlotB);
            return true;
        }
        // The parent filter stays installed while the panel is hidden, so it acts only while the
        // panel is visible.
        if (watched == parentWidget()) {
            if (isVisible())
                hidePointerWhenShown();
        } else if (watched == imgProScores || watched == imgProHistory || watched == imgProCancel ||
                   watched == imgProOK || watched == lblGraphType[1] || watched == lblGraphType[2]) {
            hidePointerWhenShown();
        }
    } else if (type == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (int slot : {StatsSlotA, StatsSlotB}) {
            QLabel* row9 = column(slot)[LowScoreRow]->front();
            // Counts as a click only for a left release inside row 9's front label.
            if (watched == row9 && mouse->button() == Qt::LeftButton &&
                row9->rect().contains(mouse->position().toPoint())) {
                lblStat_Click(slot);
                return true;
            }
        }
    }
    // All other events go to the base class.
    return RecordPanel::eventFilter(watched, event);
}

} // namespace quilmar
