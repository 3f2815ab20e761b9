// Builds the game's word file "\DATA\AS0001" from a word list (Debian's
// /usr/share/dict/american-english) and checks it with the engine itself
// before it replaces the old one. The same list gives the same bytes.
// Usage: quilmar-wordfile SOURCE_LIST OUTPUT_FILE

#include "game/dictionary/spell_engine.h"
#include "game/dictionary/word_file_builder.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

using namespace quilmar;
using namespace quilmar::dictionary;

namespace
{

std::vector<std::string> readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    std::vector<std::string> lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

int check(DictionaryState& state, const std::string& word, std::int16_t command = CommandCheck)
{
    SpellCheck(state, word, command);
    return command;
}

// Every word of the list is accepted (in capitals and in small letters), a
// sample of strings that are not in the list is refused, and the sound index
// lists a sample of words under their own code.
bool verify(const QString& path, const std::vector<std::string>& words)
{
    QTemporaryDir home; // the engine's default file would live here; none is wanted
    DictionaryState state{ProgramFolder(home.path())};
    if (check(state, path.toStdString(), CommandOpen) != ResultYes) {
        std::fprintf(stderr, "quilmar-wordfile: the engine cannot open %s\n", qPrintable(path));
        return false;
    }
    int failures = 0;
    auto fail = [&](const char* what, const std::string& word) {
        if (++failures <= 10)
            std::fprintf(stderr, "quilmar-wordfile: %s: %s\n", what, word.c_str());
    };
    const std::set<std::string> known(words.begin(), words.end());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (check(state, word) != ResultYes)
            fail("word refused", word);
        if (i % 7 == 0) {
            std::string lower = word;
            for (char& c : lower)
                c = static_cast<char>(c - 'A' + 'a');
            if (check(state, lower) != ResultYes)
                fail("word in small letters refused", lower);
        }
        if (i % 13 == 0) {
            for (const std::string& other : {word + "QX", "ZQ" + word, word.substr(0, word.size() - 1) + "J" + "Q"}) {
                if (other.size() > 5 && !known.count(other) && check(state, other) != ResultNo)
                    fail("non-word accepted", other);
            }
        }
        if (i % 101 == 0 && word.size() >= 2) { // shorter texts are accepted before any search
            if (check(state, word, CommandSuggestAll) != ResultYes ||
                std::find(state.Suggestions.begin() + 1, state.Suggestions.end(), word) == state.Suggestions.end())
                fail("sound index misses", word);
        }
    }
    for (const char* other : {"QZXV", "ZZZZZZZ", "AAAAAAAB", "[ABC", "'TWAS", "XYLOPHONEQ"})
        if (!known.count(other) && check(state, other) != ResultNo)
            fail("non-word accepted", other);
    return failures == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quilmar-wordfile SOURCE_LIST OUTPUT_FILE\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    try {
        const std::vector<std::string> words = prepareWordList(readLines(source));
        if (words.empty())
            throw std::runtime_error("no word in " + source.toStdString());
        const QByteArray data = buildIndexedWordFile(words);

        QDir().mkpath(QFileInfo(output).absolutePath());
        const QString fresh = output + QStringLiteral(".new");
        QFile file(fresh);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size() || !file.flush())
            throw std::runtime_error("cannot write " + fresh.toStdString());
        file.close();
        if (!verify(fresh, words)) {
            QFile::remove(fresh);
            return 1;
        }
        QFile::remove(output);
        if (!QFile::rename(fresh, output))
            throw std::runtime_error("cannot replace " + output.toStdString());
        std::printf("quilmar-wordfile: %zu words, %lld blocks in %s\n", words.size(),
                    static_cast<long long>(data.size() / BlockSize), qPrintable(output));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quilmar-wordfile: %s\n", e.what());
        return 1;
    }
}
