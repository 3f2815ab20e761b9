// The panels that follow a decided game: won, new high score, no moves.
#include "board_controller.h"

#include "common/random_range.h"

namespace quilmar
{

namespace
{
constexpr int PhotoCount = 360; // one photo per built-in layout

bool builtInSet(int layoutSet)
{
    return layoutSet >= 0 && layoutSet <= 2;
}

QString photoFile(int number)
{
    return QStringLiteral("\\PHOT\\PH") + QString::number(number).rightJustified(4, QLatin1Char('0')).right(4);
}
} // namespace

void BoardController::FindHighScoreSlot(std::int16_t score)
{
    game_.NewScoreRank = 0;
    for (int place = 1; place <= 10; ++place) {
        if (services_.records.highScore(options_.GameType, layout_.LayoutNumber, place) < score) {
            game_.NewScoreRank = static_cast<std::int16_t>(place);
            return;
        }
    }
}

void BoardController::ShowGameWon()
{
    screen_.NewHighVisible = false;
    screen_.CongratsVisible = true;
    // A pack layout has no photo of its own; like the name entry it shows one
    // of the built-in photos rather than whatever the panel held last.
    screen_.PhotoFile = builtInSet(layout_.LayoutSet) ? photoFile(absoluteLayout())
                                                      : photoFile(RandomRange(services_.random, 1, PhotoCount));
    screen_.GameWonVisible = true;
    mark(PanelsPart);
    PlaySound(QStringLiteral("RANK"));
}

void BoardController::ShowNewHighScore()
{
    screen_.CongratsVisible = false;
    screen_.NewHighVisible = true;
    screen_.PhotoFile = builtInSet(layout_.LayoutSet) ? photoFile(absoluteLayout())
                                                      : photoFile(RandomRange(services_.random, 1, PhotoCount));
    screen_.GameWonVisible = true;
    screen_.NameFocus = true;
    mark(PanelsPart);
    PlaySound(QStringLiteral("RANK"));
}

void BoardController::imgCongratsOK_MouseUp()
{
    screen_.GameWonVisible = false;
    screen_.BlackVisible = false;
    mark(PanelsPart);
    ShowNotePicture(4);
    game_.PanelResetPending = 1;
    StartNewGame();
    UpdateGameButtons();
}

void BoardController::txtName_Change(const QString& text)
{
    screen_.NameText = text.left(12); // the box holds at most 12 characters
}

void BoardController::txtName_KeyPress(int& KeyAscii)
{
    constexpr int Enter = 13;
    if (KeyAscii != Enter || screen_.NameText.trimmed().isEmpty())
        return;
    KeyAscii = 0;
    game_.NameEnteredByKey = 1;
    imgNewHighOK_MouseUp();
}

void BoardController::imgNewHighOKDIS_Click()
{
    screen_.NameFocus = true;
    mark(PanelsPart);
}

void BoardController::imgNewHighOK_MouseUp()
{
    // The panel stays live while pending events run below; a second OK then
    // finds the score already entered and must not enter it twice.
    if (game_.NewScoreRank <= 0)
        return;
    const QString name = screen_.NameText.trimmed();
    if (name.isEmpty())
        return;
    game_.PlayerName = name.toLower();
    services_.records.AddHistoryEntry(3, game_.PlayerName, QString::number(game_.NewScoreRank), layout_.LayoutNumber,
                                      game_.Score);
    // The records insert the score, show the scores panel and save the
    // high-score file at once, before any pending event can close the window.
    services_.records.addHighScore(options_.GameType, layout_.LayoutNumber, game_.NewScoreRank, game_.PlayerName,
                                   game_.Score);
    game_.NewScoreRank = 0;
    game_.NameEnteredByKey = 0;
    pumpEvents();
    screen_.GameWonVisible = false;
    screen_.BlackVisible = false;
    screen_.NameFocus = false;
    mark(PanelsPart);
    pumpEvents();
    HideAllTiles();
    ShowNotePicture(4);
    game_.PanelResetPending = 1;
    StartNewGame();
}

void BoardController::imgNoMovesMixOK_MouseUp()
{
    UpdateGameButtons();
    screen_.BlackVisible = false;
    screen_.NoMovesMixVisible = false;
    mark(PanelsPart);
    if (game_.GameInProgress == 1 && options_.GameType == Agility)
        SetGameTimers(1);
}

void BoardController::imgNoMovesOK_MouseUp()
{
    ShowNotePicture(3);
    FindHighScoreSlot(game_.Score);
    screen_.NameText = game_.PlayerName;
    screen_.NoMovesVisible = false;
    mark(PanelsPart);
    if (game_.NewScoreRank > 0) {
        ShowNewHighScore();
        return;
    }
    // End stays usable on the lost board; it clears it.
    setTwin(GameButton::End, false);
    screen_.BlackVisible = false;
    services_.records.AddHistoryEntry(2, QStringLiteral("-"), QStringLiteral("-"), layout_.LayoutNumber, game_.Score);
}

} // namespace quilmar
