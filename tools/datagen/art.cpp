/*
 * Drawing helpers for the data generator. Hashed lattice values are smoothly interpolated into
 * value noise, and fbm sums several octaves of it. Colours are mixed and shaded, and paths and
 * text are scaled into boxes. Pictures are saved according to their format. A process-wide font
 * lock guards font use, and parallelFor spreads jobs over threads. textPath takes the font lock
 * itself, so a caller must not already hold it.
 */
#include "art.h"
#include "platform/drawn_font.h"
#include "step.h"

#include <QFont>
#include <QImageWriter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

namespace datagen::art
{

// The two coordinates and the seed are multiplied, xor-combined and then run through alternating
// shifts and multiplies, giving a 32-bit value that depends on all three.
std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

namespace
{
inline float lattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    // The top 24 bits are scaled to the range 0..1, with both ends included.
    return float(hash3(x, y, seed) >> 8) * (1.0f / 16777215.0f);
}
inline float smooth(float t)
{
    // The curve passes 0, 0.5 and 1 at t = 0, 0.5 and 1, and its slope is zero at both ends, so
    // cell borders show no crease.
    return t * t * (3.0f - 2.0f * t);
}
} // namespace

float valueNoise(float x, float y, std::uint32_t seed)
{
    // floor rather than truncation puts negative points in the lower cell. For example, x = -0.25
    // gives cell -1 with fraction 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int32_t(fx), iy = std::int32_t(fy);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, int octaves, std::uint32_t seed)
{
    float sum = 0, weight = 1, total = 0;
    // Octave weights halve each time and the sum is divided by their total, so the result stays in
    // 0..1. Three octaves, for instance, total 1.75.
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise(x, y, seed + std::uint32_t(o) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f - 9.7f;
    }
    return sum / total;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Every channel, alpha included, moves from a toward b by t, so t = 0.5 lands halfway.
    return QColor(clamp255(a.red() + (b.red() - a.red()) * t), clamp255(a.green() + (b.green() - a.green()) * t),
                  clamp255(a.blue() + (b.blue() - a.blue()) * t), clamp255(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QColor shade(const QColor& c, double factor)
{
    // A factor up to 1 darkens by scaling the colour channels. Above 1, the colour blends toward
    // white by factor-1, capped at 1, so 1.3 goes 30% of the way. Alpha is kept in both cases.
    if (factor <= 1)
        return QColor(clamp255(c.red() * factor), clamp255(c.green() * factor), clamp255(c.blue() * factor), c.alpha());
    return mix(c, QColor(255, 255, 255, c.alpha()), std::min(1.0, factor - 1));
}

QPainterPath fitPath(const QPainterPath& path, const QRectF& box)
{
    const QRectF r = path.boundingRect();
    // An empty bound is returned unchanged, so there is no division by a zero width or height.
    if (r.isEmpty())
        return path;
    // The smaller ratio keeps the aspect, and the path ends up centred in the box.
    const double s = std::min(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

QPainterPath textPath(const QString& text, const QRectF& box, bool serif)
{
    const auto fonts = lockFonts();
    const QFont font = quilmar::drawnFont(100, true, serif ? quilmar::DrawnFace::Serif : quilmar::DrawnFace::Sans);
    QPainterPath path, capital;
    path.addText(0, 0, font, text);
    capital.addText(0, 0, font, QStringLiteral("H"));
    // Every text of a sheet gets the same letter height, so that "I" and "W"
    // look alike in size; only a text too wide for the box is made smaller.
    const QRectF r = path.boundingRect();
    if (r.isEmpty())
        return path;
    // The height of "H" sets the scale, so the cap height fills the box.
    double s = box.height() / capital.boundingRect().height();
    if (r.width() * s > box.width())
        s = box.width() / r.width();
    // Tall glyphs such as descenders or accents may reach 1.25 times the box height before the
    // text shrinks further.
    if (r.height() * s > box.height() * 1.25)
        s = box.height() * 1.25 / r.height();
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

bool savePicture(const QImage& image, const QString& path, const char* format)
{
    // The check runs once. Without a JPEG writer, JPEG requests fall through to PNG.
    static const bool haveJpeg = QImageWriter::supportedImageFormats().contains("jpeg");
    if (qstrcmp(format, "JPEG") == 0 && haveJpeg)
        return writePictureFile(image.convertToFormat(QImage::Format_RGB32), path, "JPEG", 90);
    if (qstrcmp(format, "PPM") == 0)
        return writePictureFile(image.convertToFormat(QImage::Format_RGB32), path, "PPM");
    // A middle zlib level: well packed without making the build wait.
    return writePictureFile(image, path, "PNG", 40);
}

std::unique_lock<std::mutex> lockFonts()
{
    static std::mutex fonts;
    return std::unique_lock(fonts);
}

bool parallelFor(int count, const std::function<bool(int)>& job)
{
    // A zero from hardware_concurrency still gives one thread, and at most 8 are used.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::atomic<int> nextJob{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        // Each thread claims the next index atomically, so every job runs exactly once. A failed
        // job does not stop the others, but the result becomes false.
        for (int i = nextJob++; i < count; i = nextJob++)
            if (!job(i))
                ok = false;
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    // The calling thread works too, so a pool of one runs everything inline.
    worker();
    for (std::thread& t : pool)
        t.join();
    return ok;
}

} // namespace datagen::art
