#pragma once

// Small drawing helpers shared by the picture steps of the generator: a seeded
// random source, smooth value noise, colour mixing, saving, and a loop that
// renders independent pictures on several threads. Everything here gives the
// same result at every run: no clock, no library distributions.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>

namespace datagen::art
{

// xorshift32: a fixed sequence for a given seed (a seed of 0 is replaced).
class Xorshift
{
  public:
    explicit Xorshift(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) { next(); }
    std::uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 8) / double(1u << 24); }
    // Whole number from low to high, both included.
    int range(int low, int high) { return low + int(unit() * double(high - low + 1)); }
    double between(double low, double high) { return low + unit() * (high - low); }

  private:
    std::uint32_t state_;
};

// A well-mixed 32-bit hash of a lattice point and a seed.
std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth value noise in [0, 1] over the plane, one unit per lattice cell.
float valueNoise(float x, float y, std::uint32_t seed);
// Sum of `octaves` noise layers, each twice as fine and half as strong; [0, 1].
float fbm(float x, float y, int octaves, std::uint32_t seed);

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor); // factor < 1 darkens, > 1 lightens
inline int clamp255(double v)
{
    return v < 0 ? 0 : v > 255 ? 255 : int(v + 0.5);
}

// A path fitted into `box`, keeping its proportions, centred.
QPainterPath fitPath(const QPainterPath& path, const QRectF& box);
// The outline of a text in a bold face of the generator's font, centred in box:
// a capital letter fills the box's height, a wider text is shrunk to its width.
QPainterPath textPath(const QString& text, const QRectF& box, bool serif = false);

// Saves a picture; format "PNG", "JPEG" (a JPEG writer that is missing falls
// back to PNG, which every loader reads) or "PPM" (binary, read without the
// image plugins). Creates the folder when needed.
bool savePicture(const QImage& image, const QString& path, const char* format);

// Runs job(0) .. job(count - 1) on a few threads; true when every job did.
// Jobs must touch only their own pictures. Qt fills some objects' shared
// data lazily without a lock (a path's drawing form and bounds, a font's
// engine, a picture's conversions), so no such object is used by two jobs at
// once: a cache of paths or pictures hands each thread its own
// (thread_local, or a deep copy), and fonts follow lockFonts().
bool parallelFor(int count, const std::function<bool(int)>& job);

// The one rule for fonts in the generator: a font is made, measured, drawn
// with or turned into outlines only while the lock this returns is held.
// Steps that run on one thread need not take it.
[[nodiscard]] std::unique_lock<std::mutex> lockFonts();

} // namespace datagen::art
