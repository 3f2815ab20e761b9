/*
 * Checks the client's start-up routine Main by running it against a host that records each call it
 * receives, so tests can compare the order of calls, the outcome and the message shown. The host's
 * fields are set before Main runs. Left as they are, they let every check pass; changing one makes
 * exactly one check fail. The last test checks that SoundEffectFile maps eight effect names to
 * their files and gives an empty name for anything else.
 */
#include "client/shell/client_startup.h"
#include "client/shell/sound_effects.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace quilmar::online;

namespace
{

// Records Main's calls in order; each check's answer is set by the test.
class RecordingStartupHost final : public ClientStartupHost
{
  public:
    // The returned path must reach the shell values; RunsItsStepsInOrder expects it in TempDir.
    std::string GetTempDir() override
    {
        note("GetTempDir");
        return "/tmp/";
    }
    // A density other than the default 96 makes Main stop right after this call, with a message
    // box and no lock taken.
    int desktopDotsPerInch() override
    {
        note("dpi");
        return dpi;
    }
    // A default SingleCopy lets Main go on; the AnotherRuns and NoLock kinds end it with a box.
    SingleCopy acquireSingleCopy() override
    {
        note("lock");
        return copy;
    }
    // The title goes into the recorded tag so tests can tell which box was shown; with a density
    // of 120 the tag is "MessageBox Error #F120". Only the last text is kept.
    void MessageBox(const std::string& text, const std::string& title) override
    {
        note("MessageBox " + title);
        boxText = text;
    }
    // A returned file name counts as missing, and that name must appear in the box text.
    std::string checkMainWindowPictures() override
    {
        note("frame");
        return missingFrame;
    }
    std::string loadLogInPanels() override
    {
        note("panels");
        return missingPanel;
    }
    void CheckForUpdate() override { note("CheckForUpdate"); }
    void showLogInWindow() override { note("showLogIn"); }
    // The default value passes; a false first value, a differing second value (41 against 42) or a
    // false fourth value each make Main stop.
    LayoutCheck loadLayouts() override
    {
        note("layouts");
        return layouts;
    }
    // These two are not recorded, so they never show in calls; tests look for their names in the
    // box text instead.
    std::string layoutFileName() override { return "DATA/001/LYD"; }
    std::string levelNameFileName() override { return "DATA/001/LYN"; }
    void setStartValues() override { note("startValues"); }

    void note(const std::string& call) { calls.push_back(call); }

    int dpi = 96;
    SingleCopy copy;
    std::string missingFrame;
    std::string missingPanel;
    // Matching second and third values, 42 and 42, are what let the layout step pass.
    LayoutCheck layouts{true, 42, 42};
    std::vector<std::string> calls;
    std::string boxText;
};

using Calls = std::vector<std::string>;

// The full sequence ends with startValues, and Main reports Running only if no check failed.
TEST(ClientMain, RunsItsStepsInOrder)
{
    RecordingStartupHost host;
    ShellValues shell;
    EXPECT_EQ(Main(host, shell), MainOutcome::Running);
    EXPECT_EQ(host.calls, (Calls{"GetTempDir", "dpi", "lock", "frame", "panels", "CheckForUpdate", "showLogIn",
                                 "layouts", "startValues"}));
    EXPECT_EQ(shell.ClientVersion, 19);
    EXPECT_EQ(shell.TempDir, "/tmp/");
}

// The box comes before the lock, so a second copy started at the wrong density is never locked
// out.
TEST(ClientMain, WrongDensityShowsTheTenLinesAndStopsBeforeTheLock)
{
    RecordingStartupHost host;
    host.dpi = 120;
    ShellValues shell;
    EXPECT_EQ(Main(host, shell), MainOutcome::WrongDensity);
    EXPECT_EQ(host.calls, (Calls{"GetTempDir", "dpi", "MessageBox Error #F120"}));
    EXPECT_EQ(host.boxText, "Quilmar Online requires the default font size to be selected in order to run.\n"
                            "To change the font size you may use the instructions below...\n\n"
                            "For Windows VISTA:\n\n"
                            "1. Right click anywhere on your desktop and from that pop up menu choose 'Personalize'\n"
                            "2. Then choose at the left side 'Adjust Font Size (DPI)'\n"
                            "3. Then from the options presented choose 'Default Scale' and click OK\n\n"
                            "For Windows XP:\n\n"
                            "1. Right click anywhere on your desktop and from that pop up menu choose 'Properties'\n"
                            "2. Then select the tab near the top called 'Appearance'\n"
                            "3. Then near bottom under 'Font Size' choose 'Normal' and click OK\n");
}

TEST(ClientMain, EachFailedCheckShowsItsMessageAndStops)
{
    // Another copy runs, or no lock can be had where the client saves: each
    // says its own text, and nothing runs after the lock.
    for (const auto& [copy, outcome, text] :
         {std::tuple{SingleCopy{SingleCopy::Kind::AnotherRuns, {}}, MainOutcome::AlreadyRunning,
                     std::string("Quilmar Online is already running")},
          std::tuple{SingleCopy{SingleCopy::Kind::NoLock, "what is in the way"}, MainOutcome::NoLock,
                     std::string("what is in the way")}}) {
        // Names the failing case in the output, since both cases share the same assertions.
        SCOPED_TRACE(text);
        RecordingStartupHost host;
        host.copy = copy;
        ShellValues shell;
        EXPECT_EQ(Main(host, shell), outcome);
        EXPECT_EQ(host.boxText, text);
        EXPECT_EQ(host.calls, (Calls{"GetTempDir", "dpi", "lock", "MessageBox Error"}));
    }
    {
        // The main window's frame: before any window is made or shown and
        // before the update check connects.
        RecordingStartupHost host;
        host.missingFrame = "DATA/000/PAN1000";
        ShellValues shell;
        EXPECT_EQ(Main(host, shell), MainOutcome::MissingFile);
        EXPECT_NE(host.boxText.find("DATA/000/PAN1000"), std::string::npos);
        EXPECT_EQ(host.calls, (Calls{"GetTempDir", "dpi", "lock", "frame", "MessageBox Error"}));
    }
    {
        RecordingStartupHost host;
        host.missingPanel = "DATA/000/PAN0004";
        ShellValues shell;
        EXPECT_EQ(Main(host, shell), MainOutcome::MissingFile);
        EXPECT_NE(host.boxText.find("DATA/000/PAN0004"), std::string::npos);
        EXPECT_EQ(host.calls.back(), "MessageBox Error");
    }
    {
        RecordingStartupHost host;
        // A failed layout load names the layout file, which layoutFileName gives.
        host.layouts = {false, 0, 42};
        ShellValues shell;
        EXPECT_EQ(Main(host, shell), MainOutcome::MissingFile);
        EXPECT_NE(host.boxText.find("DATA/001/LYD"), std::string::npos);
    }
    {
        // The log-in window is already shown when the sum is found wrong.
        RecordingStartupHost host;
        // The sums differ by one; the message is fixed text with no file name in it.
        host.layouts = {true, 41, 42};
        ShellValues shell;
        EXPECT_EQ(Main(host, shell), MainOutcome::LayoutSumWrong);
        EXPECT_EQ(host.boxText, "Initialization Error #232");
        EXPECT_EQ(host.calls, (Calls{"GetTempDir", "dpi", "lock", "frame", "panels", "CheckForUpdate", "showLogIn",
                                     "layouts", "MessageBox Error"}));
    }
    {
        // A short level name file ends the client like a missing one.
        RecordingStartupHost host;
        // The fourth value alone fails, and the message names the level name file, not the layout
        // file.
        host.layouts = {true, 42, 42, false};
        ShellValues shell;
        EXPECT_EQ(Main(host, shell), MainOutcome::MissingFile);
        EXPECT_NE(host.boxText.find("DATA/001/LYN"), std::string::npos);
        EXPECT_EQ(host.calls.back(), "MessageBox Error");
    }
}

// Each of the eight names must give exactly its own file.
TEST(SoundEffects, OnlyTheEightNamesHaveFiles)
{
    const std::pair<const char*, const char*> effects[] = {
        {"Pair", "SFX0001"},    {"Shuffle", "SFX0002"}, {"ShowPairs", "SFX0003"}, {"Error", "SFX0004"},
        {"Credits", "SFX0005"}, {"Top10", "SFX0006"},   {"RoomReset", "SFX0007"}, {"GameWon", "SFX0008"},
    };
    for (const auto& [name, file] : effects)
        EXPECT_EQ(SoundEffectFile(name), file);
    // Any other name, a file name or a path among them, has no file.
    for (const char* other : {"", "pair", "SFX0001", "../LogIn.Set", "Error ", "/etc/passwd"})
        EXPECT_EQ(SoundEffectFile(other), "") << other;
}

} // namespace
