// The read path under a flood, over a real loopback socket to the stand-in
// game server: the port takes what the server sends in slices with the
// event loop between them, leaves nothing unread once the stream is quiet
// (also when a receiver let events run while it worked), and the link still
// ends a text message only when the connection holds nothing more (its quiet
// gap ticked by hand).

#include "client/shell/server_link.h"

#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/link_fakes.h"
#include "tests/client_support/server_kinds.h"
#include "tests/client_support/standin_server.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::online;
using fixtures::bytes;
using fixtures::LogInSize;
using fixtures::StandinGameServer;
using fixtures::waitUntil;
using fixtures::wire;

namespace
{

// A pattern of 250 bytes holding every byte value, repeated into a flood.
QByteArray pattern()
{
    QByteArray bytes(250, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 53 + 7) % 256);
    return bytes;
}

// The port alone on a connection to the stand-in; what arrives is kept.
class FloodPortTest : public ::testing::Test
{
  protected:
    FloodPortTest()
    {
        EXPECT_TRUE(server.listenFor(port));
        QObject::connect(&port, &TcpPort::dataArrived, [this](const QByteArray& data) {
            arrivals.push_back(data.size());
            received += data;
            if (onArrival)
                onArrival();
        });
    }

    void connect()
    {
        port.setConnected(true);
        ASSERT_TRUE(server.waitConnections(1));
        ASSERT_TRUE(waitUntil([&] { return port.isConnected() && server.clientConnected(); }));
    }

    StandinGameServer server;
    SocketTcpPort port;
    QByteArray received;
    std::vector<qsizetype> arrivals;
    std::function<void()> onArrival;
};

TEST_F(FloodPortTest, AFloodArrivesWholeInBoundedSlicesWithOtherEventsRunBetweenThem)
{
    const QByteArray piece = pattern();
    constexpr int Times = 8000;         // 2 MB
    server.send(piece.repeated(Times)); // one write: the system takes what it can at once
    // Each arrival posts an event; it must have run before the next arrival.
    int posted = 0;
    int ran = 0;
    int overtaken = 0;
    onArrival = [&] {
        if (ran < posted)
            ++overtaken;
        ++posted;
        QMetaObject::invokeMethod(
            &port, [&] { ++ran; }, Qt::QueuedConnection);
    };
    connect();
    ASSERT_TRUE(waitUntil([&] { return received.size() >= piece.size() * Times; }, 30000)) << received.size();
    // Anything more would show now: what the socket holds and what is queued.
    port.readWaiting();
    QCoreApplication::processEvents();
    EXPECT_EQ(received, piece.repeated(Times));
    EXPECT_GE(static_cast<qint64>(arrivals.size()), Times * piece.size() / SocketTcpPort::ReadSliceBytes);
    EXPECT_LE(*std::max_element(arrivals.begin(), arrivals.end()), SocketTcpPort::ReadSliceBytes);
    EXPECT_EQ(overtaken, 0);
}

TEST_F(FloodPortTest, BytesReadWhileTheReceiverLetEventsRunAreDeliveredWithoutMoreArriving)
{
    // The first arrival's handler lets pending events run (as a handler that
    // opens a panel does) once another slice waits in the client's system:
    // the socket reads on meanwhile but cannot announce it. Once the handler
    // returns, nothing more comes from the server, and still every byte must
    // arrive.
    const QByteArray piece = pattern();
    constexpr int Times = 1000; // 250 KB, several slices
    connect();
    bool first = true;
    onArrival = [&] {
        if (std::exchange(first, false)) {
            EXPECT_TRUE(server.waitAcknowledged(received.size() + SocketTcpPort::ReadSliceBytes));
            for (int pass = 0; pass < 3; ++pass)
                QCoreApplication::processEvents();
        }
    };
    ASSERT_TRUE(server.writeNow(piece.repeated(Times)));
    ASSERT_TRUE(waitUntil([&] { return received.size() >= piece.size() * Times; }, 10000)) << received.size();
    EXPECT_EQ(received, piece.repeated(Times));
}

TEST_F(FloodPortTest, AnEndWhileTheReceiverIsBusyIsToldAfterTheLastByte)
{
    // The server writes more than a slice and closes while the first
    // arrival's handler lets events run (until the server's script has ended):
    // the socket reads on and sees the end meanwhile. The end must still come
    // after every byte.
    const QByteArray piece = pattern();
    constexpr int Times = 400; // 100 KB, more than a slice
    qsizetype receivedAtEnd = -1;
    QObject::connect(&port, &TcpPort::connectionEnded, [&] { receivedAtEnd = received.size(); });
    bool first = true;
    onArrival = [&] {
        if (std::exchange(first, false)) {
            EXPECT_TRUE(waitUntil([&] { return server.finished(); }));
            for (int pass = 0; pass < 3; ++pass)
                QCoreApplication::processEvents();
        }
    };
    server.pause(100).send(piece.repeated(Times)).closeConnection();
    connect();
    ASSERT_TRUE(waitUntil([&] { return receivedAtEnd >= 0; }, 10000));
    QCoreApplication::processEvents(); // anything more would show now
    EXPECT_EQ(receivedAtEnd, piece.size() * Times);
    EXPECT_EQ(received, piece.repeated(Times));
}

TEST(FloodLink, ATextWhoseRestWaitsUnreadBeyondOneSliceIsNotCutByTheQuietGap)
{
    // The quiet gap runs out while the client is busy and far more than a
    // slice waits in its socket, the rest of the waiting line first: the
    // link takes it before deciding, and the line stays whole.
    StandinGameServer server;
    SocketTcpPort port;
    ASSERT_TRUE(server.listenFor(port));
    fixtures::LinkFakes fakes;
    fakes.window.fields.txtMain_Name = "Ann";
    fakes.window.fields.txtMain_Pass = "pass1234";
    ServerLink link(fakes.state, port, fakes.handlers, fakes.chat, fakes.window, Timer::Mode::Manual,
                    Timer::Mode::Manual);

    const std::string head = bytes({151, 0}) + "Gus        " + "hola t";
    const std::string rest = bytes({250}) + " and the rest of a private line";
    std::vector<std::string> expected = {head + rest};
    std::string flood = rest;
    for (int n = 0; n < 3000; ++n) {
        expected.push_back(bytes({150, 2}) + "Fay        " + "line " + std::to_string(n) + " of a long flood of chat");
        flood += expected.back();
    }
    expected.push_back(bytes({21, 5}) + "0150" + "12");
    flood += expected.back();
    ASSERT_GT(flood.size(), 2u * SocketTcpPort::ReadSliceBytes);

    server.skip(LogInSize).send(wire(head));
    link.ConnectToServer(PurposeLogIn);
    ASSERT_TRUE(server.waitFinished());
    ASSERT_TRUE(waitUntil([&] { return link.cutter().bytesRead() == head.size(); }));
    ASSERT_TRUE(link.tmrQuietGap.isEnabled());
    ASSERT_TRUE(server.writeNow(wire(flood)));
    ASSERT_TRUE(server.waitAcknowledged(server.sentBytes() - static_cast<qint64>(flood.size()) + 1))
        << "the flood's first bytes wait in the client's socket; its events do not run";
    link.tmrQuietGap.tick();
    EXPECT_GT(link.cutter().bytesRead(), head.size() + rest.size()) << "read before deciding";
    // The rest of the flood comes slice by slice; then the stream is quiet.
    ASSERT_TRUE(waitUntil([&] { return static_cast<qint64>(link.cutter().bytesRead()) == server.sentBytes(); }));
    link.tmrQuietGap.tick();
    EXPECT_EQ(fakes.handlers.calls, fixtures::handlerCallsFor(expected));
    EXPECT_EQ(link.cutter().skipCount(), 0u);
}

} // namespace
