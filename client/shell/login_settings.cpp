#include "login_settings.h"

#include "protocol.h"

#include "platform/record_file.h"

#include <QFile>
#include <QFileInfo>

namespace quilmar::online
{

namespace
{

constexpr int UnusedIntegers = 49;
constexpr int SwitchesOffset = 400;
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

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

// The file is readable by its owner only: a new one is created so before
// anything is written, and an older one with wider rights is narrowed, so
// that the saved copy (which keeps the old file's rights) is too.
void keepToOwner(const QString& path)
{
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
            file.close();
        return;
    }
    if (QFileInfo(path).isFile() &&
        (file.permissions() & ~(OwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)))
        file.setPermissions(OwnerOnly);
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
    const QString path = folder.path(QString::fromLatin1(LogInFileName));
    keepToOwner(path);
    return writeRecordFile(path, logInSettingsBytes(settings), folder.writer(), LogInFileSize);
}

void LoadLogInSettings(const ProgramFolder& folder, LogInSettings& settings)
{
    const QString path = folder.path(QString::fromLatin1(LogInFileName));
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
