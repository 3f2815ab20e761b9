// The note picture, the text note and the sound effects.
#include "board_controller.h"

#include "game/board/board_rules.h"
#include "platform/sound_player.h"

namespace quilmar
{

namespace
{
// Note numbers run from 0 to 12.
constexpr int NoteCount = 13;
} // namespace

// A number out of range is ignored. Notes 0 to 2 set NoteShown, so the next ordinary tile press
// replaces them.
void BoardController::ShowNotePicture(int NoteNumber)
{
    if (NoteNumber < 0 || NoteNumber >= NoteCount)
        return;
    if (NoteNumber < 3)
        game_.NoteShown = 1;
    screen_.BlueDigitAVisible = false;
    screen_.BlueDigitBVisible = false;
    // Only notes 7, 8 and 11 show the bonus label.
    screen_.BonusVisible = NoteNumber == 7 || NoteNumber == 8 || NoteNumber == 11;
    screen_.NoteNumber = static_cast<std::int16_t>(NoteNumber);
    mark(NotePart);
}

void BoardController::ShowNote(const QString& NoteText)
{
    screen_.TextNote = NoteText;
    screen_.TextNoteVisible = true;
    mark(TextNotePart);
}

void BoardController::HideNote()
{
    if (!screen_.TextNoteVisible)
        return;
    screen_.TextNoteVisible = false;
    mark(TextNotePart);
}

void BoardController::picNote_Click()
{
    if (screen_.NoteNumber == 10)
        ResetWord();
}

void BoardController::PlaySound(const QString& SoundName)
{
    // SoundEffects 1 means off, so any other value plays.
    if (options_.SoundEffects == 1)
        return;
    const QString file = soundFileName(SoundName);
    if (file.isEmpty())
        return; // only the ten sound words name a sound
    services_.sound.play(services_.folder.path(QStringLiteral("\\DATA\\") + file));
}

} // namespace quilmar
