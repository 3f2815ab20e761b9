/*
 * Builds and runs the layout chooser, a hidden panel with two views. The choose view shows one
 * group's twelve thumbnails on a picture sheet, with played and won counts and, for pack sets,
 * names. The random view lies under the sheet and holds the mode radios, the pack-set cover and
 * OK. Every handler reads and writes the shared LayoutState, and groupTags_ mirrors the mode-6
 * marks as "1", "0" or empty. openPanel picks the view from RandomLayoutMode; close hides the
 * panel, may fall back from mode 6 and reloads the current set's tables.
 */
#include "layouts_panel.h"

#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_group.h"
#include "game/layouts/layout_tables.h"
#include "game/layouts/random_layout.h"
#include "platform/button_art.h"
#include "platform/click_label.h"
#include "platform/drawn_font.h"
#include "platform/event_pump.h"
#include "platform/panel_art.h"
#include "platform/picture_sheet.h"

#include <QMouseEvent>
#include <QPainter>

#include <functional>

namespace quilmar
{

// A transparent click area over one thumbnail: a click over it (the
// labels' press-then-release rule) chooses the layout; the pointer moving
// over it places the frame.
class ThumbArea : public ClickLabel
{
  public:
    // Mouse tracking is on, so moves reach onMove_ without a button held; the click itself arrives
    // through ClickLabel's clicked signal.
    ThumbArea(QWidget* parent, const std::function<void()>& onClick, std::function<void()> onMove)
        : ClickLabel(parent), onMove_(std::move(onMove))
    {
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
        connect(this, &ClickLabel::clicked, this, onClick);
    }

  protected:
    void mouseMoveEvent(QMouseEvent*) override { onMove_(); }

  private:
    std::function<void()> onMove_;
};

// The thumbnail sheet box: its picture is the page's sheet, black where none
// could be read; the pointer moving over the sheet itself hides the frame.
class ThumbSheet : public QWidget
{
  public:
    ThumbSheet(QWidget* parent, std::function<void()> onMove) : QWidget(parent), onMove_(std::move(onMove))
    {
        setMouseTracking(true);
    }
    void setSheet(const QPixmap& sheet)
    {
        sheet_ = sheet;
        update();
    }

  protected:
    // The sheet is drawn unscaled at the origin, over the black fill.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (!sheet_.isNull())
            p.drawPixmap(0, 0, sheet_);
    }
    void mouseMoveEvent(QMouseEvent*) override { onMove_(); }

  private:
    QPixmap sheet_;
    std::function<void()> onMove_;
};

namespace
{

// The name of an expansion-pack layout: the chooser's gold.
const QColor LayoutNameColour(221, 207, 110);

// The name plate's writing of an expansion-pack layout, before any shrinking.
QFont layoutNameFont()
{
    QFont font(QStringLiteral("Cartoon"));
    font.setPointSizeF(14.25);
    return font;
}

// The hover frame: a yellow outline, 4 pixels wide, that lets the mouse through.
class CursorFrame : public QWidget
{
  public:
    explicit CursorFrame(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A 4-pixel pen is centred on its line, so the rectangle is inset by 2 on each side to
        // keep the whole stroke inside the widget.
        p.setPen(QPen(QColor(255, 255, 0), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
};

QPixmap drawRandomCover()
{
    // The picture is 189 by 88, the size of imgRandomCover_, which shows it unscaled. The rounded
    // outline is inset by 1 so its 2-pixel pen stays inside.
    QPixmap picture(189, 88);
    picture.fill(QColor(30, 22, 12));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 118, 70), 2));
    p.drawRoundedRect(QRectF(1, 1, 187, 86), 6, 6);
    p.setFont(drawnFont(12));
    p.setPen(QColor(236, 222, 180));
    p.drawText(QRectF(8, 6, 173, 76), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Every layout of an expansion set has 216 tiles"));
    return picture;
}

} // namespace

LayoutsPanelPictures DrawnLayoutsPanelPictures()
{
    LayoutsPanelPictures pictures;
    // Row k = 0 holds the button art for sets 0-2 and k = 1 the art for packs, matching what
    // pictureSet returns. Lit and unlit faces are drawn for all ten groups, so lightGroup only has
    // to pick one.
    for (int k = 0; k < 2; ++k)
        for (int g = 0; g < LayoutGroups; ++g) {
            pictures.clpButGroupOff[k][g] = drawGroupButton(g, false, k == 1);
            pictures.clpButGroupOn[k][g] = drawGroupButton(g, true, k == 1);
        }
    pictures.imgOption = {drawOptionPicture(false), drawOptionPicture(true)};
    // The view buttons and OK share one caption size; the set arrows are
    // marks, not words, and fill their small faces.
    const ButtonFaceGroup faces({{QSize(100, 29), QStringLiteral("Choose")},
                                 {QSize(100, 29), QStringLiteral("Random")},
                                 {QSize(55, 29), QStringLiteral("OK")}});
    // Each view button gets two faces, one drawn with the flag set. setView gives the button of
    // the view being shown its index 1 face, the one drawn without the flag.
    pictures.imgChooseLayout = {faces.face(QSize(100, 29), QStringLiteral("Choose"), true),
                                faces.face(QSize(100, 29), QStringLiteral("Choose"))};
    pictures.imgRandomLayout = {faces.face(QSize(100, 29), QStringLiteral("Random"), true),
                                faces.face(QSize(100, 29), QStringLiteral("Random"))};
    pictures.setUp = drawButtonFace(QSize(30, 29), QString(QChar(0x25B2)), false);
    pictures.setDown = drawButtonFace(QSize(30, 29), QString(QChar(0x25BC)), false);
    pictures.ok = faces.face(QSize(55, 29), QStringLiteral("OK"));
    pictures.randomCover = drawRandomCover();
    return pictures;
}

LayoutsPanel::LayoutsPanel(LayoutState& state, const WonLostCounts& counts, ButtonState& buttons, EventPump& pump,
                           ProgramFolder folder, QWidget* parent, LayoutsPanelPictures pictures)
    : QWidget(parent), state_(state), counts_(counts), buttons_(buttons), pump_(pump), folder_(std::move(folder)),
      pictures_(std::move(pictures))
{
    // The panel is hidden until openPanel shows it. Mouse tracking lets its own mouseMoveEvent
    // hide the frame when the pointer leaves the thumbnails.
    setObjectName(QStringLiteral("picLayouts"));
    setGeometry(136, 108, 752, 552);
    setMouseTracking(true);
    hide();

    // Under the sheet: the random-mode radios, their click labels, the cover
    // over modes 2 to 5 and OK.
    for (int k = 0; k < RandomModeCount; ++k) {
        // Each radio and the wider label over its caption call the same handler with index k. Rows
        // are 22 pixels apart, so mode k + 1 sits at y 179 + 22k.
        auto* radio = new ClickLabel(this);
        radio->setObjectName(QStringLiteral("imgOptRandomLayout%1").arg(k));
        radio->setGeometry(287, 179 + 22 * k, 14, 13);
        radio->setPixmap(pictures_.imgOption[0]);
        connect(radio, &ClickLabel::clicked, this, [this, k] { imgOptRandomLayout_Click(k); });
        imgOptRandomLayout_[k] = radio;
        auto* area = new ClickLabel(this);
        area->setObjectName(QStringLiteral("lblOptRandom%1").arg(k));
        area->setGeometry(282, 176 + 22 * k, 188, 20);
        connect(area, &ClickLabel::clicked, this, [this, k] { imgOptRandomLayout_Click(k); });
        lblOptRandom_[k] = area;
    }
    // The cover starts hidden; ShowLayoutPage shows it only for pack sets, whose layouts all have
    // 216 tiles.
    imgRandomCover_ = new QLabel(this);
    imgRandomCover_->setObjectName(QStringLiteral("imgRandomCover"));
    imgRandomCover_->setGeometry(283, 196, 189, 88);
    imgRandomCover_->setPixmap(pictures_.randomCover);
    imgRandomCover_->hide();
    imgRandomOk_ = new PictureButton(buttons_, this);
    imgRandomOk_->setObjectName(QStringLiteral("imgRandomOk"));
    imgRandomOk_->place(350, 315, 55, 29);
    imgRandomOk_->setPicture(pictures_.ok);
    connect(imgRandomOk_, &PictureButton::released, this, &LayoutsPanel::imgRandomOk_MouseUp);

    // The sheet, over the random controls.
    picThumbs_ = new ThumbSheet(this, [this] { hideLayoutCursor(); });
    picThumbs_->setObjectName(QStringLiteral("picThumbs"));
    picThumbs_->setGeometry(0, 0, 752, 448);
    QFont countFont(QStringLiteral("Verdana"));
    countFont.setPointSizeF(8.25);
    const QFont nameFont = layoutNameFont();
    for (int k = 0; k < 12; ++k) {
        // Thumbnail k lies in column k % ThumbColumns and row k / ThumbColumns, and its labels
        // step 184 pixels across and 149 down.
        const int c = k % ThumbColumns, r = k / ThumbColumns;
        Layout_Name_[k] = new ShadowLabel(picThumbs_, LayoutNameColour, nameFont);
        Layout_Name_[k]->place(43 + 184 * c, 125 + 149 * r, 114, 23);
        Layout_Name_[k]->front()->setObjectName(QStringLiteral("Layout_Name%1").arg(k));
        Layout_Name_[k]->back()->setObjectName(QStringLiteral("Layout_Name_S%1").arg(k));
        Layout_Name_[k]->setVisible(false);
        lblTotalPlayed_[k] = new PlainLabel(picThumbs_);
        lblTotalPlayed_[k]->setObjectName(QStringLiteral("lblTotalPlayed%1").arg(k));
        lblTotalPlayed_[k]->setGeometry(16 + 184 * c, 134 + 149 * r, 54, 15);
        lblTotalWon_[k] = new PlainLabel(picThumbs_);
        lblTotalWon_[k]->setObjectName(QStringLiteral("lblTotalWon%1").arg(k));
        lblTotalWon_[k]->setGeometry(125 + 184 * c, 134 + 149 * r, 58, 15);
        lblTotalWon_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (PlainLabel* label : {lblTotalPlayed_[k], lblTotalWon_[k]}) {
            label->setFont(countFont);
            label->setStyleSheet(QStringLiteral("color: black; background: transparent; padding: 0 3px;"));
        }
        // Each area reports its own index k: a click chooses that layout and a move places the
        // frame on it.
        lblThumbs_[k] = new ThumbArea(
            picThumbs_, [this, k] { lblThumbs_Click(k); }, [this, k] { lblThumbs_MouseMove(k); });
        lblThumbs_[k]->setObjectName(QStringLiteral("lblThumbs%1").arg(k));
        lblThumbs_[k]->setGeometry(ThumbLeft(k), ThumbTop(k), ThumbWidth, ThumbHeight);
    }
    shpLayoutCursor_ = new CursorFrame(picThumbs_);
    shpLayoutCursor_->setObjectName(QStringLiteral("shpLayoutCursor"));
    // The frame is 164 by 104; lblThumbs_MouseMove places it at the thumbnail's position plus (2,
    // 2).
    shpLayoutCursor_->resize(164, 104);
    shpLayoutCursor_->hide();

    // Outside the sheet: group buttons, view buttons, set arrows, set name.
    for (int g = 0; g < LayoutGroups; ++g) {
        auto* button = new PictureButton(buttons_, this);
        button->setObjectName(QStringLiteral("imgButGroups%1").arg(g));
        // Group g sits at x 300 + 34g, so group 9 is at 606. lightGroup reads imgButGroups_[g], so
        // it is called only after the button is stored.
        button->place(300 + 34 * g, 481, 30, 62);
        connect(button, &PictureButton::pressed, this, [this, g] { imgButGroups_MouseDown(g); });
        imgButGroups_[g] = button;
        lightGroup(g, false);
    }
    imgButChooseLayout_ = new PictureButton(buttons_, this);
    imgButChooseLayout_->setObjectName(QStringLiteral("imgButChooseLayout"));
    imgButChooseLayout_->place(115, 481, 100, 29);
    connect(imgButChooseLayout_, &PictureButton::pressed, this, &LayoutsPanel::imgButChooseLayout_MouseDown);
    imgButRandomLayout_ = new PictureButton(buttons_, this);
    imgButRandomLayout_->setObjectName(QStringLiteral("imgButRandomLayout"));
    imgButRandomLayout_->place(115, 514, 100, 29);
    connect(imgButRandomLayout_, &PictureButton::released, this, &LayoutsPanel::imgButRandomLayout_MouseUp);
    // Called only once both view buttons exist, because it sets the pictures of both.
    setView(true);
    imgLaySetUP_ = new PictureButton(buttons_, this);
    imgLaySetUP_->setObjectName(QStringLiteral("imgLaySetUP"));
    imgLaySetUP_->place(226, 481, 30, 29);
    imgLaySetUP_->setPicture(pictures_.setUp);
    connect(imgLaySetUP_, &PictureButton::released, this, &LayoutsPanel::imgLaySetUP_MouseUp);
    imgLaySetDN_ = new PictureButton(buttons_, this);
    imgLaySetDN_->setObjectName(QStringLiteral("imgLaySetDN"));
    imgLaySetDN_->place(226, 514, 30, 29);
    imgLaySetDN_->setPicture(pictures_.setDown);
    connect(imgLaySetDN_, &PictureButton::released, this, &LayoutsPanel::imgLaySetDN_MouseUp);
    lblSet_ = new PlainLabel(this);
    lblSet_->setObjectName(QStringLiteral("lblSet"));
    lblSet_->setGeometry(265, 507, 22, 26);
    QFont setFont(QStringLiteral("Tahoma"));
    setFont.setPointSizeF(14.25);
    setFont.setBold(true);
    lblSet_->setFont(setFont);
    lblSet_->setAlignment(Qt::AlignCenter);
    lblSet_->setStyleSheet(QStringLiteral("color: #ffff00; background: transparent;"));
}

QWidget* LayoutsPanel::picThumbs() const
{
    return picThumbs_;
}
QWidget* LayoutsPanel::lblThumbs(int index) const
{
    return lblThumbs_[index];
}

// Selects the group button art: 1 for pack sets, 0 for sets 0-2. A set change must therefore
// relight the group buttons.
int LayoutsPanel::pictureSet() const
{
    return IsPackSet(state_.LayoutSet) ? 1 : 0;
}

void LayoutsPanel::lightGroup(int group, bool lit)
{
    groupLit_[group] = lit;
    const auto& sheet = lit ? pictures_.clpButGroupOn : pictures_.clpButGroupOff;
    imgButGroups_[group]->setPicture(sheet[pictureSet()][group]);
}

void LayoutsPanel::unlightAllGroups()
{
    for (int g = 0; g < LayoutGroups; ++g)
        lightGroup(g, false);
}

void LayoutsPanel::setView(bool choose)
{
    chooseView_ = choose;
    imgButChooseLayout_->setPicture(pictures_.imgChooseLayout[choose ? 1 : 0]);
    imgButRandomLayout_->setPicture(pictures_.imgRandomLayout[choose ? 0 : 1]);
}

void LayoutsPanel::openPanel()
{
    // Modes 1-6 open the random view with the sheet hidden. In mode 6, ShowLayoutGroupButtons
    // leaves every group dark, so the marks in ChosenGroup are copied into groupTags_ and lit
    // here.
    if (state_.RandomLayoutMode >= 1 && state_.RandomLayoutMode <= RandomModeCount) {
        ShowLayoutGroupButtons();
        setView(false);
        if (state_.RandomLayoutMode == MarkedGroupsMode)
            for (int g = 0; g < LayoutGroups; ++g)
                if (state_.ChosenGroup[g] == 1) {
                    groupTags_[g] = QStringLiteral("1");
                    lightGroup(g, true);
                }
        picThumbs_->hide();
    } else {
        unlightAllGroups();
        // The choose view opens on the group of the chosen layout; layout 50, for example, gives
        // group 4.
        state_.LayoutGroup = GetLayoutGroup(state_.LayoutNumber);
        lightGroup(state_.LayoutGroup, true);
        setView(true);
        picThumbs_->show();
    }
    LoadLayoutsPicture();
    ShowLayoutPageStats();
    pump_.run();
    ShowLayoutPage();
    show();
    raise();
}

void LayoutsPanel::ShowLayoutPage()
{
    lblSet_->setText(SetCaption(state_.LayoutSet));
    // The group is clamped to 0-9, so an out-of-range value still names one of the ten sheets.
    // sheetShown_ stays empty when the sheet could not be read.
    const QString sheet = ThumbnailSheetFileName(state_.LayoutSet, std::clamp<int>(state_.LayoutGroup, 0, 9));
    const QImage picture = loadPicture(folder_.path(sheet));
    sheetShown_ = picture.isNull() ? QString() : sheet;
    picThumbs_->setSheet(QPixmap::fromImage(picture));
    // The cover is raised first and the sheet after it, so the sheet stays on top whenever it is
    // shown.
    imgRandomCover_->setVisible(IsPackSet(state_.LayoutSet));
    imgRandomCover_->raise();
    picThumbs_->raise();
}

void LayoutsPanel::ShowLayoutPageStats()
{
    const int group = std::clamp<int>(state_.LayoutGroup, 0, 9);
    // base is the absolute number of the group's first layout. Set 1, group 3 gives layout 37 and
    // 120 + 37 = 157, so the twelve thumbnails read entries 157 to 168. For a set past 24, base is
    // 0.
    const int base = AbsoluteLayoutNumber(state_.LayoutSet, group * LayoutsPerGroup + 1);
    const bool pack = IsPackSet(state_.LayoutSet);
    for (int i = 0; i < 12; ++i) {
        // Sets past the 3000 layout entries have no counts and no names.
        const int n = base > 0 ? base + i : 0;
        const std::int16_t won = n > 0 ? counts_.Won(n) : 0;
        const std::int16_t lost = n > 0 ? counts_.Lost(n) : 0;
        lblTotalPlayed_[i]->setText(QString::number(PlayedCount(won, lost)));
        lblTotalWon_[i]->setText(WonPercentText(won, lost));
        // Names are stored as Latin-1 bytes and are shown only for pack sets; for sets 0-2 the
        // plates stay hidden.
        if (pack) {
            const QString name = n > 0 ? QString::fromLatin1(state_.LayoutName[n].c_str()) : QString();
            // A pack's long name shrinks to its plate rather than being cut at both ends.
            Layout_Name_[i]->setFittedText(name);
            Layout_Name_[i]->setVisible(true);
        } else {
            Layout_Name_[i]->setVisible(false);
        }
    }
}

void LayoutsPanel::ShowLayoutGroupButtons()
{
    for (int k = 0; k < RandomModeCount; ++k) {
        // Mode m turns on radio m - 1, so mode 0 turns on none of the six.
        radioOn_[k] = k == state_.RandomLayoutMode - 1;
        imgOptRandomLayout_[k]->setPixmap(pictures_.imgOption[radioOn_[k] ? 1 : 0]);
    }
    unlightAllGroups();
    if (state_.RandomLayoutMode == MarkedGroupsMode)
        return; // its marks are lit by the caller
    const auto lit = GroupsLitForMode(state_);
    for (int g = 0; g < LayoutGroups; ++g)
        if (lit[g])
            lightGroup(g, true);
}

void LayoutsPanel::imgButChooseLayout_MouseDown()
{
    // Mode 0 is set first so the group call below takes its choose branch and shows group 0's page
    // instead of toggling a mark. GroupClickByCode is 1 only for the length of that call.
    state_.RandomLayoutMode = 0;
    state_.GroupClickByCode = 1;
    imgButGroups_MouseDown(0);
    state_.GroupClickByCode = 0;
    // Clearing the tags drops the panel's copy of the mode-6 marks; ChosenGroup keeps its values.
    for (QString& tag : groupTags_)
        tag.clear();
    state_.LayoutGroup = 0;
    ShowLayoutPageStats();
}

void LayoutsPanel::imgButGroups_MouseDown(int Index)
{
    if (Index < 0 || Index >= LayoutGroups)
        return;
    // Outside mode 6, a group button switches to the choose view on that group's page, which also
    // ends any random mode from 1 to 5.
    if (state_.RandomLayoutMode != MarkedGroupsMode) {
        state_.RandomLayoutMode = 0;
        state_.LayoutGroup = static_cast<std::int16_t>(Index);
        setView(true);
        ShowLayoutPage();
        unlightAllGroups();
        lightGroup(Index, true);
        picThumbs_->show();
        picThumbs_->raise();
        ShowLayoutPageStats();
        return;
    }
    // In mode 6, a tag that is empty or "0" becomes a mark, and a "1" tag becomes unmarked. The
    // tag, ChosenGroup and the light change together.
    const bool mark = groupTags_[Index].isEmpty() || groupTags_[Index] == QLatin1String("0");
    groupTags_[Index] = mark ? QStringLiteral("1") : QStringLiteral("0");
    state_.ChosenGroup[Index] = mark ? 1 : 0;
    lightGroup(Index, mark);
}

void LayoutsPanel::stepSet(int position)
{
    // position indexes InstalledSet; PreviousSetPos and NextSetPos supply it. The group is relit
    // last because pictureSet may now select the other art, for example when moving from set 2 to
    // a pack set.
    state_.LayoutSetPos = static_cast<std::int16_t>(position);
    state_.LayoutSet = state_.InstalledSet[position];
    ShowLayoutPage();
    ShowLayoutPageStats();
    pump_.run();
    emit setChanged();
    unlightAllGroups();
    lightGroup(std::clamp<int>(state_.LayoutGroup, 0, 9), true);
}

void LayoutsPanel::imgLaySetDN_MouseUp()
{
    stepSet(PreviousSetPos(state_));
}
void LayoutsPanel::imgLaySetUP_MouseUp()
{
    stepSet(NextSetPos(state_));
}

void LayoutsPanel::lblThumbs_Click(int Index)
{
    if (Index < 0 || Index >= 12)
        return;
    // The layout comes from the clamped group and the thumbnail index. Its name is empty when the
    // set and layout have no absolute number. close(false) then reloads the current set's tables.
    state_.LayoutNumber = LayoutForThumbnail(std::clamp<int>(state_.LayoutGroup, 0, 9), Index);
    const int n = AbsoluteLayoutNumber(state_);
    emit layoutChosen(n > 0 ? QString::fromLatin1(state_.LayoutName[n].c_str()) : QString());
    close(false);
}

void LayoutsPanel::lblThumbs_MouseMove(int Index)
{
    // The frame sits 2 pixels inside the thumbnail's top-left corner and is raised over the
    // labels; it is moved only when its position differs.
    const QPoint at = lblThumbs_[Index]->pos() + QPoint(2, 2);
    if (shpLayoutCursor_->pos() != at)
        shpLayoutCursor_->move(at);
    shpLayoutCursor_->show();
    shpLayoutCursor_->raise();
}

void LayoutsPanel::hideLayoutCursor()
{
    shpLayoutCursor_->hide();
}

void LayoutsPanel::imgButRandomLayout_MouseUp()
{
    // The Random button always starts in mode 1, whatever mode was set before.
    state_.RandomLayoutMode = 1;
    ShowLayoutGroupButtons();
    setView(false);
    picThumbs_->hide();
}

void LayoutsPanel::imgOptRandomLayout_Click(int Index)
{
    if (Index < 0 || Index >= RandomModeCount)
        return;
    SelectRandomMode(state_, Index);
    ShowLayoutGroupButtons();
    // SelectRandomMode has cleared ChosenGroup for mode 6, so the tags are cleared to match.
    if (state_.RandomLayoutMode == MarkedGroupsMode)
        for (QString& tag : groupTags_)
            tag.clear();
    emit soundRequested(QStringLiteral("option"));
}

void LayoutsPanel::imgRandomOk_MouseUp()
{
    emit randomConfirmed();
    close(true);
}

void LayoutsPanel::close(bool random)
{
    // The background is dropped once the panel is hidden, so the picture is held only while the
    // panel is open.
    shpLayoutCursor_->hide();
    hide();
    emit panelClosed();
    UnloadLayoutsPicture();
    if (random) {
        // On OK, mode 6 with no tag "1" falls back to mode 1; this check reads groupTags_, not
        // ChosenGroup.
        bool marked = false;
        for (const QString& tag : groupTags_)
            marked = marked || tag == QLatin1String("1");
        if (state_.RandomLayoutMode == MarkedGroupsMode && !marked)
            state_.RandomLayoutMode = 1;
    }
    pump_.run();
    // Both ways out reload the current set's tables, so a set chosen with the arrows is loaded
    // before close returns.
    LoadLayoutSetData(state_, folder_);
}

void LayoutsPanel::LoadLayoutsPicture()
{
    // paintEvent draws this picture unscaled at the panel's origin, or a dark brown fill when it
    // could not be read.
    background_ = QPixmap::fromImage(loadPicture(folder_.path(QStringLiteral("\\DATA\\EN0005"))));
    update();
}

void LayoutsPanel::UnloadLayoutsPicture()
{
    background_ = QPixmap();
    update();
}

void LayoutsPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (background_.isNull())
        p.fillRect(rect(), QColor(36, 26, 14));
    else
        p.drawPixmap(0, 0, background_);
}

void LayoutsPanel::mouseMoveEvent(QMouseEvent*)
{
    // Moving onto the panel itself, away from the thumbnails, hides the frame, as ThumbSheet does
    // over the sheet.
    hideLayoutCursor();
}

} // namespace quilmar
