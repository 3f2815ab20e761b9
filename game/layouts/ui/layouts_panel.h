#pragma once

#include "game/layouts/chooser_rules.h"
#include "game/layouts/layout_state.h"
#include "platform/picture_button.h"
#include "platform/program_folder.h"

#include <QPixmap>
#include <QWidget>

#include <array>

namespace quilmar
{

class ClickLabel;
class EventPump;
class ThumbArea;
class ThumbSheet;

// The small pictures the chooser copies from the picture store: the group
// buttons of the built-in sets (index 0) and of expansion sets (index 1),
// unlit and lit; the option marks; the view buttons off and on; the set
// arrows, OK and the cover over the radios a pack set cannot use.
struct LayoutsPanelPictures {
    std::array<std::array<QPixmap, LayoutGroups>, 2> clpButGroupOff;
    std::array<std::array<QPixmap, LayoutGroups>, 2> clpButGroupOn;
    std::array<QPixmap, 2> imgOption;       // off, on
    std::array<QPixmap, 2> imgChooseLayout; // off, on
    std::array<QPixmap, 2> imgRandomLayout; // off, on
    QPixmap setUp;
    QPixmap setDown;
    QPixmap ok;
    QPixmap randomCover;
};

// The pictures drawn in code, the same at every run.
LayoutsPanelPictures DrawnLayoutsPanelPictures();

// The layout chooser `picLayouts` (752 x 552): the thumbnail sheet
// `picThumbs` with its twelve click areas, played and won counts, pack
// names and the hover frame; the group buttons, the two view buttons (Choose
// and Random), the set arrows with the set's name, and under the sheet the
// random-mode radios with OK. It works on the layouts state passed in and
// reads the won and lost counts through `counts`; the main window places it
// in picContainer at (136, 108), shows it through openPanel() and hears of
// its closing through the signals.
class LayoutsPanel : public QWidget
{
    Q_OBJECT
  public:
    LayoutsPanel(LayoutState& state, const WonLostCounts& counts, ButtonState& buttons, EventPump& pump,
                 ProgramFolder folder, QWidget* parent = nullptr,
                 LayoutsPanelPictures pictures = DrawnLayoutsPanelPictures());

    // Opening (the Layouts button, once no game runs and picContainer is
    // shown): the Random view in a random mode with its radio, lights and
    // marks, else the Choose view on the current layout's group; then the
    // panel picture, the counts, pending events, the page; shown in front.
    void openPanel();

    // The panel's own procedures.
    void ShowLayoutPage();         // set name, sheet of LayoutGroup, pack cover
    void ShowLayoutPageStats();    // counts (and pack names) of the page
    void ShowLayoutGroupButtons(); // radios and group lights of a random mode

    // The handlers, callable as the mouse would call them.
    void imgButChooseLayout_MouseDown();
    void imgButGroups_MouseDown(int Index);
    void imgLaySetDN_MouseUp();
    void imgLaySetUP_MouseUp();
    void lblThumbs_Click(int Index);
    void lblThumbs_MouseMove(int Index);
    void hideLayoutCursor(); // picThumbs_MouseMove, picLayouts_MouseMove
    void imgButRandomLayout_MouseUp();
    void imgOptRandomLayout_Click(int Index);
    void imgRandomOk_MouseUp();

    // The controls, for the main window and tests.
    QWidget* picThumbs() const;
    QWidget* lblThumbs(int index) const;
    PlainLabel* lblTotalPlayed(int index) const { return lblTotalPlayed_[index]; }
    PlainLabel* lblTotalWon(int index) const { return lblTotalWon_[index]; }
    ShadowLabel* Layout_Name(int index) const { return Layout_Name_[index]; }
    QWidget* shpLayoutCursor() const { return shpLayoutCursor_; }
    PictureButton* imgButGroups(int index) const { return imgButGroups_[index]; }
    const QString& groupTag(int index) const { return groupTags_[index]; }
    bool groupLit(int index) const { return groupLit_[index]; }
    PictureButton* imgButChooseLayout() const { return imgButChooseLayout_; }
    PictureButton* imgButRandomLayout() const { return imgButRandomLayout_; }
    bool chooseViewShown() const { return chooseView_; }
    PictureButton* imgLaySetUP() const { return imgLaySetUP_; }
    PictureButton* imgLaySetDN() const { return imgLaySetDN_; }
    PlainLabel* lblSet() const { return lblSet_; }
    ClickLabel* imgOptRandomLayout(int index) const { return imgOptRandomLayout_[index]; }
    ClickLabel* lblOptRandom(int index) const { return lblOptRandom_[index]; }
    QWidget* imgRandomCover() const { return imgRandomCover_; }
    PictureButton* imgRandomOk() const { return imgRandomOk_; }
    bool radioOn(int index) const { return radioOn_[index]; }
    // The thumbnail sheet file shown, empty when none could be read.
    QString sheetShown() const { return sheetShown_; }

  signals:
    // A thumbnail was chosen: the main window's layout captions take `name`.
    void layoutChosen(const QString& name);
    // OK in the Random view: the layout captions read "RANDOM".
    void randomConfirmed();
    // The panel closed (after either of the two above): picContainer hides.
    void panelClosed();
    // The set arrows changed LayoutSet: the records load that set's scores.
    void setChanged();
    // A sound effect word for PlaySound ("option" on every radio click).
    void soundRequested(const QString& word);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    int pictureSet() const; // 1 for an expansion set's pictures, else 0
    void lightGroup(int group, bool lit);
    void unlightAllGroups();
    void setView(bool choose);
    void stepSet(int position);
    void close(bool random);
    void LoadLayoutsPicture();
    void UnloadLayoutsPicture();

    LayoutState& state_;
    const WonLostCounts& counts_;
    ButtonState& buttons_;
    EventPump& pump_;
    ProgramFolder folder_;
    LayoutsPanelPictures pictures_;
    QPixmap background_;

    ThumbSheet* picThumbs_ = nullptr;
    std::array<ThumbArea*, 12> lblThumbs_{};
    std::array<PlainLabel*, 12> lblTotalPlayed_{};
    std::array<PlainLabel*, 12> lblTotalWon_{};
    std::array<ShadowLabel*, 12> Layout_Name_{};
    QWidget* shpLayoutCursor_ = nullptr;
    std::array<PictureButton*, LayoutGroups> imgButGroups_{};
    std::array<QString, LayoutGroups> groupTags_{};
    std::array<bool, LayoutGroups> groupLit_{};
    PictureButton* imgButChooseLayout_ = nullptr;
    PictureButton* imgButRandomLayout_ = nullptr;
    bool chooseView_ = true;
    PictureButton* imgLaySetUP_ = nullptr;
    PictureButton* imgLaySetDN_ = nullptr;
    PlainLabel* lblSet_ = nullptr;
    std::array<ClickLabel*, 6> imgOptRandomLayout_{};
    std::array<ClickLabel*, 6> lblOptRandom_{};
    std::array<bool, 6> radioOn_{};
    QLabel* imgRandomCover_ = nullptr;
    PictureButton* imgRandomOk_ = nullptr;
    QString sheetShown_;
};

} // namespace quilmar
