#pragma once

#include "platform/program_folder.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

namespace quilmar::online
{

// The saved log-in: the last account name and password used to log in, the
// retain-password box, full screen and sound. Kept in "\DATA\000\LogIn.Set"
// under the program folder, read once when the log-in window loads and
// rewritten whole whenever one of them changes.
struct LogInSettings {
    std::string SavedAccountName; // Latin-1, trimmed in memory; 25 characters in the file
    std::string SavedPassword;
    std::uint8_t RetainPassword = 0; // 1 = the retain-password box is checked
    std::uint8_t FullScreenOn = 0;
    std::uint8_t SoundOn = 0;
};

inline constexpr const char* LogInFileName = "\\DATA\\000\\LogIn.Set";
inline constexpr int LogInFileSize = 402;
inline constexpr int SavedTextWidth = 25;
// Each character of the name and password is stored as its code plus this
// offset, so that a stored 0 (a missing or zero file) decodes to no character
// at all. It is an encoding, not a protection: the file is readable only by
// its owner for that.
inline constexpr std::int32_t SavedCharacterOffset = 1000;

// The file's bytes for these values (402 bytes). The password is stored only
// while RetainPassword is 1; otherwise its 25 places hold the encoding of
// spaces, which loads as an empty password.
QByteArray logInSettingsBytes(const LogInSettings& settings);

// Reads values from a file's bytes. What lies past the end of a short file
// reads as 0; an integer that decodes to no character 0-255 leaves that
// character out; a retain value outside 0-255 leaves `settings.RetainPassword`
// as it was. Name and password come back trimmed.
void readLogInSettingsBytes(const QByteArray& bytes, LogInSettings& settings);

// SaveLogInSettings: writes the whole file through the checked record-file
// writer and the folder's file writer (a failed write keeps the old file and
// returns false), creating "\DATA\000" when it is missing. Every copy is
// readable and writable by its owner only from its creation, whatever stood
// at the name before (a file with wider rights, a FIFO, a link). Bytes after
// offset 401 of a longer file stay as they were.
bool SaveLogInSettings(const ProgramFolder& folder, const LogInSettings& settings);

// LoadLogInSettings: reads the file into `settings`. A missing or unreadable
// file reads as zeros: empty name and password, retain off, window mode,
// sound off. A missing file is created empty (its owner's alone) when its
// folder is there; the next save fills it. A file that its group or others
// may read or write is made its owner's alone first.
void LoadLogInSettings(const ProgramFolder& folder, LogInSettings& settings);

// ResetLogInSettings: the values of a fresh saved log-in (empty name and
// password, retain on, window mode, sound on), then saved.
bool ResetLogInSettings(const ProgramFolder& folder, LogInSettings& settings);

} // namespace quilmar::online
