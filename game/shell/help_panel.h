#pragma once

#include "game/shell/link_settings.h"
#include "platform/display_switch.h"
#include "platform/event_pump.h"
#include "platform/picture_button.h"
#include "platform/program_folder.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

namespace quilmar
{

// The help panel picHelp: five pages of help as pictures "\DATA\HP0001" to
// "\DATA\HP0005", chosen by the tabs imgHelpBut(1..5) along its top; the
// yellow frame shpHelp marks the current tab. Page 4 carries the credit link
// lblPellwick to the composer's page, page 5 the contact link lblTovrinex
// (a new mail to the maker). Back to Game closes it. The panel lies in the
// panel backdrop picContainer, which its owner shows and hides.
class HelpPanel : public QWidget
{
    Q_OBJECT
  public:
    static constexpr int PageCount = 5;
    static constexpr int PanelWidth = 752;
    static constexpr int PanelHeight = 552;

    struct Parts {
        ButtonState& buttonState;
        EventPump& pump;
        LinkOpener& links;
        LinkSettings addresses;
        ProgramFolder folder;
        // Back to Game: hides picContainer, then resumes a running Agility
        // game's timers (SetGameTimers(1) acts only in such a game).
        std::function<void()> hideContainer;
        std::function<void(int)> SetGameTimers;
    };

    HelpPanel(Parts parts, QWidget* parent);

    // "\DATA\HP" and the page in four digits.
    static QString pageFileName(int page);

    // The menu's Help press: page 1 loaded, tab 1 framed.
    void loadFirstPage();
    // The menu's Help release: the panel in front, both links hidden.
    void openFromMenu();

    // Tab Index (1..5): the press shows the page and its link, the release
    // moves the frame.
    void imgHelpBut_MouseDown(int Index);
    void imgHelpBut_MouseUp(int Index);
    // Back to Game's release.
    void imgBackToGame_MouseUp();
    void lblPellwick_Click();
    void lblTovrinex_Click();

    int shownPage() const { return shownPage_; }
    // The tab that shpHelp frames (1..5).
    int framedTab() const;
    bool hasPagePicture() const { return !page_.isNull(); }

    std::array<PictureButton*, PageCount + 1> imgHelpBut{}; // 1..5
    QWidget* shpHelp = nullptr;
    PictureButton* imgBackToGame = nullptr;
    QLabel* lblPellwick = nullptr;
    QLabel* lblTovrinex = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void loadPage(int page);
    void frameTab(int Index);

    Parts p_;
    QPixmap page_;
    int shownPage_ = 0;
};

} // namespace quilmar
