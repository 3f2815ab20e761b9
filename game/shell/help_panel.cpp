/*
 * Builds the help panel's five tabs, the frame shpHelp, the Back to Game button and two link
 * labels, all at fixed places. A tab press loads that page's picture from the program folder and
 * shows the link that belongs to it; the release moves the frame. The panel paints grey and then
 * the picture on top. Clicks on the link labels reach this panel through its event filter and go
 * to the LinkOpener, with the addresses taken from Parts.
 */
#include "help_panel.h"

#include "platform/button_art.h"
#include "platform/picture_sheet.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quilmar
{

namespace
{

constexpr int TabWidth = 113;
constexpr int TabHeight = 29;
constexpr int TabTop = 13;

int tabLeft(int Index)
{
    // Tabs are 126 apart from x = 67: tab 1 at 67, tab 2 at 193, tab 5 at 571, whose right edge at
    // 684 lies inside the 752-wide panel.
    return 67 + 126 * (Index - 1);
}

// Entry 0 is empty so that captions are indexed by tab number 1..5, as imgHelpBut is.
const char* const TabCaption[HelpPanel::PageCount + 1] = {"", "Playing", "Game Types", "Tools", "Layouts", "Records"};

QLabel* linkLabel(QWidget* parent, const char* name, QRect place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(place);
    label->setCursor(Qt::PointingHandCursor);
    // Both links start hidden; only a press on tab 4 or tab 5 shows one of them.
    label->hide();
    return label;
}

// shpHelp: a one-pixel yellow outline that lets every click through.
class TabFrame final : public QWidget
{
  public:
    explicit TabFrame(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QColor(255, 255, 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

HelpPanel::HelpPanel(Parts parts, QWidget* parent) : QWidget(parent), p_(std::move(parts))
{
    setObjectName(QStringLiteral("picHelp"));
    resize(PanelWidth, PanelHeight);
    const QSize tabSize(TabWidth, TabHeight), backSize(154, 29);
    // One face group is built for all six captions; each button then picks its face by size and
    // caption.
    const ButtonFaceGroup faces({{tabSize, QString::fromLatin1(TabCaption[1])},
                                 {tabSize, QString::fromLatin1(TabCaption[2])},
                                 {tabSize, QString::fromLatin1(TabCaption[3])},
                                 {tabSize, QString::fromLatin1(TabCaption[4])},
                                 {tabSize, QString::fromLatin1(TabCaption[5])},
                                 {backSize, QStringLiteral("Back to Game")}});
    for (int k = 1; k <= PageCount; ++k) {
        auto* tab = new PictureButton(p_.buttonState, this);
        tab->setObjectName(QStringLiteral("imgHelpBut%1").arg(k));
        tab->setPicture(faces.face(tabSize, QString::fromLatin1(TabCaption[k])));
        tab->place(tabLeft(k), TabTop, TabWidth, TabHeight);
        // k is captured by value, so each tab's press and release report its own index.
        connect(tab, &PictureButton::pressed, this, [this, k] { imgHelpBut_MouseDown(k); });
        connect(tab, &PictureButton::released, this, [this, k] { imgHelpBut_MouseUp(k); });
        imgHelpBut[k] = tab;
    }
    shpHelp = new TabFrame(this);
    shpHelp->setObjectName(QStringLiteral("shpHelp"));
    // The frame starts around tab 1, 2 px outside it on every side, so it is 4 px wider and taller
    // than a tab.
    shpHelp->setGeometry(tabLeft(1) - 2, TabTop - 2, TabWidth + 4, TabHeight + 4);
    imgBackToGame = new PictureButton(p_.buttonState, this);
    imgBackToGame->setObjectName(QStringLiteral("imgBackToGame"));
    imgBackToGame->setPicture(faces.face(backSize, QStringLiteral("Back to Game")));
    imgBackToGame->place(299, 510, backSize.width(), backSize.height());
    // Only the release acts, so pressing and dragging off the button does not leave the panel.
    connect(imgBackToGame, &PictureButton::released, this, &HelpPanel::imgBackToGame_MouseUp);
    lblPellwick = linkLabel(this, "lblPellwick", QRect(328, 420, 97, 25));
    lblTovrinex = linkLabel(this, "lblTovrinex", QRect(282, 296, 184, 24));
    // The labels get no handlers of their own; their clicks are read in eventFilter.
    for (QLabel* link : {lblPellwick, lblTovrinex})
        link->installEventFilter(this);
}

QString HelpPanel::pageFileName(int page)
{
    return dataFileName(QStringLiteral("HP"), page);
}

void HelpPanel::loadPage(int page)
{
    // A missing page shows the panel's grey: help is never worth a stop.
    page_ = QPixmap::fromImage(loadPicture(p_.folder.path(pageFileName(page))));
    // The page number is recorded even when its picture failed to load.
    shownPage_ = page;
    update();
}

void HelpPanel::frameTab(int Index)
{
    // The frame is placed relative to the tab's current position, not to tabLeft.
    shpHelp->move(imgHelpBut[Index]->x() - 2, imgHelpBut[Index]->y() - 2);
}

int HelpPanel::framedTab() const
{
    // The framed tab is worked out from the frame's x rather than stored: x = 191 equals
    // tabLeft(2) - 2, giving 2. An x that matches no tab gives 0.
    for (int k = 1; k <= PageCount; ++k)
        if (shpHelp->x() == tabLeft(k) - 2)
            return k;
    return 0;
}

void HelpPanel::loadFirstPage()
{
    loadPage(1);
    frameTab(1);
}

void HelpPanel::openFromMenu()
{
    show();
    raise();
    // The links stay hidden, whatever page was left showing, until the next tab press.
    lblPellwick->hide();
    lblTovrinex->hide();
}

void HelpPanel::imgHelpBut_MouseDown(int Index)
{
    // An index outside 1..5 is ignored, so imgHelpBut[0] is never read.
    if (Index < 1 || Index > PageCount)
        return;
    loadPage(Index);
    lblPellwick->setVisible(Index == 4);
    lblTovrinex->setVisible(Index == 5);
}

void HelpPanel::imgHelpBut_MouseUp(int Index)
{
    if (Index < 1 || Index > PageCount)
        return;
    // The event pump runs before the frame moves.
    p_.pump.run();
    frameTab(Index);
}

void HelpPanel::imgBackToGame_MouseUp()
{
    hide();
    // Each callback is optional; an empty one is skipped.
    if (p_.hideContainer)
        p_.hideContainer();
    if (p_.SetGameTimers)
        p_.SetGameTimers(1);
}

void HelpPanel::lblPellwick_Click()
{
    p_.links.open(p_.addresses.ComposerPage);
}

void HelpPanel::lblTovrinex_Click()
{
    p_.links.open(p_.addresses.MakerMail);
}

bool HelpPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        // Only a left-button release inside the label's own rectangle counts, so a press that is
        // dragged off the label opens nothing.
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (label == lblPellwick)
                lblPellwick_Click();
            else if (label == lblTovrinex)
                lblTovrinex_Click();
        }
    }
    // The event is always passed on, so the labels still receive it.
    return false;
}

void HelpPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The grey shows wherever the page picture is missing or does not cover the panel.
    painter.fillRect(rect(), QColor(128, 128, 128));
    if (!page_.isNull())
        painter.drawPixmap(0, 0, page_);
}

} // namespace quilmar
