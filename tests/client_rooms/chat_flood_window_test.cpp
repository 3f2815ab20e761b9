// A chat flood through the whole client: the stand-in game server writes
// twenty thousand numbered lines at once over a real loopback connection,
// the client takes them in slices through its real link into the chat of
// its real main window, and the player types a line in the middle of it.

#include "rooms_window.h"

#include <QKeyEvent>

namespace quilmar::test
{
namespace
{

using fixtures::bytes;
using fixtures::LogInSize;
using fixtures::wire;

// The line number as five digits: every flood line wraps alike.
std::string fiveDigits(int n)
{
    const std::string digits = std::to_string(n);
    return std::string(5 - digits.size(), '0') + digits;
}

TEST_F(RoomsOverTheStandinServerTest, EveryLineOfAFloodReachesTheLogInOrderAndALineTypedMeanwhileGoesOutBeforeItEnds)
{
    // 20,000 lines of about 65 bytes in one write: many slices of the link.
    constexpr int Lines = 20000;
    std::string flood;
    for (int n = 1; n <= Lines; ++n)
        flood += chatLine(150, 2, "Flood", "line " + fiveDigits(n) + " of the flood, in words");
    // Two fixed messages end the last line; the line's text might still hold
    // their bytes until the stream is quiet.
    flood += bytes({210, 0}) + "1400" + bytes({210, 0}) + "1400";
    server.skip(LogInSize)
        .sendJoined({wire(lobbyStateMessage({})), wire(playerList({playerRecord(OwnName, 0, 7)}))})
        .send(wire(flood));
    start();
    ASSERT_EQ(program->outcome(), online::MainOutcome::Running);

    // A flood line shows as "Flood: line 00001 of" over "the flood, in
    // words"; each that reaches the log must be the one after the last.
    frame();
    const online::ChatState& log = program->state().chat;
    int lines = 0;
    int outOfOrder = 0;
    side().rooms().chat.addOnChanged([&] {
        if (log.ChatLogName(2) != "Flood: " || log.ChatLogText(1) != "the flood, in words")
            return;
        ++lines;
        if (log.ChatLogText(2) != "       line " + fiveDigits(lines) + " of")
            ++outOfOrder;
    });
    // The player types a line once a thousand have come: the keys wait in
    // the event queue, as a player's keys do while the client works.
    const QByteArray typed = wire(bytes({150, 2}) + "Zarek      hello");
    int linesWhenTypedArrived = -1;
    QObject::connect(&server, &fixtures::StandinGameServer::bytesReceived, [&] {
        if (linesWhenTypedArrived < 0 && server.received().contains(typed))
            linesWhenTypedArrived = lines;
    });
    side().rooms().chat.addOnChanged([&] {
        if (lines != 1000)
            return;
        QWidget* box = chatPanel().txtChat;
        for (const QChar c : QStringLiteral("hello"))
            QCoreApplication::postEvent(
                box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A + (c.unicode() - u'a'), Qt::NoModifier, QString(c)));
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    });

    clickOn(logIn().imgMEMBER_Log_In);
    ASSERT_TRUE(fixtures::waitUntil([&] { return lines >= Lines - 1; }, 60000)) << lines;
    ASSERT_TRUE(server.waitFinished()) << server.failures().join(QStringLiteral("; ")).toStdString();
    // The quiet after the flood (the link's quiet timers tick by hand here).
    ASSERT_TRUE(fixtures::waitUntil([&] {
        program->link().tmrQuietGap.tick();
        program->link().tmrQuietHold.tick();
        return lines >= Lines;
    })) << lines;
    EXPECT_EQ(lines, Lines);
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(program->link().cutter().skipCount(), 0u);
    ASSERT_TRUE(fixtures::waitUntil([&] { return linesWhenTypedArrived >= 0; }));
    EXPECT_LT(linesWhenTypedArrived, Lines) << "the typed line waited for the whole flood";
    EXPECT_EQ(chatRows().back(), "|the flood, in words");
}

} // namespace
} // namespace quilmar::test
