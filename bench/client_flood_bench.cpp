// The online client under a chat flood, end to end: the real program (its
// link on a real loopback socket, its main window with the chat panel)
// logged in to the stand-in game server, which runs on a thread of its own
// and floods the lobby's chat as fast as the client reads. Each iteration is
// one flood; while it runs a line is typed into the chat box every 100 ms
// (the key events queued as the window system queues a player's keys) and
// timed until the server has its bytes, and the resident size is sampled.
//
//   build/bench/client_flood_bench [--flood_mb=N] [--floods=N] [benchmark flags]
//
// --flood_mb is the size of one flood (default 2, for a quick run; the goal
// is measured with 50), --floods the number of floods in a row (default 3).
// Counters: lines (chat lines that reached the chat log in one flood),
// key_ms_median and key_ms_max (from the typed line's key events to the
// server), rss_start_MiB (logged in, before the first flood), rss_peak_MiB
// (the most sampled during the floods), rss_after_MiB (after the last),
// redraws_per_s (paints of the chat's bottom row while flooding).
// Offscreen by default; QT_QPA_PLATFORM=xcb under Xvfb for a real display.

#include "client/app/client_program.h"
#include "client/rooms/room_layouts.h"
#include "client/rooms/ui/chat_panel.h"
#include "client/rooms/ui/rooms_side.h"
#include "client/shell/login_settings.h"
#include "client/shell/ui/frm_client_login.h"
#include "client/shell/ui/frm_client_main.h"
#include "platform/program_folder.h"
#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/link_fakes.h"
#include "tests/client_support/recording_message_boxes.h"
#include "tests/client_support/server_kinds.h"
#include "tests/client_support/standin_server.h"
#include "tests/support/display_doubles.h"
#include "tests/support/recording_sound_player.h"
#include "tests/support/window_pointer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDevice>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace quilmar;
using namespace quilmar::online;
using fixtures::bytes;
using fixtures::wire;

namespace
{

// What the command line asks for.
struct FloodOptions {
    long long megabytes = 2; // the size of one flood
    int floods = 3;          // floods in a row
};

constexpr const char* OwnName = "Zarek";
constexpr int TypeEveryMs = 100;
constexpr int FirstTypedMs = 20;
constexpr int SampleEveryMs = 2;
constexpr int FloodTimeoutMs = 600000;

// The resident size now, in bytes (read without Qt: the sampling thread
// calls it too).
long long residentBytes()
{
    long long pages = -1;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long long size = 0;
        if (std::fscanf(statm, "%lld %lld", &size, &pages) != 2)
            pages = -1;
        std::fclose(statm);
    }
    return pages < 0 ? -1 : pages * sysconf(_SC_PAGESIZE);
}

double mib(long long bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The chat block the server repeats: ten public lines of about 100 bytes,
// plain words with filtered ones among them in any case, and a last short
// line whose display line is known.
std::string chatBlock()
{
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Ann", "anyone up for room seven tonight? the level there is a tricky one with towers"},
        {"Bob", "the top pile is tricky, take the corners first and keep a pair for the end"},
        {"Carol", "what a FUCKING mess of a layout, the dragons sit under everything again"},
        {"Dan-Lee", "gg everyone, that was a close one in the Egyptian room, well played all"},
        {"Eve", "does anybody know when the Top 10 resets? the clock says soon but not when"},
        {"Fionnuala", "brb, making tea. keep my seat warm and do not take my room while I am gone"},
        {"Gus", "Shithead took my place again, twice in one evening, can you believe that"},
        {"Hana", "lol nope. 123456789 0 987654321 a b c d e f g h i j k l m n o p q r s t u"},
        {"Ivo", "longwordwithoutanyspacesatalltoseehowthewrapdealswithitwhenitcomesalong yes"},
        {"Zed", "the end"},
    };
    std::string block;
    for (const auto& [name, text] : lines) {
        std::string field = name;
        field.resize(11, ' ');
        block += bytes({150, 2}) + field + text;
    }
    return block;
}
constexpr long long LinesPerBlock = 10;

// Typed lines and what the server received: the server's thread notes the
// moment each typed line's bytes are complete at the server.
struct TypedLines {
    struct Line {
        QByteArray wire;
        qint64 postedNs = 0;
        qint64 arrivedNs = -1;
    };

    void received(const QByteArray& data)
    {
        const qint64 now = clock.nsecsElapsed();
        const std::lock_guard lock(mutex);
        got += data;
        for (Line& line : lines)
            if (line.arrivedNs < 0 && got.indexOf(line.wire) >= 0)
                line.arrivedNs = now;
    }

    bool allArrived()
    {
        const std::lock_guard lock(mutex);
        return std::all_of(lines.begin(), lines.end(), [](const Line& line) { return line.arrivedNs >= 0; });
    }

    QElapsedTimer clock;
    std::mutex mutex;
    QByteArray got;
    std::vector<Line> lines;
};

// The stand-in game server on its own thread with its own event loop.
class StandinThread final : public QThread
{
  public:
    StandinThread(std::vector<fixtures::StandinStep> script, TypedLines& typed)
        : script_(std::move(script)), typed_(typed)
    {
    }

    // Waits until the server listens; its port, 0 when it could not.
    quint16 waitListening()
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return listening_; });
        return port_;
    }

    // Floods the current connection with `block` `times` times, then `tail`.
    void flood(const QByteArray& block, qint64 times, const QByteArray& tail)
    {
        QMetaObject::invokeMethod(
            server_,
            [this, block, times, tail] {
                server_->writeRepeated(block, times);
                server_->writeRepeated(tail, 1);
            },
            Qt::QueuedConnection);
    }

  protected:
    void run() override
    {
        fixtures::StandinGameServer server;
        server.setScript(script_);
        QObject::connect(
            &server, &fixtures::StandinGameServer::bytesReceived, &server,
            [this](const QByteArray& data) { typed_.received(data); }, Qt::DirectConnection);
        const bool ok = server.listen();
        {
            const std::lock_guard lock(mutex_);
            server_ = &server;
            port_ = ok ? server.port() : 0;
            listening_ = true;
        }
        ready_.notify_all();
        exec();
        server_ = nullptr;
    }

  private:
    std::vector<fixtures::StandinStep> script_;
    TypedLines& typed_;
    std::mutex mutex_;
    std::condition_variable ready_;
    bool listening_ = false;
    quint16 port_ = 0;
    fixtures::StandinGameServer* server_ = nullptr;
};

// Counts the paint events of one widget.
class PaintCounter final : public QObject
{
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    long long paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The client's program folder: the generated pictures and filter list, a
// small layout fixture, blank level names, the saved log-in of OwnName, and
// the game server at `port`.
struct ClientFolder {
    bool make(quint16 port)
    {
        const QDir generated(QStringLiteral(QUILMAR_CLIENT_DATA_DIR "/DATA/000"));
        if (!root.isValid() || !generated.exists(QStringLiteral("PAN0000")))
            return false;
        const QDir dir(root.path());
        dir.mkpath(QStringLiteral("DATA/000"));
        dir.mkpath(QStringLiteral("DATA/001"));
        for (const QString& name :
             generated.entryList({QStringLiteral("PAN*"), QStringLiteral("FilterList.txt")}, QDir::Files))
            if (!QFile::copy(generated.filePath(name), dir.filePath(QStringLiteral("DATA/000/") + name)))
                return false;
        QByteArray layouts(4096, '\0');
        for (int i = 0; i < layouts.size(); ++i) {
            layouts[i] = static_cast<char>((i * 37 + 11) % 251);
            layoutSum += static_cast<unsigned char>(layouts[i]);
        }
        const QByteArray settings = "[Server]\nGameServerHost=127.0.0.1\nGameServerPort=" + QByteArray::number(port) +
                                    "\nUpdateServer=http://127.0.0.1:" + QByteArray::number(fixtures::refusingPort()) +
                                    "/\n";
        LogInSettings saved;
        saved.SavedAccountName = OwnName;
        saved.SavedPassword = "secret";
        saved.RetainPassword = 1;
        return write(QStringLiteral("DATA/001/LYD"), layouts) &&
               write(QStringLiteral("DATA/001/LYN"), QByteArray(LevelNameFileBytes, ' ')) &&
               write(QStringLiteral("Quilmar-Online.ini"), settings) &&
               SaveLogInSettings(ProgramFolder(root.path()), saved);
    }

    bool write(const QString& relative, const QByteArray& data) const
    {
        QFile file(QDir(root.path()).filePath(relative));
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    }

    QTemporaryDir root;
    std::uint32_t layoutSum = 0;
};

// The key events of typing `text` and Enter, queued for the chat box.
void postTyping(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        // The line holds small letters, digits and spaces only.
        int key = Qt::Key_Space;
        if (c.isDigit())
            key = Qt::Key_0 + c.digitValue();
        else if (c.isLetter())
            key = Qt::Key_A + (c.unicode() - u'a');
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
    }
    QCoreApplication::postEvent(box,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
    QCoreApplication::postEvent(
        box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
}

// Lets the client's events run for `ms`.
void runEvents(int ms)
{
    fixtures::waitUntil([] { return false; }, ms);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_ChatFloodThroughTheWindow(benchmark::State& state, FloodOptions options)
{
    TypedLines typed;
    typed.clock.start();
    const std::string lobby = fixtures::handLobbyState();
    std::string ownRecord = OwnName;
    ownRecord.resize(11, ' ');
    ownRecord += std::string("0000") + "0617" + "103500" + bytes({166}) + "00395" + bytes({0});
    std::vector<fixtures::StandinStep> script = {
        {.kind = fixtures::StandinStep::Kind::Skip, .count = fixtures::LogInSize, .ms = 30000},
        {.kind = fixtures::StandinStep::Kind::Send, .writes = {wire(lobby + bytes({2, 1}) + ownRecord)}},
    };
    StandinThread server(script, typed);
    server.start();
    const quint16 port = server.waitListening();
    const auto stop = qScopeGuard([&] {
        server.quit();
        server.wait();
    });
    ClientFolder folder;
    if (port == 0 || !folder.make(port)) {
        state.SkipWithError("no stand-in server or no generated client data");
        return;
    }

    RecordingMessageBoxes messages;
    FixedDesktopScreen desktop(QSize(1920, 1080), DesignDotsPerInch);
    RecordingDisplaySwitch display;
    RecordingSoundPlayer sound;
    fixtures::CapturingLauncher launcher;
    ClientPorts ports;
    ports.messages = &messages;
    ports.desktop = &desktop;
    ports.display = &display;
    ports.sound = &sound;
    ports.launcher = &launcher;
    ports.downloadFolder = folder.root.path();
    ports.expectedLayoutSum = folder.layoutSum;
    ports.endProgram = [](int) {};
    ClientProgram program(ProgramFolder(folder.root.path()), ports);
    if (!program.Main()) {
        state.SkipWithError("the client did not start");
        return;
    }
    FrmClientLogIn& logIn = *program.logInWindow();
    if (!fixtures::waitUntil([&] { return logIn.imgMEMBER_Log_In->isVisible(); }, 10000)) {
        state.SkipWithError("no log-in panel");
        return;
    }
    test::WindowPointer(logIn.imgMEMBER_Log_In).click(logIn.imgMEMBER_Log_In);
    if (!fixtures::waitUntil(
            [&] { return program.mainHost() && program.mainHost()->isVisible() && program.roomsSide(); }, 10000)) {
        state.SkipWithError("the lobby did not come");
        return;
    }
    RoomsSide& side = *program.roomsSide();
    ChatPanel& panel = side.chatPanel();
    long long chatLines = 0;
    side.rooms().chat.addOnChanged([&] { ++chatLines; });
    PaintCounter paints(panel.lblChat_Main[1]);
    runEvents(500);
    panel.txtChat->setFocus();
    // A key event names its keyboard; the first asked for makes it, owned by
    // the application, so that happens here on the application's thread.
    QInputDevice::primaryKeyboard();
    const long long rssStart = residentBytes();

    const QByteArray block = wire(chatBlock());
    const qint64 times = std::max<qint64>(1, options.megabytes * 1000 * 1000 / block.size());
    const QByteArray tail = wire(bytes({210, 0}) + "1400"); // a fixed message ends the last chat line
    const long long floodBytes = times * block.size() + tail.size();
    const long long expectedLines = times * LinesPerBlock;

    std::vector<double> keyMs;
    long long rssPeak = rssStart;
    long long paintsWhileFlooding = 0;
    double floodSeconds = 0;
    int typedCount = 0;
    for (auto _ : state) {
        chatLines = 0;
        paints.paints = 0;
        {
            const std::lock_guard lock(typed.mutex);
            typed.got.clear();
            typed.lines.clear();
        }
        std::atomic<bool> flooding = true;
        std::atomic<long long> peak = residentBytes();
        // The player's keys and the resident size, from a thread of their own
        // so that neither waits for the busy event loop.
        std::thread typist([&] {
            QElapsedTimer since;
            since.start();
            qint64 nextType = FirstTypedMs;
            while (flooding) {
                peak = std::max(peak.load(), residentBytes());
                if (since.elapsed() >= nextType) {
                    const QString text = QStringLiteral("key %1").arg(++typedCount);
                    {
                        const std::lock_guard lock(typed.mutex);
                        typed.lines.push_back(
                            {wire(bytes({150, 2}) + "Zarek      " + text.toStdString()), typed.clock.nsecsElapsed()});
                    }
                    postTyping(panel.txtChat, text);
                    nextType += TypeEveryMs;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(SampleEveryMs));
            }
        });
        QElapsedTimer floodClock;
        floodClock.start();
        server.flood(block, times, tail);
        const bool whole = fixtures::waitUntil([&] { return chatLines >= expectedLines; }, FloodTimeoutMs);
        const double seconds = static_cast<double>(floodClock.nsecsElapsed()) / 1e9;
        flooding = false;
        typist.join();
        fixtures::waitUntil([&] { return typed.allArrived(); }, 10000); // the lines typed last
        state.SetIterationTime(seconds);
        floodSeconds += seconds;
        paintsWhileFlooding += paints.paints;
        rssPeak = std::max(rssPeak, peak.load());
        if (!whole || chatLines != expectedLines) {
            state.SkipWithError(
                ("lines lost: " + std::to_string(chatLines) + " of " + std::to_string(expectedLines)).c_str());
            break;
        }
        {
            const std::lock_guard lock(typed.mutex);
            for (const TypedLines::Line& line : typed.lines) {
                if (line.arrivedNs < 0) {
                    state.SkipWithError("a typed line never reached the server");
                    break;
                }
                keyMs.push_back(static_cast<double>(line.arrivedNs - line.postedNs) / 1e6);
            }
        }
        runEvents(50);
        if (panel.lblChat_Main[1]->text() != QStringLiteral("     the end") ||
            program.link().cutter().skipCount() != 0) {
            state.SkipWithError("the chat does not show the flood's last line");
            break;
        }
    }
    runEvents(300);
    const long long rssAfter = residentBytes();

    state.SetBytesProcessed(state.iterations() * floodBytes);
    state.counters["lines"] = static_cast<double>(expectedLines);
    state.counters["keys"] = static_cast<double>(keyMs.size());
    state.counters["key_ms_median"] = median(keyMs);
    state.counters["key_ms_max"] = keyMs.empty() ? 0 : *std::max_element(keyMs.begin(), keyMs.end());
    state.counters["rss_start_MiB"] = mib(rssStart);
    state.counters["rss_peak_MiB"] = mib(rssPeak);
    state.counters["rss_after_MiB"] = mib(rssAfter);
    state.counters["redraws_per_s"] = floodSeconds > 0 ? static_cast<double>(paintsWhileFlooding) / floodSeconds : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_AUDIO_BACKEND", "none", 0);
    // Our own flags first; the rest belongs to the benchmark library.
    FloodOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--flood_mb=", 11) == 0)
            options.megabytes = std::max(1L, std::atol(argv[i] + 11));
        else if (std::strncmp(argv[i], "--floods=", 9) == 0)
            options.floods = std::max(1, std::atoi(argv[i] + 9));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const std::string name = "BM_ChatFloodThroughTheWindow/" + std::to_string(options.megabytes) + "MB";
    benchmark::RegisterBenchmark(name.c_str(), BM_ChatFloodThroughTheWindow, options)
        ->Iterations(options.floods)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
