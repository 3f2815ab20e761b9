/*
 * Builds the dark cover's panels: three centred question panels, and the won panel with its photo
 * and two strips that share one place. The caller shows one strip at a time. Every button here is
 * a 64 x 29 picture button drawn from one shared face group. The name box on the new-high-score
 * strip is filtered by a validator, so it holds only characters that the record files can store.
 */
#include "black_cover.h"

#include "game/shell/window_art.h"
#include "platform/button_art.h"
#include "platform/record_file.h"

#include <QValidator>

namespace quilmar
{

namespace
{

// The name box keeps only characters that the record files can hold, so the
// name the player sees is the name that is stored. A pasted text keeps its
// characters that fit.
class RecordTextValidator final : public QValidator
{
  public:
    using QValidator::QValidator;

    // Drops each character that fitsRecordText rejects and puts the cursor after the kept
    // characters that stood before it. For example, with three characters, the middle one rejected
    // and the cursor at 3, the text becomes two characters and the cursor becomes 2.
    State validate(QString& input, int& position) const override
    {
        QString kept;
        int keptBeforeCursor = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (!fitsRecordText(input[i].unicode()))
                continue;
            kept += input[i];
            if (i < position)
                ++keptBeforeCursor;
        }
        input = kept;
        position = keptBeforeCursor;
        // The edit is never refused, only stripped, so typing or pasting a rejected character
        // simply leaves it out.
        return Acceptable;
    }
};

// Places a 64 x 29 button at (x, y) inside its parent and gives it the face for its caption from
// the shared group.
PictureButton* makeButton(ButtonState& state, QWidget* parent, const QString& caption, int x, int y)
{
    auto* button = new PictureButton(state, parent);
    button->place(x, y, 64, 29);
    button->setPicture(questionButtons().face(QSize(64, 29), caption));
    return button;
}
} // namespace

const ButtonFaceGroup& questionButtons()
{
    // Built once, on the first call, and shared by every later caller.
    static const ButtonFaceGroup group({{QSize(64, 29), QStringLiteral("Yes")},
                                        {QSize(64, 29), QStringLiteral("No")},
                                        {QSize(64, 29), QStringLiteral("OK")}});
    return group;
}

BlackCover::BlackCover(ButtonState& buttonState, QWidget* parent) : TiledPicture(window_art::coverTile(), parent)
{
    // The cover is hidden from the start and stays hidden until an owner shows it; its panels show
    // only while it is up.
    setGeometry(24, 24, 976, 650);
    hide();

    picEnd = addQuestion({QStringLiteral("END THIS GAME?")});
    imgEndYES = makeButton(buttonState, picEnd, QStringLiteral("Yes"), 36, 63);
    imgEndNO = makeButton(buttonState, picEnd, QStringLiteral("No"), 116, 63);

    picNoMovesMix = addQuestion({QStringLiteral("NO MOVES LEFT"), QStringLiteral("USE 'MIX' BUTTON")});
    imgNoMovesMixOK = makeButton(buttonState, picNoMovesMix, QStringLiteral("OK"), 76, 63);

    picNoMoves = addQuestion({QStringLiteral("NO MOVES LEFT")});
    imgNoMovesOK = makeButton(buttonState, picNoMoves, QStringLiteral("OK"), 76, 63);

    picGameWon = new ShownPicture(this, [] { return window_art::wonFrame(QSize(472, 429)); });
    picGameWon->setGeometry(253, 90, 472, 429);
    picGameWon->hide();
    imgGameWon = new QLabel(picGameWon);
    // The photo fills 384 x 256 inside a 44-pixel margin, so it ends at y 300, above the strips at
    // y 350.
    imgGameWon->setGeometry(44, 44, 384, 256);
    imgGameWon->setScaledContents(true);

    // picCongrats and picNewHigh take the same 377 x 62 place and both start hidden, so the caller
    // decides which one appears.
    picCongrats = new ShownPicture(picGameWon, [] {
        return window_art::stripFace(QSize(377, 62), QStringLiteral("CONGRATULATIONS! LAYOUT WON!!"), false);
    });
    picCongrats->setGeometry(48, 350, 377, 62);
    imgCongratsOK = makeButton(buttonState, picCongrats, QStringLiteral("OK"), 311, 2);
    picCongrats->hide();

    picNewHigh = new ShownPicture(picGameWon, [] {
        return window_art::stripFace(QSize(377, 62), QStringLiteral("NEW HIGH SCORE!! ENTER A NAME"), true);
    });
    picNewHigh->setGeometry(48, 350, 377, 62);
    txtName = new QLineEdit(picNewHigh);
    txtName->setGeometry(5, 2, 296, 28);
    // The 12-character limit applies together with the validator, which removes characters before
    // they count.
    txtName->setMaxLength(12);
    txtName->setValidator(new RecordTextValidator(txtName));
    txtName->setFrame(false);
    txtName->setFont(QFont(QStringLiteral("Cartoon"), 15));
    txtName->setStyleSheet(QStringLiteral("color: yellow; background: black;"));
    imgNewHighOK = makeButton(buttonState, picNewHigh, QStringLiteral("OK"), 311, 2);
    // The disabled twin takes the same place as imgNewHighOK, 311, 2 in the strip, with the
    // disabled face of the same caption.
    imgNewHighOKDIS = new DisabledTwin(picNewHigh);
    imgNewHighOKDIS->setGeometry(311, 2, 64, 29);
    imgNewHighOKDIS->setPicture(questionButtons().face(QSize(64, 29), QStringLiteral("OK"), true));
    imgNewHighOKDIS->setDisabledLook(true);
    picNewHigh->hide();
}

ShownPicture* BlackCover::addQuestion(const QStringList& lines)
{
    // The lines are captured by value because the face is drawn later, whenever the panel is
    // shown.
    auto* panel = new ShownPicture(this, [lines] { return window_art::questionFace(QSize(216, 108), lines); });
    panel->setGeometry(381, 230, 216, 108);
    panel->hide();
    return panel;
}

} // namespace quilmar
