#include "client/shell/filter_list.h"
#include "platform/program_folder.h"
#include "robustness/damaged_inputs.h"
#include "tests/support/file_bytes.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sys/stat.h>

using namespace quilmar;

namespace
{

using test::fileBytes;

QString shippedCopy()
{
    return ProgramFolder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR)).path(FilterListFileName());
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The words of the system's English word list, lower case, possessives
// folded into their words.
const std::vector<std::string>& dictionaryWords()
{
    static const std::vector<std::string> words = [] {
        std::set<std::string> unique;
        for (const QByteArray& line : fileBytes(QStringLiteral("/usr/share/dict/words")).split('\n')) {
            std::string word = lower(line.trimmed().toStdString());
            if (word.size() > 2 && word.compare(word.size() - 2, 2, "'s") == 0)
                word.resize(word.size() - 2);
            if (!word.empty())
                unique.insert(word);
        }
        return std::vector<std::string>(unique.begin(), unique.end());
    }();
    return words;
}

// Whether a word is one of the listed words itself with a common ending
// ("fuckers", "shitty", "bastardize"): masking those is the point.
bool formOfListedWord(const std::string& word, const std::vector<std::string>& listed)
{
    static const std::set<std::string> endings = {
        "",     "s",     "es",      "ed",   "d",  "er",   "ers",   "ing",  "in",    "y",    "ies",  "ier",
        "iest", "ily",   "iness",   "ness", "ty", "tty",  "ting",  "ted",  "ter",   "ters", "ize",  "ized",
        "izes", "izing", "ization", "ish",  "ly", "head", "heads", "face", "faces", "hole", "holes"};
    return std::any_of(listed.begin(), listed.end(), [&](const std::string& entry) {
        return word.size() >= entry.size() && word.compare(0, entry.size(), entry) == 0 &&
               endings.count(word.substr(entry.size()));
    });
}

// The innocent words of the word list that contain `entry`: every word
// holding it that is not a form of a listed word.
std::vector<std::string> innocentHosts(const std::string& entry, const std::vector<std::string>& listed)
{
    std::vector<std::string> hosts;
    for (const std::string& word : dictionaryWords())
        if (word.find(entry) != std::string::npos && !formOfListedWord(word, listed))
            hosts.push_back(word);
    return hosts;
}

// At most this many innocent words may hold one filter word: one rare word
// in its forms ("snigger", "sniggered", ...).
constexpr std::size_t MaxInnocentHosts = 4;

} // namespace

TEST(ShippedFilterList, TwoHundredSeventyTwoPlainDistinctEntries)
{
    const QByteArray source = fileBytes(QStringLiteral(QUILMAR_SOURCE_DIR "/client/data/FilterList.txt"));
    ASSERT_FALSE(source.isEmpty());
    EXPECT_EQ(fileBytes(shippedCopy()), source) << "the build copies the list as it stands";
    EXPECT_EQ(source.count('\n'), FilterListEntries);
    EXPECT_TRUE(source.endsWith('\n'));

    const std::vector<std::string> entries = loadFilterList(shippedCopy());
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(FilterListEntries));
    std::set<std::string> seen;
    for (const std::string& entry : entries) {
        EXPECT_GE(entry.size(), 3u) << entry;
        EXPECT_TRUE(std::all_of(entry.begin(), entry.end(), [](char c) { return c > ' ' && c <= '~'; })) << entry;
        EXPECT_TRUE(seen.insert(lower(entry)).second) << "repeated: " << entry;
    }
    const std::vector<std::string> reserved(entries.begin() + FilterWordCount, entries.end());
    for (const char* name : {"ADMIN", "SERVER", "QUILMAR", "MODERATOR", "SYSOP", "INFO", "GAME", "SUPPORT"})
        EXPECT_NE(std::find(reserved.begin(), reserved.end(), name), reserved.end()) << name;
}

TEST(ShippedFilterList, NoFilterWordHidesInsideInnocentWords)
{
    ASSERT_GT(dictionaryWords().size(), 50000u) << "the English word list (package wamerican) is missing";
    std::vector<std::string> words = loadFilterList(shippedCopy());
    ASSERT_EQ(words.size(), static_cast<std::size_t>(FilterListEntries));
    words.resize(FilterWordCount); // the reserved names block account names only, by design
    for (std::string& word : words)
        word = lower(word);
    for (const std::string& word : words) {
        const std::vector<std::string> hosts = innocentHosts(word, words);
        std::string sample;
        for (std::size_t i = 0; i < hosts.size() && i < 6; ++i)
            sample += hosts[i] + " ";
        EXPECT_LE(hosts.size(), MaxInnocentHosts) << "\"" << word << "\" would mask " << sample;
    }
}

TEST(ShippedFilterList, TheCheckCatchesShortStems)
{
    // What the check above guards against: a stem that sits in everyday words.
    ASSERT_GT(dictionaryWords().size(), 50000u);
    for (const std::string stem : {"ass", "hell", "cum", "tit"})
        EXPECT_GT(innocentHosts(stem, {stem}).size(), 20u) << stem;
    const auto hosts = innocentHosts("ass", {"ass"});
    EXPECT_NE(std::find(hosts.begin(), hosts.end(), "class"), hosts.end());
    EXPECT_EQ(std::find(hosts.begin(), hosts.end(), "asses"), hosts.end()) << "a form of the word is no innocent host";
}

// The containment test on the cases where a matcher goes wrong: entries that
// overlap or begin alike, a partial match that hides a real one, the letter
// case of a-z only (never the signs beside the letters in the code table, nor
// the letters above 127), empty entries, texts shorter than an entry.
TEST(ContainsFilterEntry, FindsAnEntryInsideATextWhateverTheCaseOfItsLetters)
{
    struct Case {
        std::vector<std::string> entries;
        std::string text;
        bool found;
    };
    const std::string e = "\xe9"; // e acute
    const std::string E = "\xc9"; // E acute
    const Case cases[] = {
        {{"badword", "ADMIN"}, "BadWord", true},
        {{"badword", "ADMIN"}, "xxbADwOrDxx", true},
        {{"badword", "ADMIN"}, "Admin-Joe", true},
        {{"badword", "ADMIN"}, "badwor", false},
        {{"badword", "ADMIN"}, "", false},
        {{"ShIt"}, "bullshit", true},
        {{"xyz"}, "abcxyz", true},
        {{"xyz"}, "xyzabc", true},
        {{"xyz"}, "xy", false},
        {{"hello"}, "hell", false},
        // A match that starts inside a longer partial match.
        {{"aab"}, "aaab", true},
        {{"aaa"}, "aabaaa", true},
        {{"aaa"}, "aabaa", false},
        {{"abcd", "bc"}, "abce", true},
        {{"abcd", "bcx"}, "abcx", true},
        {{"abcd", "cdx"}, "abcdx", true},
        {{"fuck", "fucker"}, "FUCKE", true},
        {{"fucker"}, "fucke", false},
        {{"ab", "b", "abc"}, "xb", true},
        // Only a-z and A-Z are one letter in two cases.
        {{"[x"}, "{x", false},
        {{"{x"}, "[X", false},
        {{"@"}, "`", false},
        {{"caf" + e}, "CAF" + E, false},
        {{"caf" + e}, "CAF" + e, true},
        // Blanks and digits are bytes like any other.
        {{"bad word"}, "a bad WORD here", true},
        {{"bad word"}, "badword", false},
        {{"69"}, "x69y", true},
        // An empty entry is no entry.
        {{""}, "hello", false},
        {{"", "lo"}, "hello", true},
        {{}, "hello", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContainsFilterEntry(c.text, c.entries), c.found) << c.text;
    // Only the entries passed count: the chat filter leaves the reserved
    // names out, and they stay readable in chat.
    const std::vector<std::string> entries = {"badword", "ADMIN"};
    EXPECT_FALSE(ContainsFilterEntry("admin", std::span(entries).first(1)));
}

// Whether `text` holds `entry`, a-z and A-Z alike: entry by entry, the plain
// way, to hold the automaton against.
bool holdsOneByOne(std::string_view text, const std::vector<std::string>& entries)
{
    const auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
        return !entry.empty() && std::search(text.begin(), text.end(), entry.begin(), entry.end(),
                                             [&](char a, char b) { return fold(a) == fold(b); }) != text.end();
    });
}

// One automaton over the whole shipped list finds every entry, alone and in
// any case inside other letters, and agrees with the plain search on the
// entries' pieces.
TEST(FilterEntries, OneAutomatonOverTheShippedListFindsEachEntryAnywhere)
{
    const std::vector<std::string> entries = loadFilterList(shippedCopy());
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(FilterListEntries));
    const FilterEntries all(entries);
    for (const std::string& entry : entries) {
        std::string shouted = entry;
        std::transform(shouted.begin(), shouted.end(), shouted.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        EXPECT_TRUE(all.foundIn(entry)) << entry;
        EXPECT_TRUE(all.foundIn("zq" + shouted + "zq")) << entry;
        for (const std::string& piece : {entry.substr(1), entry.substr(0, entry.size() - 1),
                                         entry.substr(1, entry.size() - 2) + entry.substr(0, 2)})
            EXPECT_EQ(all.foundIn(piece), holdsOneByOne(piece, entries)) << piece;
    }
    for (const char* innocent : {"class", "hello", "document", "title", "assistant", ""})
        EXPECT_FALSE(all.foundIn(innocent)) << innocent;
}

// Chat words are received bytes: every byte value, NUL and 128-255
// included, as an entry and in a text, is the same letter only as itself or
// as the other case of a-z.
TEST(FilterEntries, EveryByteMatchesItselfAndOnlyAToZAcrossCase)
{
    for (int b = 0; b < 256; ++b) {
        const std::vector<std::string> entry = {std::string(1, static_cast<char>(b))};
        const FilterEntries one(entry);
        for (int c = 0; c < 256; ++c) {
            const std::string text = "x" + std::string(1, static_cast<char>(c)) + std::string(1, '\0');
            ASSERT_EQ(one.foundIn(text), holdsOneByOne(text, entry)) << b << " in " << c;
        }
    }
}

class FilterListLoad : public robustness::DamagedFolderTest
{
  protected:
    FilterListLoad() { folder.ensureFolder(QStringLiteral("\\DATA\\000")); }
    QString path() const { return folder.path(FilterListFileName()); }
};

TEST_F(FilterListLoad, MissingFileGivesNoEntries)
{
    EXPECT_TRUE(loadFilterList(path()).empty());
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(FilterListLoad, EntriesAreTrimmedAndBlankLinesLeftOut)
{
    writeFile(FilterListFileName(), "  first \r\n\r\nsecond\t\n   \nthird");
    EXPECT_EQ(loadFilterList(path()), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(FilterListLoad, ReadsNoMoreThanTheListHolds)
{
    QByteArray text;
    for (int i = 1; i <= 400; ++i)
        text += "entry" + QByteArray::number(i) + "\n";
    writeFile(FilterListFileName(), text);
    const auto entries = loadFilterList(path());
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(FilterListEntries));
    EXPECT_EQ(entries.back(), "entry272");

    // One endless line: only the first 64 KiB are read.
    writeFile(FilterListFileName(), QByteArray(4 * 1024 * 1024, 'x'));
    const auto huge = loadFilterList(path());
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_EQ(huge.front().size(), 64u * 1024u);
}

TEST_F(FilterListLoad, FoldersAndFifosGiveNoEntriesWithoutBlocking)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    EXPECT_TRUE(loadFilterList(path()).empty());
    QDir(path()).removeRecursively();
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    EXPECT_TRUE(loadFilterList(path()).empty());
}

TEST_F(FilterListLoad, DamagedFilesGiveTrimmedNonEmptyEntries)
{
    const QByteArray valid = fileBytes(shippedCopy());
    ASSERT_FALSE(valid.isEmpty());
    const robustness::DamagePlan plan{.truncationStride = 97, .randomCases = 60, .flippedCases = 30};
    for (const robustness::DamagedInput& input : robustness::damagedVersions(valid, plan)) {
        SCOPED_TRACE(input.what);
        writeFile(FilterListFileName(), input.bytes);
        const auto entries = loadFilterList(path());
        ASSERT_LE(entries.size(), static_cast<std::size_t>(FilterListEntries));
        for (const std::string& entry : entries) {
            ASSERT_FALSE(entry.empty());
            ASSERT_FALSE(QByteArray::fromStdString(entry).trimmed().size() != qsizetype(entry.size()));
        }
    }
}
