/*
 * Builds and drives the history panel: fourteen rows of seven labels, option marks for game type,
 * view and page, and five picture buttons wired to private handlers. Every choice shown lives in
 * Records (HistoryGameType, HistoryView, HistoryPage, HistoryClearMark). Handlers change those
 * fields, reset the option pictures with setOptionGroup, then call ShowHistoryPage, which asks
 * HistoryRowAt for each entry of the page. Each way of opening runs prepareOpening first. OK
 * empties the lists marked by Clear This and saves the history before the timers resume.
 */
#include "history_panel.h"

#include "game/records/history.h"
#include "game/records/record_files.h"
#include "game/records/ui/scores_panel.h"
#include "platform/button_art.h"
#include "platform/panel_art.h"
#include "platform/panel_style.h"

#include <QFont>

namespace quilmar
{

namespace
{

// Row r starts at y = 121 + 21 * r, so the last row (r = 13) starts at 394. Step and height are
// equal, so the rows touch with no gap.
constexpr int FirstRowTop = 121;
constexpr int RowStep = 21;
constexpr int RowHeight = 21;
const QColor RowColour(224, 224, 224);

struct Column {
    int left;
    int width;
    Qt::Alignment alignment;
};
// Name, place, layout, score, day, month, year.
constexpr std::array<Column, 7> Columns = {{{63, 145, Qt::AlignLeft | Qt::AlignVCenter},
                                            {229, 38, Qt::AlignCenter},
                                            {299, 145, Qt::AlignLeft | Qt::AlignVCenter},
                                            {460, 77, Qt::AlignCenter},
                                            {543, 33, Qt::AlignCenter},
                                            {575, 44, Qt::AlignCenter},
                                            {620, 54, Qt::AlignCenter}}};

// These tables are read with k - 1 for game type k in 1 to 3, while the controls are stored at
// index k of four-slot arrays.
constexpr std::array<int, 3> GameTypeMarkLeft = {235, 333, 431};
constexpr std::array<int, 3> GameTypeAreaLeft = {230, 330, 426};
constexpr std::array<int, 3> ViewMarkLeft = {35, 226, 415};
constexpr std::array<int, 3> ViewAreaLeft = {32, 222, 410};
// Page i + 1's mark: pages 1, 2 and 3 sit 22 pixels apart at x = 609, 631 and 653.
constexpr std::array<int, 3> PageMarkLeft = {609, 631, 653};

// Used to take stored choices outside 1 to 3 as 1, and to wrap the next page back to 1.
bool inOneToThree(int value)
{
    return value >= 1 && value <= 3;
}

} // namespace

HistoryPanel::HistoryPanel(Records& records, RecordsHost& host, ButtonState& buttons, EventPump& pump,
                           const ProgramFolder& folder, QWidget* parent)
    : RecordPanel(folder, QStringLiteral("\\DATA\\EN0002"), parent), records_(records), host_(host), pump_(pump),
      optionOff_(drawOptionPicture(false)), optionOn_(drawOptionPicture(true))
{
    setObjectName(QStringLiteral("picHistory"));

    const QFont rowFont = cartoon(12);
    QPalette rowPalette = palette();
    rowPalette.setColor(QPalette::WindowText, RowColour);
    // Pointers to the seven column arrays, in the same order as Columns, so entry c of Columns
    // places every label of column c.
    std::array<std::array<PlainLabel*, Rows>*, 7> columns = {&lblHisName, &lblHisRank,  &lblHisLayout, &lblHisScore,
                                                             &lblHisDay,  &lblHisMonth, &lblHisYear};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (int r = 0; r < Rows; ++r) {
            auto* label = new PlainLabel(this);
            label->setFont(rowFont);
            label->setPalette(rowPalette);
            label->setAlignment(Columns[c].alignment);
            label->setGeometry(Columns[c].left, FirstRowTop + RowStep * r, Columns[c].width, RowHeight);
            // Rows start hidden; ShowHistoryPage shows those that have an entry.
            label->hide();
            (*columns[c])[static_cast<std::size_t>(r)] = label;
        }
    }

    for (int k = 1; k <= 3; ++k) {
        auto* mark = new ClickLabel(this);
        mark->setGeometry(GameTypeMarkLeft[k - 1], 11, 14, 13);
        auto* area = new ClickLabel(this);
        area->setGeometry(GameTypeAreaLeft[k - 1], 7, 93, 22);
        // Stored at index k, leaving element 0 null, which is why ShowHistoryPanel passes the game
        // type itself to setOptionGroup.
        imgGameTypeHistory[k] = mark;
        lblGameTypeHistory[k] = area;
        // The small mark and the wider caption area both call the same handler with the same k.
        connect(mark, &ClickLabel::clicked, this, [this, k] { gameTypeClicked(k); });
        connect(area, &ClickLabel::clicked, this, [this, k] { gameTypeClicked(k); });
    }
    for (int i = 0; i < 3; ++i) {
        auto* mark = new ClickLabel(this);
        mark->setGeometry(ViewMarkLeft[i], 466, 14, 13);
        auto* area = new ClickLabel(this);
        area->setGeometry(ViewAreaLeft[i], 463, 178, 20);
        imgHisView[i] = mark;
        lblHisView[i] = area;
        connect(mark, &ClickLabel::clicked, this, [this, i] { viewClicked(i); });
        connect(area, &ClickLabel::clicked, this, [this, i] { viewClicked(i); });

        auto* page = new ClickLabel(this);
        page->setGeometry(PageMarkLeft[i], 466, 14, 13);
        imgHisPage[i] = page;
        connect(page, &ClickLabel::clicked, this, [this, i] { pageClicked(i); });
    }
    lblPage = new ClickLabel(this);
    lblPage->setGeometry(674, 464, 48, 18);
    connect(lblPage, &ClickLabel::clicked, this, &HistoryPanel::nextPageClicked);

    // The group holds all five sizes and captions before any button asks for its face.
    const ButtonFaceGroup faces({{QSize(97, 29), tr("Scores")},
                                 {QSize(97, 29), tr("Profile")},
                                 {QSize(196, 29), tr("Clear This")},
                                 {QSize(97, 29), tr("Cancel")},
                                 {QSize(97, 29), tr("OK")}});
    const auto button = [&](int x, int width, const QString& caption) {
        auto* b = new PictureButton(buttons, this);
        b->place(x, 514, width, 29);
        b->setPicture(faces.face(QSize(width, 29), caption));
        return b;
    };
    imgHisScores = button(36, 97, tr("Scores"));
    imgHisProfile = button(137, 97, tr("Profile"));
    imgHisClearThis = button(277, 196, tr("Clear This"));
    imgHisCancel = button(516, 97, tr("Cancel"));
    imgHisOK = button(617, 97, tr("OK"));
    connect(imgHisScores, &PictureButton::released, this, &HistoryPanel::toScores);
    // Profile's press prepares the profile panel; its release, below, shows it.
    connect(imgHisProfile, &PictureButton::pressed, this, [this] { host_.PrepareProfilePanel(); });
    connect(imgHisProfile, &PictureButton::released, this, &HistoryPanel::toProfile);
    connect(imgHisClearThis, &PictureButton::released, this, &HistoryPanel::clearThis);
    // Cancel and OK both close; only OK empties the lists marked by Clear This.
    connect(imgHisCancel, &PictureButton::released, this, [this] { closePanel(false); });
    connect(imgHisOK, &PictureButton::released, this, [this] { closePanel(true); });
}

void HistoryPanel::ShowHistoryPanel()
{
    if (!inOneToThree(records_.HistoryGameType))
        records_.HistoryGameType = 1;
    if (!inOneToThree(records_.HistoryView))
        records_.HistoryView = 1;
    if (!inOneToThree(records_.HistoryPage))
        records_.HistoryPage = 1;
    // The game type indexes its four-slot array directly; view and page are turned into indexes 0
    // to 2 of their three-slot arrays.
    setOptionGroup(imgGameTypeHistory, static_cast<std::size_t>(records_.HistoryGameType), optionOn_, optionOff_);
    setOptionGroup(imgHisView, static_cast<std::size_t>(records_.HistoryView - 1), optionOn_, optionOff_);
    setOptionGroup(imgHisPage, static_cast<std::size_t>(records_.HistoryPage - 1), optionOn_, optionOff_);
    ShowHistoryPage();
}

void HistoryPanel::ShowHistoryPage()
{
    if (!inOneToThree(records_.HistoryPage))
        records_.HistoryPage = 1;
    const auto layoutName = [this](int absolute) { return host_.LayoutName(absolute); };
    // e starts at the page's first entry and rises with r, so the fourteen rows show consecutive
    // entries.
    int e = FirstEntryOfPage(records_.HistoryPage);
    for (int r = 0; r < Rows; ++r, ++e) {
        // The lambda lets HistoryRowAt turn an absolute layout number into a name through the
        // host.
        const HistoryRow row = HistoryRowAt(records_, records_.HistoryGameType, records_.HistoryView, e, layoutName);
        const auto i = static_cast<std::size_t>(r);
        // Only shown rows get new text; hidden rows keep old text, which is never seen.
        if (row.Shown) {
            lblHisName[i]->setText(row.Name);
            lblHisRank[i]->setText(row.Rank);
            lblHisLayout[i]->setText(row.Layout);
            lblHisScore[i]->setText(row.Score);
            lblHisDay[i]->setText(row.Day);
            lblHisMonth[i]->setText(row.Month);
            lblHisYear[i]->setText(row.Year);
        }
        setRowVisible(r, row.Shown);
    }
}

void HistoryPanel::setRowVisible(int r, bool visible)
{
    const auto i = static_cast<std::size_t>(r);
    for (PlainLabel* label :
         {lblHisName[i], lblHisRank[i], lblHisLayout[i], lblHisScore[i], lblHisDay[i], lblHisMonth[i], lblHisYear[i]})
        label->setVisible(visible);
}

void HistoryPanel::prepareOpening()
{
    records_.HistoryPage = 1;
    // The host's game type is not checked here; ShowHistoryPanel takes it as 1 if it lies outside
    // 1 to 3.
    records_.HistoryGameType = host_.GameType();
    // Clearing the marks stops a Clear This from an earlier opening from being applied by a later
    // OK.
    for (auto& marks : records_.HistoryClearMark)
        marks.fill(0);
    ShowHistoryPanel();
}

void HistoryPanel::openFromMenu()
{
    prepareOpening();
    show();
    raise();
}

void HistoryPanel::openInPlaceOf(QWidget& from, const std::function<void()>& unloadFrom)
{
    prepareOpening();
    // No menu press loaded the picture on this path, so it is loaded here.
    LoadHistoryPicture();
    // Pending events run before the panel shows, so the loaded picture is in place when it
    // appears.
    pump_.run();
    show();
    raise();
    // The old panel is hidden only after this one is in front, and its picture is released only
    // when a release function was given.
    from.hide();
    if (unloadFrom)
        unloadFrom();
}

void HistoryPanel::gameTypeClicked(int k)
{
    // Clicking the type already chosen only plays the sound.
    if (k != records_.HistoryGameType) {
        records_.HistoryPage = 1;
        records_.HistoryGameType = static_cast<std::int16_t>(k);
        // Changing game type drops every Clear This mark, not only the marks of the type being
        // left.
        for (auto& marks : records_.HistoryClearMark)
            marks.fill(0);
        ShowHistoryPanel();
    }
    host_.PlaySound(QStringLiteral("OPTION"));
}

void HistoryPanel::viewClicked(int i)
{
    // Unlike the game type, clicking the current view returns before the sound.
    if (i + 1 == records_.HistoryView)
        return;
    setOptionGroup(imgHisView, static_cast<std::size_t>(i), optionOn_, optionOff_);
    records_.HistoryPage = 1;
    records_.HistoryView = static_cast<std::int16_t>(i + 1);
    // The page is reset to 1, so its option moves to the first mark.
    setOptionGroup(imgHisPage, 0, optionOn_, optionOff_);
    ShowHistoryPage();
    host_.PlaySound(QStringLiteral("OPTION"));
}

void HistoryPanel::pageClicked(int i)
{
    if (i + 1 == records_.HistoryPage)
        return;
    setOptionGroup(imgHisPage, static_cast<std::size_t>(i), optionOn_, optionOff_);
    records_.HistoryPage = static_cast<std::int16_t>(i + 1);
    ShowHistoryPage();
    host_.PlaySound(QStringLiteral("OPTION"));
}

void HistoryPanel::nextPageClicked()
{
    const int next = records_.HistoryPage + 1;
    // Wraps round: from page 3, next is 4, outside 1 to 3, so it becomes 1.
    records_.HistoryPage = static_cast<std::int16_t>(inOneToThree(next) ? next : 1);
    setOptionGroup(imgHisPage, static_cast<std::size_t>(records_.HistoryPage - 1), optionOn_, optionOff_);
    ShowHistoryPage();
    host_.PlaySound(QStringLiteral("OPTION"));
}

void HistoryPanel::clearThis()
{
    // The guard keeps both indexes inside the mark table.
    if (!inOneToThree(records_.HistoryGameType) || !inOneToThree(records_.HistoryView))
        return;
    // Only the mark is set and the rows hidden; the list is emptied later, and only by OK through
    // closePanel.
    records_.HistoryClearMark[records_.HistoryGameType][records_.HistoryView] = 1;
    for (int r = 0; r < Rows; ++r)
        setRowVisible(r, false);
}

void HistoryPanel::closePanel(bool emptyMarkedLists)
{
    hide();
    host_.HideContainer();
    // Pending events run after the panel and container are hidden, before the picture is released.
    pump_.run();
    UnloadHistoryPicture();
    // History is saved only when ClearMarkedHistory reports true.
    if (emptyMarkedLists && ClearMarkedHistory(records_))
        SaveHistory(records_, folder_);
    // Timers resume on OK and Cancel alike.
    ResumeAgilityTimers(host_);
}

void HistoryPanel::toScores()
{
    if (!scores_)
        return;
    // The scores panel hides this panel and calls back to release this panel's picture.
    scores_->openInPlaceOf(*this, [this] { UnloadHistoryPicture(); });
}

void HistoryPanel::toProfile()
{
    // The profile panel is shown before this one is hidden and its picture released.
    host_.ShowProfilePanel();
    hide();
    UnloadHistoryPicture();
}

} // namespace quilmar
