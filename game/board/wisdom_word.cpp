// Wisdom word play: Accept Word through the dictionary, Undo Wisdom, and the
// end of a Wisdom game that an accepted word decides.
#include "board_controller.h"

#include "game/board/wisdom_tables.h"

namespace quilmar
{

namespace
{
const QString NotAcceptedTag = QStringLiteral("NOTACCEPTED");
constexpr int ShortestWord = 3;
constexpr int NoteGameOver = 3;
constexpr int NoteWordTooShort = 9;
constexpr int NoteWordRefused = 10;
constexpr int NoteWordBonus = 11;

bool isBlocked(const QString& word)
{
    for (std::size_t k = 1; k < BlockedWord.size(); ++k)
        if (word == QLatin1String(BlockedWord[k].data(), static_cast<qsizetype>(BlockedWord[k].size())))
            return true;
    return false;
}
} // namespace

bool BoardController::wordAccepted(const QString& word)
{
    if (isBlocked(word))
        return false;
    DictionaryPort* dictionary = services_.dictionary;
    const int answer =
        dictionary ? dictionary->SpellCheck(word, DictionaryPort::CommandCheck) : DictionaryPort::NoDictionary;
    if (answer == DictionaryPort::Accepted)
        return true;
    // Without a usable word file a check fails, and a failure is no
    // acceptance: only the common words, which need no file, still pass.
    // Any other answer refuses.
    return answer == DictionaryPort::NoDictionary && dictionary && dictionary->isCommonWord(word);
}

void BoardController::refuseWord()
{
    screen_.WordRed = true;
    screen_.WordTag = NotAcceptedTag;
    mark(WordPart);
    const int letters = std::clamp<int>(game_.WordTiles[0], 0, WordCapacity);
    for (int k = 1; k <= letters; ++k)
        DrawTile(game_.WordTiles[k], 0);
    game_.WordTiles.fill(0);
    ShowNotePicture(NoteWordRefused);
    game_.NoteShown = 1;
}

void BoardController::imgAcceptWord_MouseUp()
{
    if (!toolsLive())
        return;
    const QString word = screen_.WordCaption;
    const int length = static_cast<int>(word.size());
    if (length < ShortestWord) {
        ShowNotePicture(NoteWordTooShort);
        game_.NoteShown = 1;
        return;
    }
    // A refused word keeps its text on the label but no longer holds its
    // tiles: it is refused again without asking the dictionary.
    if (screen_.WordTag == NotAcceptedTag || !wordAccepted(word)) {
        refuseWord();
        return;
    }

    game_.WordBonus = WordLengthScore[std::min<std::size_t>(length, WordLengthScore.size() - 1)];
    game_.Score = static_cast<std::int16_t>(game_.Score + game_.WordBonus);
    showScore();
    screen_.WordCaption.clear();
    mark(WordPart);
    removeWordTiles();
    PlaySound(QStringLiteral("pair"));
    game_.WordTiles.fill(0);

    if (board_.TilesLeft <= 0) {
        winGame();
    } else if (board_.TilesLeft <= 2) {
        // A word needs three letters: one or two tiles can never leave.
        DisableGameButtons(0);
        screen_.BlackVisible = true;
        game_.GameInProgress = 0;
        ShowNotePicture(NoteGameOver);
        screen_.NoMovesVisible = true;
        mark(PanelsPart);
        pumpEvents();
        services_.records.raiseLost(absoluteLayout());
    } else {
        UpdateGameButtons();
        ShowNotePicture(NoteWordBonus);
        setBonusCaption(QStringLiteral(" ") + QString::number(game_.WordBonus));
    }
}

void BoardController::removeWordTiles()
{
    // The tiles leave one after the other with pending events let through in
    // between; presses that arrive then must not add letters, arm tools or
    // accept the word a second time, so every button is covered and the
    // handlers hold input off until the last tile is gone.
    inputHeld_ = true;
    DisableGameButtons(0);
    const int letters = std::clamp<int>(game_.WordTiles[0], 0, WordCapacity);
    const auto word = game_.WordTiles; // the letters as they stood when accepted
    for (int k = 1; k <= letters; ++k) {
        const int index = word[k];
        if (!BoardModel::isTileIndex(index) || !board_.imgTile[index].Visible)
            continue;
        const TileTag tag = board_.imgTile[index].tag();
        setTileVisible(index, false);
        board_.Grid.set(tag.column, tag.row, tag.layer, 0);
        board_.TilesLeft = static_cast<std::int16_t>(board_.TilesLeft - 1);
        game_.IsTileSelected = 0;
        pumpEvents();
    }
    inputHeld_ = false;
}

void BoardController::imgUndoWisdom_MouseUp()
{
    if (!toolsLive())
        return;
    if (screen_.WordTag == NotAcceptedTag) {
        ResetWord();
        return;
    }
    if (screen_.WordCaption.isEmpty())
        return;
    const int letters = std::clamp<int>(game_.WordTiles[0], 0, WordCapacity);
    if (letters > 0) {
        DrawTile(game_.WordTiles[letters], 0);
        game_.WordTiles[letters] = 0;
        game_.WordTiles[0] = static_cast<std::int16_t>(letters - 1);
    }
    screen_.WordCaption.chop(1);
    mark(WordPart);
}

} // namespace quilmar
