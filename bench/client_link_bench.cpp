// Speed of the online client's server link: a burst of 10,000 mixed server
// messages arriving in random splits, cut into messages and dispatched to
// their handlers (the goal is far below a millisecond a message); the
// cutter's rate on a flood of 50 MB of chat (the goal: hundreds of MB/s);
// over a real loopback socket, the time from the last byte of a burst to its
// last message handled (a burst that ends in a text message, or in one fixed
// message after a text, waits for the quiet gap: until more comes, the text
// might hold that message's bytes); and millions of messages of random valid
// streams and streams with faults cut back, with the streams that fail a
// check counted per sort of fault (the goal: none).
#include "client/shell/server_link.h"

#include "tests/client_support/server_stream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <random>

using namespace quilmar;
using namespace quilmar::online;
using fixtures::bytes;

namespace
{

int argc = 1;
char name[] = "client_link_bench";
char* argv[] = {name, nullptr};

class BurstPort final : public TcpPort
{
  public:
    void setConnected(bool) override {}
    bool isConnected() const override { return true; }
    bool send(const QByteArray&) override { return true; }
    void arrive(const QByteArray& data) { emit dataArrived(data); }
};

class CountingHandlers final : public ServerMessageHandlers
{
  public:
    void HandlePlayerList(const Message&) override { ++count; }
    void AddOrUpdatePlayer(const Message&) override { ++count; }
    void HandleLobbyState(const Message&) override { ++count; }
    void HandleRoomCounts(const Message&) override { ++count; }
    void HandleChatLine(const Message&) override { ++count; }
    void HandleScoreUpdate(const Message&) override { ++count; }
    void HandleClockSync(const Message&) override { ++count; }
    void HandleLobbyPlayerLeft(const Message&) override { ++count; }
    long long count = 0;
};

class NoChat final : public ChatSink
{
  public:
    void AddChatLine(const Message&) override {}
    void AddInfoLine(const std::string&) override {}
};

class NoWindow final : public LinkWindow
{
  public:
    void ShowConnectingPanel() override {}
    AccountFields AccountFieldValues() const override { return {}; }
    void DisableMainWindow() override {}
    void ShutDown() override {}
};

// A fixed message that ends a burst (a clock sync): nothing waits for the
// quiet gap.
const std::string EndMark = bytes({210, 0}) + "1400";

constexpr int BurstMessages = 10000;

// The burst: chat lines, score updates, joined players, clock syncs, room
// counts, lobby departures, and now and then a player list of ten and a
// lobby state, as a busy lobby sends them.
struct Burst {
    QByteArray stream;
    std::vector<QByteArray> pieces;
};

Burst makeBurst()
{
    const std::string record =
        std::string("Alexander  ") + "0123" + "0456" + "012345" + bytes({12}) + "00042" + bytes({0});
    std::string list = bytes({2, 10});
    for (int i = 0; i < 10; ++i)
        list += record;
    std::string lobby = bytes({20, 0});
    for (int room = 1; room <= 24; ++room)
        lobby += std::string("0000") + "05" + "1440" + "0001" + bytes({room}) + "0";
    lobby += std::string(24, '0');
    const std::vector<std::string> kinds = {
        bytes({150, 2}) + "Fay        " + "anyone up for room 7 tonight?",
        bytes({6, 0}) + "Carol      " + "0815",
        bytes({4, 0}) + record,
        bytes({210, 0}) + "1400",
        bytes({22, 0}) + std::string(72, '3'),
        bytes({215, 0}) + "Bob",
        list,
        lobby,
    };
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 99);
    Burst burst;
    std::string stream;
    for (int i = 0; i < BurstMessages; ++i) {
        const int p = pick(random);
        const std::size_t k = p < 40   ? 0
                              : p < 60 ? 1
                              : p < 72 ? 2
                              : p < 82 ? 3
                              : p < 92 ? 4
                              : p < 97 ? 5
                              : p < 99 ? 6
                                       : 7;
        stream += kinds[k];
    }
    stream += EndMark; // ends the last text message without waiting
    burst.stream = fixtures::wire(stream);
    std::uniform_int_distribution<int> size(1, 1500);
    for (qsizetype at = 0; at < burst.stream.size();) {
        const int piece = size(random);
        burst.pieces.push_back(burst.stream.mid(at, piece));
        at += piece;
    }
    return burst;
}

void BM_CutAndDispatchBurst(benchmark::State& state)
{
    static QCoreApplication app(argc, argv);
    const Burst burst = makeBurst();
    for (auto _ : state) {
        LinkState link;
        BurstPort port;
        CountingHandlers handlers;
        NoChat chat;
        NoWindow window;
        ServerLink serverLink(link, port, handlers, chat, window, Timer::Mode::Manual, Timer::Mode::Manual);
        for (const QByteArray& piece : burst.pieces)
            port.arrive(piece);
        // The last message might still be read into a text before it, until the stream is quiet.
        if (serverLink.tmrQuietGap.isEnabled())
            serverLink.tmrQuietGap.tick();
        if (handlers.count != BurstMessages + 1)
            state.SkipWithError("not every message reached its handler");
        benchmark::DoNotOptimize(handlers.count);
    }
    state.SetItemsProcessed(state.iterations() * BurstMessages);
    state.SetBytesProcessed(state.iterations() * burst.stream.size());
}
BENCHMARK(BM_CutAndDispatchBurst)->Unit(benchmark::kMillisecond);

// 50 MB of chat lines of 100 bytes with letters of every code page in them,
// a clock sync behind every 1000th.
std::string chatFlood()
{
    const std::string letters = bytes({250, 215, 171, 170, 210, 160, 150, 151, 152, 153, 233, 241});
    constexpr long long Lines = 500000;
    std::string flood;
    flood.reserve(Lines * 101);
    for (long long n = 0; n < Lines; ++n) {
        std::string line = bytes({150, 2}) + "Flood      " + std::to_string(n) + " ";
        while (line.size() < 100)
            line += letters[static_cast<std::size_t>(n + static_cast<long long>(line.size())) % letters.size()];
        flood += line;
        if (n % 1000 == 999)
            flood += bytes({210, 0}) + "1400";
    }
    return flood + EndMark;
}

void BM_CutChatFlood(benchmark::State& state)
{
    static const std::string flood = chatFlood();
    constexpr std::size_t Read = 64 * 1024; // what one read of the socket brings at most
    std::size_t messages = 0;
    for (auto _ : state) {
        MessageCutter cutter;
        std::vector<Message> out;
        messages = 0;
        for (std::size_t at = 0; at < flood.size(); at += Read) {
            cutter.feed(std::string_view(flood).substr(at, Read), out);
            messages += out.size();
            out.clear();
        }
        // The stream goes quiet: what the last line's text might still hold goes out.
        cutter.quietFor(MessageCutter::QuietGapMs, out);
        messages += out.size();
        out.clear();
        if (cutter.skipCount() != 0 || messages != 500000 + 500 + 1)
            state.SkipWithError("the flood did not come through whole");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(flood.size()));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(messages));
}
BENCHMARK(BM_CutChatFlood)->Unit(benchmark::kMillisecond);

// Counts every message handled and notes when the last one came.
class TimingHandlers final : public ServerMessageHandlers
{
  public:
    void HandleAccountResult() override { take(); }
    void HandlePlayerList(const Message&) override { take(); }
    void AddOrUpdatePlayer(const Message&) override { take(); }
    void HandleLobbyState(const Message&) override { take(); }
    void HandleRoomCounts(const Message&) override { take(); }
    void HandleChatLine(const Message&) override { take(); }
    void HandleScoreUpdate(const Message&) override { take(); }
    void HandleClockSync(const Message&) override { take(); }
    void HandleLobbyPlayerLeft(const Message&) override { take(); }

    void take()
    {
        if (++count == expected)
            doneAt = clock.nsecsElapsed();
    }

    QElapsedTimer clock;
    long long count = 0;
    long long expected = 0;
    qint64 doneAt = -1;
};

// The burst over a real loopback socket; the time from the moment its last
// byte has been handed to the connection to the moment its last message is
// handled. Argument 0: the burst ends in a fixed message; 1: in a chat line,
// whose end only the quiet gap can tell. (The burst's last fixed message
// follows a chat line, so it too waits for the quiet gap.)
void BM_LastByteToLastMessage(benchmark::State& state)
{
    static QCoreApplication app(argc, argv);
    const bool endsInText = state.range(0) == 1;
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    LinkState link;
    SocketTcpPort port;
    TimingHandlers handlers;
    NoChat chat;
    NoWindow window;
    ServerLink serverLink(link, port, handlers, chat, window, Timer::Mode::Manual);
    port.setRemoteHost(QStringLiteral("127.0.0.1"));
    port.setRemotePort(server.serverPort());
    serverLink.ConnectToServer(PurposeLogIn);
    while (!server.hasPendingConnections() || !port.isConnected())
        app.processEvents(QEventLoop::AllEvents, 10);
    QTcpSocket* peer = server.nextPendingConnection();
    peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    QByteArray burst = makeBurst().stream; // ends in a clock sync
    if (endsInText)
        burst.append(QByteArray::fromStdString(bytes({150, 2}) + "Fay        " + "the last line"));
    handlers.expected = BurstMessages + 1 + (endsInText ? 1 : 0);
    handlers.clock.start();
    for (auto _ : state) {
        handlers.count = 0;
        handlers.doneAt = -1;
        peer->write(burst);
        while (peer->bytesToWrite() > 0)
            app.processEvents(QEventLoop::AllEvents);
        const qint64 lastByteAt = handlers.clock.nsecsElapsed();
        while (handlers.doneAt < 0)
            app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        state.SetIterationTime(static_cast<double>(std::max<qint64>(handlers.doneAt - lastByteAt, 0)) / 1e9);
    }
}
BENCHMARK(BM_LastByteToLastMessage)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Random streams of server messages (every kind, drawn from the kind table;
// the sub-codes the client ignores all 0, all 1 and random, a third of the
// streams each; the log-in's answer and 40 messages a stream, each stream a
// new connection), fed in random pieces of 1-300 bytes with quiet pauses of
// 0.1-60 s on a simulated clock: valid streams, and streams with each sort
// of fault (stray bytes, cut-off messages, player records one byte off,
// unknown kinds, raw bytes and forged messages in chat texts, unasked
// account results). Seeds 1..N for every sort. Counts, per sort, the
// streams that failed a check of runStream (a message lost where none may
// be, changed or forged, or bytes held or a timer left waiting after a long
// quiet): "<sort> failed" of "<sort> streams"; the goal for each is 0. A
// failure is counted, never stops the run. The rate includes making the
// streams. Argument: the streams a sort.
void BM_RandomStreamsCutBack(benchmark::State& state)
{
    using namespace quilmar::fixtures;
    const auto streams = static_cast<std::size_t>(state.range(0));
    constexpr std::size_t MessagesEach = 40;
    std::size_t messages = 0;
    std::vector<SortRun> runs(EveryStreamSort.size());
    for (auto _ : state) {
        for (std::size_t s = 0; s < EveryStreamSort.size(); ++s) {
            runs[s] = runSort(EveryStreamSort[s], streams, MessagesEach);
            messages += runs[s].messages;
        }
    }
    state.SetItemsProcessed(static_cast<long long>(messages));
    state.counters["messages"] = static_cast<double>(messages);
    for (std::size_t s = 0; s < EveryStreamSort.size(); ++s) {
        const std::string sort = sortName(EveryStreamSort[s]);
        state.counters[sort + " streams"] = static_cast<double>(runs[s].streams);
        state.counters[sort + " failed"] = static_cast<double>(runs[s].failed);
    }
}
BENCHMARK(BM_RandomStreamsCutBack)->Arg(25000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
