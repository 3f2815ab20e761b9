#pragma once

#include "platform/picture_button.h"

#include <QLabel>
#include <QLineEdit>

namespace quilmar {

// picBlack: the dark cover over the board that holds the questions and the
// end-of-game panels; a child shows only while the cover is up. Further
// panels (the menu, the exit question) are added as children by their owners.
class BlackCover : public QLabel {
    Q_OBJECT
public:
    BlackCover(ButtonState& buttonState, QWidget* parent);

    // The End question.
    QLabel* picEnd;
    PictureButton* imgEndYES;
    PictureButton* imgEndNO;
    // No pairs left: with a Mix offered, and lost.
    QLabel* picNoMovesMix;
    PictureButton* imgNoMovesMixOK;
    QLabel* picNoMoves;
    PictureButton* imgNoMovesOK;
    // The won panel: the photo, then either the congratulation or the name entry.
    QLabel* picGameWon;
    QLabel* imgGameWon;
    QLabel* picCongrats;
    PictureButton* imgCongratsOK;
    QLabel* picNewHigh;
    QLineEdit* txtName;
    PictureButton* imgNewHighOK;
    DisabledTwin* imgNewHighOKDIS;

private:
    QLabel* addQuestion(const QStringList& lines);
};

} // namespace quilmar
