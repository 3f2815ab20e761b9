#pragma once

#include "game/board/screen_state.h"
#include "platform/picture_button.h"
#include "platform/shown_picture.h"

#include <QLabel>

#include <array>
#include <vector>

namespace quilmar
{

class FrmClips;

// A button of the window with its disabled twin at the same place and size.
struct TwinButton {
    GameButton id;
    PictureButton* button = nullptr;
    DisabledTwin* twin = nullptr;
};

// picGamePanel(i): the tool panel of game type i (1 Finesse, 2 Agility,
// 3 Wisdom) with its tool buttons, their twins and the two lights under each
// tool. Finesse carries the peek window, Agility the LED countdown and the
// pause gauge, Wisdom the word label and its two word buttons. Only the
// panel on show holds its face.
class GamePanel : public ShownPicture
{
    Q_OBJECT
  public:
    GamePanel(int gameType, ButtonState& buttonState, const FrmClips& clips, QWidget* parent);

    int gameType() const { return gameType_; }
    const std::vector<TwinButton>& buttons() const { return buttons_; }
    const TwinButton* find(GameButton id) const;
    const std::vector<QLabel*>& lights() const { return lights_; } // imgFinesseGreen / imgAgilityGreen / imgWisdomGreen

    // Finesse: picPeek with imgPeekTile.
    QLabel* picPeek = nullptr;
    QLabel* imgPeekTile = nullptr;
    // Agility: imgLED(0..3), picPause with imgPauseBar.
    std::array<QLabel*, 4> imgLED{};
    QLabel* picPause = nullptr;
    QLabel* imgPauseBar = nullptr;
    // Wisdom: lblWord.
    QLabel* lblWord = nullptr;
    // The word in silver, or a refused word in the game's red. Either stands
    // in a near-black well: the red reads there at 5:1, where on the panel's
    // brown it read at little more than 3:1.
    void setWordLook(bool refused);
    static const QColor WordColour;
    static const QColor RefusedWordColour;
    static const QColor WordWellColour;

  private:
    void addButton(GameButton id, const QString& caption, int x, int y, int width, int height, ButtonState& buttonState,
                   bool twinInFront);
    void addLights(int count);

    int gameType_;
    std::vector<TwinButton> buttons_;
    std::vector<QLabel*> lights_;
};

} // namespace quilmar
