#pragma once

#include "game/dictionary/spell_engine.h"
#include "game/dictionary/word_file_builder.h"
#include "platform/program_folder.h"
#include "tests/support/file_bytes.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quilmar::dictionary::testing
{

// A program folder of its own and an engine whose default file lives there.
class DictionaryFixture : public ::testing::Test
{
  protected:
    DictionaryFixture() : folder(dir.path()), state(folder) {}

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes `bytes` as a file of the program folder and returns its path.
    std::string writeFile(const QString& name, const QByteArray& bytes) const
    {
        test::putFileBytes(path(name), bytes);
        return path(name).toStdString();
    }

    QByteArray readFile(const QString& name) const { return test::fileBytes(path(name)); }

    // Runs one command through the game's entry and returns its result.
    int run(const std::string& text, std::int16_t command)
    {
        SpellCheck(state, text, command);
        return command;
    }

    int check(const std::string& word) { return run(word, CommandCheck); }

    // Opens a freshly built file of the program folder.
    void openBuilt(const QByteArray& bytes, const QString& name = QStringLiteral("words.dat"))
    {
        ASSERT_EQ(run(writeFile(name, bytes), CommandOpen), ResultYes);
    }

    // The suggestions of the last command, without the unused element 0.
    std::vector<std::string> suggestions() const { return {state.Suggestions.begin() + 1, state.Suggestions.end()}; }

    QTemporaryDir dir;
    ProgramFolder folder;
    DictionaryState state;
};

} // namespace quilmar::dictionary::testing
