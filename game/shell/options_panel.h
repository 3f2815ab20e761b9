#pragma once

#include "game/board/options.h"
#include "game/records/ui/record_panel.h"
#include "game/shell/options_edit.h"
#include "game/shell/shell_state.h"
#include "platform/picture_button.h"
#include "platform/picture_sheet.h"
#include "platform/program_folder.h"
#include "platform/shown_picture.h"

#include <QLabel>
#include <QPixmap>

#include <array>
#include <vector>

namespace quilmar
{

class ClickLabel;
class EventPump;
class MusicControl;

// What the options panel asks of the main window and of the game: notes,
// sounds, the game timers, the tool panel and buttons, and the board's tile
// sheet and background. The game program answers; tests may use a fake.
class OptionsHost
{
  public:
    virtual ~OptionsHost() = default;

    virtual bool GameInProgress() const = 0;
    virtual void ShowNote(const QString& text) = 0;
    virtual void HideNote() = 0;
    // Plays a sound word unless the active sound-effects option is off.
    virtual void PlaySound(const QString& word) = 0;
    virtual void SetGameTimers(int on) = 0;
    virtual void ShowGamePanel() = 0;
    virtual void UpdateGameButtons() = 0;
    virtual void UnhighlightTile() = 0;
    // The board's tile sheet or background by relative name ("\DATA\TS0001").
    virtual void loadTileSheet(const QString& relative) = 0;
    virtual void loadBackground(const QString& relative) = 0;
    // Every visible tile drawn again from the tile sheet now loaded: its face
    // in the normal look, the selected tile in the selected look.
    virtual void redrawTileFaces() = 0;
    // The tool tips of the window on (1) or off (any other value).
    virtual void SetHelpBalloons(int on) = 0;
    // picContainer hidden: the panel has closed.
    virtual void hideContainer() = 0;
};

// A chooser sheet or preview box: a black picture box that reports the
// pointer's presses and moves with their position inside it.
class ChooserBox : public ShownPicture
{
    Q_OBJECT
  public:
    explicit ChooserBox(QWidget* parent = nullptr);

  signals:
    void pressed(Qt::MouseButton button, QPointF at);
    void moved(QPointF at);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The yellow frame that marks the chosen cell of a chooser sheet, 55 x 55.
class ChooserFrame : public QWidget
{
    Q_OBJECT
  public:
    explicit ChooserFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// picOptions: the options panel, 752 x 552, in the panel backdrop. The
// player edits a pending copy of the options block: game type, sound
// effects, help balloons, music, tile set and background. Accept copies the
// copy back and applies the tile sheet and background it names; Cancel drops
// it and puts the chooser pages and the music back. Nothing here writes the
// settings file.
//
// The choosers preview in their own pictures: the board's tile sheet is only
// ever changed by Accept, so a running game keeps its looks whatever the
// player browses and then cancels.
class OptionsPanel : public RecordPanel
{
    Q_OBJECT
  public:
    OptionsPanel(Options& options, ShellState& shell, OptionsHost& host, ButtonState& buttons, EventPump& pump,
                 const ProgramFolder& folder, QWidget* parent);
    ~OptionsPanel() override;

    // The music player the music check and Cancel drive; none: the check
    // only shows its mark.
    void setMusic(MusicControl* music);

    OptionsEditState& editState() { return edit_; }
    const PendingOptions& pending() const { return edit_.pending; }

    // The menu's Options: the background sheet is marked loaded, the page is
    // filled (ShowOptionsPage), the panel's picture is read and the panel is
    // shown in front. The caller shows picContainer.
    void openFromMenu();

    // Fills the whole panel from the active options (takes the pending copy first).
    void ShowOptionsPage();
    void ResetOptionsPreview();
    void SelectTileSetOption(int Option);

    // Handlers, by the controls' names.
    void imgGameType_Click(int Index);
    void lblGameType_MouseMove(int Index);
    void imgOptSoundFX_Click();
    void lblHelpBalloons_Click();
    void lblOptMusic_Click();
    void imgButOptionsAccept_MouseUp();
    void imgButOptionsCancel_MouseUp();
    void lblOptionsTileSet_MouseDown(double X, double Y);
    void lblTS_PageL_Click();
    void lblTS_PageR_Click();
    void imgOptTileSet_Click(int Index);
    void imgTileSetSample_MouseDown(double X, double Y);
    void imgTileSetSample_MouseMove();
    void imgBackDropGroup0_Click();
    void imgBackDropGroup1_Click();
    void lblOptBackGroup_Click();
    void imgOptBackground_Click(int Index);

    // Controls, by their names in the window's design.
    std::array<ClickLabel*, 3> imgGameType{};
    std::array<ClickLabel*, 3> lblGameType{};
    QLabel* imgGameDesc = nullptr;
    ClickLabel* imgOptSoundFX = nullptr;
    ClickLabel* lblOptSoundFX = nullptr;
    ClickLabel* imgHelpBalloons = nullptr;
    ClickLabel* lblHelpBalloons = nullptr;
    ClickLabel* imgOptMusic = nullptr;
    ClickLabel* lblOptMusic = nullptr;
    std::array<ClickLabel*, 3> imgOptTileSet{};
    std::array<ClickLabel*, 3> lblOptTileSet{};
    PlainLabel* lblTileSet = nullptr;
    QLabel* picTileSetPage = nullptr;
    PlainLabel* Label1 = nullptr;
    ClickLabel* lblTS_PageL = nullptr;
    ClickLabel* lblTS_PageR = nullptr;
    std::array<ClickLabel*, 3> imgOptBackground{};
    std::array<ClickLabel*, 3> lblOptBackground{};
    PlainLabel* lblBackDrop = nullptr;
    ClickLabel* imgBackDropGroup0 = nullptr;
    ClickLabel* imgBackDropGroup1 = nullptr;
    ClickLabel* lblOptBackGroup = nullptr;
    ChooserBox* lblOptionsTileSet = nullptr;
    ChooserFrame* shpOptionsTileSet = nullptr;
    ChooserBox* imgTileSetSample = nullptr;
    ChooserFrame* shpOptionsBackground = nullptr;
    ChooserBox* picBackSample = nullptr;
    QLabel* imgSingleTile = nullptr;
    ShownPicture* picWisdomSample = nullptr;
    ChooserBox* picSample1 = nullptr;
    ChooserBox* picSample2 = nullptr;
    ShownPicture* picSample3 = nullptr;
    PictureButton* imgButOptionsAccept = nullptr;
    PictureButton* imgButOptionsCancel = nullptr;

    // frmClips' sheet of the chooser page on show (2 x 12 samples).
    const PictureSheet& clpTileSample() const { return clpTileSample_; }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setupGameType();
    void setupChecks();
    void setupTileSetRow();
    void setupBackgroundRow();
    void setupSheets();
    void setupButtons();
    std::vector<QWidget*> hoverResets() const;

    void showOption(ClickLabel* mark, bool on);
    void showPageRadios(bool page0On, bool page1On);
    void showNamedBackgroundPageRadios();
    void showSampleTile(int tileSet);
    void loadTileSetPage();
    void loadBackgroundSheet();
    void placeFrame(ChooserFrame* frame, int cell);
    void stepTileSetPage(int position);
    void showWisdomCovers(bool wisdom);
    void showBackgroundFrameIfNamed();
    void hidePreviews();
    void closePanel();
    void setText(QLabel* label, const std::string& text);

    Options& options_;
    ShellState& shell_;
    OptionsHost& host_;
    ButtonState& buttons_;
    EventPump& pump_;
    MusicControl* music_ = nullptr;
    OptionsEditState edit_;

    PictureSheet clpTileSample_{2, 12};
    PictureSheet tilePreview_{3, 1}; // the picked set's sheet, cut in thirds
    QPixmap optionOff_;
    QPixmap optionOn_;
    QPixmap gameOff_;
    QPixmap gameOn_;
};

} // namespace quilmar
