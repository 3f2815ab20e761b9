/*
 * Runs a scripted TCP peer on the loopback interface, on the caller's event loop. The builder
 * methods append StandinStep values to steps_, and each accepted connection resets the
 * per-connection state and calls run(). run() walks the steps until one has to wait for client
 * bytes, for the timer or for a flood to drain. onReadyRead() adds to inbox_ and calls run()
 * again, and onTimer() ends a pause or fails an expect or skip step that ran out of time. topUp(),
 * driven by bytesWritten, feeds floods and resumes run() once a Repeat step's flood is written,
 * while fail() and the end of the steps both set finished_, which waitFinished() polls.
 */
#include "standin_server.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QThread>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>

namespace quilmar::fixtures
{

namespace
{

// Shows at most `most` bytes as spaced hex, adding " ..." when the bytes were cut; for example, 50
// bytes with the default 48 give 48 hex pairs, then " ...".
QString hexOf(const QByteArray& bytes, int most = 48)
{
    QString text = QString::fromLatin1(bytes.left(most).toHex(' '));
    if (bytes.size() > most)
        text += QStringLiteral(" ...");
    return text;
}

} // namespace

// Runs nested event loops of about 5 ms each until `done` holds or the deadline passes. `done` is
// checked once more at the end, so a condition that became true during the last loop still counts.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QEventLoop loop; // sleeps until an event comes, or 5 ms
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// The timer is single-shot because each start covers one thing only: a pause, the gap between two
// writes, or the time limit of an expect or skip step.
StandinGameServer::StandinGameServer(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &StandinGameServer::onTimer);
    connect(&server_, &QTcpServer::newConnection, this, &StandinGameServer::onNewConnection);
}

bool StandinGameServer::listen(quint16 port)
{
    return server_.listen(QHostAddress::LocalHost, port);
}

// listen() with its default port 0 binds a free port, and the link is then pointed at the port
// actually bound.
bool StandinGameServer::listenFor(TcpPort& link)
{
    if (!listen())
        return false;
    link.setRemoteHost(QStringLiteral("127.0.0.1"));
    link.setRemotePort(port());
    return true;
}

// Replaces the steps but not the position in them: step_ goes back to 0 only when a connection is
// accepted.
void StandinGameServer::setScript(std::vector<StandinStep> steps)
{
    steps_ = std::move(steps);
}

StandinGameServer& StandinGameServer::add(StandinStep step)
{
    steps_.push_back(std::move(step));
    return *this;
}

StandinGameServer& StandinGameServer::expect(const QByteArray& bytes, int timeoutMs)
{
    return add({.kind = StandinStep::Kind::Expect, .bytes = bytes, .ms = timeoutMs});
}

StandinGameServer& StandinGameServer::skip(int count, int timeoutMs)
{
    return add({.kind = StandinStep::Kind::Skip, .count = count, .ms = timeoutMs});
}

StandinGameServer& StandinGameServer::send(const QByteArray& message)
{
    return sendSeparately({message});
}

StandinGameServer& StandinGameServer::sendSeparately(const std::vector<QByteArray>& messages, int pauseMs)
{
    return add({.kind = StandinStep::Kind::Send, .writes = messages, .ms = pauseMs});
}

// Concatenates the messages so that run() hands them to the socket in a single write.
StandinGameServer& StandinGameServer::sendJoined(const std::vector<QByteArray>& messages)
{
    QByteArray all;
    for (const QByteArray& message : messages)
        all += message;
    return sendSeparately({all});
}

// Cuts are absolute offsets into the message; for example, a 10-byte message with cuts {3, 7}
// gives pieces of 3, 4 and 3 bytes.
StandinGameServer& StandinGameServer::sendSplit(const QByteArray& message, const std::vector<int>& cuts, int pauseMs)
{
    std::vector<QByteArray> pieces;
    int from = 0;
    for (const int cut : cuts) {
        pieces.push_back(message.mid(from, cut - from));
        from = cut;
    }
    pieces.push_back(message.mid(from));
    return sendSeparately(pieces, pauseMs);
}

StandinGameServer& StandinGameServer::pause(int ms)
{
    return add({.kind = StandinStep::Kind::Wait, .ms = ms});
}

StandinGameServer& StandinGameServer::closeConnection()
{
    return add({.kind = StandinStep::Kind::Close});
}

StandinGameServer& StandinGameServer::resetConnection()
{
    return add({.kind = StandinStep::Kind::Reset});
}

StandinGameServer& StandinGameServer::refuse()
{
    return add({.kind = StandinStep::Kind::Refuse});
}

// failures_ is never cleared when a connection is accepted, so a failure on an earlier connection
// still makes this false.
bool StandinGameServer::waitFinished(int timeoutMs)
{
    waitUntil([this] { return finished_; }, timeoutMs);
    return finished_ && failures_.isEmpty();
}

bool StandinGameServer::waitConnections(int count, int timeoutMs)
{
    return waitUntil([this, count] { return connections_ >= count; }, timeoutMs);
}

// Blocks until Qt's own buffer is empty, with up to 5 s for each wait, so the bytes are in the
// system's send queue before this returns.
bool StandinGameServer::writeNow(const QByteArray& bytes)
{
    if (!clientConnected())
        return false;
    write(bytes);
    while (socket_->bytesToWrite() > 0)
        if (!socket_->waitForBytesWritten(5000))
            return false;
    note(QStringLiteral("wrote at once %1 bytes: %2").arg(bytes.size()).arg(hexOf(bytes)));
    return true;
}

bool StandinGameServer::waitAcknowledged(qint64 bytes, int timeoutMs) const
{
    // What the client's system has taken is acknowledged; the rest counts in
    // this socket's send queue. The loop runs no event, so the client cannot
    // read the bytes meanwhile.
    if (!clientConnected())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    const int descriptor = static_cast<int>(socket_->socketDescriptor());
    for (;;) {
        int unacknowledged = 0;
        if (::ioctl(descriptor, SIOCOUTQ, &unacknowledged) != 0)
            return false;
        // sent_ counts every byte handed to the socket. Taking away what Qt still holds and what
        // the system has not had acknowledged leaves the acknowledged count; for example, 1000
        // sent, 200 in Qt and 300 unacknowledged give 500.
        if (sent_ - socket_->bytesToWrite() - unacknowledged >= bytes)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
}

// Every byte a script or caller writes goes through here or through topUp(), so sent_ stays
// accurate for waitAcknowledged() and sentBytes().
void StandinGameServer::write(const QByteArray& bytes)
{
    socket_->write(bytes);
    sent_ += bytes.size();
}

// Empty bytes or a count of 0 or less queue nothing but are still logged; topUp() starts the
// writing at once.
bool StandinGameServer::writeRepeated(const QByteArray& bytes, qint64 times)
{
    if (!clientConnected())
        return false;
    if (!bytes.isEmpty() && times > 0)
        floods_.push_back({bytes, times});
    note(QStringLiteral("flood of %1 x %2 bytes: %3").arg(times).arg(bytes.size()).arg(hexOf(bytes)));
    topUp();
    return true;
}

// Keeps Qt's write buffer under RepeatWaitingBytes, so a large flood never sits in memory whole.
// Each bytesWritten signal calls this again to refill the buffer.
void StandinGameServer::topUp()
{
    // Whole copies of the bytes in writes of about this size.
    constexpr qsizetype WriteBytes = 64 * 1024;
    while (socket_ && !floods_.empty() && socket_->bytesToWrite() < RepeatWaitingBytes) {
        Flood& flood = floods_.front();
        // Whole copies per write: for example, 34-byte bytes give 65536 / 34 = 1927 copies (65518
        // bytes), capped by what is left. A message larger than 64 KiB still gives one copy.
        const qint64 times = std::min<qint64>(
            flood.left, std::max<qsizetype>(1, WriteBytes / std::max<qsizetype>(1, flood.bytes.size())));
        const QByteArray chunk = flood.bytes.repeated(static_cast<qsizetype>(times));
        // A short write drops every queued flood and fails the script.
        if (socket_->write(chunk) != chunk.size()) {
            floods_.clear();
            fail(QStringLiteral("a flood write failed: %1").arg(socket_->errorString()));
            return;
        }
        sent_ += chunk.size();
        flood.left -= times;
        if (flood.left == 0) {
            floods_.pop_front();
            note(QStringLiteral("flood written"));
        }
    }
    // A Repeat step only moves on when floods_ is empty, so it also waits for floods queued
    // earlier by writeRepeated() outside the script.
    if (repeatStep_ && floods_.empty()) {
        repeatStep_ = false;
        ++step_;
        run();
    }
}

bool StandinGameServer::clientConnected() const
{
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

// Drains every pending connection. A newer one replaces the current socket, which is first cut off
// from this object's slots so that its late signals cannot drive the new script. Everything per
// connection, including the script position, starts over, while failures_ and connections_ carry
// on.
void StandinGameServer::onNewConnection()
{
    while (QTcpSocket* next = server_.nextPendingConnection()) {
        if (socket_) {
            socket_->disconnect(this);
            socket_->abort();
            socket_->deleteLater();
        }
        socket_ = next;
        socket_->setParent(this);
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket_, &QTcpSocket::readyRead, this, &StandinGameServer::onReadyRead);
        connect(socket_, &QTcpSocket::bytesWritten, this, &StandinGameServer::topUp);
        connect(socket_, &QTcpSocket::disconnected, this, [this] { note(QStringLiteral("client closed")); });
        ++connections_;
        clock_.start();
        step_ = 0;
        write_ = 0;
        waiting_ = false;
        finished_ = false;
        floods_.clear();
        repeatStep_ = false;
        timer_.stop();
        inbox_.clear();
        received_.clear();
        sent_ = 0;
        arrivals_.clear();
        note(QStringLiteral("connection %1 accepted").arg(connections_));
        run();
    }
}

// The arrival time is stamped on each read. If one read completes two expect steps, both Arrival
// records get the same ms.
void StandinGameServer::onReadyRead()
{
    const QByteArray data = socket_->readAll();
    lastArrivalMs_ = now();
    received_ += data;
    inbox_ += data;
    note(QStringLiteral("received %1 bytes: %2").arg(data.size()).arg(hexOf(data)));
    emit bytesReceived(data);
    run();
}

// Does nothing once the steps have run out. For a Send step, clearing waiting_ lets run() write
// the next piece.
void StandinGameServer::onTimer()
{
    if (step_ >= steps_.size())
        return;
    waiting_ = false;
    const StandinStep& step = steps_[step_];
    switch (step.kind) {
    case StandinStep::Kind::Expect:
    case StandinStep::Kind::Skip:
        fail(QStringLiteral("step %1: nothing like it arrived within %2 ms (waiting: %3)")
                 .arg(step_ + 1)
                 .arg(step.ms)
                 .arg(hexOf(inbox_)));
        return;
    case StandinStep::Kind::Wait:
        ++step_;
        break;
    default:
        break; // the pause between two writes of a Send step
    }
    run();
}

void StandinGameServer::run()
{
    while (!finished_ && step_ < steps_.size()) {
        if (repeatStep_)
            return; // a flood is being written
        // For expect and skip steps, waiting_ only means the time limit is running, and new bytes
        // must still be checked; for other steps it means a pause is under way.
        if (waiting_ && steps_[step_].kind != StandinStep::Kind::Expect &&
            steps_[step_].kind != StandinStep::Kind::Skip)
            return; // a pause is running
        const StandinStep& step = steps_[step_];
        switch (step.kind) {
        case StandinStep::Kind::Expect:
        case StandinStep::Kind::Skip: {
            // An expect step compares the prefix that has arrived so far, so a wrong byte fails at
            // once instead of at the timeout; for example, expecting "abc" with "ax" received
            // compares "ax" with "ab" and fails. A skip step only counts bytes.
            const qsizetype want = step.kind == StandinStep::Kind::Expect ? step.bytes.size() : step.count;
            if (step.kind == StandinStep::Kind::Expect) {
                const qsizetype have = std::min(want, inbox_.size());
                if (inbox_.left(have) != step.bytes.left(have)) {
                    fail(QStringLiteral("step %1: expected %2, got %3")
                             .arg(step_ + 1)
                             .arg(hexOf(step.bytes))
                             .arg(hexOf(inbox_.left(want))));
                    return;
                }
            }
            // The timer starts only once per step, so later partial reads do not extend the time
            // limit.
            if (inbox_.size() < want) {
                if (!waiting_) {
                    waiting_ = true;
                    timer_.start(step.ms);
                }
                return;
            }
            timer_.stop();
            waiting_ = false;
            // Bytes beyond `want` stay in inbox_ for the next step.
            arrivals_.push_back({inbox_.left(want), lastArrivalMs_});
            note(QStringLiteral("step %1 took %2 bytes").arg(step_ + 1).arg(want));
            inbox_.remove(0, want);
            ++step_;
            break;
        }
        case StandinStep::Kind::Send:
            // write_ indexes the next piece. Without a socket, the rest of the step's writes are
            // dropped.
            if (!socket_ || write_ >= step.writes.size()) {
                write_ = 0;
                ++step_;
                break;
            }
            write(step.writes[write_]);
            // Flushes each piece to the system before the pause, so the pieces do not merge in
            // Qt's buffer.
            socket_->flush();
            note(QStringLiteral("sent %1 bytes: %2").arg(step.writes[write_].size()).arg(hexOf(step.writes[write_])));
            if (++write_ < step.writes.size()) {
                waiting_ = true;
                timer_.start(step.ms);
                return;
            }
            write_ = 0;
            ++step_;
            break;
        case StandinStep::Kind::Repeat:
            // Without a connection the Repeat step is passed over. A flood with nothing to write
            // leaves floods_ empty, so topUp() moves on straight away.
            if (!writeRepeated(step.bytes, step.count)) {
                ++step_;
                break;
            }
            repeatStep_ = true;
            topUp(); // moves on at once when everything fitted
            return;
        case StandinStep::Kind::Wait:
            waiting_ = true;
            timer_.start(step.ms);
            return;
        case StandinStep::Kind::Close:
            if (socket_)
                socket_->disconnectFromHost(); // what was written still goes out first
            note(QStringLiteral("closed the connection"));
            ++step_;
            break;
        case StandinStep::Kind::Reset:
            if (socket_) {
                // A linger time of 0 makes the close a reset.
                const linger off{1, 0};
                ::setsockopt(static_cast<int>(socket_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &off, sizeof off);
                socket_->abort();
            }
            note(QStringLiteral("reset the connection"));
            ++step_;
            break;
        // Closing the server stops new connections; the current socket stays open.
        case StandinStep::Kind::Refuse:
            server_.close();
            note(QStringLiteral("stopped listening"));
            ++step_;
            break;
        }
    }
    // An empty script finishes as soon as a connection is accepted.
    if (!finished_ && step_ >= steps_.size()) {
        finished_ = true;
        note(QStringLiteral("script done"));
    }
}

// Setting finished_ makes run() stop at its next check, and it stops waitFinished() from waiting
// any longer.
void StandinGameServer::fail(const QString& why)
{
    failures_ << why;
    finished_ = true;
    timer_.stop();
    note(QStringLiteral("FAILED: ") + why);
}

// Times count from when the current connection was accepted, and are 0 before the first one.
void StandinGameServer::note(const QString& line)
{
    emit logLine(QStringLiteral("%1 ms  %2").arg(now()).arg(line));
}

// Binds a free loopback port and releases it at once, so nothing listens there afterwards.
quint16 refusingPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace quilmar::fixtures
