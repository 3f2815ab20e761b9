// The music tracks "\DATA\MS0001" to "\DATA\MS0030": pieces of gentle
// generated music, one per file, each a few minutes long so that the track
// number stays put for a while. Each track has its own key, mode, tempo and
// three sections (their own chord progression and melody) played in a form
// such as A A B A C B A A; a repeated section comes back with another
// arpeggio figure, the melody now and then an octave up. Three voices play:
// a soft bass on the chord roots, a quiet arpeggio and a bell-like melody
// that moves mostly by steps of the scale. The samples (16-bit mono, 16000
// Hz) are encoded to MP3 by the Debian-packaged encoder LAME (24 kbit/s
// mono), the form the data folder's tracks are named for; the encoder's
// output is the same bytes at every run for the same samples.

#include "art.h"
#include "step.h"
#include "wav.h"

#include <QProcess>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace datagen
{

namespace
{

constexpr int TrackCount = 30;
constexpr int SampleRate = 16000;
constexpr int BeatsPerBar = 4;
constexpr int SectionBars = 8;
constexpr char EncoderBitrate[] = "24"; // kbit/s

// The song forms: indices of the sections A, B, C in playing order.
constexpr std::array<std::array<int, 8>, 4> Forms{{
    {0, 0, 1, 0, 2, 1, 0, 0},
    {0, 1, 0, 1, 2, 2, 0, 0},
    {0, 0, 1, 1, 0, 2, 1, 0},
    {0, 1, 2, 0, 1, 2, 0, 0},
}};

double midiFrequency(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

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

// One melody note of a section: its start and length in beats from the
// section's start, and its scale degree (resting notes are left out).
struct MelodyNote {
    double beat;
    double length;
    int degree;
};

struct Section {
    std::array<int, 4> chords; // scale degrees of the chord roots, one a bar, repeated
    std::vector<MelodyNote> melody;
};

// A section: a progression and a melody of steps of the scale, drawn towards
// the chord, with a rest now and then; the last section ends on the root.
Section composeSection(art::Xorshift& rnd, bool endsOnRoot)
{
    static constexpr std::array<std::array<int, 4>, 6> Progressions{
        {{0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 3, 5, 4}, {3, 4, 0, 5}}};
    Section section{Progressions[rnd.range(0, int(Progressions.size()) - 1)], {}};
    int melody = 7 + 2 * rnd.range(0, 2); // a degree above the chord tones
    for (int bar = 0; bar < SectionBars; ++bar) {
        const int chord = section.chords[bar % 4];
        double t = 0;
        while (t < BeatsPerBar - 1e-9) {
            const double duration = (rnd.unit() < 0.35 ? 0.5 : rnd.unit() < 0.75 ? 1.0 : 2.0);
            const double d = std::min(duration, BeatsPerBar - t);
            const bool closing = endsOnRoot && bar == SectionBars - 1 && t + d >= BeatsPerBar - 1e-9;
            if (closing)
                melody = 7;
            else if (rnd.unit() < 0.5)
                melody += rnd.unit() < 0.5 ? 1 : -1;
            else if (rnd.unit() < 0.5)
                melody += (chord + 7 - melody) % 2 == 0 ? 2 : -2;
            melody = std::clamp(melody, 4, 13);
            if (rnd.unit() > 0.1 || closing)
                section.melody.push_back({bar * BeatsPerBar + t, d, melody});
            t += d;
        }
    }
    return section;
}

std::vector<std::int16_t> composeTrack(int track)
{
    art::Xorshift rnd(0x51A7u + 7919u * std::uint32_t(track));
    static constexpr std::array<int, 7> Major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> Minor{0, 2, 3, 5, 7, 8, 10};
    const bool minor = rnd.unit() < 0.4;
    const std::array<int, 7>& scale = minor ? Minor : Major;
    const int root = 57 + rnd.range(0, 9);         // A3 .. F#4
    const double beat = 60.0 / rnd.range(76, 112); // seconds per beat
    const std::array<int, 8>& form = Forms[rnd.range(0, int(Forms.size()) - 1)];
    std::array<Section, 3> sections;
    for (int s = 0; s < 3; ++s)
        sections[s] = composeSection(rnd, s == 0); // the form ends with A

    auto degreeNote = [&](int degree) {
        const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        return root + 12 * octave + scale[((degree % 7) + 7) % 7];
    };

    static constexpr std::array<std::array<int, 4>, 3> Arpeggios{{{0, 2, 4, 2}, {0, 4, 2, 4}, {0, 2, 4, 7}}};
    const double barLength = BeatsPerBar * beat;
    const double sectionLength = SectionBars * barLength;
    const double end = form.size() * sectionLength;
    std::vector<float> mix(std::size_t((end + 2.5) * SampleRate), 0.0f);
    std::array<int, 3> played{};
    for (std::size_t k = 0; k < form.size(); ++k) {
        const Section& section = sections[form[k]];
        const int time = played[form[k]]++; // how often this section came before
        const double start = k * sectionLength;
        const std::array<int, 4>& arpeggio = Arpeggios[(form[k] + time) % Arpeggios.size()];
        const int lift = time == 2 ? 7 : 0; // a third playing sings an octave up
        for (int bar = 0; bar < SectionBars; ++bar) {
            const int chord = section.chords[bar % 4];
            const double barStart = start + bar * barLength;
            // Bass: the chord's root on beats one and three.
            for (int b : {0, 2})
                addNote(mix, barStart + b * beat, 2 * beat, degreeNote(chord) - 12, 0.30, 1.6, 0.4);
            // Arpeggio: the chord's tones in eighths.
            for (int e = 0; e < 8; ++e)
                addNote(mix, barStart + e * beat / 2, beat, degreeNote(chord + arpeggio[e % 4]), 0.10, 3.0, 0.2);
        }
        for (const MelodyNote& note : section.melody) {
            const bool last = k + 1 == form.size();
            const int degree = last ? note.degree : note.degree + lift;
            addNote(mix, start + note.beat * beat, note.length * beat + 0.25, degreeNote(degree), 0.26, 1.2, 0.7);
        }
    }
    // A closing chord.
    for (int k : {0, 2, 4})
        addNote(mix, end, 2.4, degreeNote(k), 0.16, 1.4, 0.3);

    float peak = 0.0f;
    for (float v : mix)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? 22000.0 / peak : 0.0;
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = std::int16_t(std::lround(mix[i] * gain));
    return samples;
}

// The encoder: QUILMAR_MP3_ENCODER (the build names the one it found), else
// "lame" on the path.
QString encoder()
{
    const QString named = qEnvironmentVariable("QUILMAR_MP3_ENCODER");
    return named.isEmpty() ? QStringLiteral("lame") : named;
}

// The WAV goes to the encoder's input; the encoder writes the file.
bool encodeTrack(const QByteArray& wav, const QString& target)
{
    QProcess lame;
    lame.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lame.start(encoder(),
               {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"),
                QString::fromLatin1(EncoderBitrate), QStringLiteral("--noreplaygain"), QStringLiteral("-"), target});
    const bool written = lame.waitForStarted(-1) && lame.write(wav) == wav.size();
    lame.closeWriteChannel();
    const bool finished = lame.waitForFinished(-1);
    if (!written || !finished || lame.exitStatus() != QProcess::NormalExit || lame.exitCode() != 0) {
        std::fprintf(stderr, "quilmar-datagen: the MP3 encoder %s failed on %s\n", qPrintable(encoder()),
                     qPrintable(target));
        return false;
    }
    return true;
}

bool writeMusicTracks(const Target& target)
{
    return art::parallelFor(TrackCount, [&](int i) {
        const std::vector<std::int16_t> samples = composeTrack(i + 1);
        return encodeTrack(pcmWavFile(samples, SampleRate), dataPath(target.game, QStringLiteral("MS"), i + 1));
    });
}

} // namespace

DATAGEN_STEP("music", writeMusicTracks);

} // namespace datagen
