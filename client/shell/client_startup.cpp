/*
 * Runs the online client's start-up as a fixed order of checks over a host that does the window
 * and file work, and builds the texts those checks show. Main first stores the client version and
 * the temporary folder in the shell values, then stops at the first check that fails: display
 * density, single copy, main-window frame pictures, log-in panels, then (after the update check
 * and showing the log-in window) the layout file, its byte sum and the level names. Each failure
 * shows one message box and returns its own outcome; passing every check sets the start values and
 * returns Running.
 */
#include "client_startup.h"

#include "protocol.h"

#include <array>

namespace quilmar::online
{

// Each line's text is followed by its count of line breaks, so "For Windows VISTA:" gets two and
// the last line one, and the whole text ends in a single line break.
std::string DensityErrorText()
{
    struct Line {
        const char* text;
        int breaks;
    };
    static constexpr std::array<Line, 10> lines = {{
        {"Quilmar Online requires the default font size to be selected in order to run.", 1},
        {"To change the font size you may use the instructions below...", 2},
        {"For Windows VISTA:", 2},
        {"1. Right click anywhere on your desktop and from that pop up menu choose 'Personalize'", 1},
        {"2. Then choose at the left side 'Adjust Font Size (DPI)'", 1},
        {"3. Then from the options presented choose 'Default Scale' and click OK", 2},
        {"For Windows XP:", 2},
        {"1. Right click anywhere on your desktop and from that pop up menu choose 'Properties'", 1},
        {"2. Then select the tab near the top called 'Appearance'", 1},
        {"3. Then near bottom under 'Font Size' choose 'Normal' and click OK", 1},
    }};
    std::string text;
    for (const Line& line : lines) {
        text += line.text;
        text.append(static_cast<std::size_t>(line.breaks), '\n');
    }
    return text;
}

// For a desktop at 120 dots per inch this gives "Error #F120".
std::string DensityErrorTitle(int dotsPerInch)
{
    return "Error #F" + std::to_string(dotsPerInch);
}

std::string MissingFileText(const std::string& fileName)
{
    return "Quilmar Online cannot start: the data file " + fileName +
           " is missing or damaged. Please install the program again.";
}

MainOutcome Main(ClientStartupHost& host, ShellValues& shell)
{
    shell.ClientVersion = ClientVersion;
    shell.TempDir = host.GetTempDir();

    // Any density other than 96, higher or lower, ends start-up here.
    const int dpi = host.desktopDotsPerInch();
    if (dpi != DesignDotsPerInch) {
        host.MessageBox(DensityErrorText(), DensityErrorTitle(dpi));
        return MainOutcome::WrongDensity;
    }
    switch (const SingleCopy copy = host.acquireSingleCopy(); copy.kind) {
    case SingleCopy::Kind::Alone:
        break;
    case SingleCopy::Kind::AnotherRuns:
        host.MessageBox(AlreadyRunningText, ErrorTitle);
        return MainOutcome::AlreadyRunning;
    case SingleCopy::Kind::NoLock:
        // Two copies would write over each other's saved log-in.
        host.MessageBox(copy.text, ErrorTitle);
        return MainOutcome::NoLock;
    }
    // The random source is seeded from the clock where it is made.

    // Checked before anything shows or connects: later, its message would
    // stand behind the lobby that cannot go on without it.
    if (const std::string missing = host.checkMainWindowPictures(); !missing.empty()) {
        host.MessageBox(MissingFileText(missing), ErrorTitle);
        return MainOutcome::MissingFile;
    }
    if (const std::string missing = host.loadLogInPanels(); !missing.empty()) {
        host.MessageBox(MissingFileText(missing), ErrorTitle);
        return MainOutcome::MissingFile;
    }
    // The update check picks which single log-in panel is visible before the window is shown.
    host.CheckForUpdate();
    host.showLogInWindow();

    const LayoutCheck layouts = host.loadLayouts();
    if (!layouts.fileFound) {
        host.MessageBox(MissingFileText(host.layoutFileName()), ErrorTitle);
        return MainOutcome::MissingFile;
    }
    // The sum is compared only after the file was found, so a missing file never reports a sum
    // error.
    if (layouts.byteSum != layouts.expectedSum) {
        host.MessageBox(LayoutSumErrorText, ErrorTitle);
        return MainOutcome::LayoutSumWrong;
    }
    // A short level name file gets the same message as a missing one.
    if (!layouts.namesWhole) {
        host.MessageBox(MissingFileText(host.levelNameFileName()), ErrorTitle);
        return MainOutcome::MissingFile;
    }
    host.setStartValues();
    return MainOutcome::Running;
}

} // namespace quilmar::online
