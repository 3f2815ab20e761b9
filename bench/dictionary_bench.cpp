// How long the game waits for its dictionary: opening the shipped word file
// "DATA/AS0001" at start-up, and one word check during Wisdom play (the goal:
// well under 50 microseconds a check).

#include "game/dictionary/spell_engine.h"
#include "game/dictionary/word_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace quilmar;
using namespace quilmar::dictionary;

namespace
{

const std::string shippedFile = std::string(QUILMAR_GAME_DIR) + "/DATA/AS0001";

// Callers compare the value returned here with ResultYes, so the outcome is read back from the
// command variable after SpellCheck has had it.
int run(DictionaryState& state, const std::string& text, std::int16_t command)
{
    SpellCheck(state, text, command);
    return command;
}

// 10,000 words of mixed length: half taken from the file, half altered so
// that they are not in it (a letter added, changed or dropped).
std::vector<std::string> mixedWords(DictionaryState& state)
{
    // Block 1 holds the header; words are decoded from block 2 up to, but not including,
    // header.EndBlock.
    const auto header = DictionaryHeaderRecord::fromBlock(state.DictionaryFile.read(1));
    std::vector<std::string> all;
    for (std::int32_t b = 2; b < header.EndBlock; ++b)
        for (std::string& word : decodeWordBlock(state.DictionaryFile.read(b)))
            all.push_back(std::move(word));
    std::vector<std::string> words;
    // Each pass pushes two words, so 5000 passes reach 10,000; with 50,000 words in the file the
    // step is 10, picking indices 0, 10, … 49,990.
    const std::size_t step = all.size() / 5000;
    for (std::size_t i = 0; words.size() < 10000; i += step) {
        const std::string& word = all[i % all.size()];
        words.push_back(word);
        // The pick's index chooses the alteration: for example, i = 10 gives 1, so the last letter
        // is replaced with J.
        switch (i % 3) {
        case 0:
            words.push_back(word + "Q");
            break;
        case 1:
            words.push_back(word.substr(0, word.size() - 1) + "J");
            break;
        default:
            words.push_back("X" + word);
            break;
        }
    }
    return words;
}

void BM_OpenShippedFile(benchmark::State& bench)
{
    // The state gets a throw-away home folder, so whatever opening the dictionary writes lands
    // there.
    QTemporaryDir home;
    DictionaryState state{ProgramFolder(home.path())};
    for (auto _ : bench)
        if (run(state, shippedFile, CommandOpen) != ResultYes)
            bench.SkipWithError("the build did not write DATA/AS0001");
}
BENCHMARK(BM_OpenShippedFile);

void BM_Check10000Words(benchmark::State& bench)
{
    QTemporaryDir home;
    DictionaryState state{ProgramFolder(home.path())};
    if (run(state, shippedFile, CommandOpen) != ResultYes) {
        bench.SkipWithError("the build did not write DATA/AS0001");
        return;
    }
    const std::vector<std::string> words = mixedWords(state);
    int found = 0;
    for (auto _ : bench) {
        // Reset on each pass so the counter reports one pass's hits rather than a running total.
        found = 0;
        for (const std::string& word : words)
            found += run(state, word, CommandCheck) == ResultYes;
        benchmark::DoNotOptimize(found);
    }
    bench.counters["found"] = found;
    // An iteration-invariant rate gives checks per second over all passes; inverting it turns that
    // into seconds per check.
    bench.counters["per_check"] = benchmark::Counter(
        double(words.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Each word checked counts as one item, so the reported rate is checks per second.
    bench.SetItemsProcessed(std::int64_t(bench.iterations()) * std::int64_t(words.size()));
}
BENCHMARK(BM_Check10000Words)->Unit(benchmark::kMillisecond);

void BM_SuggestBySound(benchmark::State& bench)
{
    QTemporaryDir home;
    DictionaryState state{ProgramFolder(home.path())};
    if (run(state, shippedFile, CommandOpen) != ResultYes) {
        bench.SkipWithError("the build did not write DATA/AS0001");
        return;
    }
    for (auto _ : bench)
        benchmark::DoNotOptimize(run(state, "dictionery", CommandSuggest));
}
BENCHMARK(BM_SuggestBySound)->Unit(benchmark::kMicrosecond);

} // namespace
