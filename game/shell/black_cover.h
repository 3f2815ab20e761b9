#pragma once

#include "platform/button_art.h"
#include "platform/picture_button.h"
#include "platform/shown_picture.h"

#include <QLabel>
#include <QLineEdit>

namespace quilmar
{

// The 64 x 29 buttons of the questions and end-of-game strips on the cover
// (Yes, No, OK, the exit question's too): one caption size for all of them.
const ButtonFaceGroup& questionButtons();

// picBlack: the dark cover over the board that holds the questions and the
// end-of-game panels; a child shows only while the cover is up. Further
// panels (the menu, the exit question) are added as children by their owners.
// The cover paints its texture from a small tile, and each panel draws its
// picture only while it is shown.
class BlackCover : public TiledPicture
{
    Q_OBJECT
  public:
    BlackCover(ButtonState& buttonState, QWidget* parent);

    // The End question.
    ShownPicture* picEnd;
    PictureButton* imgEndYES;
    PictureButton* imgEndNO;
    // No pairs left: with a Mix offered, and lost.
    ShownPicture* picNoMovesMix;
    PictureButton* imgNoMovesMixOK;
    ShownPicture* picNoMoves;
    PictureButton* imgNoMovesOK;
    // The won panel: the photo, then either the congratulation or the name entry.
    ShownPicture* picGameWon;
    QLabel* imgGameWon;
    ShownPicture* picCongrats;
    PictureButton* imgCongratsOK;
    ShownPicture* picNewHigh;
    QLineEdit* txtName;
    PictureButton* imgNewHighOK;
    DisabledTwin* imgNewHighOKDIS;

  private:
    ShownPicture* addQuestion(const QStringList& lines);
};

} // namespace quilmar
