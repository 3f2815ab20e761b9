#include "client/shell/message_cutter.h"
#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/standin_script.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The stand-in server's script files, which later trials write by hand.

using namespace quilmar::fixtures;

namespace
{

TEST(StandinScript, BytesItems)
{
    // "Bob"/11 is padded with spaces to 11 bytes, x:00ff gives bytes 0 and 255, and \" inside
    // quotes gives a plain quote.
    EXPECT_EQ(parseStandinBytes(QStringLiteral("103 1 \"Bob\"/11 x:00ff \"a \\\"q\\\"\"")),
              wire(bytes({103, 1}) + "Bob        " + bytes({0, 255}) + "a \"q\""));
    // A "/11" shorter than the text cuts it: "Bartholomew" is exactly its first 11 letters.
    EXPECT_EQ(parseStandinBytes(QStringLiteral("\"Bartholomew-Jones\"/11")), QByteArray("Bartholomew"));
    EXPECT_EQ(parseStandinBytes(QStringLiteral("20 ( \"ab\" 3 )*3")), wire(bytes({20}) + "ab\x03"
                                                                                         "ab\x03"
                                                                                         "ab\x03"));
    // Groups nest: the inner group gives 1 1, the outer adds 2 and doubles, giving six bytes.
    EXPECT_EQ(parseStandinBytes(QStringLiteral("( ( 1 )*2 2 )*2")), wire(bytes({1, 1, 2, 1, 1, 2})));
    // Each is rejected: out of byte range, negative, a one-digit hex item, an unclosed quote, an
    // unclosed group, a group closed without opening, and a bare word.
    for (const char* bad : {"256", "-1", "x:0", "\"open", "( 1", "1 )*2", "abc"})
        EXPECT_FALSE(parseStandinBytes(QString::fromLatin1(bad))) << bad;
}

TEST(StandinScript, Commands)
{
    QString error;
    const auto script = parseStandinScript(QStringLiteral("# a trial\n"
                                                          "listen 4000\n"
                                                          "timeout 500\n"
                                                          "skip 34\n"
                                                          "expect 200 1\n"
                                                          "\n"
                                                          "send 1 73\n"
                                                          "joined 1 50 | 1 54 | \"|\"\n"
                                                          "split 3 x:0102030405060708\n"
                                                          "wait 250\n"
                                                          "close\n"
                                                          "reset\n"
                                                          "refuse\n"
                                                          "repeat 3 \"ab\" 7\n"),
                                           &error);
    ASSERT_TRUE(script) << error.toStdString();
    EXPECT_EQ(script->port, 4000);
    // Fourteen lines give ten steps because comments, blank lines, listen and timeout add none.
    ASSERT_EQ(script->steps.size(), 10u);
    using Kind = StandinStep::Kind;
    EXPECT_EQ(script->steps[0].kind, Kind::Skip);
    EXPECT_EQ(script->steps[0].count, 34);
    // The skip step carries the earlier timeout as its ms.
    EXPECT_EQ(script->steps[0].ms, 500);
    EXPECT_EQ(script->steps[1].kind, Kind::Expect);
    EXPECT_EQ(script->steps[1].bytes, wire(bytes({200, 1})));
    EXPECT_EQ(script->steps[2].writes, std::vector<QByteArray>{wire(bytes({1, 73}))});
    // Bare "|" separates parts joined into one write, while a quoted "|" is a byte of it.
    EXPECT_EQ(script->steps[3].writes, std::vector<QByteArray>{wire(bytes({1, 50, 1, 54}) + "|")});
    // "split 3" cuts the eight bytes into writes of 3, 3 and 2.
    EXPECT_EQ(script->steps[4].writes,
              (std::vector<QByteArray>{wire(bytes({1, 2, 3})), wire(bytes({4, 5, 6})), wire(bytes({7, 8}))}));
    EXPECT_EQ(script->steps[5].kind, Kind::Wait);
    EXPECT_EQ(script->steps[5].ms, 250);
    EXPECT_EQ(script->steps[6].kind, Kind::Close);
    EXPECT_EQ(script->steps[7].kind, Kind::Reset);
    EXPECT_EQ(script->steps[8].kind, Kind::Refuse);
    EXPECT_EQ(script->steps[9].kind, Kind::Repeat);
    // The count comes first and the bytes after it.
    EXPECT_EQ(script->steps[9].bytes, wire("ab" + bytes({7})));
    EXPECT_EQ(script->steps[9].count, 3);

    EXPECT_FALSE(parseStandinScript(QStringLiteral("send 1 2\nshout 3\n"), &error));
    // The parse error names the line of the unknown command.
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 2"))) << error.toStdString();
    // These four calls pass no error string and only the failure is checked.
    EXPECT_FALSE(parseStandinScript(QStringLiteral("expect\n")));
    EXPECT_FALSE(parseStandinScript(QStringLiteral("wait soon\n")));
    EXPECT_FALSE(parseStandinScript(QStringLiteral("repeat often 1 2\n")));
    EXPECT_FALSE(parseStandinScript(QStringLiteral("repeat 5\n")));
}

// The trial scripts kept beside the stand-in server send whole, well-formed
// messages, one per send.
TEST(StandinScript, TrialScriptsSendWholeMessages)
{
    const QDir folder(QStringLiteral(QUILMAR_STANDIN_SCRIPTS_DIR));
    const QStringList names = folder.entryList({QStringLiteral("*.script")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString error;
        const auto script = parseStandinScript(QString::fromUtf8(file.readAll()), &error);
        ASSERT_TRUE(script) << name.toStdString() << ": " << error.toStdString();
        quilmar::online::MessageCutter cutter;
        std::vector<quilmar::online::Message> messages;
        std::size_t sends = 0;
        for (const StandinStep& step : script->steps) {
            // Only steps of kind Send are fed and counted.
            if (step.kind != StandinStep::Kind::Send)
                continue;
            ++sends;
            for (const QByteArray& write : step.writes)
                cutter.feed(std::string_view(write.constData(), static_cast<std::size_t>(write.size())), messages);
        }
        // Reporting quiet for the gap plus the hold makes the cutter give up any message it was
        // holding, so the count below is final.
        cutter.quietFor(quilmar::online::MessageCutter::QuietGapMs + quilmar::online::MessageCutter::HoldMs, messages);
        EXPECT_EQ(messages.size(), sends) << name.toStdString();
        for (const auto& msg : messages)
            EXPECT_TRUE(quilmar::online::serverMessageFits(msg))
                << name.toStdString() << " kind " << int(std::uint8_t(msg[0]));
    }
}

} // namespace
