/*
 * Passes Qt strings to dictionary::SpellCheck over the one engine state, converting text to bytes
 * and the 16-bit result back to int.
 */
#include "word_checker.h"

#include "spell_engine.h"

namespace quilmar::dictionary
{

int WordChecker::open()
{
    return open(folder_.path(QStringLiteral("\\DATA\\AS0001")));
}

int WordChecker::open(const QString& absolutePath)
{
    return SpellCheck(absolutePath, CommandOpen);
}

int WordChecker::SpellCheck(const QString& text, int command)
{
    auto value = static_cast<std::int16_t>(command);
    // A path goes out as UTF-8 so any character survives; a word goes out as Latin-1, one byte per
    // character, as the engine compares single bytes.
    const std::string bytes = command == CommandOpen ? text.toStdString() : text.toLatin1().toStdString();
    dictionary::SpellCheck(state_, bytes, value);
    return value;
}

int WordChecker::check(const std::string& word)
{
    std::int16_t command = CommandCheck;
    dictionary::SpellCheck(state_, word, command);
    return command;
}

} // namespace quilmar::dictionary
