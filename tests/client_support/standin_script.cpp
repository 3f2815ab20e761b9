#include "standin_script.h"

#include <QRegularExpression>
#include <QStringList>

namespace quilmar::fixtures
{

namespace
{

// One item of a BYTES list. Quoted items are emitted as Latin-1 text instead of being read as
// numbers, and padTo stays -1 unless a width follows the closing quote.
struct Token {
    QString text;
    bool quoted = false;
    int padTo = -1; // "text"/N
};

// Stores the message only when the caller asked for one, and returns false so that callers can
// write "return fail(...)".
bool fail(QString* error, const QString& what)
{
    if (error)
        *error = what;
    return false;
}

// Splits a BYTES list into items; quoted text keeps its blanks.
bool tokenize(const QString& line, std::vector<Token>& tokens, QString* error)
{
    int i = 0;
    while (i < line.size()) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        Token token;
        if (line[i] == QLatin1Char('"')) {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const QChar c = line[i++];
                // A backslash takes the next character literally, so \" puts a quote into the
                // text. A backslash at the very end of the line is kept, and the quote then counts
                // as unclosed.
                if (c == QLatin1Char('\\') && i < line.size()) {
                    token.text += line[i++];
                } else if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                } else {
                    token.text += c;
                }
            }
            if (!closed)
                return fail(error, QStringLiteral("unclosed quote"));
            // A "/N" width must come right after the closing quote. "ab"/ with no digits is an
            // error.
            if (i < line.size() && line[i] == QLatin1Char('/')) {
                int j = ++i;
                while (j < line.size() && line[j].isDigit())
                    ++j;
                bool ok = false;
                token.padTo = line.mid(i, j - i).toInt(&ok);
                if (!ok)
                    return fail(error, QStringLiteral("a width must follow \"/\""));
                i = j;
            }
        } else {
            // Unquoted items end only at blanks, so "(" and ")*3" must stand apart from their
            // neighbours.
            const int start = i;
            while (i < line.size() && !line[i].isSpace())
                ++i;
            token.text = line.mid(start, i - start);
        }
        tokens.push_back(token);
    }
    return true;
}

// Consumes tokens from at onward. Inside a group it returns at the ")*N" token, leaving at just
// past it. For example, ( 1 2 )*3 gives 01 02 01 02 01 02.
bool appendItems(const std::vector<Token>& tokens, std::size_t& at, QByteArray& out, bool inGroup, QString* error)
{
    static const QRegularExpression repeat(QStringLiteral("^\\)\\*(\\d+)$"));
    while (at < tokens.size()) {
        const Token& token = tokens[at++];
        if (token.quoted) {
            QByteArray text = token.text.toLatin1();
            // A width pads with spaces or cuts: "abc"/5 gives "abc  ", and "abcdef"/2 gives "ab".
            if (token.padTo >= 0) {
                text = text.left(token.padTo);
                text.append(QByteArray(token.padTo - text.size(), ' '));
            }
            out += text;
            continue;
        }
        if (token.text == QLatin1String("(")) {
            QByteArray group;
            if (!appendItems(tokens, at, group, true, error))
                return false;
            // The nested call succeeds only on a ")*N" token, so tokens[at - 1] is that token.
            // mid(2) drops ")*" and leaves the digits the regex checked.
            const int times = tokens[at - 1].text.mid(2).toInt();
            for (int n = 0; n < times; ++n)
                out += group;
            continue;
        }
        if (repeat.match(token.text).hasMatch()) {
            if (!inGroup)
                return fail(error, QStringLiteral("\")*N\" without \"(\""));
            return true;
        }
        // "x:" is followed by pairs of hex digits, so "x:0aFF" adds 0x0a 0xff. A bare "x:" adds
        // nothing.
        if (token.text.startsWith(QLatin1String("x:"))) {
            const QByteArray hex = token.text.mid(2).toLatin1();
            static const QRegularExpression hexDigits(QStringLiteral("^([0-9a-fA-F]{2})*$"));
            if (!hexDigits.match(token.text.mid(2)).hasMatch())
                return fail(error, QStringLiteral("bad hexadecimal bytes: ") + token.text);
            out += QByteArray::fromHex(hex);
            continue;
        }
        // Any other unquoted item must be a decimal byte from 0 to 255.
        bool ok = false;
        const int value = token.text.toInt(&ok);
        if (!ok || value < 0 || value > 255)
            return fail(error, QStringLiteral("not a byte: ") + token.text);
        out += static_cast<char>(value);
    }
    // The tokens ran out while a "(" was still open.
    if (inGroup)
        return fail(error, QStringLiteral("\"(\" without \")*N\""));
    return true;
}

std::optional<QByteArray> bytesOf(const std::vector<Token>& tokens, QString* error)
{
    QByteArray out;
    std::size_t at = 0;
    if (!appendItems(tokens, at, out, false, error))
        return std::nullopt;
    return out;
}

} // namespace

// Fails with the message from whichever stage rejects the input, tokenizing or building the bytes.
std::optional<QByteArray> parseStandinBytes(const QString& items, QString* error)
{
    std::vector<Token> tokens;
    if (!tokenize(items, tokens, error))
        return std::nullopt;
    return bytesOf(tokens, error);
}

std::optional<StandinScript> parseStandinScript(const QString& text, QString* error)
{
    StandinScript script;
    int timeoutMs = StandinDefaultTimeoutMs;
    bool portSet = false;
    // Lines are counted from 1 so that messages match what the script's author sees.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int blank = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString command = blank < 0 ? line : line.left(blank);
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
        QString why;
        // Returning std::nullopt lets each check leave the function directly with a line-numbered
        // message.
        const auto bad = [&](const QString& what) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(number).arg(what);
            return std::nullopt;
        };
        bool numberOk = false;
        // Every line is parsed as a number here, but only the number commands use the result.
        const int value = rest.toInt(&numberOk);
        StandinStep step;
        if (command == QLatin1String("listen") || command == QLatin1String("timeout") ||
            command == QLatin1String("wait") || command == QLatin1String("skip")) {
            if (!numberOk || value < 0)
                return bad(command + QStringLiteral(" needs a whole number"));
            // Only the first "listen" sets the port. Later ones are still checked for a valid
            // number, then ignored.
            if (command == QLatin1String("listen")) {
                if (!portSet)
                    script.port = value;
                portSet = true;
                continue;
            }
            if (command == QLatin1String("timeout")) {
                // A timeout changes only the steps that follow it. Steps already built keep the
                // value they copied.
                timeoutMs = value;
                continue;
            }
            step.kind = command == QLatin1String("wait") ? StandinStep::Kind::Wait : StandinStep::Kind::Skip;
            step.count = value;
            // "wait N" stores N as both its count and its milliseconds, while "skip N" waits up to
            // the current timeout.
            step.ms = command == QLatin1String("wait") ? value : timeoutMs;
        } else if (command == QLatin1String("expect") || command == QLatin1String("send")) {
            const std::optional<QByteArray> bytes = parseStandinBytes(rest, &why);
            if (!bytes || bytes->isEmpty())
                return bad(bytes ? QStringLiteral("no bytes") : why);
            step.kind = command == QLatin1String("expect") ? StandinStep::Kind::Expect : StandinStep::Kind::Send;
            step.bytes = *bytes;
            // An expect or send step carries its bytes both as the bytes to match and as a single
            // write.
            step.writes = {*bytes};
            step.ms = timeoutMs;
        } else if (command == QLatin1String("joined")) {
            // The messages go out in one write: the "|" between them only helps the reader.
            std::vector<Token> tokens;
            if (!tokenize(rest, tokens, &why))
                return bad(why);
            // Unquoted "|" items are dropped before the bytes are built, while a quoted "|" stays
            // as a byte.
            std::erase_if(tokens, [](const Token& t) { return !t.quoted && t.text == QLatin1String("|"); });
            const std::optional<QByteArray> bytes = bytesOf(tokens, &why);
            if (!bytes || bytes->isEmpty())
                return bad(bytes ? QStringLiteral("no bytes") : why);
            step.kind = StandinStep::Kind::Send;
            step.writes = {*bytes};
        } else if (command == QLatin1String("split")) {
            // The form is "split SIZE BYTES". For example, "split 2 1 2 3" gives the writes {1 2}
            // and {3}. An empty byte list gives a send step with no writes.
            const int space = rest.indexOf(QLatin1Char(' '));
            const int piece = rest.left(space).toInt(&numberOk);
            const std::optional<QByteArray> bytes = parseStandinBytes(rest.mid(space + 1), &why);
            if (space < 0 || !numberOk || piece < 1 || !bytes)
                return bad(bytes ? QStringLiteral("split needs a piece size and bytes") : why);
            step.kind = StandinStep::Kind::Send;
            for (int at = 0; at < bytes->size(); at += piece)
                step.writes.push_back(bytes->mid(at, piece));
            step.ms = StandinSplitPauseMs;
        } else if (command == QLatin1String("repeat")) {
            const int space = rest.indexOf(QLatin1Char(' '));
            const int times = rest.left(space).toInt(&numberOk);
            const std::optional<QByteArray> bytes = parseStandinBytes(rest.mid(space + 1), &why);
            // The count may be 0, but the bytes to repeat must not be empty.
            if (space < 0 || !numberOk || times < 0 || !bytes || bytes->isEmpty())
                return bad(bytes ? QStringLiteral("repeat needs a count and bytes") : why);
            step.kind = StandinStep::Kind::Repeat;
            step.bytes = *bytes;
            step.count = times;
        } else if (command == QLatin1String("close")) {
            step.kind = StandinStep::Kind::Close;
        } else if (command == QLatin1String("reset")) {
            step.kind = StandinStep::Kind::Reset;
        } else if (command == QLatin1String("refuse")) {
            step.kind = StandinStep::Kind::Refuse;
        } else {
            // Any other word stops the whole parse instead of being skipped.
            return bad(QStringLiteral("unknown command ") + command);
        }
        script.steps.push_back(step);
    }
    return script;
}

} // namespace quilmar::fixtures
