/*
 * Renders ten short tone effects as 16-bit WAV data at 22050 Hz and writes them as the game's FX
 * data files. renderWav turns a note list into samples: each note is a sine plus its second and
 * third harmonics under a fast attack and an exponential decay, and a rest gives silence for its
 * length. writeSoundEffects gives each effect a brightness rising with its index and stops at the
 * first file that fails to write.
 */
#include "step.h"
#include "wav.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace datagen
{

namespace
{

constexpr int SampleRate = 22050;

struct Note {
    double frequency; // Hz; 0 is a rest
    double seconds;
};

// A soft bell-like tone per note, with a short attack and an exponential decay,
// so the effects are pleasant rather than beeps.
QByteArray renderWav(const std::vector<Note>& notes, double brightness)
{
    std::vector<std::int16_t> samples;
    for (const Note& note : notes) {
        // Truncated to whole samples; t restarts at zero for every note, so each note gets its own
        // attack and decay.
        const int count = int(note.seconds * SampleRate);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / SampleRate;
            double value = 0;
            if (note.frequency > 0) {
                // A linear ramp over the first 4 ms (about 88 samples) keeps the note from
                // starting with a click.
                const double attack = std::min(1.0, t / 0.004);
                const double decay = std::exp(-t * 9.0);
                const double w = 2 * M_PI * note.frequency * t;
                value = attack * decay *
                        (std::sin(w) + brightness * 0.35 * std::sin(2 * w) + brightness * 0.15 * std::sin(3 * w));
            }
            // Peak stays in range: with the highest brightness, 0.95, the wave peaks under 1 +
            // 0.475, times 9000 about 13275, below 32767.
            samples.push_back(std::int16_t(std::lround(value * 9000)));
        }
    }
    return pcmWavFile(samples, SampleRate);
}

} // namespace

bool writeSoundEffects(const Target& target)
{
    const QDir& gameDir = target.game;
    // Ten short effects: clicks, a pair chime, fanfares and a low "no" tone.
    const std::array<std::vector<Note>, 10> effects = {{
        {{880, 0.06}},                                                     // 1
        {{660, 0.07}, {990, 0.12}},                                        // 2
        {{523, 0.08}, {659, 0.08}, {784, 0.08}, {1047, 0.3}},              // 3
        {{330, 0.12}, {247, 0.25}},                                        // 4
        {{1320, 0.05}},                                                    // 5
        {{587, 0.08}, {880, 0.16}},                                        // 6
        {{440, 0.06}, {0, 0.03}, {440, 0.06}},                             // 7
        {{784, 0.1}, {659, 0.1}, {523, 0.25}},                             // 8
        {{392, 0.09}, {523, 0.09}, {659, 0.09}, {784, 0.09}, {1047, 0.4}}, // 9
        {{220, 0.3}},                                                      // 10
    }};
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // Effect i = 9 becomes "DATA/FX0010" with brightness 0.5 + 0.45 = 0.95.
        if (!writeDataFile(gameDir.filePath(QStringLiteral("DATA/FX%1").arg(i + 1, 4, 10, QLatin1Char('0'))),
                           renderWav(effects[i], 0.5 + 0.05 * double(i))))
            return false;
    }
    return true;
}

DATAGEN_STEP("sounds", writeSoundEffects);

} // namespace datagen
