/*
 * Builds the tool panel that sits under the board for one game type. The panel is a fixed-width
 * face whose height depends on the type, a set of tool buttons each paired with a disabled twin, a
 * row of small lights, and the widgets that only that type uses. Every caption is drawn through
 * one shared face group. The constructor leaves the panel hidden, and find later looks a button
 * pair up by id among the pairs it made.
 */
#include "game_panels.h"

#include "game/shell/frm_clips.h"
#include "game/shell/window_art.h"
#include "platform/button_art.h"
#include "platform/panel_style.h"

namespace quilmar
{

namespace
{
constexpr int PanelWidth = 283;
constexpr int LightTop = 44;
// Eight x positions, read from the front by addLights, so a count above 8 would run past the
// table. With Finesse's buttons at x 9, 78, 147 and 216 (each 65 wide), the pairs 11/42, 80/111,
// 149/180 and 218/249 fall inside each button's span.
constexpr std::array<int, 8> LightLeft = {11, 42, 80, 111, 149, 180, 218, 249};

// The tool buttons of the three panels take each other's place under the
// board: all of them write their captions in one size.
const ButtonFaceGroup& toolButtons()
{
    // Built once, on the first call. Its sizes are the same ones addButton passes: 65x29 for most
    // tools, 89x29 for Accept and 34x29 for "<".
    static const ButtonFaceGroup group({{QSize(65, 29), QStringLiteral("Mix")},
                                        {QSize(65, 29), QStringLiteral("Undo")},
                                        {QSize(65, 29), QStringLiteral("Pair")},
                                        {QSize(65, 29), QStringLiteral("Peek")},
                                        {QSize(65, 29), QStringLiteral("Pause")},
                                        {QSize(65, 29), QStringLiteral("Push")},
                                        {QSize(89, 29), QStringLiteral("Accept")},
                                        {QSize(34, 29), QStringLiteral("<")}});
    return group;
}
} // namespace

GamePanel::GamePanel(int gameType, ButtonState& buttonState, const FrmClips& clips, QWidget* parent)
    : ShownPicture(parent), gameType_(gameType)
{
    // Type 1 is 67 high and every other type is 68. The lambda captures the same height, so the
    // face always matches the geometry.
    const int height = gameType == 1 ? 67 : 68;
    setGeometry(135, 675, PanelWidth, height);
    // The face is given as a generator rather than a stored picture, and it is produced at the
    // panel's own size whenever ShownPicture asks for it.
    setSource([height] { return window_art::panelFace(QSize(PanelWidth, height)); });
    hide();

    switch (gameType) {
    case 1:
        // For Finesse the twinInFront argument is false, so each disabled twin is lowered behind
        // its button.
        addButton(GameButton::MixFinesse, QStringLiteral("Mix"), 9, 9, 65, 29, buttonState, false);
        addButton(GameButton::Undo, QStringLiteral("Undo"), 78, 9, 65, 29, buttonState, false);
        addButton(GameButton::Pair, QStringLiteral("Pair"), 147, 9, 65, 29, buttonState, false);
        addButton(GameButton::Peek, QStringLiteral("Peek"), 216, 9, 65, 29, buttonState, false);
        addLights(8);
        // Spans x 214 to 283, which covers the Peek button (216 to 281). Being made after the
        // buttons, it stacks above them while shown.
        picPeek = new QLabel(this);
        picPeek->setGeometry(214, 0, 69, 69);
        picPeek->setStyleSheet(QStringLiteral("background: black; border: 2px solid rgb(150,130,96);"));
        imgPeekTile = new QLabel(picPeek);
        // A 4 px inset with 60 px of tile leaves 68 of the 69 px, so the 2 px border stays visible
        // around the tile.
        imgPeekTile->setGeometry(4, 4, 60, 60);
        imgPeekTile->setScaledContents(true);
        picPeek->hide();
        break;
    case 2:
        addButton(GameButton::MixAgility, QStringLiteral("Mix"), 9, 9, 65, 29, buttonState, true);
        addButton(GameButton::Pause, QStringLiteral("Pause"), 78, 9, 65, 29, buttonState, true);
        addLights(4);
        for (int k = 0; k < 4; ++k) {
            imgLED[k] = new QLabel(this);
            // The four digits sit at x 175, 201, 227 and 253, 26 px apart, and each starts on
            // digit cell 0.
            imgLED[k]->setGeometry(175 + 26 * k, 14, 22, 42);
            imgLED[k]->setPixmap(clips.clpDigits.cell(0));
        }
        picPause = new QLabel(this);
        picPause->setGeometry(150, 10, 13, 50);
        picPause->setStyleSheet(QStringLiteral("background: black;"));
        // The bar fills the black 13x50 well and starts hidden.
        imgPauseBar = new QLabel(picPause);
        imgPauseBar->setGeometry(0, 0, 13, 50);
        imgPauseBar->setStyleSheet(QStringLiteral("background: rgb(40, 160, 255);"));
        imgPauseBar->hide();
        break;
    default:
        // Any game type other than 1 or 2 lands here.
        addButton(GameButton::MixWisdom, QStringLiteral("Mix"), 9, 9, 65, 29, buttonState, true);
        addButton(GameButton::Push, QStringLiteral("Push"), 78, 9, 65, 29, buttonState, false);
        // Accept and "<" share the lower row, y 29, right under lblWord (y 6 to 28).
        addButton(GameButton::AcceptWord, QStringLiteral("Accept"), 155, 29, 89, 29, buttonState, false);
        addButton(GameButton::UndoWisdom, QStringLiteral("<"), 245, 29, 34, 29, buttonState, false);
        addLights(4);
        lblWord = new PlainLabel(this);
        lblWord->setGeometry(153, 6, 127, 22);
        lblWord->setAlignment(Qt::AlignCenter);
        lblWord->setFont(cartoon(14.25));
        // lblWord has to be set before this call, because setWordLook returns at once while it is
        // null.
        setWordLook(false);
        break;
    }
}

const QColor GamePanel::WordColour(192, 192, 192);
const QColor GamePanel::RefusedWordColour(255, 0, 0);
const QColor GamePanel::WordWellColour(8, 6, 4);

void GamePanel::setWordLook(bool refused)
{
    // Only the panel that made lblWord restyles anything; the other types return here.
    if (!lblWord)
        return;
    // Turns a colour into the stylesheet's rgb(r,g,b) form, leaving alpha out.
    const auto rgb = [](const QColor& c) {
        return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    lblWord->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid rgb(110,92,62); border-radius: 4px; }")
            .arg(rgb(refused ? RefusedWordColour : WordColour), rgb(WordWellColour)));
}

const TwinButton* GamePanel::find(GameButton id) const
{
    // A linear search in creation order. It returns nullptr for an id this panel never made. The
    // pointer points into buttons_, which addButton grows, and addButton is only called from the
    // constructor.
    for (const TwinButton& b : buttons_)
        if (b.id == id)
            return &b;
    return nullptr;
}

void GamePanel::addButton(GameButton id, const QString& caption, int x, int y, int width, int height,
                          ButtonState& buttonState, bool twinInFront)
{
    // Both widgets have the panel as parent, so Qt deletes them with it; TwinButton only holds the
    // pointers.
    TwinButton b{id, new PictureButton(buttonState, this), new DisabledTwin(this)};
    b.button->place(x, y, width, height);
    b.button->setPicture(toolButtons().face(QSize(width, height), caption));
    b.twin->setGeometry(x, y, width, height);
    // The twin gets the same caption at the same size, with the face group's third argument set to
    // true.
    b.twin->setPicture(toolButtons().face(QSize(width, height), caption, true));
    if (!twinInFront)
        b.twin->lower();
    buttons_.push_back(b);
}

void GamePanel::addLights(int count)
{
    for (int k = 0; k < count; ++k) {
        auto* light = new QLabel(this);
        // The lights get only a place here; no picture is set on them.
        light->setGeometry(LightLeft[k], LightTop, 30, 16);
        lights_.push_back(light);
    }
}

} // namespace quilmar
