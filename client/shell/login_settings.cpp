#include "login_settings.h"

#include "protocol.h"

#include "platform/record_file.h"

#include <QDir>
#include <QFileInfo>

namespace quilmar::online
{

namespace
{

constexpr int UnusedIntegers = 49;
constexpr int SwitchesOffset = 400;

void writeText(RecordWriter& writer, const std::string& text)
{
    for (const char c : encodePadded(text, SavedTextWidth))
        writer.int32(static_cast<unsigned char>(c) + SavedCharacterOffset);
}

std::string readText(RecordReader& reader)
{
    std::string text;
    for (int i = 0; i < SavedTextWidth; ++i) {
        const std::int64_t code = std::int64_t{reader.int32()} - SavedCharacterOffset;
        if (code >= 0 && code <= 255)
            text.push_back(static_cast<char>(code));
    }
    return trimSpaces(text);
}

} // namespace

QByteArray logInSettingsBytes(const LogInSettings& settings)
{
    RecordWriter writer;
    writeText(writer, settings.SavedAccountName);
    writeText(writer, settings.RetainPassword == 1 ? settings.SavedPassword : std::string());
    writer.int32(settings.RetainPassword);
    writer.zeros(UnusedIntegers * 4);
    writer.byte(settings.FullScreenOn);
    writer.byte(settings.SoundOn);
    return writer.data();
}

void readLogInSettingsBytes(const QByteArray& bytes, LogInSettings& settings)
{
    RecordReader reader(bytes);
    settings.SavedAccountName = readText(reader);
    settings.SavedPassword = readText(reader);
    const std::int32_t retain = reader.int32();
    if (retain >= 0 && retain <= 255)
        settings.RetainPassword = static_cast<std::uint8_t>(retain);
    reader.seek(SwitchesOffset);
    settings.FullScreenOn = reader.byte();
    settings.SoundOn = reader.byte();
}

bool SaveLogInSettings(const ProgramFolder& folder, const LogInSettings& settings)
{
    folder.ensureFolder(QStringLiteral("\\DATA\\000"));
    // The file holds the password: each saved copy is its owner's alone
    // from the moment it is created.
    return writeRecordFile(folder.path(QString::fromLatin1(LogInFileName)), logInSettingsBytes(settings),
                           folder.writer(), LogInFileSize, RecordAccess::OwnerOnly);
}

void LoadLogInSettings(const ProgramFolder& folder, LogInSettings& settings)
{
    const QString path = folder.path(QString::fromLatin1(LogInFileName));
    if (!QFileInfo::exists(path) && QFileInfo(path).dir().exists())
        createEmptyRecordFile(path, RecordAccess::OwnerOnly); // the next save fills it
    // The file holds the password: one that others may read (copied in,
    // unpacked, or made before the saves kept it private) is narrowed now,
    // not at the first save.
    restrictRecordFileToOwner(path);
    readLogInSettingsBytes(readRecordFile(path, LogInFileSize), settings);
}

bool ResetLogInSettings(const ProgramFolder& folder, LogInSettings& settings)
{
    settings = LogInSettings{};
    settings.RetainPassword = 1;
    settings.SoundOn = 1;
    return SaveLogInSettings(folder, settings);
}

} // namespace quilmar::online
