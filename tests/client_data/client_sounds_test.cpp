#include "platform/program_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

using namespace quilmar;

namespace
{

// One generated sound effect read back from its WAV bytes.
struct Effect {
    QByteArray bytes;
    int rate = 0, channels = 0, bits = 0, format = 0;
    std::vector<double> samples; // -1 to 1
    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
    double peak() const
    {
        double p = 0;
        for (const double s : samples)
            p = std::max(p, std::abs(s));
        return p;
    }
    // Sign changes per second over the stretches that sound (blocks of 10 ms
    // reaching a tenth of the peak): a rough pitch.
    double crossingsPerSecond() const
    {
        const std::size_t block = std::size_t(rate / 100);
        int crossings = 0;
        std::size_t sounding = 0;
        for (std::size_t from = 0; from + block <= samples.size(); from += block) {
            double loudest = 0;
            for (std::size_t i = from; i < from + block; ++i)
                loudest = std::max(loudest, std::abs(samples[i]));
            if (loudest < 0.1 * peak())
                continue;
            sounding += block;
            for (std::size_t i = from + 1; i < from + block; ++i)
                crossings += (samples[i] >= 0) != (samples[i - 1] >= 0);
        }
        return sounding ? crossings * double(rate) / double(sounding) : 0;
    }
};

std::uint32_t le(const QByteArray& b, int at, int size)
{
    std::uint32_t v = 0;
    for (int k = 0; k < size; ++k)
        v |= std::uint32_t(std::uint8_t(b[at + k])) << (8 * k);
    return v;
}

Effect readEffect(int number)
{
    QFile file(ProgramFolder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR))
                   .path(QStringLiteral("\\DATA\\000\\SFX%1").arg(number, 4, 10, QLatin1Char('0'))));
    Effect e;
    if (!file.open(QIODevice::ReadOnly))
        return e;
    e.bytes = file.readAll();
    if (e.bytes.size() < 44 || !e.bytes.startsWith("RIFF") || e.bytes.mid(8, 8) != "WAVEfmt " ||
        e.bytes.mid(36, 4) != "data" || le(e.bytes, 40, 4) != std::uint32_t(e.bytes.size() - 44))
        return e;
    e.format = int(le(e.bytes, 20, 2));
    e.channels = int(le(e.bytes, 22, 2));
    e.rate = int(le(e.bytes, 24, 4));
    e.bits = int(le(e.bytes, 34, 2));
    for (int at = 44; at + 1 < e.bytes.size(); at += 2)
        e.samples.push_back(std::int16_t(le(e.bytes, at, 2)) / 32768.0);
    return e;
}

// The client's names for the eight effects, in file order.
constexpr std::array<const char*, 8> Names = {"Pair",    "Shuffle", "ShowPairs", "Error",
                                              "Credits", "Top10",   "RoomReset", "GameWon"};

} // namespace

TEST(ClientSounds, EightShortCleanWaveFiles)
{
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(Names[k - 1]);
        const Effect e = readEffect(k);
        ASSERT_FALSE(e.samples.empty()) << "SFX" << k << " is missing or not a whole WAV file";
        EXPECT_EQ(e.format, 1); // PCM
        EXPECT_EQ(e.channels, 1);
        EXPECT_EQ(e.bits, 16);
        EXPECT_GE(e.seconds(), 0.15);
        EXPECT_LE(e.seconds(), 2.0);
        // Loud enough to hear, never clipped.
        EXPECT_GT(e.peak(), 0.5);
        EXPECT_LT(e.peak(), 0.95);
        // No click at either end: the first and last moments are quiet.
        const std::size_t edge = std::size_t(e.rate / 500);
        for (std::size_t i = 0; i < edge; ++i) {
            EXPECT_LT(std::abs(e.samples[e.samples.size() - 1 - i]), 0.05 * e.peak()) << "end";
        }
        EXPECT_LT(std::abs(e.samples.front()), 0.05 * e.peak()) << "start";
    }
}

TEST(ClientSounds, EachEffectSoundsItsOwnPart)
{
    std::vector<Effect> effects;
    std::set<QByteArray> distinct;
    for (int k = 1; k <= 8; ++k) {
        effects.push_back(readEffect(k));
        ASSERT_FALSE(effects.back().samples.empty()) << Names[k - 1];
        distinct.insert(effects.back().bytes);
    }
    EXPECT_EQ(distinct.size(), 8u);

    // A refusal is the lowest sound of all; the quick marks of play (a pair,
    // a refusal) are short, and a won game is the longest.
    const auto& error = effects[3];
    for (int k = 0; k < 8; ++k) {
        if (k != 3) {
            EXPECT_LT(error.crossingsPerSecond(), effects[k].crossingsPerSecond()) << Names[k];
        }
    }
    EXPECT_LT(effects[0].seconds(), 0.5);
    EXPECT_LT(error.seconds(), 0.5);
    for (int k = 0; k < 7; ++k)
        EXPECT_LT(effects[k].seconds(), effects[7].seconds()) << Names[k];
}
