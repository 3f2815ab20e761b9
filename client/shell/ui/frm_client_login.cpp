/*
 * Builds the frameless log-in window as a stack of full-window panels, of which showPanel shows
 * one. The log-in and connecting panels are built at start, and buildOtherPanels builds the rest
 * the first time anything needs them. preparePanel loads a panel's picture and its buttons'
 * pictures when that panel is first shown. A main button checks its fields locally and then either
 * shows the error panel, leaving the refusal's status in account_.LogInStatus, or asks the host to
 * connect. HandleAccountResult shows the server's answer, and the result panels' buttons read
 * LogInStatus back to choose the panel and field to return to.
 */
#include "frm_client_login.h"

#include "client/shell/protocol.h"
#include "client/shell/server_link.h"
#include "client_art.h"
#include "client_fonts.h"
#include "login_layout.h"
#include "platform/drawn_font.h"
#include "platform/picture_sheet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextCursor>
#include <QTextOption>

namespace quilmar::online
{

namespace
{

namespace L = login_layout;

// Yellow on black is the boxes' look (blackYellow); red marks a field that was refused, until its
// text changes.
const QColor BoxYellow(255, 255, 0);
const QColor BoxRed(255, 0, 0);
// GoodGreen and BadRed are the result lines' colours; the error line starts plain red and takes
// BadRed once Form_Load has run.
const QColor GoodGreen(110, 240, 110);
const QColor BadRed(255, 100, 100);
const QColor PatchCyan(0, 255, 255);
const QColor NoteOrange(255, 170, 60);

// A box's maxLength: QLineEdit cuts typed and set text alike to this many characters.
constexpr int NameBoxLength = NameWidth;         // 11
constexpr int PasswordBoxLength = PasswordWidth; // 16
// The key code Form_KeyDown answers; eventFilter and keyPressEvent turn Qt's Escape key into it.
constexpr int KeyEscape = 27;
// What the open country list takes beside a name: its rim, the item's
// margins and the scroll bar.
constexpr int ListChrome = 28;

// Password boxes show one "*" a character, whatever the desktop's style.
class StarPasswordStyle final : public QProxyStyle
{
  public:
    // Only the password character is changed; every other hint is the base style's.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The country list drops below its box as a framed list of a few rows, like
// the log-in window's other boxes, instead of the style's own popup that
// places the list over the box and may take the whole height of the screen.
class DropDownListStyle final : public QProxyStyle
{
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // 0 asks for the plain list popup rather than one that opens over the box; showPopup then
        // sets the list's place and size.
        if (hint == SH_ComboBox_Popup)
            return 0;
        if (hint == SH_ComboBox_PopupFrameStyle)
            return QFrame::Box | QFrame::Plain; // a thin rim in the text's yellow
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Gives a widget a black ground and yellow text in the active, inactive and disabled groups alike,
// so a box looks the same without focus or when disabled; autofill makes the black ground paint.
void blackYellow(QWidget* widget)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::black);
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::Button, Qt::black);
        palette.setColor(group, QPalette::Text, BoxYellow);
        palette.setColor(group, QPalette::WindowText, BoxYellow);
        palette.setColor(group, QPalette::ButtonText, BoxYellow);
        // Selected text stays yellow on a dark blue selection.
        palette.setColor(group, QPalette::Highlight, QColor(40, 70, 120));
        palette.setColor(group, QPalette::HighlightedText, BoxYellow);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// --- LogInTextBox --------------------------------------------------------------

LogInTextBox::LogInTextBox(int maxLength, bool password, QWidget* parent) : QLineEdit(parent)
{
    // Frameless, fixed-pitch, yellow on black; the text margins keep the text off the box's left
    // and right edges.
    setFrame(false);
    setFont(clientFixedFont());
    setMaxLength(maxLength);
    blackYellow(this);
    setTextMargins(3, 0, 2, 0);
    if (password) {
        // The style is parented to the box so it is deleted with it, since setStyle does not take
        // ownership of a style.
        auto* style = new StarPasswordStyle;
        style->setParent(this);
        setStyle(style);
        setEchoMode(QLineEdit::Password);
    }
    // setText triggers this too, so clearing or refilling a field from code also ends its red
    // mark.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Any change takes the red mark of a refused field away.
        red_ = false;
        setTextColour(BoxYellow);
    });
}

void LogInTextBox::setTextColour(const QColor& colour)
{
    QPalette palette = this->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, colour);
    setPalette(palette);
}

void LogInTextBox::setRedMark()
{
    red_ = true;
    setTextColour(BoxRed);
}

void LogInTextBox::setAccountNameFilter(bool on)
{
    nameFilter_ = on;
    // Pasting and dropping would bring in what the key filter refuses.
    setContextMenuPolicy(on ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    setAcceptDrops(!on);
}

void LogInTextBox::keyPressEvent(QKeyEvent* event)
{
    // Enter is taken here and reported as enterPressed, never reaching QLineEdit; the window
    // decides whether it moves to the next box or presses the panel's main button
    // (moveFocusOnEnter).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    // With the name filter on, each key that carries text, except Delete, is put to
    // AccountNameKeyPasses together with the box's current text; a character beyond Latin-1 is
    // passed as '\0'. Keys without text, such as the arrows, pass unchecked.
    if (nameFilter_ && !event->text().isEmpty() && event->key() != Qt::Key_Delete) {
        const QChar typed = event->text().at(0);
        const char key = typed.unicode() <= 0xff ? static_cast<char>(typed.unicode()) : '\0';
        if (!AccountNameKeyPasses(latin1(), key)) {
            event->accept(); // swallowed
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// --- CountryBox ------------------------------------------------------------------

CountryBox::CountryBox(const QStringList& countries, QWidget* parent) : QComboBox(parent)
{
    // Not editable: a country can only be chosen from the list.
    setEditable(false);
    auto* style = new DropDownListStyle;
    style->setParent(this);
    setStyle(style);
    setFont(clientFixedFont());
    blackYellow(this);
    addItems(countries);
    // No country is chosen at start; imgCancel_Create_Release returns the box to this state.
    setCurrentIndex(-1);
    setMaxVisibleItems(VisibleRows);
    view()->setFont(clientFixedFont());
    blackYellow(view());
    // The open list is a window of its own, which takes no colours from the
    // box: its rim and ground are set here.
    if (QWidget* popup = view()->parentWidget())
        blackYellow(popup);
    // The open list is as wide as the longest name needs, within the window
    // (showPopup); a name it still cuts short shows whole in its tool tip.
    const QFontMetrics metrics(clientFixedFont());
    // Example: a name 300 pixels wide in an InsideRim 320 wide exceeds 320 - 28, so it gets a tool
    // tip. widestName_ keeps the largest width for showPopup.
    for (int i = 0; i < countries.size(); ++i) {
        const int width = metrics.horizontalAdvance(countries[i]);
        widestName_ = std::max(widestName_, width);
        if (width > L::InsideRim.width() - ListChrome)
            setItemData(i, countries[i], Qt::ToolTipRole);
    }
}

void CountryBox::showPopup()
{
    // Qt opens and places the list first; the code below then moves and resizes it.
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    // When the list is not a window of its own, there is nothing to move.
    if (popup == window())
        return;
    // The list keeps inside the window's gold rim.
    const QRect area(window()->mapToGlobal(L::InsideRim.topLeft()), L::InsideRim.size());
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    // Width: at least the box, at least the widest name plus ListChrome, and at most the rim's
    // inside. Left: the box's left edge, moved left so the right edge stays inside the rim, but
    // never past the rim's left. For a rim from 10 to 409, a box at 300 and a width of 150:
    // max(10, min(300, 410 - 150)) = 260.
    const int width = std::min(std::max(box.width(), widestName_ + ListChrome), area.width());
    const int left = std::max(area.left(), std::min(box.left(), area.right() + 1 - width));

    // The frame around the rows, from the height Qt gave the list.
    const int row = std::max(1, view()->sizeHintForRow(0));
    const int shownRows = std::min(count(), maxVisibleItems());
    const int frame = std::max(0, popup->height() - shownRows * row);
    // rowsIn gives the whole rows that fit a space once the frame is taken off, from 0 to
    // shownRows; with a row of 16 and a frame of 4, 100 pixels give 6 rows.
    const auto rowsIn = [&](int room) { return std::clamp((room - frame) / row, 0, shownRows); };
    const int below = rowsIn(area.bottom() - box.bottom());
    const int above = rowsIn(box.top() - area.top());
    // The list drops down when enough rows fit below (LeastRowsBelow, or all rows if there are
    // fewer) or when below holds at least as many rows as above; otherwise it opens upward. At
    // least one row is shown even when neither side has room.
    const bool dropDown = below >= std::min(LeastRowsBelow, shownRows) || below >= above;
    const int rows = std::max(1, dropDown ? below : above);
    const int height = frame + rows * row;
    // QRect::bottom() is the box's last pixel row, so bottom() + 1 is the first row below it;
    // opening upward, the list ends right above the box's top.
    popup->setGeometry(left, dropDown ? box.bottom() + 1 : box.top() - height, width, height);
    // The chosen country is scrolled into view.
    if (currentIndex() >= 0)
        view()->scrollTo(view()->currentIndex());
}

void CountryBox::paintEvent(QPaintEvent*)
{
    // Draws the closed box without a frame on black; a chosen name wider than the edit field less
    // 2 pixels is cut at the right with an ellipsis.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.frame = false;
    painter.fillRect(rect(), Qt::black);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, text.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// --- StatusText --------------------------------------------------------------------

StatusText::StatusText(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour)
{
    // Mouse events pass through to the panel beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(drawnFont(13));
}

void StatusText::setText(const QString& text)
{
    text_ = text;
    update();
}

void StatusText::setColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void StatusText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    // The text is centred, starts at the top and wraps at words, or inside a word too long for a
    // line. A black copy one pixel right and down is drawn first as its shadow, and the box is one
    // pixel smaller so the shadow stays inside the widget.
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QRectF box = QRectF(rect()).adjusted(0, 0, -1, -1);
    p.setPen(Qt::black);
    p.drawText(box.translated(1, 1), text_, option);
    p.setPen(colour_);
    p.drawText(box, text_, option);
}

// --- LogInPanelBox ------------------------------------------------------------------------

LogInPanelBox::LogInPanelBox(int index, QWidget* parent) : QLabel(parent), index_(index)
{
    // Click focus: a click on the panel's ground emits gotFocus, and picLogIn_GotFocus moves the
    // focus to the panel's first box. Each panel covers the whole window and starts hidden.
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(QRect(QPoint(0, 0), L::WindowSize));
    hide();
}

void LogInPanelBox::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    emit gotFocus(index_);
}

// --- The window ---------------------------------------------------------------------------

FrmClientLogIn::FrmClientLogIn(LogInHost& host, AccountState& account, const ClientArt& art,
                               const QStringList& countries, QWidget* parent)
    : QWidget(parent), host_(host), account_(account), art_(art), countries_(countries)
{
    // Frameless and fixed in size; the black ground shows wherever no panel picture is drawn.
    setWindowTitle(QStringLiteral("Quilmar Online"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(L::WindowSize);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    build();
    // Centred in the primary screen's available area; with no screen, the window stays where Qt
    // put it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

PictureButton* FrmClientLogIn::makeButton(int panel, const char* name, QRect place)
{
    // The button's picture is not set here: the button is noted in pendingButtons_ with its panel
    // and name, and preparePanel sets its picture from art_ the first time that panel is shown.
    auto* button = new PictureButton(buttons_, picLogIn[panel]);
    button->setObjectName(QString::fromLatin1(name));
    pendingButtons_.push_back({panel, button, name});
    button->place(place.x(), place.y(), place.width(), place.height());
    return button;
}

LogInTextBox* FrmClientLogIn::makeBox(int panel, QRect place, int maxLength, bool password)
{
    // Each box reports its keys to eventFilter, for Escape, and its Enter to moveFocusOnEnter.
    auto* box = new LogInTextBox(maxLength, password, picLogIn[panel]);
    box->setGeometry(place);
    watchKeys(box);
    connect(box, &LogInTextBox::enterPressed, this, [this, box] { moveFocusOnEnter(box); });
    return box;
}

void FrmClientLogIn::watchKeys(QWidget* widget)
{
    widget->installEventFilter(this);
}

void FrmClientLogIn::build()
{
    // Every panel exists from the start, so showPanel and visiblePanel can loop over all of them;
    // only the panels' contents wait.
    for (int i = 0; i < LogInPanelCount; ++i) {
        picLogIn[i] = new LogInPanelBox(i, this);
        connect(picLogIn[i], &LogInPanelBox::gotFocus, this, &FrmClientLogIn::picLogIn_GotFocus);
        watchKeys(picLogIn[i]);
    }
    buildLogInPanel();
    buildConnectingPanel();
}

void FrmClientLogIn::buildOtherPanels()
{
    // Runs once. fieldWidget, fieldText, Form_KeyDown, showPanel and the handlers that touch other
    // panels' widgets call it before using them.
    if (otherPanelsBuilt_)
        return;
    otherPanelsBuilt_ = true;
    buildMemberPanel();
    buildCreatePanel();
    buildChangePanel();
    buildResultPanels();
    buildUpdatePanels();
    // The error line is created plain red; when Form_Load has already run, it is given the BadRed
    // that Form_Load could not give it.
    if (formLoaded_)
        lblStatus_Bad1->setColour(BadRed);
}

void FrmClientLogIn::buildLogInPanel()
{
    txtMain_Name = makeBox(PanelLogIn, L::Field1, NameBoxLength, false);
    txtMain_Name->setObjectName(QStringLiteral("txtMain_Name"));
    txtMain_Pass = makeBox(PanelLogIn, L::Field2, PasswordBoxLength, true);
    txtMain_Pass->setObjectName(QStringLiteral("txtMain_Pass"));
    // The retain check box is a clickable picture; its state is retainTag_, which setRetainLook
    // sets together with the picture.
    picRetain_Pass = new ClickLabel(picLogIn[PanelLogIn]);
    picRetain_Pass->setObjectName(QStringLiteral("picRetain_Pass"));
    picRetain_Pass->setGeometry(L::RetainBox);
    picRetain_Pass->setCursor(Qt::PointingHandCursor);
    setRetainLook(false);
    connect(picRetain_Pass, &ClickLabel::clicked, this, &FrmClientLogIn::picRetain_Pass_Click);

    imgMEMBER_Log_In = makeButton(PanelLogIn, "imgMEMBER_Log_In", L::LogInButton);
    imgMEMBER_Update = makeButton(PanelLogIn, "imgMEMBER_Update", L::ButtonRow1);
    imgMEMBER_Create = makeButton(PanelLogIn, "imgMEMBER_Create", L::ButtonRow2);
    imgExit = makeButton(PanelLogIn, "imgExit", L::BottomButton);
    connect(imgMEMBER_Log_In, &PictureButton::released, this, &FrmClientLogIn::imgMEMBER_Log_In_Release);
    connect(imgMEMBER_Update, &PictureButton::released, this, &FrmClientLogIn::imgMEMBER_Update_Release);
    connect(imgMEMBER_Create, &PictureButton::released, this, &FrmClientLogIn::imgMEMBER_Create_Release);
    connect(imgExit, &PictureButton::released, this, [this] { host_.ShutDown(); });
    setTabOrder(txtMain_Name, txtMain_Pass);

    // The note sits on the log-in panel and stays hidden until showStatusLine has text for it.
    lblUpdate_Note = new PlainLabel(picLogIn[PanelLogIn]);
    lblUpdate_Note->setObjectName(QStringLiteral("lblUpdate_Note"));
    lblUpdate_Note->setGeometry(L::UpdateNote);
    lblUpdate_Note->setAlignment(Qt::AlignCenter);
    lblUpdate_Note->setWordWrap(true);
    lblUpdate_Note->setFont(clientFixedFont());
    QPalette notePalette = lblUpdate_Note->palette();
    notePalette.setColor(QPalette::WindowText, NoteOrange);
    lblUpdate_Note->setPalette(notePalette);
    lblUpdate_Note->hide();
}

void FrmClientLogIn::buildConnectingPanel()
{
    imgCancel = makeButton(PanelConnecting, "imgCancel", L::BottomButton);
    // Cancel acts in two steps: pressing ends the connection attempt (host_.cancelConnection), and
    // releasing shows the log-in panel again.
    connect(imgCancel, &PictureButton::pressed, this, [this] { host_.cancelConnection(); });
    connect(imgCancel, &PictureButton::released, this, &FrmClientLogIn::imgCancel_Release);
}

void FrmClientLogIn::buildMemberPanel()
{
    txtUpdate_Name = makeBox(PanelMemberAccount, L::Field1, NameBoxLength, false);
    txtUpdate_Name->setObjectName(QStringLiteral("txtUpdate_Name"));
    txtUpdate_Pass = makeBox(PanelMemberAccount, L::Field2, PasswordBoxLength, true);
    txtUpdate_Pass->setObjectName(QStringLiteral("txtUpdate_Pass"));
    imgChange_Password = makeButton(PanelMemberAccount, "imgChange_Password", L::ButtonRow3);
    imgCancel_Update = makeButton(PanelMemberAccount, "imgCancel_Update", L::BottomButton);
    connect(imgChange_Password, &PictureButton::released, this, &FrmClientLogIn::imgChange_Password_Release);
    connect(imgCancel_Update, &PictureButton::released, this, &FrmClientLogIn::imgCancel_Update_Release);
    setTabOrder(txtUpdate_Name, txtUpdate_Pass);
}

void FrmClientLogIn::buildCreatePanel()
{
    txtCreate_Name = makeBox(PanelCreateAccount, L::Field1, NameBoxLength, false);
    txtCreate_Name->setObjectName(QStringLiteral("txtCreate_Name"));
    // Only the new account's name is filtered as it is typed; the other name boxes take any key.
    txtCreate_Name->setAccountNameFilter(true);
    // The create and change panels' password boxes are made without the star echo, so their text
    // shows as typed.
    txtCreate_Pass = makeBox(PanelCreateAccount, L::Field2, PasswordBoxLength, false);
    txtCreate_Pass->setObjectName(QStringLiteral("txtCreate_Pass"));
    cboCountry = new CountryBox(countries_, picLogIn[PanelCreateAccount]);
    cboCountry->setObjectName(QStringLiteral("cboCountry"));
    cboCountry->setGeometry(L::Country);
    // The country box is watched for Escape and for Enter, which eventFilter turns into the accept
    // button.
    watchKeys(cboCountry);
    imgAccept_Create = makeButton(PanelCreateAccount, "imgAccept_Create", L::ButtonRow3);
    imgCancel_Create = makeButton(PanelCreateAccount, "imgCancel_Create", L::BottomButton);
    connect(imgAccept_Create, &PictureButton::released, this, &FrmClientLogIn::imgAccept_Create_Release);
    connect(imgCancel_Create, &PictureButton::released, this, &FrmClientLogIn::imgCancel_Create_Release);
    setTabOrder(txtCreate_Name, txtCreate_Pass);
    setTabOrder(txtCreate_Pass, cboCountry);
}

void FrmClientLogIn::buildChangePanel()
{
    txtChange_Name = makeBox(PanelChangePassword, L::Field1, NameBoxLength, false);
    txtChange_Name->setObjectName(QStringLiteral("txtChange_Name"));
    txtChange_Pass = makeBox(PanelChangePassword, L::Field2, PasswordBoxLength, false);
    txtChange_Pass->setObjectName(QStringLiteral("txtChange_Pass"));
    txtChange_New = makeBox(PanelChangePassword, L::Field3, PasswordBoxLength, false);
    txtChange_New->setObjectName(QStringLiteral("txtChange_New"));
    imgAccept_Change = makeButton(PanelChangePassword, "imgAccept_Change", L::ButtonRow3);
    imgCancel_Change = makeButton(PanelChangePassword, "imgCancel_Change", L::BottomButton);
    connect(imgAccept_Change, &PictureButton::released, this, &FrmClientLogIn::imgAccept_Change_Release);
    connect(imgCancel_Change, &PictureButton::released, this, &FrmClientLogIn::imgCancel_Change_Release);
    setTabOrder(txtChange_Name, txtChange_Pass);
    setTabOrder(txtChange_Pass, txtChange_New);
}

void FrmClientLogIn::buildResultPanels()
{
    lblStatus_Good1 = new StatusText(GoodGreen, picLogIn[PanelSuccess]);
    lblStatus_Good1->setObjectName(QStringLiteral("lblStatus_Good1"));
    lblStatus_Good1->setGeometry(L::StatusText);
    lblStatus_Good1->setText(QStringLiteral("Success..."));
    imgOK_Good = makeButton(PanelSuccess, "imgOK_Good", L::BottomButton);
    connect(imgOK_Good, &PictureButton::released, this, &FrmClientLogIn::imgOK_Good_Release);

    lblStatus_Bad1 = new StatusText(Qt::red, picLogIn[PanelError]);
    lblStatus_Bad1->setObjectName(QStringLiteral("lblStatus_Bad1"));
    lblStatus_Bad1->setGeometry(L::StatusText);
    lblStatus_Bad1->setText(QStringLiteral("Error..."));
    imgCancel_Bad = makeButton(PanelError, "imgCancel_Bad", L::BottomButton);
    connect(imgCancel_Bad, &PictureButton::released, this, &FrmClientLogIn::imgCancel_Bad_Release);
}

void FrmClientLogIn::buildUpdatePanels()
{
    lblPatch = new ShadowLabel(picLogIn[PanelUpdateRequired], PatchCyan, clientFixedFont());
    lblPatch->place(L::PatchCaption.x(), L::PatchCaption.y(), L::PatchCaption.width(), L::PatchCaption.height());
    lblPatch->setText(QStringLiteral("Update is required"));
    // Ten hidden bar segments, numbered 1 to 10 and kept at 0 to 9; showProgressSegment shows
    // them, and preparePanel gives them their picture.
    for (int n = 1; n <= 10; ++n) {
        QLabel* segment = new QLabel(picLogIn[PanelUpdateRequired]);
        segment->setGeometry(L::segment(n));
        segment->hide();
        imgBar_Green[n - 1] = segment;
    }
    imgAccept_Patch = makeButton(PanelUpdateRequired, "imgAccept_Patch", L::AcceptPatchButton);
    imgCancel_Patch = makeButton(PanelUpdateRequired, "imgCancel_Patch", L::BottomButton);
    connect(imgAccept_Patch, &PictureButton::released, this, [this] { host_.acceptPatch(); });
    connect(imgCancel_Patch, &PictureButton::released, this, [this] { host_.cancelPatch(); });

    lblResults = new ShadowLabel(picLogIn[PanelUpdateComplete], PatchCyan, clientFixedFont());
    lblResults->place(L::ResultsCaption.x(), L::ResultsCaption.y(), L::ResultsCaption.width(),
                      L::ResultsCaption.height());
    lblResults->setText(QStringLiteral("Update Complete"));
    // The patch notes are read-only, yellow on black, and watched for Escape, which Form_KeyDown
    // leaves alone on the update panels.
    txtPatch_Notes = new QPlainTextEdit(picLogIn[PanelUpdateComplete]);
    txtPatch_Notes->setObjectName(QStringLiteral("txtPatch_Notes"));
    txtPatch_Notes->setGeometry(L::Notes);
    txtPatch_Notes->setReadOnly(true);
    txtPatch_Notes->setFrameShape(QFrame::NoFrame);
    txtPatch_Notes->setFont(clientFixedFont());
    txtPatch_Notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    blackYellow(txtPatch_Notes);
    watchKeys(txtPatch_Notes);
    imgOK_Patch = makeButton(PanelUpdateComplete, "imgOK_Patch", L::BottomButton);
    connect(imgOK_Patch, &PictureButton::released, this, &FrmClientLogIn::imgOK_Patch_Release);
}

QString FrmClientLogIn::loadPanelPictures(const std::function<QString(int)>& pathOf)
{
    for (int i = 0; i < LogInPanelCount; ++i) {
        const QString path = pathOf(i);
        if (!pictureLooksReadable(path))
            return path;
        panelPaths_[static_cast<std::size_t>(i)] = path;
    }
    return {};
}

void FrmClientLogIn::preparePanel(int n)
{
    // Runs once per panel: the first showing loads the panel's picture, then gives each of its
    // waiting buttons a picture by the button's name.
    auto& ready = panelReady_[static_cast<std::size_t>(n)];
    if (ready)
        return;
    ready = true;
    // An empty path, from no loadPanelPictures or from one that stopped early, leaves the panel
    // without a picture.
    if (const QString& path = panelPaths_[static_cast<std::size_t>(n)]; !path.isEmpty())
        picLogIn[n]->setPixmap(QPixmap::fromImage(loadPicture(path)));
    for (const PendingButton& pending : pendingButtons_)
        // A picture set meanwhile (the grey patch button) stays.
        if (pending.panel == n && pending.button->pixmap().isNull())
            pending.button->setPicture(art_.picture(QString::fromLatin1(pending.name)));
    // The panel's buttons leave the waiting list, so a later showing does not set their pictures
    // again.
    std::erase_if(pendingButtons_, [n](const PendingButton& pending) { return pending.panel == n; });
    if (n == PanelUpdateRequired)
        for (QLabel* segment : imgBar_Green)
            segment->setPixmap(art_.picture(QStringLiteral("imgBar_Green")));
}

void FrmClientLogIn::Form_Load()
{
    // The settings are loaded first, because the retain flag and the saved name and password read
    // below come from them.
    host_.LoadLogInSettings();
    host_.pumpEvents();
    setFixedSize(L::WindowSize);
    for (LogInPanelBox* panel : picLogIn)
        panel->move(0, 0);
    formLoaded_ = true;
    // The error line exists only if buildOtherPanels has already run; otherwise buildOtherPanels
    // colours it when it builds it.
    if (lblStatus_Bad1)
        lblStatus_Bad1->setColour(BadRed);
    if (host_.retainPassword())
        setRetainLook(true);
    // The saved name and password are filled in with the cursor at their end; end(false) selects
    // nothing.
    txtMain_Name->setText(QString::fromLatin1(host_.savedAccountName()));
    txtMain_Name->end(false);
    txtMain_Pass->setText(QString::fromLatin1(host_.savedPassword()));
    txtMain_Pass->end(false);
}

void FrmClientLogIn::setRetainLook(bool checked)
{
    // retainTag_ holds the state as "1" or "0", and picRetain_Pass_Click reads it to toggle.
    retainTag_ = checked ? QStringLiteral("1") : QStringLiteral("0");
    picRetain_Pass->setPixmap(art_.picture(checked ? QStringLiteral("imgRetain(1)") : QStringLiteral("imgRetain(0)")));
}

void FrmClientLogIn::picRetain_Pass_Click()
{
    // "0" means unchecked, so a click checks the box; any other tag unchecks it. The new choice is
    // saved at once.
    const bool check = retainTag_ == QLatin1String("0");
    setRetainLook(check);
    host_.setRetainPassword(check);
    host_.SaveLogInSettings();
}

void FrmClientLogIn::showPanel(int n)
{
    // The focused widget is taken before any panel is hidden, so the code can tell afterwards
    // whether the focus went away with it.
    QWidget* focused = focusWidget();
    const bool focusInWindow = focused && isAncestorOf(focused);
    // Every other panel is hidden; a number outside the panels hides them all and shows none.
    for (int i = 0; i < LogInPanelCount; ++i)
        if (i != n)
            picLogIn[i]->hide();
    if (n >= 0 && n < LogInPanelCount) {
        // Only the log-in and connecting panels can be shown before the others are built.
        if (n != PanelLogIn && n != PanelConnecting)
            buildOtherPanels();
        preparePanel(n);
        picLogIn[n]->show();
        picLogIn[n]->raise();
        // The focus left with a hidden panel: the new panel takes it.
        if (!focusInWindow || !focused->isVisibleTo(this))
            picLogIn_GotFocus(n);
    }
}

int FrmClientLogIn::visiblePanel() const
{
    // The first panel shown within the window, whether or not the window itself is visible; -1
    // when none is.
    for (int i = 0; i < LogInPanelCount; ++i)
        if (picLogIn[i]->isVisibleTo(this))
            return i;
    return -1;
}

void FrmClientLogIn::picLogIn_GotFocus(int index)
{
    // Moves the focus to the panel's first box; the connecting, result and update panels have none
    // and leave the focus where it is.
    switch (index) {
    case PanelLogIn:
        txtMain_Name->setFocus();
        break;
    case PanelMemberAccount:
        txtUpdate_Name->setFocus();
        break;
    case PanelCreateAccount:
        txtCreate_Name->setFocus();
        break;
    case PanelChangePassword:
        txtChange_Name->setFocus();
        break;
    default:
        break;
    }
}

QWidget* FrmClientLogIn::fieldWidget(LogInField field)
{
    // The other panels are built first, so every field except None gives a widget.
    buildOtherPanels();
    switch (field) {
    case LogInField::txtMain_Name:
        return txtMain_Name;
    case LogInField::txtMain_Pass:
        return txtMain_Pass;
    case LogInField::txtUpdate_Name:
        return txtUpdate_Name;
    case LogInField::txtUpdate_Pass:
        return txtUpdate_Pass;
    case LogInField::txtCreate_Name:
        return txtCreate_Name;
    case LogInField::txtCreate_Pass:
        return txtCreate_Pass;
    case LogInField::cboCountry:
        return cboCountry;
    case LogInField::txtChange_Name:
        return txtChange_Name;
    case LogInField::txtChange_Pass:
        return txtChange_Pass;
    case LogInField::txtChange_New:
        return txtChange_New;
    case LogInField::None:
        break;
    }
    return nullptr;
}

std::string FrmClientLogIn::fieldText(LogInField field)
{
    buildOtherPanels();
    // Only text boxes have text here; the country box and None give an empty string.
    if (auto* box = qobject_cast<LogInTextBox*>(fieldWidget(field)))
        return box->latin1();
    return {};
}

void FrmClientLogIn::focusField(LogInField field, bool redMark)
{
    QWidget* widget = fieldWidget(field);
    if (!widget)
        return;
    widget->setFocus();
    // Only text boxes get the red mark, and it stays until their text changes.
    if (redMark)
        if (auto* box = qobject_cast<LogInTextBox*>(widget))
            box->setRedMark();
}

// --- Keys ------------------------------------------------------------------------------------

bool FrmClientLogIn::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on every panel and box: Escape is consumed whenever Form_KeyDown handles it, and
    // passes on when it does not, as on the update panels.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && Form_KeyDown(KeyEscape))
            return true;
        // The country box is the create-account panel's last box; a closed
        // drop-down list has no use for Enter.
        if (watched == cboCountry && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            visiblePanel() == PanelCreateAccount) {
            imgAccept_Create_Release();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// An Escape that reaches the window itself, not through a watched widget, is handled the same way.
void FrmClientLogIn::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && Form_KeyDown(KeyEscape))
        return;
    QWidget::keyPressEvent(event);
}

bool FrmClientLogIn::Form_KeyDown(int keyCode)
{
    // Builds the other panels first, because their cancel handlers use those panels' fields.
    buildOtherPanels();
    if (keyCode != KeyEscape)
        return false;
    // Depends on the shown panel: on the log-in panel Escape ends the client at once, and on the
    // member and create panels it acts as their Cancel and clears their fields.
    switch (visiblePanel()) {
    case PanelLogIn:
        host_.endAtOnce();
        return true;
    case PanelConnecting:
        backToLogInPanel(PanelConnecting); // the connection attempt goes on
        return true;
    case PanelMemberAccount:
        imgCancel_Update_Release();
        return true;
    case PanelCreateAccount:
        imgCancel_Create_Release();
        return true;
    case PanelChangePassword:
        backToLogInPanel(PanelChangePassword); // the fields keep their text
        return true;
    case PanelSuccess:
    case PanelError:
        backToLogInPanel(visiblePanel()); // without the OK's action
        return true;
    default:
        return false; // the update panels: nothing
    }
}

void FrmClientLogIn::moveFocusOnEnter(LogInTextBox* box)
{
    // Enter in a panel's last box is its main button, as in every log-in
    // form; in the other boxes it moves on to the next.
    if (box == txtMain_Pass) {
        imgMEMBER_Log_In_Release();
        return;
    }
    if (box == txtChange_New) {
        imgAccept_Change_Release();
        return;
    }
    // txtUpdate_Pass is the last box of its panel and has no main button to press, so Enter there
    // does nothing.
    QWidget* next = nullptr;
    if (box == txtMain_Name)
        next = txtMain_Pass;
    else if (box == txtUpdate_Name)
        next = txtUpdate_Pass;
    else if (box == txtCreate_Name)
        next = txtCreate_Pass;
    else if (box == txtCreate_Pass)
        next = cboCountry;
    else if (box == txtChange_Name)
        next = txtChange_Pass;
    else if (box == txtChange_Pass)
        next = txtChange_New;
    if (next)
        next->setFocus();
}

// --- Buttons ---------------------------------------------------------------------------------

void FrmClientLogIn::backToLogInPanel(int from)
{
    // Shows the log-in panel and hides the panel it was called from; that panel's fields keep
    // their text unless the caller clears them.
    showPanel(PanelLogIn);
    picLogIn[from]->hide();
}

void FrmClientLogIn::showRefusal(const LocalCheck& check, int from)
{
    // The refusal's status stays in LogInStatus so that the error panel's Cancel
    // (ErrorPanelReturn) knows which panel and field to go back to.
    account_.LogInStatus = check.status;
    lblStatus_Bad1->setText(QString::fromLatin1(check.text));
    showPanel(PanelError);
    picLogIn[from]->hide();
}

void FrmClientLogIn::imgMEMBER_Log_In_Release()
{
    // The other panels are built first because a refusal writes into the error panel's line.
    buildOtherPanels();
    // The status is reset before each attempt, so an earlier result cannot steer the result
    // panels.
    account_.LogInStatus = 0;
    const std::string name = txtMain_Name->latin1();
    const std::string password = txtMain_Pass->latin1();
    // The check sees the fields as typed; only values that pass are trimmed of spaces, saved with
    // the settings and kept as the own name before the connection starts.
    const LocalCheck check = CheckLogIn(name, password);
    if (!check.passed()) {
        showRefusal(check, PanelLogIn);
        return;
    }
    host_.setSavedLogIn(trimSpaces(name), trimSpaces(password));
    host_.SaveLogInSettings();
    account_.OwnName = trimSpaces(name);
    host_.ConnectToServer(PurposeLogIn);
}

void FrmClientLogIn::imgMEMBER_Update_Release()
{
    showPanel(PanelMemberAccount);
    // The log-in panel's name and password are copied over. The focus goes to the first empty box;
    // with both filled, it stays where showPanel put it.
    txtUpdate_Name->setText(txtMain_Name->text());
    txtUpdate_Pass->setText(txtMain_Pass->text());
    if (txtUpdate_Name->text().isEmpty())
        txtUpdate_Name->setFocus();
    else if (txtUpdate_Pass->text().isEmpty())
        txtUpdate_Pass->setFocus();
}

void FrmClientLogIn::imgMEMBER_Create_Release()
{
    showPanel(PanelCreateAccount);
    txtCreate_Name->setFocus();
}

void FrmClientLogIn::imgCancel_Release()
{
    backToLogInPanel(PanelConnecting);
}

void FrmClientLogIn::imgChange_Password_Release()
{
    showPanel(PanelChangePassword);
    txtChange_Name->setText(txtUpdate_Name->text());
    // Only the name is carried over. The focus goes to an empty name, otherwise to the new
    // password when an old one is already there, and otherwise to the old password.
    if (txtChange_Name->text().isEmpty())
        txtChange_Name->setFocus();
    else if (!txtChange_Pass->text().isEmpty())
        txtChange_New->setFocus();
    else
        txtChange_Pass->setFocus();
}

void FrmClientLogIn::imgCancel_Update_Release()
{
    backToLogInPanel(PanelMemberAccount);
    // The member panel's fields are emptied on leaving, whether by Cancel or by Escape.
    txtUpdate_Name->clear();
    txtUpdate_Pass->clear();
}

void FrmClientLogIn::imgAccept_Create_Release()
{
    account_.LogInStatus = 0;
    // The create check also takes the chosen country and the host's filter list; a refused name is
    // marked red before the error panel shows.
    const LocalCheck check =
        CheckCreateAccount(txtCreate_Name->latin1(), txtCreate_Pass->latin1(), chosenCountry(), host_.filterList());
    if (!check.passed()) {
        if (check.status == StatusCreateBadName)
            txtCreate_Name->setRedMark();
        showRefusal(check, PanelCreateAccount);
        return;
    }
    // Passed: the host opens the connection for the create operation, and its answer comes to
    // HandleAccountResult.
    host_.ConnectToServer(PurposeCreateAccount);
}

void FrmClientLogIn::imgCancel_Create_Release()
{
    backToLogInPanel(PanelCreateAccount);
    txtCreate_Name->clear();
    txtCreate_Pass->clear();
    // -1 means no country is chosen, as at start.
    cboCountry->setCurrentIndex(-1);
}

void FrmClientLogIn::imgAccept_Change_Release()
{
    account_.LogInStatus = 0;
    const LocalCheck check =
        CheckChangePassword(txtChange_Name->latin1(), txtChange_Pass->latin1(), txtChange_New->latin1());
    if (!check.passed()) {
        showRefusal(check, PanelChangePassword);
        return;
    }
    // Passed: the host opens the connection for the password change.
    host_.ConnectToServer(PurposeChangePassword);
}

void FrmClientLogIn::imgCancel_Change_Release()
{
    backToLogInPanel(PanelChangePassword);
    txtChange_Name->clear();
    txtChange_Pass->clear();
    txtChange_New->clear();
}

void FrmClientLogIn::HandleAccountResult(std::uint8_t code)
{
    buildOtherPanels();
    // The code becomes LogInStatus, which the result panels' buttons read back. AccountResultFor
    // gives the panel, its text and which fields to copy; the text goes to the success or the
    // error line according to that panel.
    account_.LogInStatus = code;
    const AccountResult result = AccountResultFor(code, host_.downloadPage());
    StatusText* label = result.panel == PanelSuccess ? lblStatus_Good1 : lblStatus_Bad1;
    label->setText(QString::fromLatin1(result.text));
    switch (result.copy) {
    // A created account, or a changed password, is copied into the log-in boxes so the next log-in
    // uses it.
    case AccountResult::CopyToLogIn::FromCreate:
        txtMain_Name->setText(txtCreate_Name->text());
        txtMain_Pass->setText(txtCreate_Pass->text());
        break;
    case AccountResult::CopyToLogIn::FromChange:
        txtMain_Name->setText(txtChange_Name->text());
        txtMain_Pass->setText(txtChange_New->text());
        break;
    case AccountResult::CopyToLogIn::None:
        break;
    }
    // The connecting panel goes; the connection stays open.
    showPanel(result.panel);
}

void FrmClientLogIn::imgOK_Good_Release()
{
    // SuccessPanelReturn uses the stored status to choose the panel and field to go back to, and
    // whether the retain check box is turned on and saved.
    const PanelReturn back = SuccessPanelReturn(account_.LogInStatus);
    if (back.checkRetainPassword) {
        setRetainLook(true);
        host_.setRetainPassword(true);
        host_.SaveLogInSettings();
    }
    showPanel(back.panel);
    focusField(back.focus, false);
    txtMain_Name->end(false);
    picLogIn[PanelSuccess]->hide();
}

void FrmClientLogIn::imgCancel_Bad_Release()
{
    // ErrorPanelReturn uses the stored status to choose the panel, the field to focus and whether
    // that field gets the red mark.
    const PanelReturn back = ErrorPanelReturn(account_.LogInStatus);
    showPanel(back.panel);
    focusField(back.focus, back.redMark);
    picLogIn[PanelError]->hide();
}

void FrmClientLogIn::imgOK_Patch_Release()
{
    backToLogInPanel(PanelUpdateComplete);
}

// --- The update panels ------------------------------------------------------------------------

void FrmClientLogIn::showProgressSegment(int n)
{
    buildOtherPanels();
    // Segments are numbered from 1; a number outside 1 to the bar's length shows nothing.
    if (n >= 1 && n <= static_cast<int>(imgBar_Green.size()))
        imgBar_Green[static_cast<std::size_t>(n - 1)]->show();
}

void FrmClientLogIn::clearProgressSegments()
{
    buildOtherPanels();
    for (QLabel* segment : imgBar_Green)
        segment->hide();
}

void FrmClientLogIn::setAcceptPatchEnabled(bool enabled)
{
    buildOtherPanels();
    // When disabled, the button shows imgCancel_Gray; a picture set before its panel is first
    // shown is kept by preparePanel.
    imgAccept_Patch->setPicture(
        art_.picture(enabled ? QStringLiteral("imgAccept_Patch") : QStringLiteral("imgCancel_Gray")));
    imgAccept_Patch->setEnabled(enabled);
}

void FrmClientLogIn::appendPatchNotes(const QString& text)
{
    buildOtherPanels();
    QString lines = text;
    // Windows line ends become single line breaks. The text is added at the end, and the view then
    // goes back to the start so the notes read from the top.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtPatch_Notes->moveCursor(QTextCursor::End);
    txtPatch_Notes->insertPlainText(lines);
    txtPatch_Notes->moveCursor(QTextCursor::Start);
}

void FrmClientLogIn::showUpdateNote(const QString& note)
{
    updateNote_ = note;
    showStatusLine();
}

void FrmClientLogIn::showSettingsNote(const QString& note)
{
    settingsNote_ = note;
    showStatusLine();
}

void FrmClientLogIn::showStatusLine()
{
    QStringList lines;
    // The settings note comes first, then the update note; an empty note is left out.
    for (const QString& line : {settingsNote_, updateNote_})
        if (!line.isEmpty())
            lines << line;
    // One text that wraps as a whole: the line's three rows are too few to
    // give each note rows of its own.
    const QString text = lines.join(QLatin1Char(' '));
    // The face shrinks a pixel at a time until the wrapped text fits the
    // line's place; below the smallest it would no longer read.
    constexpr int SmallestPixels = 8;
    // Example: starting at 13 pixels, a text that needs four rows at 13 and 12 pixels but three at
    // 11 is shown at 11; at 8 pixels it stops shrinking whether or not it fits.
    QFont font = clientFixedFont();
    const QRect place(QPoint(0, 0), L::UpdateNote.size());
    const auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(place, Qt::AlignCenter | Qt::TextWordWrap, text);
        return needed.height() <= place.height() && needed.width() <= place.width();
    };
    while (font.pixelSize() > SmallestPixels && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    lblUpdate_Note->setFont(font);
    lblUpdate_Note->setText(text);
    // With both notes empty, the line is hidden.
    lblUpdate_Note->setVisible(!text.isEmpty());
}

} // namespace quilmar::online
