#pragma once

// The update check at start-up: the update server's information file names
// the client version it requires, the size of the update program and the
// game server's host. The same version goes on to the log-in panel with that
// host; another version gets the update panel, whose Accept downloads the
// update program, checks it arrived whole, starts it and ends the client.
// After an update the next start shows the update notes instead of checking.

#include "platform/program_folder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <optional>

namespace quilmar
{
class HttpDownload;
struct HttpResult;
} // namespace quilmar

namespace quilmar::online
{

// The log-in window's side of the update: its panels 0, 7 and 8 and their
// controls, the TCP component's host and the two ways the client ends.
class UpdatePanels
{
  public:
    virtual ~UpdatePanels() = default;
    static constexpr int LogInPanel = 0;
    static constexpr int UpdateRequiredPanel = 7;
    static constexpr int UpdateCompletePanel = 8;

    // Shows picLogIn(panel) and hides the other panels.
    virtual void ShowLogInPanel(int panel) = 0;
    // lblPatch (its shadow follows).
    virtual void SetPatchCaption(const QString& caption) = 0;
    // Shows progress segment imgBar_Green(n), n = 1 to 10.
    virtual void ShowProgressSegment(int n) = 0;
    // Hides the ten progress segments.
    virtual void ClearProgressSegments() = 0;
    // imgAccept_Patch: false shows the grey picture and takes no press.
    virtual void SetAcceptEnabled(bool enabled) = 0;
    // Appends to the text of txtPatch_Notes.
    virtual void AppendPatchNotes(const QString& text) = 0;
    // A short note on the log-in panel after a check that failed.
    virtual void ShowUpdateNote(const QString& note) = 0;
    // The TCP component's remote host for the coming connections.
    virtual void SetGameServerHost(const QString& host) = 0;
    virtual void SetPatchDoneTimer(bool enabled) = 0;
    // ShutDown (Cancel), and the end without it once the update program runs.
    virtual void ShutDown() = 0;
    virtual void EndAtOnce() = 0;
};

// Starts the downloaded update program, detached, with an argument list:
// no shell reads the path or the arguments.
class UpdateLauncher
{
  public:
    virtual ~UpdateLauncher() = default;
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

class ProcessLauncher final : public UpdateLauncher
{
  public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

// The update's module state.
struct UpdateState {
    std::int32_t PatchSize = 0;         // bytes of the update program, line 2 of the information file
    std::int32_t PatchSegmentBytes = 0; // PatchSize / 10: the bytes one progress segment stands for
    int SegmentsShown = 0;
    bool Downloading = false;
};

// What the information file says.
struct PatchInfo {
    double RequiredVersion = 0; // as written: 19.4 is not version 19
    std::int32_t Size = 0;
    QString GameServerHost;
};

// Reads the three lines of "patch.dat" (CR LF or LF line ends): a version
// number (any decimal number; the check compares it with the client's
// version as a number), a size in bytes (a decimal number, rounded; 0 to
// 2^31 - 1) and a host name. Nothing when a line is missing, a number does
// not read as one, or the host is not a valid host name or address.
std::optional<PatchInfo> ParsePatchInfo(const QByteArray& text);

// A plain host name of letters, digits and hyphens in dot-separated labels
// of 1 to 63 characters (253 at most in all, no label starting or ending
// with a hyphen, the last one beginning with a letter), a plain IPv4 address (four numbers 0 to 255) or an IPv6
// address without a scope. Any other character (a NUL, a blank, '%', ';')
// refuses the whole host, and so does the unspecified address (0.0.0.0 or ::
// in any spelling), which names no host and would connect to this machine.
bool IsValidHostName(const QString& host);

// The private folder of the user into which the downloads go
// (QStandardPaths' AppLocalDataLocation + "/Patch", created readable by its
// owner only); empty when it cannot be made.
QString PrivateDownloadFolder();

// How the start-up check ended.
enum class UpdateOutcome { NotesShown, LogIn, UpdateRequired, CheckFailed };

inline constexpr const char* PatchCompleteFile = "\\Data\\Patch\\Patch_Complete.dat";
inline constexpr const char* PatchNotesFile = "\\Data\\Patch\\Patch_Notes.txt";
inline constexpr const char* UpdateNoteCheckFailed = "Update check failed";

class UpdateCheck : public QObject
{
    Q_OBJECT
  public:
    // The information file is small; anything longer is not one.
    static constexpr qint64 InfoFileLimit = 4096;
    // How long start-up waits for the information file at most.
    static constexpr int CheckDeadlineMs = 8000;
    static constexpr int ProgressSegments = 10;

    // `updateServer` is the address under which "patch.dat" and "patch.exe"
    // lie; `downloadFolder` the private folder of the downloads.
    UpdateCheck(UpdateState& state, ProgramFolder folder, QUrl updateServer, QString downloadFolder, HttpDownload& http,
                UpdatePanels& panels, UpdateLauncher& launcher, int clientVersion, QObject* parent = nullptr);

    // CheckForUpdate: leaves panel 8 (notes after an update), 7 (another
    // version required) or 0 (log-in) visible. Waits for the information
    // file, at most CheckDeadlineMs.
    UpdateOutcome CheckForUpdate();

    // The release handlers of the update panels' buttons and the tick of
    // tmrPatch_Done.
    void imgAccept_Patch_Release();
    void imgCancel_Patch_Release();
    void imgOK_Patch_Release();
    void tmrPatch_Done_Timer();

    QString infoFile() const;
    QString programFile() const;
    QUrl fileUrl(const QString& name) const;

  private:
    void onProgress(qint64 bytesReceived);
    void onFinished(const HttpResult& result);
    void failDownload(const QString& why);
    bool fetchingProgram() const;

    UpdateState& state_;
    ProgramFolder folder_;
    QUrl updateServer_;
    QString downloadFolder_;
    HttpDownload& http_;
    UpdatePanels& panels_;
    UpdateLauncher& launcher_;
    int clientVersion_;
};

} // namespace quilmar::online
