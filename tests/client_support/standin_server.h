#pragma once

#include "standin_script.h"

#include "platform/tcp_port.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

namespace quilmar::fixtures
{

// A game server for tests and trials of the online client: listens on the
// loopback interface, and for each connection it accepts runs its script from
// the start (a new connection replaces the previous one). It expects exact
// bytes within a time limit and records when they arrived, and answers with
// messages sent separately, joined in one write or split across writes, with
// pauses; it can close the connection, break it off with a reset, or stop
// listening so that attempts are refused. It knows nothing of the message kinds: the script's bytes are
// written by hand.
//
// Everything runs on the caller's event loop; a test waits with
// waitFinished().
class StandinGameServer : public QObject
{
    Q_OBJECT
  public:
    struct Arrival {
        QByteArray bytes; // what an expect or skip step took
        qint64 ms = 0;    // when its last byte arrived, counted from the connection
    };

    explicit StandinGameServer(QObject* parent = nullptr);

    // Listens on 127.0.0.1 at `port` (0: a free port).
    bool listen(quint16 port = 0);
    quint16 port() const { return server_.serverPort(); }
    // Listens on a free port and points the client's `link` at it; false
    // when it cannot listen.
    bool listenFor(TcpPort& link);

    void setScript(std::vector<StandinStep> steps);

    // Script steps, appended in order.
    StandinGameServer& expect(const QByteArray& bytes, int timeoutMs = StandinDefaultTimeoutMs);
    StandinGameServer& skip(int count, int timeoutMs = StandinDefaultTimeoutMs);
    // One message in one write.
    StandinGameServer& send(const QByteArray& message);
    // Each message in its own write, `pauseMs` apart.
    StandinGameServer& sendSeparately(const std::vector<QByteArray>& messages, int pauseMs = StandinSplitPauseMs);
    // All messages in one write.
    StandinGameServer& sendJoined(const std::vector<QByteArray>& messages);
    // One message cut before each of the given offsets, the pieces written
    // `pauseMs` apart.
    StandinGameServer& sendSplit(const QByteArray& message, const std::vector<int>& cuts,
                                 int pauseMs = StandinSplitPauseMs);
    StandinGameServer& pause(int ms);
    // Writes the bytes on the current connection at once, outside the
    // script, and hands them to the system before returning (see
    // waitAcknowledged). False without a connection.
    bool writeNow(const QByteArray& bytes);
    // Runs no event: waits until the client's system has acknowledged at
    // least this many of the bytes written on the current connection, so
    // that they wait in the client's socket while the client's own events
    // have not run (a client busy elsewhere). False without a connection, or
    // when they are not acknowledged in time.
    bool waitAcknowledged(qint64 bytes, int timeoutMs = 5000) const;
    // The same flood on the current connection, outside the script, after any
    // flood still under way; returns at once. False without a connection.
    bool writeRepeated(const QByteArray& bytes, qint64 times);
    StandinGameServer& closeConnection();
    StandinGameServer& resetConnection();
    StandinGameServer& refuse();

    // Runs the event loop until the script of the current connection has
    // run to its end or failed, or `timeoutMs` passed; true when it ended
    // without a failure.
    bool waitFinished(int timeoutMs = 15000);
    // Runs the event loop until `count` connections have been accepted.
    bool waitConnections(int count, int timeoutMs = 15000);

    bool finished() const { return finished_; }
    const QStringList& failures() const { return failures_; }
    const std::vector<Arrival>& arrivals() const { return arrivals_; }
    // Every byte received on the current (or last) connection.
    const QByteArray& received() const { return received_; }
    // How many bytes were written on the current (or last) connection.
    qint64 sentBytes() const { return sent_; }
    int connections() const { return connections_; }
    bool clientConnected() const;

    static constexpr qint64 RepeatWaitingBytes = 256 * 1024;

  signals:
    // One line for each thing that happened, for the trial program's log.
    void logLine(const QString& line);
    // Every read of the client's bytes, as it arrives: received() holds it
    // already, the script has not looked at it yet.
    void bytesReceived(const QByteArray& bytes);

  private:
    StandinGameServer& add(StandinStep step);
    void write(const QByteArray& bytes);
    void onNewConnection();
    void onReadyRead();
    void onTimer();
    // Hands the floods more bytes while little waits unsent.
    void topUp();
    // Runs steps until one has to wait.
    void run();
    void fail(const QString& why);
    void note(const QString& line);
    qint64 now() const { return clock_.isValid() ? clock_.elapsed() : 0; }

    QTcpServer server_;
    QPointer<QTcpSocket> socket_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::vector<StandinStep> steps_;
    std::size_t step_ = 0;
    std::size_t write_ = 0; // the next write of a Send step
    bool waiting_ = false;  // the timer runs for the current step
    bool finished_ = false;
    struct Flood {
        QByteArray bytes;
        qint64 left = 0; // times still to write
    };
    std::deque<Flood> floods_;
    bool repeatStep_ = false; // a Repeat step waits for its flood to be written
    QByteArray inbox_;        // received, not yet taken by a step
    QByteArray received_;
    qint64 sent_ = 0;
    qint64 lastArrivalMs_ = 0;
    std::vector<Arrival> arrivals_;
    QStringList failures_;
    int connections_ = 0;
};

// A loopback port on which nothing listens: connecting to it is refused.
quint16 refusingPort();

// Runs the event loop until `done` holds or `timeoutMs` passed; returns `done`.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000);

} // namespace quilmar::fixtures
