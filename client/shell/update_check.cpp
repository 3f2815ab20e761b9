/*
 * Runs the start-up update check and the download of the update program. CheckForUpdate first
 * looks for the marker that a finished download leaves. If the marker is there, it removes it and
 * shows the notes. Otherwise it fetches and parses the information file, stores the size in the
 * shared UpdateState and picks a panel. Accept then starts an asynchronous get. onProgress and
 * onFinished, connected once to the same HttpDownload, act only while fetchingProgram holds. A
 * complete download writes the marker and arms the done timer, whose tick launches the program and
 * ends the client.
 */
#include "update_check.h"

#include "platform/http_download.h"
#include "platform/record_file.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quilmar::online
{

namespace
{
constexpr const char* InfoFileName = "Quilmar_Patch.dat";
constexpr const char* ProgramFileName = "Quilmar_Patch.exe";
constexpr const char* InfoOnServer = "patch.dat";
constexpr const char* ProgramOnServer = "patch.exe";
constexpr const char* SilentArgument = "/Silent";
constexpr const char* UpdatingCaption = "Updating...";
constexpr const char* UpdateFailedCaption = "Update failed";
// At most 1 MiB of notes, passed as the limit to readRecordFile.
constexpr qint64 NotesFileLimit = 1024 * 1024;
// The marker's content, one int32. The check only tests that the marker file exists.
constexpr std::int32_t MarkerValue = 1;
// 253 characters, the limit for the whole host string.
constexpr int MaxHostLength = 253;

// A decimal number as the information file writes it (spaces around it
// allowed); nothing for anything else.
std::optional<double> readNumber(const QByteArray& line)
{
    bool ok = false;
    const double value = QString::fromLatin1(line.trimmed()).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
// The address that names no host: a connection to it reaches this
// machine, never a game server. IPv4 0.0.0.0 and IPv6 :: in any spelling,
// also as an IPv4 address written in IPv6 (::ffff:0.0.0.0, ::0.0.0.0).
bool isUnspecified(const QHostAddress& address)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    if (isIpv4)
        return ipv4 == 0;
    const Q_IPV6ADDR ipv6 = address.toIPv6Address();
    return std::all_of(std::begin(ipv6.c), std::end(ipv6.c), [](quint8 byte) { return byte == 0; });
}

} // namespace

bool ProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool IsValidHostName(const QString& host)
{
    // An empty host or one over 253 characters is refused before any pattern runs.
    if (host.isEmpty() || host.size() > MaxHostLength)
        return false;
    // Only what a plain name or address is written with: no NUL, no blank,
    // no scope ("%eth0"), nothing that a resolver, a URL or a shell reads.
    static const QRegularExpression plainCharacters(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9.:-]+")));
    // Refuses "my host" or "h;x" here, whatever branch would follow.
    if (!plainCharacters.match(host).hasMatch())
        return false;
    if (host.contains(QLatin1Char(':'))) {
        // An IPv6 address (one that ends in an IPv4 address among them).
        static const QRegularExpression ipv6Characters(
            QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f:.]+")));
        QHostAddress address;
        // The narrower character set refuses letters beyond f, such as "::g". setAddress must
        // parse the text, and the result must be an IPv6 address with no scope that is not ::.
        return ipv6Characters.match(host).hasMatch() && address.setAddress(host) &&
               address.protocol() == QAbstractSocket::IPv6Protocol && address.scopeId().isEmpty() &&
               !isUnspecified(address);
    }
    // Digits and dots alone: an IPv4 address in its plain form, four
    // decimal numbers 0 to 255 without leading zeros (never the short or
    // octal forms that resolvers read in other ways).
    static const QRegularExpression digitsAndDots(QRegularExpression::anchoredPattern(QStringLiteral("[0-9.]+")));
    if (digitsAndDots.match(host).hasMatch()) {
        static const QRegularExpression ipv4(QRegularExpression::anchoredPattern(
            QStringLiteral("(%1\\.){3}%1").arg(QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])"))));
        return ipv4.match(host).hasMatch() && !isUnspecified(QHostAddress(host));
    }
    // The last label begins with a letter, as every top-level domain does:
    // a resolver reads "0x7f.0.0.1" or "1.2.3.0x4" as an address.
    static const QRegularExpression name(QRegularExpression::anchoredPattern(
        QStringLiteral("([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)*[A-Za-z]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?")));
    // "localhost" and "a.b-c.com" pass. "a-.com" fails because a label ends in a hyphen.
    // "0x7f.0.0.1" fails because its last label begins with a digit.
    return name.match(host).hasMatch();
}

std::optional<PatchInfo> ParsePatchInfo(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    // Fewer than three lines means nothing. Lines after the third are ignored.
    if (lines.size() < 3)
        return std::nullopt;
    // Removes the CR of CR LF line ends before the numbers and the host are read.
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    const std::optional<double> version = readNumber(lines[0]);
    const std::optional<double> size = readNumber(lines[1]);
    if (!version || !size)
        return std::nullopt;
    // "1234.6" rounds to 1235. "-0.4" rounds to -0.0, which is not below 0 and is stored as 0. The
    // range check comes before the cast, so the conversion to int32 always has a value that fits.
    const double roundedSize = std::round(*size);
    if (roundedSize < 0 || roundedSize > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    PatchInfo info;
    info.RequiredVersion = *version;
    info.Size = static_cast<std::int32_t>(roundedSize);
    // Trimmed, so blanks around the host do not make IsValidHostName refuse it.
    info.GameServerHost = QString::fromLatin1(lines[2].trimmed());
    if (!IsValidHostName(info.GameServerHost))
        return std::nullopt;
    return info;
}

QString PrivateDownloadFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty())
        return {};
    const QString folder = QDir(base).filePath(QStringLiteral("Patch"));
    // mkpath also succeeds when the folder already exists. The owner-only permissions are set
    // again on every call, and a failure of either step gives an empty result.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    return folder;
}

UpdateCheck::UpdateCheck(UpdateState& state, ProgramFolder folder, QUrl updateServer, QString downloadFolder,
                         HttpDownload& http, UpdatePanels& panels, UpdateLauncher& launcher, int clientVersion,
                         QObject* parent)
    : QObject(parent), state_(state), folder_(std::move(folder)), updateServer_(std::move(updateServer)),
      downloadFolder_(std::move(downloadFolder)), http_(http), panels_(panels), launcher_(launcher),
      clientVersion_(clientVersion)
{
    // Both signals are connected once for the object's life. The handlers themselves ignore any
    // transfer that is not the program download.
    connect(&http_, &HttpDownload::progress, this, &UpdateCheck::onProgress);
    connect(&http_, &HttpDownload::finished, this, &UpdateCheck::onFinished);
}

QString UpdateCheck::infoFile() const
{
    // The path is always formed in downloadFolder_, so infoFile and programFile never point into
    // the program folder.
    return QDir(downloadFolder_).filePath(QString::fromLatin1(InfoFileName));
}

QString UpdateCheck::programFile() const
{
    return QDir(downloadFolder_).filePath(QString::fromLatin1(ProgramFileName));
}

QUrl UpdateCheck::fileUrl(const QString& name) const
{
    QUrl base = updateServer_;
    // Adds a trailing slash so resolving appends instead of replacing: a base path of "/updates"
    // becomes "/updates/", and "patch.dat" resolves to "/updates/patch.dat" rather than
    // "/patch.dat".
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    return base.resolved(QUrl(name));
}

UpdateOutcome UpdateCheck::CheckForUpdate()
{
    const QString marker = folder_.path(QString::fromLatin1(PatchCompleteFile));
    // QFileInfo::exists follows links, so a link whose target is gone reads as absent. isSymLink
    // catches that case, so such a marker is removed too.
    if (QFileInfo::exists(marker) || QFileInfo(marker).isSymLink()) {
        // A removal that fails is only logged; the notes are still shown.
        if (!QFile::remove(marker))
            qWarning() << "update: cannot remove" << marker;
        panels_.ShowLogInPanel(UpdatePanels::UpdateCompletePanel);
        const QByteArray notes = readRecordFile(folder_.path(QString::fromLatin1(PatchNotesFile)), NotesFileLimit);
        QList<QByteArray> lines = notes.split('\n');
        // "a\nb\n" splits into "a", "b" and "". Dropping the empty last part keeps a blank line
        // off the end of the notes.
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast(); // the line break of the last line ends no further line
        QString text;
        for (QByteArray& line : lines) {
            if (line.endsWith('\r'))
                line.chop(1);
            // Every line is rejoined with CR LF, whichever line end the file used.
            text += QString::fromLatin1(line) + QStringLiteral("\r\n");
        }
        // Empty notes leave the notes box untouched, though panel 8 is still shown.
        if (!text.isEmpty())
            panels_.AppendPatchNotes(text);
        return UpdateOutcome::NotesShown;
    }

    // A failed check still leaves the log-in panel visible, with a note, so the client stays
    // usable without the update server.
    auto failed = [&](const QString& why) {
        qWarning() << "update check:" << why;
        panels_.ShowLogInPanel(UpdatePanels::LogInPanel);
        panels_.ShowUpdateNote(QString::fromLatin1(UpdateNoteCheckFailed));
        return UpdateOutcome::CheckFailed;
    };
    if (downloadFolder_.isEmpty())
        return failed(QStringLiteral("no private folder for the downloads"));
    // Blocks for at most CheckDeadlineMs and stores at most InfoFileLimit bytes in infoFile().
    const HttpResult result =
        http_.getAndWait(fileUrl(QString::fromLatin1(InfoOnServer)), infoFile(), InfoFileLimit, CheckDeadlineMs);
    if (!result.complete)
        return failed(result.error);
    // The information is parsed from the file just saved, read again with the same limit.
    const std::optional<PatchInfo> info = ParsePatchInfo(readRecordFile(infoFile(), InfoFileLimit));
    if (!info)
        return failed(QStringLiteral("the information file is damaged"));

    state_.PatchSize = info->Size;
    // Integer division: a size of 1000005 gives 100000 bytes per segment. A size under 10 gives 0,
    // and onProgress handles that case separately.
    state_.PatchSegmentBytes = info->Size / ProgressSegments;
    // The host is set before the version test, so it is also set when panel 7 follows.
    panels_.SetGameServerHost(info->GameServerHost);
    // The comparison is numeric, as a double against the int version: "19.0" matches version 19,
    // but "19.4" requires an update.
    if (info->RequiredVersion != clientVersion_) {
        panels_.ShowLogInPanel(UpdatePanels::UpdateRequiredPanel);
        return UpdateOutcome::UpdateRequired;
    }
    panels_.ShowLogInPanel(UpdatePanels::LogInPanel);
    return UpdateOutcome::LogIn;
}

void UpdateCheck::imgAccept_Patch_Release()
{
    // A second press during a download does nothing.
    if (state_.Downloading)
        return;
    panels_.SetAcceptEnabled(false);
    panels_.SetPatchCaption(QString::fromLatin1(UpdatingCaption));
    state_.Downloading = true;
    state_.SegmentsShown = 0;
    // The expected size is also the download's limit.
    http_.get(fileUrl(QString::fromLatin1(ProgramOnServer)), programFile(), state_.PatchSize);
}

bool UpdateCheck::fetchingProgram() const
{
    // Both conditions must hold: Downloading alone would also cover signals from any other URL on
    // the shared HttpDownload.
    return state_.Downloading && http_.url() == fileUrl(QString::fromLatin1(ProgramOnServer));
}

void UpdateCheck::onProgress(qint64 bytesReceived)
{
    if (!fetchingProgram())
        return;
    // With PatchSize 1000 (segments of 100), 450 bytes give n = 4. A segment size of 0 gives 0
    // until the end.
    qint64 n = state_.PatchSegmentBytes > 0 ? bytesReceived / state_.PatchSegmentBytes : 0;
    // Reaching the full size shows all ten segments even when the segment size is 0: PatchSize 9
    // shows none until 9 bytes, then ten.
    if (state_.PatchSize > 0 && bytesReceived >= state_.PatchSize)
        n = ProgressSegments;
    n = std::min<qint64>(n, ProgressSegments);
    // Each segment is shown once and in order, 1 to n, and a smaller n than before shows nothing
    // new.
    while (state_.SegmentsShown < n)
        panels_.ShowProgressSegment(++state_.SegmentsShown);
}

void UpdateCheck::onFinished(const HttpResult& result)
{
    if (!fetchingProgram())
        return;
    // Cleared first, so every path below leaves Accept free to start a new download.
    state_.Downloading = false;
    if (!result.complete)
        return failDownload(result.error);
    const QFileInfo program(programFile());
    // The downloaded file must be a regular file of exactly the size the information file named;
    // anything else is deleted.
    if (!program.isFile() || program.size() != state_.PatchSize) {
        QFile::remove(programFile());
        return failDownload(
            QStringLiteral("the update program holds %1 bytes, not %2").arg(program.size()).arg(state_.PatchSize));
    }
    if (!QFile::setPermissions(programFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return failDownload(QStringLiteral("cannot make the update program executable"));

    RecordWriter marker;
    marker.int32(MarkerValue);
    // Failing to write the marker only logs a warning; the update still goes on to the timer.
    if (!folder_.ensureFolder(QStringLiteral("\\Data\\Patch")) ||
        !writeRecordFile(folder_.path(QString::fromLatin1(PatchCompleteFile)), marker.data(), folder_.writer()))
        qWarning() << "update: cannot write" << PatchCompleteFile << "; the notes will not show after the update";
    // The launch waits for the timer's tick, not this handler.
    panels_.SetPatchDoneTimer(true);
}

void UpdateCheck::failDownload(const QString& why)
{
    qWarning() << "update download:" << why;
    // The segments stood for the download that failed; the next try fills
    // them from none again.
    panels_.ClearProgressSegments();
    state_.SegmentsShown = 0;
    panels_.SetPatchCaption(QString::fromLatin1(UpdateFailedCaption));
    panels_.SetAcceptEnabled(true);
}

void UpdateCheck::tmrPatch_Done_Timer()
{
    // Stopped first, so the tick runs once whatever follows.
    panels_.SetPatchDoneTimer(false);
    if (launcher_.startDetached(programFile(), {QString::fromLatin1(SilentArgument)})) {
        // EndAtOnce, not ShutDown, once the update program runs.
        panels_.EndAtOnce();
        return;
    }
    // The marker goes away when the launch fails, so the next start checks again instead of
    // showing the notes of an update that never ran.
    QFile::remove(folder_.path(QString::fromLatin1(PatchCompleteFile)));
    failDownload(QStringLiteral("the update program did not start"));
}

void UpdateCheck::imgCancel_Patch_Release()
{
    // Aborts any transfer first, then shuts the client down.
    http_.abort();
    panels_.ShutDown();
}

void UpdateCheck::imgOK_Patch_Release()
{
    // Goes back to the log-in panel; no state changes.
    panels_.ShowLogInPanel(UpdatePanels::LogInPanel);
}

} // namespace quilmar::online
