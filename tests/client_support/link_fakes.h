/*
 * Fakes for tests of ServerLink and the update check. RecordingHandlers, RecordingChat and
 * FakeLinkWindow stand in for the link's handlers, chat sink and window, and record or count each
 * call. LinkFakes bundles them with the LinkState that the handlers read. CapturingLauncher
 * records the update program that would be started and returns a result the test chooses.
 */
#pragma once

#include "client/shell/link_ports.h"
#include "client/shell/server_link.h"
#include "client/shell/update_check.h"

#include <string>
#include <vector>

namespace quilmar::fixtures
{

// Records every handler call in order, with its message (HandleAccountResult
// records the code it would read, ShowPlayerList an empty message).
class RecordingHandlers final : public online::ServerMessageHandlers
{
  public:
    // The defaulted == compares handler name and message, so a test can compare a whole vector of
    // calls with an expected one, such as the one handlerCallsFor builds.
    struct Call {
        std::string handler;
        online::Message msg;
        bool operator==(const Call&) const = default;
    };

    // Keeps a reference, not a copy: the state must outlive the recorder, and LastMsgCode is read
    // when HandleAccountResult is called, not at construction.
    explicit RecordingHandlers(const online::LinkState& state) : state_(state) {}

    // The code is narrowed to char and stored as a one-byte message. A LastMsgCode of 54 is
    // recorded as the single byte 54, the same as msg.substr(1, 1) of an account result with
    // sub-code 54.
    void HandleAccountResult() override { calls.push_back({"HandleAccountResult", {char(state_.LastMsgCode)}}); }
    void HandlePlayerList(const online::Message& m) override { calls.push_back({"HandlePlayerList", m}); }
    void HandlePlayerLeft(const online::Message& m) override { calls.push_back({"HandlePlayerLeft", m}); }
    void AddOrUpdatePlayer(const online::Message& m) override { calls.push_back({"AddOrUpdatePlayer", m}); }
    void ShowPlayerList() override { calls.push_back({"ShowPlayerList", {}}); }
    void HandlePlayerStats(const online::Message& m) override { calls.push_back({"HandlePlayerStats", m}); }
    void HandleScoreUpdate(const online::Message& m) override { calls.push_back({"HandleScoreUpdate", m}); }
    void HandleCreditsUpdate(const online::Message& m) override { calls.push_back({"HandleCreditsUpdate", m}); }
    void HandleRoomTop10Flags(const online::Message& m) override { calls.push_back({"HandleRoomTop10Flags", m}); }
    void HandleLobbyState(const online::Message& m) override { calls.push_back({"HandleLobbyState", m}); }
    void HandleRoomReset(const online::Message& m) override { calls.push_back({"HandleRoomReset", m}); }
    void HandleRoomCounts(const online::Message& m) override { calls.push_back({"HandleRoomCounts", m}); }
    void HandleChatLine(const online::Message& m) override { calls.push_back({"HandleChatLine", m}); }
    void HandlePrivateMessage(const online::Message& m) override { calls.push_back({"HandlePrivateMessage", m}); }
    void HandleNotOnline(const online::Message& m) override { calls.push_back({"HandleNotOnline", m}); }
    void HandleMuteNotice(const online::Message& m) override { calls.push_back({"HandleMuteNotice", m}); }
    void HandleTop10Prize(const online::Message& m) override { calls.push_back({"HandleTop10Prize", m}); }
    void HandleWinsUpdate(const online::Message& m) override { calls.push_back({"HandleWinsUpdate", m}); }
    void HandleClockSync(const online::Message& m) override { calls.push_back({"HandleClockSync", m}); }
    void HandleLobbyPlayerLeft(const online::Message& m) override { calls.push_back({"HandleLobbyPlayerLeft", m}); }

    // Handler names only, in call order, for tests that check the sequence without the message
    // bytes.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const Call& call : calls)
            out.push_back(call.handler);
        return out;
    }

    std::vector<Call> calls;

  private:
    const online::LinkState& state_;
};

class RecordingChat final : public online::ChatSink
{
  public:
    void AddChatLine(const online::Message& line) override { chatLines.push_back(line); }
    void AddInfoLine(const std::string& text) override { infoLines.push_back(text); }

    std::vector<online::Message> chatLines;
    std::vector<std::string> infoLines;
};

class FakeLinkWindow final : public online::LinkWindow
{
  public:
    void ShowConnectingPanel() override { ++connectingShown; }
    online::AccountFields AccountFieldValues() const override { return fields; }
    void DisableMainWindow() override { mainDisabled = true; }
    void ShutDown() override { ++shutDowns; }

    online::AccountFields fields;
    // These are counts, so a test can check how often the panel was shown or shut-down was asked
    // for; mainDisabled only tells that it happened at least once.
    int connectingShown = 0;
    bool mainDisabled = false;
    int shutDowns = 0;
};

// The link's state and fakes of everything it calls, for a ServerLink under test.
struct LinkFakes {
    online::LinkState state;
    // This member must stay after state: members are built in declaration order, so moving it up
    // would bind the reference to a LinkState not yet constructed.
    RecordingHandlers handlers{state};
    RecordingChat chat;
    FakeLinkWindow window;
};

// Captures the start of the update program: nothing is really started.
class CapturingLauncher final : public online::UpdateLauncher
{
  public:
    // Each call overwrites the program and arguments of the one before, while starts counts every
    // call.
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        this->program = program;
        this->arguments = arguments;
        ++starts;
        return succeeds;
    }
    QString program;
    QStringList arguments;
    int starts = 0;
    // Returned by startDetached; set it to false to test a start that fails.
    bool succeeds = true;
};

} // namespace quilmar::fixtures
