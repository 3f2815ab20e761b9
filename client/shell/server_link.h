#pragma once

#include "link_ports.h"
#include "message_cutter.h"
#include "platform/tcp_port.h"
#include "platform/timer.h"

#include <QObject>

#include <cstdint>
#include <deque>

namespace quilmar::online
{

// Why the connection is opened (ConnectPurpose).
inline constexpr std::int32_t PurposeLogIn = 2;
inline constexpr std::int32_t PurposeCreateAccount = 3;
inline constexpr std::int32_t PurposeChangePassword = 5;

// The link's module state.
struct LinkState {
    std::int32_t ConnectPurpose = 0; // written by ConnectToServer
    std::uint8_t LastMsgKind = 0;    // position 1 of the last message dispatched
    std::uint8_t LastMsgCode = 0;    // its position 2, or 57 after a failed connection attempt
};

// The client's one connection to the game server: opens it for an account
// operation and sends that operation's first message when it is made, sends
// every later message (SendToServer), cuts the arrived bytes into messages
// and hands each to its handler by kind, asks for the lobby information two
// seconds after a log-in connection (and after each return to the lobby,
// when the lobby enables tmrLobbyInfo_Delay), watches the connection once
// the lobby is shown (when HandleLobbyState enables tmrConnect_Check), and
// ends the client 3.5 seconds after a lost connection or a shut-down notice.
class ServerLink : public QObject
{
    Q_OBJECT
  public:
    static constexpr int LobbyInfoDelayMs = 2000;
    static constexpr int ConnectCheckMs = 5000;
    static constexpr int ShutDownDelayMs = 3500;
    // How long a made connection waits for the server's answer to its
    // account operation (MsgAccountResult or MsgLobbyState).
    static constexpr int AnswerWaitMs = 30000;

    // The timers run for real, or in manual mode for tests (tick() by hand).
    ServerLink(LinkState& state, TcpPort& port, ServerMessageHandlers& handlers, ChatSink& chat, LinkWindow& window,
               Timer::Mode timerMode = Timer::Mode::Real, Timer::Mode quietGapMode = Timer::Mode::Real,
               QObject* parent = nullptr);

    // Shows the connecting panel, notes the purpose (PurposeLogIn,
    // PurposeCreateAccount, PurposeChangePassword) and starts the connection
    // attempt (closing a connection still open from an earlier operation).
    // Returns at once; the outcome arrives in OnConnectResult.
    void ConnectToServer(std::int32_t purpose);
    // Cancel on the connecting panel: ends the operation. The connection is
    // closed when it is made and abandoned while the attempt is still under
    // way (a server that does not answer): nothing of it shows later, no
    // result panel, no first message, no lobby request.
    void CancelConnection();

    // Hands the message to the connection unchanged, in one piece. A failed
    // send is ignored: the message is lost.
    void SendToServer(const Message& msg);

    // The port's connect-result event: status 0 sends the purpose's first
    // message and waits for the answer (at most AnswerWaitMs); any other
    // status gives result code 57 to HandleAccountResult. A result of an
    // attempt that was cancelled is dropped.
    void OnConnectResult(int status);
    // The port's end of a made connection: before the answer came, the
    // operation failed as a connection that could not be made does (57).
    void OnConnectionEnded();
    // The port's data-arrived event: cuts the bytes into messages and
    // dispatches each whole one, in order.
    void OnDataArrived(const QByteArray& data);
    // Sets LastMsgKind and LastMsgCode and calls the kind's handler; unknown
    // kinds and messages too short for their kind go no further.
    void DispatchMessage(const Message& msg);
    // MsgShutdownNotice: its chat line, the main window disabled, the end in
    // 3.5 seconds.
    void HandleShutdownNotice(const Message& msg);

    // Tick handlers.
    void tmrLobbyInfo_Delay_Timer();
    void tmrConnect_Check_Timer();
    void tmrShutDown_Timer();
    // No answer in time: the connection is closed and the operation fails
    // with code 57.
    void tmrAnswerWait_Timer();
    // The stream has been quiet long enough: once the connection is found to
    // hold nothing unread, a text message (or a run of Top 10 digits) that
    // waits for its end is whole.
    void tmrQuietGap_Timer();
    // The stream stayed quiet through the hold (a second) or the split wait
    // (ten): a complete reading of the bytes no longer waits for the rest of
    // a split message. Its interval is set to the next step each time.
    void tmrQuietHold_Timer();

    TcpPort& port() { return port_; }
    const MessageCutter& cutter() const { return cutter_; }

    Timer tmrLobbyInfo_Delay;
    Timer tmrConnect_Check;
    Timer tmrShutDown;
    Timer tmrAnswerWait;
    Timer tmrQuietGap;
    Timer tmrQuietHold;

  private:
    void takeMessages(std::vector<Message>& messages);
    // Calls the handler of a message whose kind and length are known good.
    void dispatchWhole(const Message& msg);
    // Tells the cutter that the stream has been quiet this long, and starts
    // the hold again when a reading still waits for the rest of its message.
    void settleQuiet(std::int64_t quietMs);
    // The account operation's connection failed (code 57): closed, and the
    // lobby request of a log-in no longer goes out.
    void failConnection();
    // Logs each run of bytes the cutter skipped since the last call.
    void logSkips();

    LinkState& state_;
    TcpPort& port_;
    ServerMessageHandlers& handlers_;
    ChatSink& chat_;
    LinkWindow& window_;
    MessageCutter cutter_;
    std::deque<Message> pending_;
    std::int64_t quietTold_ = 0; // how long the stream is quiet, as last told to the cutter
    bool dispatching_ = false;
    bool attemptUnderWay_ = false; // ConnectToServer awaits its connect result
};

// The texts the link puts into the chat log.
inline constexpr const char* HelpHintLine = "F1 for Help. Also RIGHT clicking on items will give a description";
inline constexpr const char* LostConnectionSpeaker = "SERVER";
inline constexpr const char* LostConnectionLine = "You have lost connection to the Server.";

} // namespace quilmar::online
