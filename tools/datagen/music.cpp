// The music tracks "\DATA\MS0001" to "\DATA\MS0030": short pieces of gentle
// generated music, one per file. Each track has its own key, mode, tempo and
// chord progression from a seeded source, and is played by three voices: a
// soft bass on the chord roots, a quiet arpeggio and a bell-like melody that
// moves mostly by steps of the scale. The files are 16-bit mono PCM WAV at
// 11025 Hz (the player detects the kind from the content), about half a
// minute each, so the thirty of them stay under 20 MB.

#include "art.h"
#include "step.h"
#include "wav.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace datagen {

namespace {

constexpr int TrackCount = 30;
constexpr int SampleRate = 11025;

double midiFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Adds one note into the mix: a sine with a few soft overtones, a short
// attack and an exponential decay, so nothing clicks.
void addNote(std::vector<float>& mix, double start, double length, int midi, double volume, double decay,
             double overtones)
{
    const int first = int(start * SampleRate);
    const int count = int(length * SampleRate);
    const double f = midiFrequency(midi);
    for (int i = 0; i < count && first + i < int(mix.size()); ++i) {
        const double t = double(i) / SampleRate;
        const double attack = std::min(1.0, t / 0.01);
        const double release = std::min(1.0, double(count - i) / (0.03 * SampleRate));
        const double w = 2 * M_PI * f * t;
        const double wave = std::sin(w) + overtones * 0.3 * std::sin(2 * w) + overtones * 0.12 * std::sin(3 * w);
        mix[first + i] += float(volume * attack * release * std::exp(-t * decay) * wave);
    }
}

QByteArray composeTrack(int track)
{
    art::Xorshift rnd(0x51A7u + 7919u * std::uint32_t(track));
    static constexpr std::array<int, 7> Major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> Minor{0, 2, 3, 5, 7, 8, 10};
    const bool minor = rnd.unit() < 0.4;
    const std::array<int, 7>& scale = minor ? Minor : Major;
    const int root = 57 + rnd.range(0, 9);         // A3 .. F#4
    const double beat = 60.0 / rnd.range(76, 112); // seconds per beat
    static constexpr std::array<std::array<int, 4>, 5> Progressions{
        {{0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 3, 5, 4}}};
    const std::array<int, 4>& chords = Progressions[rnd.range(0, 4)];
    const int bars = 8 + 2 * rnd.range(0, 2); // 8, 10 or 12 bars of four beats
    const double length = bars * 4 * beat + 2.5;

    auto degreeNote = [&](int degree) {
        const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        return root + 12 * octave + scale[((degree % 7) + 7) % 7];
    };

    std::vector<float> mix(size_t(length * SampleRate), 0.0f);
    int melody = 7 + 2 * rnd.range(0, 2); // a degree above the chord tones
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = chords[bar % 4];
        const double barStart = bar * 4 * beat;
        // Bass: the chord's root on beats one and three.
        for (int b : {0, 2})
            addNote(mix, barStart + b * beat, 2 * beat, degreeNote(chord) - 12, 0.30, 1.6, 0.4);
        // Arpeggio: the chord's three tones in eighths.
        for (int e = 0; e < 8; ++e) {
            static constexpr std::array<int, 4> Pattern{0, 2, 4, 2};
            addNote(mix, barStart + e * beat / 2, beat, degreeNote(chord + Pattern[e % 4]), 0.10, 3.0, 0.2);
        }
        // Melody: steps of the scale, drawn towards the chord, a rest now and then;
        // the last bar ends on the key's root.
        double t = 0;
        while (t < 4 - 1e-9) {
            const double duration = (rnd.unit() < 0.35 ? 0.5 : rnd.unit() < 0.75 ? 1.0 : 2.0);
            const double d = std::min(duration, 4 - t);
            if (bar == bars - 1 && t + d >= 4 - 1e-9)
                melody = 7;
            else if (rnd.unit() < 0.5)
                melody += rnd.unit() < 0.5 ? 1 : -1;
            else if (rnd.unit() < 0.5)
                melody += (chord + 7 - melody) % 2 == 0 ? 2 : -2;
            melody = std::clamp(melody, 4, 13);
            if (rnd.unit() > 0.1 || bar == bars - 1)
                addNote(mix, barStart + t * beat, d * beat + 0.25, degreeNote(melody), 0.26, 1.2, 0.7);
            t += d;
        }
    }
    // A closing chord.
    const double end = bars * 4 * beat;
    for (int k : {0, 2, 4})
        addNote(mix, end, 2.4, degreeNote(k), 0.16, 1.4, 0.3);

    float peak = 0.0f;
    for (float v : mix)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? 22000.0 / peak : 0.0;
    std::vector<std::int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = std::int16_t(std::lround(mix[i] * gain));
    return pcmWavFile(samples, SampleRate);
}

bool writeMusicTracks(const Target& target)
{
    return art::parallelFor(TrackCount, [&](int i) {
        QFile file(dataPath(target.game, QStringLiteral("MS"), i + 1));
        return file.open(QIODevice::WriteOnly) && file.write(composeTrack(i + 1)) >= 0;
    });
}

} // namespace

DATAGEN_STEP("music", writeMusicTracks);

} // namespace datagen
