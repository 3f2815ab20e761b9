#include "word_checker.h"

#include "spell_engine.h"

namespace quilmar::dictionary {

int WordChecker::open()
{
    std::int16_t command = CommandOpen;
    SpellCheck(state_, folder_.path(QStringLiteral("\\DATA\\AS0001")).toStdString(), command);
    return command;
}

int WordChecker::check(const std::string& word)
{
    std::int16_t command = CommandCheck;
    SpellCheck(state_, word, command);
    return command;
}

} // namespace quilmar::dictionary
