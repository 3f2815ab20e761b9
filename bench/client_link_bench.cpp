// Speed of the online client's server link: a burst of 10,000 mixed server
// messages arriving in random splits, cut into messages and dispatched to
// their handlers. The goal is far below a millisecond a message.
#include "client/shell/server_link.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>

using namespace quilmar;
using namespace quilmar::online;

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

std::string raw(std::initializer_list<int> codes)
{
    std::string out;
    for (const int code : codes)
        out.push_back(static_cast<char>(code));
    return out;
}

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
    const std::string record = std::string("Alexander  ") + "0123" + "0456" + "012345" + raw({12}) + "00042" + raw({0});
    std::string list = raw({2, 10});
    for (int i = 0; i < 10; ++i)
        list += record;
    std::string lobby = raw({20, 0});
    for (int room = 1; room <= 24; ++room)
        lobby += std::string("0000") + "05" + "1440" + "0001" + raw({room}) + "0";
    lobby += std::string(24, '0');
    const std::vector<std::string> kinds = {
        raw({150, 2}) + "Fay        " + "anyone up for room 7 tonight?",
        raw({6, 0}) + "Carol      " + "0815",
        raw({4, 0}) + record,
        raw({210, 0}) + "1400",
        raw({22, 0}) + std::string(72, '3'),
        raw({215, 0}) + "Bob",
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
    stream += raw({1, 70}); // ends the last text message without waiting
    burst.stream = QByteArray(stream.data(), static_cast<qsizetype>(stream.size()));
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
        if (handlers.count != BurstMessages)
            state.SkipWithError("not every message reached its handler");
        benchmark::DoNotOptimize(handlers.count);
    }
    state.SetItemsProcessed(state.iterations() * BurstMessages);
    state.SetBytesProcessed(state.iterations() * burst.stream.size());
}
BENCHMARK(BM_CutAndDispatchBurst)->Unit(benchmark::kMillisecond);

} // namespace
