#include "art.h"
#include "step.h"
#include "wav.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace datagen
{

namespace
{

// The client's eight sound effects, "\DATA\000\SFX0001" to "SFX0008": Pair,
// Shuffle, ShowPairs, Error, Credits, Top10, RoomReset and GameWon. Each is
// built from a few voices mixed into one track, then scaled to one peak.
constexpr int Rate = 22050;

double noteHz(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

class Track
{
  public:
    explicit Track(double seconds) : samples_(static_cast<std::size_t>(seconds * Rate), 0.0) {}

    // A voice from `start` for `length` seconds: wave(t) shaped by a short
    // attack and an exponential decay of `decay` per second.
    void voice(double start, double length, double attack, double decay, double gain,
               const std::function<double(double)>& wave)
    {
        const int from = static_cast<int>(start * Rate);
        const int count = static_cast<int>(length * Rate);
        for (int i = 0; i < count && from + i < static_cast<int>(samples_.size()); ++i) {
            const double t = double(i) / Rate;
            const double fade = std::min(1.0, (length - t) / 0.01); // no click at the end
            samples_[from + i] += gain * std::min(1.0, t / attack) * std::exp(-decay * t) * fade * wave(t);
        }
    }

    // A bell: a few partials, the higher ones inharmonic and dying sooner.
    void bell(double start, double hz, double length, double gain, double decay = 4.0)
    {
        // Partials above what the rate can carry would fold back as noise.
        auto partial = [hz](double ratio) { return hz * ratio < Rate * 0.45 ? 1.0 : 0.0; };
        voice(start, length, 0.002, decay, gain, [hz, partial](double t) {
            return std::sin(2 * M_PI * hz * t) +
                   0.45 * partial(2.01) * std::sin(2 * M_PI * hz * 2.01 * t) * std::exp(-3 * t) +
                   0.25 * partial(2.76) * std::sin(2 * M_PI * hz * 2.76 * t) * std::exp(-6 * t) +
                   0.12 * partial(5.40) * std::sin(2 * M_PI * hz * 5.40 * t) * std::exp(-10 * t);
        });
    }

    // A soft brass-like note: odd and even harmonics falling away, with a
    // slight vibrato once it has sounded.
    void horn(double start, double hz, double length, double gain)
    {
        voice(start, length, 0.03, 1.2, gain, [hz](double t) {
            const double f = hz * (1 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t * 4));
            double v = 0;
            for (int k = 1; k <= 6; ++k)
                v += std::sin(2 * M_PI * f * k * t) / (k * k * 0.7 + 0.3);
            return v * 0.6;
        });
    }

    // A wooden click: a burst of noise through a resonance at `hz`.
    void click(double start, double hz, double gain, std::uint32_t seed)
    {
        art::Xorshift noise(seed);
        double low = 0, band = 0;
        const double f = 2 * std::sin(M_PI * hz / Rate), damping = 0.35;
        voice(start, 0.05, 0.0005, 90, gain, [&](double) {
            const double input = noise.unit() * 2 - 1;
            low += f * band;
            const double high = input - low - damping * band;
            band += f * high;
            return band;
        });
    }

    // A breath of noise swelling and fading, for movement.
    void whoosh(double start, double length, double gain, std::uint32_t seed)
    {
        art::Xorshift noise(seed);
        double smooth = 0;
        voice(start, length, length / 2, 0, gain, [&, length](double t) {
            smooth += 0.08 * ((noise.unit() * 2 - 1) - smooth);
            return smooth * std::sin(M_PI * t / length);
        });
    }

    // The samples scaled so the loudest reaches `peak`, as 16-bit values.
    std::vector<std::int16_t> render(double peak = 0.8) const
    {
        double loudest = 1e-9;
        for (const double v : samples_)
            loudest = std::max(loudest, std::abs(v));
        std::vector<std::int16_t> out;
        out.reserve(samples_.size());
        for (const double v : samples_)
            out.push_back(static_cast<std::int16_t>(std::lround(v / loudest * peak * 32767)));
        return out;
    }

  private:
    std::vector<double> samples_;
};

// A pair taken: the two tiles touch, then a bright chime.
Track pairSound()
{
    Track t(0.42);
    t.click(0.0, 1800, 0.5, 11);
    t.click(0.035, 2100, 0.4, 12);
    t.bell(0.05, noteHz(88), 0.37, 0.55, 7);
    t.bell(0.05, noteHz(95), 0.37, 0.2, 9);
    return t;
}

// The tiles mixed: a run of clacks over a sweep of air.
Track shuffleSound()
{
    Track t(0.75);
    t.whoosh(0.0, 0.7, 0.25, 21);
    art::Xorshift timing(22);
    double at = 0.02;
    for (int k = 0; k < 14 && at < 0.66; ++k) {
        t.click(at, timing.between(1200, 2600), timing.between(0.35, 0.6), 23 + k);
        at += timing.between(0.03, 0.06);
    }
    return t;
}

// The tiles of one face shown: a quick rising sparkle.
Track showPairsSound()
{
    Track t(0.65);
    const int notes[] = {84, 88, 91, 96, 100};
    for (int k = 0; k < 5; ++k)
        t.bell(0.06 * k, noteHz(notes[k]), 0.65 - 0.06 * k, 0.4 + 0.05 * k, 6);
    return t;
}

// A refused move: a soft, low two-note "no".
Track errorSound()
{
    Track t(0.38);
    for (const auto& [start, midi] : {std::pair{0.0, 52}, std::pair{0.13, 47}})
        t.voice(start, 0.24, 0.01, 9, 0.6, [hz = noteHz(midi)](double s) {
            return std::sin(2 * M_PI * hz * s) + 0.3 * std::sin(2 * M_PI * hz * 3 * s) +
                   0.12 * std::sin(2 * M_PI * hz * 5 * s);
        });
    return t;
}

// Credits earned or spent: a coin's two bright notes.
Track creditsSound()
{
    Track t(0.5);
    t.bell(0.0, noteHz(83), 0.09, 0.5, 8);
    t.bell(0.07, noteHz(88), 0.43, 0.6, 6);
    t.bell(0.07, noteHz(95), 0.43, 0.15, 10);
    return t;
}

// A Top 10 place: a short fanfare of horns.
Track top10Sound()
{
    Track t(1.1);
    t.horn(0.0, noteHz(60), 0.16, 0.5);
    t.horn(0.14, noteHz(64), 0.16, 0.5);
    t.horn(0.28, noteHz(67), 0.16, 0.5);
    t.horn(0.42, noteHz(72), 0.68, 0.6);
    t.horn(0.42, noteHz(64), 0.68, 0.3);
    t.bell(0.42, noteHz(96), 0.6, 0.15, 5);
    return t;
}

// The room's daily reset: a clock tower's two strokes.
Track roomResetSound()
{
    Track t(1.4);
    t.bell(0.0, noteHz(67), 0.8, 0.6, 3);
    t.bell(0.0, noteHz(55), 0.8, 0.25, 2.5);
    t.bell(0.45, noteHz(60), 0.95, 0.65, 2.5);
    t.bell(0.45, noteHz(48), 0.95, 0.3, 2);
    return t;
}

// A won game: a bright tune over a warm chord.
Track gameWonSound()
{
    Track t(1.7);
    const std::pair<double, int> tune[] = {{0.0, 72}, {0.12, 76}, {0.24, 79}, {0.36, 84}, {0.56, 79}, {0.68, 84}};
    for (const auto& [start, midi] : tune)
        t.bell(start, noteHz(midi), start < 0.6 ? 0.5 : 1.0, 0.45, start < 0.6 ? 5 : 2.5);
    t.horn(0.68, noteHz(60), 1.0, 0.3);
    t.horn(0.68, noteHz(64), 1.0, 0.22);
    t.horn(0.68, noteHz(67), 1.0, 0.22);
    t.bell(0.68, noteHz(96), 0.9, 0.12, 4);
    return t;
}

} // namespace

bool writeClientSoundEffects(const Target& target)
{
    const std::array<Track (*)(), 8> effects = {pairSound,    shuffleSound, showPairsSound, errorSound,
                                                creditsSound, top10Sound,   roomResetSound, gameWonSound};
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const std::vector<std::int16_t> samples = effects[i]().render();
        const QString path =
            target.client.filePath(QStringLiteral("DATA/000/SFX%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        if (!writeDataFile(path, pcmWavFile(samples, Rate)))
            return false;
    }
    return true;
}

DATAGEN_STEP("client sounds", writeClientSoundEffects);

} // namespace datagen
