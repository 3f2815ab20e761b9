#pragma once

// The online client's start-up (Main) as a sequence of steps over a host
// that does the window and file work, and its message texts. Plain C++ with
// QtCore at most: tests drive the order and every exit without a window.

#include <cstdint>
#include <string>

namespace quilmar::online
{

// The shell's own values.
struct ShellValues {
    int ClientVersion = 0;        // 19 once Main has run
    std::string TempDir;          // the temporary folder with its trailing "/", or empty
    std::uint8_t IsMinimized = 0; // 1 after the minimise button, until the window comes back
};

// The dots per inch at which the client's windows are laid out.
inline constexpr int DesignDotsPerInch = 96;

// The ten-line text shown when the desktop is not at 96 dots per inch (each
// line ends in a line break, some in two), and its title "Error #F" + dpi.
std::string DensityErrorText();
std::string DensityErrorTitle(int dotsPerInch);

inline constexpr const char* ErrorTitle = "Error";
inline constexpr const char* AlreadyRunningText = "Quilmar Online is already running";
// The single-copy lock of a program folder, beside the saved log-in that the
// copies would otherwise write over each other.
inline constexpr const char* SingleCopyLockFileName = "\\DATA\\000\\Quilmar-Online.lock";
inline constexpr const char* LayoutSumErrorText = "Initialization Error #232";
// A data file the client cannot start without is missing or unreadable.
std::string MissingFileText(const std::string& fileName);

// What the host found when it loaded the room layouts.
struct LayoutCheck {
    bool fileFound = false;    // the layout file exists and could be read
    std::uint32_t byteSum = 0; // the sum of its bytes as the layouts hold them
    std::uint32_t expectedSum = 0;
    bool namesWhole = true; // the level name file holds all its names
};

// What the single-copy lock gave.
struct SingleCopy {
    enum class Kind {
        Alone,       // this copy holds the lock, or the folder cannot be changed and nothing can be saved
        AnotherRuns, // another copy holds it
        NoLock,      // the folder can be changed but no lock can be had: `text` says what is in the way
    } kind = Kind::Alone;
    std::string text;
};

// What Main needs of the windows, the desktop and the files, in the order
// Main calls it.
class ClientStartupHost
{
  public:
    virtual ~ClientStartupHost() = default;
    // The system's temporary folder with its trailing separator, or empty.
    virtual std::string GetTempDir() = 0;
    virtual int desktopDotsPerInch() = 0;
    // Takes the single-copy lock.
    virtual SingleCopy acquireSingleCopy() = 0;
    // Checks the pictures without which the main window cannot run (its
    // frame, which carries its Help, Minimise and Close buttons); the window
    // itself is made only when the lobby first needs it. Returns the name of
    // the first one that is missing or unreadable, or empty.
    virtual std::string checkMainWindowPictures() = 0;
    // A message box with an OK button; returns when the player has closed it.
    virtual void MessageBox(const std::string& text, const std::string& title) = 0;
    // Loads the nine log-in panel pictures into the log-in window, which
    // loads (its load handler runs) and stays hidden. Returns the name of the
    // first picture that is missing or unreadable, or empty.
    virtual std::string loadLogInPanels() = 0;
    // Leaves exactly one log-in panel visible (update notes, update required
    // or log-in).
    virtual void CheckForUpdate() = 0;
    // Shows the log-in window and lets pending window events run once.
    virtual void showLogInWindow() = 0;
    // Reads the room layouts and sums their bytes.
    virtual LayoutCheck loadLayouts() = 0;
    // The layout and level name files' names for the message when one is
    // missing or short.
    virtual std::string layoutFileName() = 0;
    virtual std::string levelNameFileName() = 0;
    // The start values of the chat and room state.
    virtual void setStartValues() = 0;
};

// How Main ended.
enum class MainOutcome {
    Running,        // the log-in window waits for input
    WrongDensity,   // message shown, the program ends
    AlreadyRunning, // message shown, the program ends
    NoLock,         // no single-copy lock in a folder the client saves in: message shown, the program ends
    MissingFile,    // a panel or frame picture, the layout or level name file: message shown, the program ends
    LayoutSumWrong, // "Initialization Error #232" shown, the program ends
};

// The entry procedure, in its order: ClientVersion and TempDir, the display
// density, the single copy, the main window's frame picture, the log-in
// panels and window, the update check,
// the log-in window shown, the room layouts with their byte sum and the
// level names (a short name file ends the client like a missing one) and the
// start values. A failed check shows its message and stops; the caller ends
// the program. The main window, with its speaker picture, is not made here:
// it holds megabytes of pictures and takes longer to build than the log-in
// window, so it is loaded when the lobby first needs it.
MainOutcome Main(ClientStartupHost& host, ShellValues& shell);

} // namespace quilmar::online
