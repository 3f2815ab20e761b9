/*
 * Runs the client's side of the game-server connection. It opens the port for one account
 * operation and sends the matching request once the connection is made. Every arrival goes through
 * the message cutter, which hands back whole messages of known kinds; these queue in pending_ and
 * go to the handlers one at a time, in arrival order. Timers wait for the server's answer, time
 * the lobby request, watch the connection and delay the shutdown, while two quiet timers tell the
 * cutter how long the stream has been silent so it can settle bytes it held back. ConnectToServer
 * must come before the connect result, which is ignored once CancelConnection has run.
 */
#include "server_link.h"

#include <QtDebug>

#include <algorithm>
#include <utility>

namespace quilmar::online
{

// The two quiet timers take quietGapMode and the others timerMode. Every port signal and timer
// timeout is wired to its slot here, once, for the object's whole life.
ServerLink::ServerLink(LinkState& state, TcpPort& port, ServerMessageHandlers& handlers, ChatSink& chat,
                       LinkWindow& window, Timer::Mode timerMode, Timer::Mode quietGapMode, QObject* parent)
    : QObject(parent), tmrLobbyInfo_Delay(LobbyInfoDelayMs, timerMode), tmrConnect_Check(ConnectCheckMs, timerMode),
      tmrShutDown(ShutDownDelayMs, timerMode), tmrAnswerWait(AnswerWaitMs, timerMode),
      tmrQuietGap(MessageCutter::QuietGapMs, quietGapMode), tmrQuietHold(MessageCutter::HoldMs, quietGapMode),
      state_(state), port_(port), handlers_(handlers), chat_(chat), window_(window)
{
    // The protocol's delays count from the event that starts them and never
    // end early: a lobby request 0.1 s early is a request the server refuses.
    for (Timer* timer : {&tmrLobbyInfo_Delay, &tmrConnect_Check, &tmrShutDown})
        timer->setTimerType(Qt::PreciseTimer);
    connect(&port_, &TcpPort::connectResult, this, &ServerLink::OnConnectResult);
    connect(&port_, &TcpPort::dataArrived, this, &ServerLink::OnDataArrived);
    connect(&port_, &TcpPort::connectionEnded, this, &ServerLink::OnConnectionEnded);
    connect(&tmrLobbyInfo_Delay, &Timer::timeout, this, &ServerLink::tmrLobbyInfo_Delay_Timer);
    connect(&tmrConnect_Check, &Timer::timeout, this, &ServerLink::tmrConnect_Check_Timer);
    connect(&tmrShutDown, &Timer::timeout, this, &ServerLink::tmrShutDown_Timer);
    connect(&tmrAnswerWait, &Timer::timeout, this, &ServerLink::tmrAnswerWait_Timer);
    connect(&tmrQuietGap, &Timer::timeout, this, &ServerLink::tmrQuietGap_Timer);
    connect(&tmrQuietHold, &Timer::timeout, this, &ServerLink::tmrQuietHold_Timer);
}

// The purpose is kept in state_ because OnConnectResult picks the request to send from it.
// Stopping the quiet and answer timers keeps a timeout from the previous connection from firing
// into this one.
void ServerLink::ConnectToServer(std::int32_t purpose)
{
    window_.ShowConnectingPanel();
    state_.ConnectPurpose = purpose;
    // A new connection is a new stream: nothing of the old one is kept.
    cutter_.clear();
    tmrQuietGap.setEnabled(false);
    tmrQuietHold.setEnabled(false);
    tmrAnswerWait.setEnabled(false);
    attemptUnderWay_ = true;
    port_.setConnected(true);
}

void ServerLink::CancelConnection()
{
    // The exchange both reads and clears the flag, so a connect result that arrives after the
    // cancel finds it false and is ignored. With no attempt and no open connection there is
    // nothing to undo.
    const bool underWay = std::exchange(attemptUnderWay_, false);
    if (!underWay && !port_.isConnected())
        return;
    tmrAnswerWait.setEnabled(false);
    tmrLobbyInfo_Delay.setEnabled(false);
    cutter_.setAwaitingAnswer(false);
    // Closes a made connection, abandons an attempt still under way.
    port_.setConnected(false);
}

void ServerLink::SendToServer(const Message& msg)
{
    port_.send(QByteArray(msg.data(), static_cast<qsizetype>(msg.size())));
}

void ServerLink::OnConnectResult(int status)
{
    if (!std::exchange(attemptUnderWay_, false))
        return; // cancelled: the operation has ended
    // A failed connect is reported as ResultConnectionFailed through the same handler as a
    // server's account result, so the forms have one path for every outcome.
    if (status != TcpPort::StatusConnected) {
        state_.LastMsgCode = ResultConnectionFailed;
        handlers_.HandleAccountResult();
        return;
    }
    // The answer wait starts before the switch, so every purpose, even one that sends nothing,
    // ends either in an answer or in failConnection.
    tmrAnswerWait.setEnabled(true);
    cutter_.setAwaitingAnswer(true); // kind 1 is a message only while an answer is due
    const AccountFields fields = window_.AccountFieldValues();
    switch (state_.ConnectPurpose) {
    case PurposeLogIn:
        SendToServer(buildLogIn(fields.txtMain_Name, fields.txtMain_Pass, ClientVersion));
        // Only a log-in schedules the lobby request, LobbyInfoDelayMs after the log-in goes out.
        tmrLobbyInfo_Delay.setEnabled(true);
        chat_.AddInfoLine(HelpHintLine);
        break;
    case PurposeCreateAccount:
        SendToServer(buildCreateAccount(fields.txtCreate_Name, fields.txtCreate_Pass,
                                        static_cast<std::uint8_t>(std::clamp(fields.cboCountry, 0, CountryCount - 1))));
        break;
    case PurposeChangePassword:
        SendToServer(buildChangePassword(fields.txtChange_Name, fields.txtChange_Pass, fields.txtChange_New));
        break;
    default:
        break;
    }
}

void ServerLink::OnDataArrived(const QByteArray& data)
{
    std::vector<Message> messages;
    cutter_.feed(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), messages);
    logSkips();
    // Any arrival ends the silence, so the hold and the quiet already reported start over. The gap
    // timer runs only when the cutter still holds something that waits for quiet.
    tmrQuietHold.setEnabled(false);
    quietTold_ = 0;
    tmrQuietGap.setEnabled(cutter_.nextQuietStep() > 0); // restarts the gap at each arrival
    takeMessages(messages);
}

void ServerLink::tmrQuietGap_Timer()
{
    tmrQuietGap.setEnabled(false);
    // The gap only counts when the connection holds nothing more: bytes that
    // waited unread while other events ran go through OnDataArrived first,
    // which starts the gap again when something still waits for quiet.
    if (port_.readWaiting())
        return;
    settleQuiet(MessageCutter::QuietGapMs);
}

void ServerLink::tmrQuietHold_Timer()
{
    tmrQuietHold.setEnabled(false);
    if (port_.readWaiting())
        return; // as for the gap: the arrival starts the wait again
    // The silence so far is what was last reported plus the hold just waited out.
    settleQuiet(quietTold_ + tmrQuietHold.interval());
}

// The cutter is told of quietMs of silence, and the amount is remembered in quietTold_. If the
// cutter's next step lies further on, the hold timer waits only the difference. For example,
// reported 100 and next step 300 gives a hold of 200, after which tmrQuietHold_Timer reports 100 +
// 200 = 300.
void ServerLink::settleQuiet(std::int64_t quietMs)
{
    std::vector<Message> messages;
    cutter_.quietFor(quietMs, messages);
    quietTold_ = quietMs;
    logSkips();
    const std::int64_t next = cutter_.nextQuietStep();
    if (next > quietMs) {
        tmrQuietHold.setInterval(static_cast<int>(next - quietMs));
        tmrQuietHold.setEnabled(true);
    }
    takeMessages(messages);
}

// Each skip the cutter recorded since the last call is logged once with the running totals, then
// cleared by takeSkips.
void ServerLink::logSkips()
{
    for (const MessageCutter::Skip& skip : cutter_.takeSkips()) {
        switch (skip.why) {
        case MessageCutter::Skip::Why::Unasked:
            qWarning().nospace() << "server link: dropped an account result that no account operation waited for ("
                                 << cutter_.skipCount() << " skips, " << cutter_.droppedBytes() << " bytes in all)";
            break;
        case MessageCutter::Skip::Why::NoMessage:
            qWarning().nospace() << "server link: skipped " << skip.length << " bytes from a byte "
                                 << int(skip.firstByte) << " that began no whole message (" << cutter_.skipCount()
                                 << " skips, " << cutter_.droppedBytes() << " bytes in all)";
            break;
        }
    }
}

// New messages always join the queue first. If a dispatch is already running further up the stack,
// that loop will reach them, so a nested call never overtakes earlier messages.
void ServerLink::takeMessages(std::vector<Message>& messages)
{
    for (Message& msg : messages)
        pending_.push_back(std::move(msg));
    // A handler may let pending events run (and so new data arrive); the
    // messages still go out in the order they came.
    if (dispatching_)
        return;
    dispatching_ = true;
    while (!pending_.empty()) {
        const Message msg = std::move(pending_.front());
        pending_.pop_front();
        dispatchWhole(msg); // the cutter hands out whole messages of known kinds only
    }
    dispatching_ = false;
}

// This is the entry for messages that did not come through the cutter. The kind and sub-code are
// recorded even when the fit check then drops the message; a message under 2 bytes leaves them
// unchanged.
void ServerLink::DispatchMessage(const Message& msg)
{
    if (msg.size() < 2)
        return;
    state_.LastMsgKind = messageKind(msg);
    state_.LastMsgCode = messageSubCode(msg);
    if (serverMessageFits(msg))
        dispatchWhole(msg);
}

void ServerLink::dispatchWhole(const Message& msg)
{
    state_.LastMsgKind = messageKind(msg);
    state_.LastMsgCode = messageSubCode(msg);
    // Both the account result and the lobby state that a log-in opens end the answer wait, and
    // each is still dispatched below.
    if (answersAccountOperation(state_.LastMsgKind))
        tmrAnswerWait.setEnabled(false); // the operation is answered
    switch (state_.LastMsgKind) {
    case MsgAccountResult:
        handlers_.HandleAccountResult();
        break;
    case MsgPlayerList:
        handlers_.HandlePlayerList(msg);
        break;
    case MsgPlayerLeft:
        handlers_.HandlePlayerLeft(msg);
        break;
    case MsgPlayerJoined:
        // A joined player is added or updated first, and the list is redrawn afterwards.
        handlers_.AddOrUpdatePlayer(msg);
        handlers_.ShowPlayerList();
        break;
    case MsgPlayerStats:
        handlers_.HandlePlayerStats(msg);
        break;
    case MsgPlayerScore:
        handlers_.HandleScoreUpdate(msg);
        break;
    case MsgPlayerCredits:
        handlers_.HandleCreditsUpdate(msg);
        break;
    case MsgRoomTop10Flags:
        handlers_.HandleRoomTop10Flags(msg);
        break;
    case MsgLobbyState:
        handlers_.HandleLobbyState(msg);
        break;
    case MsgRoomReset:
        handlers_.HandleRoomReset(msg);
        break;
    case MsgRoomCounts:
        handlers_.HandleRoomCounts(msg);
        break;
    case MsgChatLine:
    case MsgChatLineAlt:
        handlers_.HandleChatLine(msg);
        break;
    case MsgPrivateMessage:
        handlers_.HandlePrivateMessage(msg);
        break;
    case MsgNotOnline:
        handlers_.HandleNotOnline(msg);
        break;
    case MsgMuteNotice:
        handlers_.HandleMuteNotice(msg);
        break;
    case MsgTop10Prize:
        handlers_.HandleTop10Prize(msg);
        break;
    case MsgWinsUpdate:
        handlers_.HandleWinsUpdate(msg);
        break;
    case MsgClockSync:
        handlers_.HandleClockSync(msg);
        break;
    case MsgLobbyPlayerLeft:
        handlers_.HandleLobbyPlayerLeft(msg);
        break;
    case MsgShutdownNotice:
        HandleShutdownNotice(msg);
        break;
    default:
        break;
    }
}

// The notice line is shown and the window disabled at once; the shutdown itself follows when
// tmrShutDown fires.
void ServerLink::HandleShutdownNotice(const Message& msg)
{
    chat_.AddChatLine(msg);
    tmrShutDown.setEnabled(true);
    window_.DisableMainWindow();
}

void ServerLink::tmrLobbyInfo_Delay_Timer()
{
    tmrLobbyInfo_Delay.setEnabled(false);
    SendToServer(buildLobbyInfoRequest());
}

// While the port is still connected this does nothing. Once it is not, the lost-connection line is
// posted, the window disabled and the shutdown started, and the timer stops itself so the line
// appears once.
void ServerLink::tmrConnect_Check_Timer()
{
    if (port_.isConnected())
        return;
    chat_.AddChatLine(buildChatLine(0, ChatClassAlert, LostConnectionSpeaker, LostConnectionLine));
    window_.DisableMainWindow();
    tmrShutDown.setEnabled(true);
    tmrConnect_Check.setEnabled(false);
}

// An end of the connection counts as a failed operation only while an answer is still awaited.
// After the answer, it only stops the cutter from taking kind 1.
void ServerLink::OnConnectionEnded()
{
    cutter_.setAwaitingAnswer(false);
    if (tmrAnswerWait.isEnabled())
        failConnection();
}

void ServerLink::tmrAnswerWait_Timer()
{
    failConnection();
}

// Everything tied to the pending operation is stopped, including a lobby request not yet sent, and
// the port is closed before the failure reaches the handler.
void ServerLink::failConnection()
{
    tmrAnswerWait.setEnabled(false);
    cutter_.setAwaitingAnswer(false);
    tmrLobbyInfo_Delay.setEnabled(false);
    port_.setConnected(false);
    state_.LastMsgCode = ResultConnectionFailed;
    handlers_.HandleAccountResult();
}

void ServerLink::tmrShutDown_Timer()
{
    tmrShutDown.setEnabled(false);
    window_.ShutDown();
}

} // namespace quilmar::online
