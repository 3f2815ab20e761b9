#include "face_check.h"

#include "tile_themes.h"

#include <QImage>

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace datagen::art
{

namespace
{

constexpr int Cell = 60;
constexpr int Columns = 12;
// Below this spread of lightness (in L* units) a face is nearly blank; its
// tone is not blown up from noise.
constexpr double LeastSpread = 4;

QRect faceRect(const SheetFaces& s, int cell)
{
    const QRect inCell = s.face.toAlignedRect().intersected(QRect(0, 0, Cell, Cell));
    return inCell.translated((cell % Columns) * Cell, (cell / Columns) * Cell);
}

double lightness(QRgb p)
{
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double y = 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
    return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

// Lightness brought to mean 0 and spread 1.
template <std::size_t N> void normalise(std::array<float, N>& values)
{
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / N;
    double square = 0;
    for (float v : values)
        square += (v - mean) * (v - mean);
    const double spread = std::max(LeastSpread, std::sqrt(square / N));
    for (float& v : values)
        v = float((v - mean) / spread);
}

// An area of the sheet resampled to side x side pixels of lightness.
template <std::size_t N> std::array<float, N> lightnessOf(const QImage& sheet, const QRect& area, int side)
{
    const QImage shown = sheet.copy(area).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::array<float, N> values{};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            values[std::size_t(y * side + x)] = float(lightness(shown.pixel(x, y)));
    return values;
}

// An image of width x height values blurred with a Gaussian of
// `sigmaAcross` and `sigmaDown` pixels, its edges held (the face's block goes
// on beyond its picture).
// A Gaussian of `sigma` as weights, summing to 1.
std::vector<double> gaussianKernel(double sigma)
{
    const int reach = int(std::ceil(3 * sigma));
    std::vector<double> kernel(std::size_t(2 * reach + 1));
    double sum = 0;
    for (int k = -reach; k <= reach; ++k)
        sum += kernel[std::size_t(k + reach)] = std::exp(-k * k / (2 * sigma * sigma));
    for (double& w : kernel)
        w /= sum;
    return kernel;
}

template <std::size_t N>
std::array<float, N> gaussian(const std::array<float, N>& image, int width, int height, double sigmaAcross,
                              double sigmaDown)
{
    auto pass = [&](const std::array<float, N>& from, bool across) {
        const std::vector<double> kernel = gaussianKernel(across ? sigmaAcross : sigmaDown);
        const int reach = int(kernel.size() / 2);
        std::array<float, N> to{};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                double v = 0;
                for (int k = -reach; k <= reach; ++k) {
                    const int sx = across ? std::clamp(x + k, 0, width - 1) : x;
                    const int sy = across ? y : std::clamp(y + k, 0, height - 1);
                    v += kernel[std::size_t(k + reach)] * from[std::size_t(sy * width + sx)];
                }
                to[std::size_t(y * width + x)] = float(v);
            }
        return to;
    };
    return pass(pass(image, true), false);
}

// An image of width x height values blurred with a Gaussian of `sigma`
// pixels, its edges held (the face's block goes on beyond its picture).
template <std::size_t N>
std::array<float, N> gaussian(const std::array<float, N>& image, int width, int height, double sigma)
{
    return gaussian(image, width, height, sigma, sigma);
}

PlayImage blurred(const PlayImage& image, double sigma)
{
    return gaussian(image, PlaySide, PlaySide, sigma);
}

double meanDifference(const float* a, const float* b, int count)
{
    double total = 0;
    for (int k = 0; k < count; ++k)
        total += std::abs(a[k] - b[k]);
    return total / count;
}

} // namespace

PlayFace playFace(const SheetFaces& s, int cell)
{
    PlayFace face;
    const QRect area = faceRect(s, cell);
    face.tone = lightnessOf<PlaySide * PlaySide>(s.sheet, area, PlaySide);
    normalise(face.tone);
    constexpr int Block = PlaySide / 8;
    for (int y = 0; y < PlaySide; ++y)
        for (int x = 0; x < PlaySide; ++x)
            face.coarse[std::size_t((y / Block) * 8 + x / Block)] += face.tone[std::size_t(y * PlaySide + x)];
    for (float& v : face.coarse)
        v /= Block * Block;

    // The structure a glance takes in: the size (not the sign) of the
    // changes between neighbouring scales, an octave apart.
    const std::array<PlayImage, 3> scales{blurred(face.tone, 1), blurred(face.tone, 2), blurred(face.tone, 4)};
    for (std::size_t band = 0; band < face.glance.size(); ++band) {
        double total = 0;
        for (std::size_t k = 0; k < face.tone.size(); ++k)
            total += face.glance[band][k] = std::abs(scales[band][k] - scales[band + 1][k]);
        if (total > 0)
            for (float& v : face.glance[band])
                v = float(v / total);
    }

    // The outline: the share of each play pixel's source pixels that are
    // picture.
    const std::vector<bool> mask = pictureMask(s, cell);
    const QRect local = area.translated(-(cell % Columns) * Cell, -(cell / Columns) * Cell);
    PlayImage count{};
    for (int y = local.top(); y <= local.bottom(); ++y)
        for (int x = local.left(); x <= local.right(); ++x) {
            const int px = (x - local.left()) * PlaySide / local.width();
            const int py = (y - local.top()) * PlaySide / local.height();
            const auto k = std::size_t(py * PlaySide + px);
            count[k] += 1;
            face.outline[k] += mask[std::size_t(y * Cell + x)] ? 1.f : 0.f;
        }
    for (std::size_t k = 0; k < count.size(); ++k)
        face.outline[k] /= std::max(1.f, count[k]);
    return face;
}

std::vector<PlayFace> playFaces(const SheetFaces& s)
{
    std::vector<PlayFace> faces;
    for (int cell = 0; cell < 36; ++cell)
        faces.push_back(playFace(s, cell));
    return faces;
}

// The mean difference of two images of `side` x `side`, the second as it is
// or mirrored, whichever is closer: a face and its mirror image are one
// picture to a player.
template <std::size_t N> double closerOfMirrored(const std::array<float, N>& a, const std::array<float, N>& b, int side)
{
    double straight = 0, mirrored = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float u = a[std::size_t(y * side + x)];
            straight += std::abs(u - b[std::size_t(y * side + x)]);
            mirrored += std::abs(u - b[std::size_t(y * side + side - 1 - x)]);
        }
    return std::min(straight, mirrored) / (side * side);
}

double toneDistance(const PlayFace& a, const PlayFace& b)
{
    return closerOfMirrored(a.tone, b.tone, PlaySide);
}

double coarseToneDistance(const PlayFace& a, const PlayFace& b)
{
    return closerOfMirrored(a.coarse, b.coarse, 8);
}

double outlineOverlap(const PlayFace& a, const PlayFace& b)
{
    double best = 0;
    for (bool mirrored : {false, true}) {
        double shared = 0, joint = 0;
        for (int y = 0; y < PlaySide; ++y)
            for (int x = 0; x < PlaySide; ++x) {
                const float u = a.outline[std::size_t(y * PlaySide + x)];
                const float v = b.outline[std::size_t(y * PlaySide + (mirrored ? PlaySide - 1 - x : x))];
                shared += std::min(u, v);
                joint += std::max(u, v);
            }
        best = std::max(best, joint > 0 ? shared / joint : 1.0);
    }
    return best;
}

double glanceDistance(const PlayFace& a, const PlayFace& b)
{
    double straight = 0, mirrored = 0;
    for (std::size_t band = 0; band < a.glance.size(); ++band)
        for (int y = 0; y < PlaySide; ++y)
            for (int x = 0; x < PlaySide; ++x) {
                const float u = a.glance[band][std::size_t(y * PlaySide + x)];
                straight += std::abs(u - b.glance[band][std::size_t(y * PlaySide + x)]);
                mirrored += std::abs(u - b.glance[band][std::size_t(y * PlaySide + PlaySide - 1 - x)]);
            }
    // Each band's map sums to 1, so half its summed difference is the share
    // that differs; the bands count alike.
    return std::min(straight, mirrored) / (2 * double(a.glance.size()));
}

IndexMarks indexMarksOf(const QString& setName)
{
    IndexMarks marks;
    if (setName != QLatin1String("Classic"))
        return marks;
    // The figure stands on its tag in the lower left corner of the face,
    // left of the character for "ten thousand".
    marks.area = QRectF(0.09, 0.57, 0.27, 0.34);
    for (int face = 19; face <= 27; ++face)
        marks.faces.push_back(face);
    return marks;
}

namespace
{

std::array<float, 3> labOf(QRgb p)
{
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(qRed(p)), g = linear(qGreen(p)), b = linear(qBlue(p));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                 z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {float(116 * f(y) - 16), float(500 * (f(x) - f(y))), float(200 * (f(y) - f(z)))};
}

} // namespace

namespace
{

using Lab = std::array<float, 3>;

double labDistance(const Lab& u, const Lab& v)
{
    const double dl = u[0] - v[0], da = u[1] - v[1], db = u[2] - v[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

// The median of each channel of some colours.
Lab medianOf(std::vector<Lab> colours)
{
    Lab m{};
    for (std::size_t c = 0; c < 3; ++c) {
        std::vector<float> v;
        v.reserve(colours.size());
        for (const Lab& colour : colours)
            v.push_back(colour[c]);
        const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
        std::nth_element(v.begin(), mid, v.end());
        m[c] = *mid;
    }
    return m;
}

// The colour most of some colours are close to (within FlagSameColour):
// the field's own colour, where a median of a field and its border would
// mix them into a colour of neither.
Lab dominantOf(const std::vector<Lab>& colours)
{
    std::size_t best = 0;
    int most = -1;
    for (std::size_t k = 0; k < colours.size(); ++k) {
        int near = 0;
        for (const Lab& other : colours)
            near += labDistance(colours[k], other) < FlagSameColour;
        if (near > most) {
            most = near;
            best = k;
        }
    }
    return colours.empty() ? Lab{} : colours[best];
}

// Lines of colours (rows of a flag, or its columns) cut into runs of lines
// alike: a line joins the run before it when its mean distance from the
// run's median line is below FlagBandColour. Runs of FlagThinBand lines or
// fewer go to their longer neighbour. Each run as its first line and count.
std::vector<std::pair<int, int>> bandsOf(const std::vector<std::vector<Lab>>& lines)
{
    std::vector<std::pair<int, int>> bands;
    auto medianLine = [&](const std::pair<int, int>& band) {
        std::vector<Lab> line(lines[0].size());
        for (std::size_t k = 0; k < line.size(); ++k) {
            std::vector<Lab> colours;
            for (int n = band.first; n < band.first + band.second; ++n)
                colours.push_back(lines[std::size_t(n)][k]);
            line[k] = medianOf(colours);
        }
        return line;
    };
    for (int n = 0; n < int(lines.size()); ++n) {
        if (!bands.empty()) {
            const std::vector<Lab> reference = medianLine(bands.back());
            double total = 0;
            for (std::size_t k = 0; k < reference.size(); ++k)
                total += labDistance(reference[k], lines[std::size_t(n)][k]);
            if (total / double(reference.size()) < FlagBandColour) {
                ++bands.back().second;
                continue;
            }
        }
        bands.push_back({n, 1});
    }
    // Thin bands, thinnest first, go to the neighbour nearer in colour: a
    // white border between a red field and a blue cross goes to the field.
    auto distance = [&](const std::pair<int, int>& x, const std::pair<int, int>& y) {
        const std::vector<Lab> u = medianLine(x), v = medianLine(y);
        double total = 0;
        for (std::size_t k = 0; k < u.size(); ++k)
            total += labDistance(u[k], v[k]);
        return total;
    };
    while (bands.size() > 1) {
        std::size_t thinnest = 0;
        for (std::size_t k = 1; k < bands.size(); ++k)
            if (bands[k].second < bands[thinnest].second)
                thinnest = k;
        if (bands[thinnest].second > int(FlagThinBand * double(lines.size())))
            break;
        const std::size_t k = thinnest;
        const bool before =
            k + 1 == bands.size() || (k > 0 && distance(bands[k - 1], bands[k]) <= distance(bands[k + 1], bands[k]));
        if (before)
            bands[k - 1].second += bands[k].second;
        else
            bands[k + 1] = {bands[k].first, bands[k + 1].second + bands[k].second};
        bands.erase(bands.begin() + std::ptrdiff_t(k));
    }
    return bands;
}

} // namespace

FlagLayout flagLayout(const SheetFaces& s, int cell)
{
    const std::vector<bool> mask = pictureMask(s, cell);
    int left = Cell, right = -1;
    std::array<int, Cell> tops{}, bottoms{};
    tops.fill(-1);
    for (int x = 0; x < Cell; ++x)
        for (int y = 0; y < Cell; ++y)
            if (mask[std::size_t(y * Cell + x)]) {
                left = std::min(left, x);
                right = std::max(right, x);
                if (tops[std::size_t(x)] < 0)
                    tops[std::size_t(x)] = y;
                bottoms[std::size_t(x)] = y;
            }
    FlagLayout layout{};
    // The flag's edge (its outline and shading) is no part of its layout.
    constexpr double Edge = 3;
    if (right - left < 4 * Edge)
        return layout;
    // Laid flat: each column of the waving flag from its own top to its own
    // bottom, three by three samples to a pixel.
    const QPoint origin((cell % Columns) * Cell, (cell / Columns) * Cell);
    std::vector<std::vector<Lab>> rows(FlagSampleHeight, std::vector<Lab>(FlagSampleWidth));
    for (int v = 0; v < FlagSampleHeight; ++v)
        for (int u = 0; u < FlagSampleWidth; ++u) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < 3; ++sy)
                for (int sx = 0; sx < 3; ++sx) {
                    const double fx =
                        left + Edge + (u + (sx + 0.5) / 3) / FlagSampleWidth * (right - left + 1 - 2 * Edge);
                    const int x = std::clamp(int(fx), left, right);
                    const double top = tops[std::size_t(x)] + Edge, bottom = bottoms[std::size_t(x)] + 1 - Edge;
                    const int y =
                        std::clamp(int(top + (v + (sy + 0.5) / 3) / FlagSampleHeight * (bottom - top)), 0, Cell - 1);
                    const QRgb p = s.sheet.pixel(origin.x() + x, origin.y() + y);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            rows[std::size_t(v)][std::size_t(u)] = labOf(qRgb(int(r / 9 + 0.5), int(g / 9 + 0.5), int(b / 9 + 0.5)));
        }
    // A light blur, so anti-aliased edges and the font's shading do not
    // split a field.
    for (std::size_t c = 0; c < 3; ++c) {
        std::array<float, FlagSampleWidth * FlagSampleHeight> channel{};
        for (int v = 0; v < FlagSampleHeight; ++v)
            for (int u = 0; u < FlagSampleWidth; ++u)
                channel[std::size_t(v * FlagSampleWidth + u)] = rows[std::size_t(v)][std::size_t(u)][c];
        const std::array<float, FlagSampleWidth* FlagSampleHeight> soft =
            gaussian(channel, FlagSampleWidth, FlagSampleHeight, 0.7);
        for (int v = 0; v < FlagSampleHeight; ++v)
            for (int u = 0; u < FlagSampleWidth; ++u)
                rows[std::size_t(v)][std::size_t(u)][c] = soft[std::size_t(v * FlagSampleWidth + u)];
    }

    // Bands of rows, each at its median colour in every column; then the
    // bands' columns cut the same way, each field at its median.
    const std::vector<std::pair<int, int>> rowBands = bandsOf(rows);
    std::vector<std::vector<Lab>> banded(rowBands.size(), std::vector<Lab>(FlagSampleWidth));
    for (std::size_t k = 0; k < rowBands.size(); ++k)
        for (int u = 0; u < FlagSampleWidth; ++u) {
            std::vector<Lab> colours;
            for (int v = rowBands[k].first; v < rowBands[k].first + rowBands[k].second; ++v)
                colours.push_back(rows[std::size_t(v)][std::size_t(u)]);
            banded[k][std::size_t(u)] = dominantOf(colours);
        }
    std::vector<std::vector<Lab>> columns(FlagSampleWidth, std::vector<Lab>(rowBands.size()));
    for (std::size_t k = 0; k < rowBands.size(); ++k)
        for (std::size_t u = 0; u < FlagSampleWidth; ++u)
            columns[u][k] = banded[k][u];
    const std::vector<std::pair<int, int>> columnBands = bandsOf(columns);
    const std::size_t bandRows = rowBands.size(), bandColumns = columnBands.size();
    for (int a = 0; a < FlagGrid; ++a)
        for (int b = 0; b < FlagGrid; ++b) {
            const std::size_t row = std::min(bandRows - 1, std::size_t(a) * bandRows / FlagGrid);
            const auto& band = columnBands[std::min(bandColumns - 1, std::size_t(b) * bandColumns / FlagGrid)];
            std::vector<Lab> colours;
            for (int u = band.first; u < band.first + band.second; ++u)
                colours.push_back(banded[row][std::size_t(u)]);
            layout[std::size_t(a * FlagGrid + b)] = dominantOf(colours);
        }
    return layout;
}

double flagLayoutDistance(const FlagLayout& a, const FlagLayout& b)
{
    long differ = 0, all = 0;
    for (std::size_t p = 0; p < a.size(); ++p)
        for (std::size_t q = p + 1; q < a.size(); ++q) {
            differ += (labDistance(a[p], a[q]) < FlagSameColour) != (labDistance(b[p], b[q]) < FlagSameColour);
            ++all;
        }
    return all > 0 ? double(differ) / double(all) : 0;
}

double flagLightnessDistance(const FlagLayout& a, const FlagLayout& b)
{
    double best = -1;
    for (const bool across : {false, true})
        for (const bool down : {false, true}) {
            double total = 0;
            for (int r = 0; r < FlagGrid; ++r)
                for (int c = 0; c < FlagGrid; ++c) {
                    const int mr = down ? FlagGrid - 1 - r : r, mc = across ? FlagGrid - 1 - c : c;
                    total += std::fabs(double(a[std::size_t(r * FlagGrid + c)][0]) -
                                       double(b[std::size_t(mr * FlagGrid + mc)][0]));
                }
            const double mean = total / double(FlagGrid * FlagGrid);
            if (best < 0 || mean < best)
                best = mean;
        }
    return best;
}

bool flagHasCross(const FlagLayout& a)
{
    auto at = [&](int r, int c) { return a[std::size_t(r * FlagGrid + c)]; };
    auto same = [](const Lab& x, const Lab& y) { return labDistance(x, y) < FlagSameColour; };
    for (int r = 0; r < FlagGrid; ++r) {
        const Lab colour = at(r, 0);
        bool fullRow = true;
        for (int c = 1; c < FlagGrid && fullRow; ++c)
            fullRow = same(at(r, c), colour);
        if (!fullRow)
            continue;
        bool inCorner = false;
        for (const int cr : {0, FlagGrid - 1})
            for (const int cc : {0, FlagGrid - 1})
                inCorner = inCorner || same(at(cr, cc), colour);
        if (inCorner)
            continue;
        for (int c = 0; c < FlagGrid; ++c) {
            bool fullColumn = true;
            for (int rr = 0; rr < FlagGrid && fullColumn; ++rr)
                fullColumn = same(at(rr, c), colour);
            if (fullColumn)
                return true;
        }
    }
    return false;
}

bool oneFlagLayout(const FlagLayout& a, const FlagLayout& b)
{
    return flagLayoutDistance(a, b) < SameFlagLayout &&
           (flagHasCross(a) || flagHasCross(b) || flagLightnessDistance(a, b) < LeastFlagLightness);
}

PlayFlag playFlag(const SheetFaces& s, int cell)
{
    const QImage shown =
        s.sheet.copy(faceRect(s, cell)).scaled(PlaySide, PlaySide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::array<PlayImage, 3> channels{};
    for (int y = 0; y < PlaySide; ++y)
        for (int x = 0; x < PlaySide; ++x) {
            const Lab colour = labOf(shown.pixel(x, y));
            for (std::size_t c = 0; c < 3; ++c)
                channels[c][std::size_t(y * PlaySide + x)] = colour[c];
        }
    // As the glance takes a face in (playFace): the changes between
    // neighbouring scales, an octave apart, here of the colour as a whole.
    std::array<std::array<PlayImage, 3>, 3> scales{};
    for (std::size_t scale = 0; scale < 3; ++scale)
        for (std::size_t c = 0; c < 3; ++c)
            scales[scale][c] = blurred(channels[c], double(1 << scale));
    PlayFlag flag;
    flag.lightness = scales[0][0];
    for (std::size_t band = 0; band < flag.layout.size(); ++band) {
        double total = 0;
        for (std::size_t k = 0; k < flag.layout[band].size(); ++k) {
            double square = 0;
            for (std::size_t c = 0; c < 3; ++c) {
                const double d = scales[band][c][k] - scales[band + 1][c][k];
                square += d * d;
            }
            total += flag.layout[band][k] = float(std::sqrt(square));
        }
        if (total > 0)
            for (float& v : flag.layout[band])
                v = float(v / total);
    }
    return flag;
}

namespace
{

// The least mean difference of two play images, the second as drawn or
// turned over across, down or both: a flag seen from its back or hung upside
// down is one pattern to a glance.
template <typename Difference> double closestTurned(Difference difference)
{
    double best = -1;
    for (const bool across : {false, true})
        for (const bool down : {false, true}) {
            const double d = difference([&](int x, int y) {
                return std::size_t((down ? PlaySide - 1 - y : y) * PlaySide + (across ? PlaySide - 1 - x : x));
            });
            if (best < 0 || d < best)
                best = d;
        }
    return best;
}

} // namespace

double flagGlanceLayoutDistance(const PlayFlag& a, const PlayFlag& b)
{
    return closestTurned([&](auto turned) {
        double total = 0;
        for (std::size_t band = 0; band < a.layout.size(); ++band)
            for (int y = 0; y < PlaySide; ++y)
                for (int x = 0; x < PlaySide; ++x)
                    total += std::abs(a.layout[band][std::size_t(y * PlaySide + x)] - b.layout[band][turned(x, y)]);
        return total / (2 * double(a.layout.size()));
    });
}

double flagGlanceLightnessDistance(const PlayFlag& a, const PlayFlag& b)
{
    return closestTurned([&](auto turned) {
        double total = 0;
        for (int y = 0; y < PlaySide; ++y)
            for (int x = 0; x < PlaySide; ++x)
                total += std::abs(a.lightness[std::size_t(y * PlaySide + x)] - b.lightness[turned(x, y)]);
        return total / (PlaySide * PlaySide);
    });
}

bool oneFlagAtAGlance(const PlayFlag& a, const PlayFlag& b)
{
    return flagGlanceLayoutDistance(a, b) < SameFlagAtAGlance &&
           flagGlanceLightnessDistance(a, b) < LeastFlagLightnessAtAGlance;
}

bool SharedDrawings::allows(int a, int b) const
{
    return std::any_of(groups.begin(), groups.end(), [&](const std::pair<int, int>& g) {
        return a >= g.first && a <= g.second && b >= g.first && b <= g.second;
    });
}

SharedDrawings sharedDrawingsOf(const QString& setName)
{
    if (setName == QLatin1String("Flags") || setName == QLatin1String("World Flags") ||
        setName.startsWith(QLatin1String("Country Flags")))
        return {{}, 0, true};
    if (setName != QLatin1String("Classic"))
        return {};
    // Circles, bamboos and characters, one to nine each.
    return {{{1, 9}, {10, 18}, {19, 27}}};
}

QStringList SetCheck::failures() const
{
    QStringList lines;
    // One line a pair: the faces, then two of its measures.
    auto describe = [&](const std::vector<FacePair>& list, const char* format, double FacePair::*first, int firstDigits,
                        double FacePair::*second, int secondDigits) {
        for (const FacePair& pair : list)
            lines << QString::fromLatin1(format)
                         .arg(pair.a)
                         .arg(pair.b)
                         .arg(pair.*first, 0, 'f', firstDigits)
                         .arg(pair.*second, 0, 'f', secondDigits);
    };
    describe(alike, "faces %1 and %2 look alike in grey (tone %3, outline %4)", &FacePair::tone, 2, &FacePair::outline,
             2);
    describe(oneDrawing, "faces %1 and %2 are one drawing in grey (outline %3, tone %4)", &FacePair::outline, 2,
             &FacePair::tone, 2);
    describe(sameAtAGlance, "faces %1 and %2 are one drawing at a glance (outline %3, glance %4)", &FacePair::outline,
             2, &FacePair::tone, 3);
    for (const FacePair& pair : oneFrame)
        lines << QStringLiteral("faces %1 and %2 are composed on one frame").arg(pair.a).arg(pair.b);
    describe(oneLayout, "flags %1 and %2 share one layout in other colours (layout distance %3, lightness %4)",
             &FacePair::tone, 3, &FacePair::outline, 1);
    describe(oneFlagAtAGlance, "flags %1 and %2 are one flag at a glance (layout at play size %3, lightness %4)",
             &FacePair::tone, 3, &FacePair::outline, 1);
    for (const FacePair& face : faint)
        lines << QStringLiteral("face %1 stands out from its block by %2:1, less than %3:1")
                     .arg(face.a)
                     .arg(face.tone, 0, 'f', 1)
                     .arg(LeastOutlineContrast, 0, 'f', 0);
    for (const FacePair& pair : blurredMarks)
        lines << QStringLiteral("the index marks of faces %1 and %2 blur together (distance %3)")
                     .arg(pair.a)
                     .arg(pair.b)
                     .arg(pair.tone, 0, 'f', 2);
    return lines;
}

SetCheck checkSet(const SheetFaces& s, const IndexMarks& marks, int closestCount, const SharedDrawings& shared)
{
    const std::vector<PlayFace> faces = playFaces(s);
    SetCheck check;
    std::vector<FacePair> pairs;
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b) {
            const FacePair pair{int(a) + 1, int(b) + 1, toneDistance(faces[a], faces[b]),
                                outlineOverlap(faces[a], faces[b])};
            pairs.push_back(pair);
            if (pair.tone < LeastToneDistance)
                check.alike.push_back(pair);
            else if (shared.allows(pair.a, pair.b) || shared.flags)
                continue;
            else if (pair.outline >= SameOutlineOverlap && pair.tone < shared.sameDrawingTone)
                check.oneDrawing.push_back(pair);
            else if (pair.outline >= GlanceOutlineOverlap) {
                const double glance = glanceDistance(faces[a], faces[b]);
                if (glance < SameAtAGlance)
                    check.sameAtAGlance.push_back({pair.a, pair.b, glance, pair.outline});
            }
        }
    std::sort(pairs.begin(), pairs.end(), [](const FacePair& x, const FacePair& y) { return x.tone < y.tone; });
    pairs.resize(std::min<std::size_t>(pairs.size(), std::size_t(std::max(0, closestCount))));
    check.closest = pairs;
    if (shared.flags) {
        std::vector<FlagLayout> layouts;
        std::vector<PlayFlag> played;
        for (int cell = 0; cell < int(faces.size()); ++cell) {
            layouts.push_back(flagLayout(s, cell));
            played.push_back(playFlag(s, cell));
        }
        for (std::size_t a = 0; a < layouts.size(); ++a)
            for (std::size_t b = a + 1; b < layouts.size(); ++b) {
                if (oneFlagLayout(layouts[a], layouts[b]))
                    check.oneLayout.push_back({int(a) + 1, int(b) + 1, flagLayoutDistance(layouts[a], layouts[b]),
                                               flagLightnessDistance(layouts[a], layouts[b])});
                else if (oneFlagAtAGlance(played[a], played[b]))
                    check.oneFlagAtAGlance.push_back({int(a) + 1, int(b) + 1,
                                                      flagGlanceLayoutDistance(played[a], played[b]),
                                                      flagGlanceLightnessDistance(played[a], played[b])});
            }
    }
    for (int face = 1; face <= int(faces.size()); ++face) {
        const double contrast = outlineContrast(s, face - 1);
        if (contrast < LeastOutlineContrast)
            check.faint.push_back({face, face, contrast, 0});
    }

    // Index marks: the corner areas at play scale, each normalised.
    constexpr int MarkSide = 12;
    std::vector<std::array<float, MarkSide * MarkSide>> shown;
    for (int face : marks.faces) {
        const QRect area = faceRect(s, face - 1);
        const QRectF part(area.left() + marks.area.left() * area.width(), area.top() + marks.area.top() * area.height(),
                          marks.area.width() * area.width(), marks.area.height() * area.height());
        // Resampled at play scale first, so a mark is as blurred as on the
        // board, then brought to a common grid.
        const QImage board = s.sheet.copy(part.toAlignedRect())
                                 .scaled(std::max(1, int(std::lround(part.width() * PlaySide / area.width()))),
                                         std::max(1, int(std::lround(part.height() * PlaySide / area.height()))),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        auto values = lightnessOf<MarkSide * MarkSide>(board, board.rect(), MarkSide);
        normalise(values);
        shown.push_back(values);
    }
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const double d = meanDifference(shown[a].data(), shown[b].data(), MarkSide * MarkSide);
            if (d < LeastMarkDistance)
                check.blurredMarks.push_back({marks.faces[a], marks.faces[b], d, 0});
        }
    return check;
}

int sharedFaces(const std::vector<PlayFace>& a, const std::vector<PlayFace>& b)
{
    int count = 0;
    for (const PlayFace& x : a)
        for (const PlayFace& y : b)
            if (coarseToneDistance(x, y) < LeastToneDistance && toneDistance(x, y) < LeastToneDistance) {
                ++count;
                break;
            }
    return count;
}

std::vector<SharedSets> overSharedSets(const std::vector<std::vector<PlayFace>>& sets)
{
    std::vector<SharedSets> found;
    for (std::size_t a = 0; a < sets.size(); ++a)
        for (std::size_t b = a + 1; b < sets.size(); ++b) {
            const int shared = sharedFaces(sets[a], sets[b]);
            if (shared > MostSharedFaces)
                found.push_back({int(a), int(b), shared});
        }
    return found;
}

namespace
{

// Two country runs cannot be filled with 36 flags a player tells apart in
// grey: every flag of the letters G to L and of L to N was tried, with the
// common forms of the names, and no more than 33 of either run are free of a
// pair of one layout whose fields differ in lightness by less than
// LeastFlagLightness (35 and 34 with the floor at 15). Judged at play size
// as well (oneFlagAtAGlance), each flag of their letters left out makes a
// refused pair with one they show
// (G to L: Gabon, Gambia, Guatemala, Honduras, Hungary, Iran, Iraq, the Isle
// of Man, Israel, Italy, Ivory Coast, Kyrgyzstan, Laos, Latvia,
// Liechtenstein, Luxembourg; L to N: Latvia, the Marshall Islands,
// Mauritania, Mexico, Morocco, the Netherlands, New Zealand, Norfolk Island,
// North Korea).
// Liberia is left out of both by eye: at play size it is the striped flag
// with a canton that Malaysia's is in one and Greece's in the other. In its
// place G to L shows Lesotho and L to N Luxembourg, whose bands are as
// light as their partners' below only in other places and other colours.
// L to N leaves out the Marshall Islands by eye as well: in grey at play
// size its diagonal band is Namibia's. In its place it shows Macao, of the
// flags left out the one whose pair is least alike at a glance: its field
// is as light as Montenegro's, but its white lotus stands out where
// Montenegro's eagle is dim, Montenegro's field has a gold border, and the
// two differ in hue to a red-green blind player too (Mexico's bands are
// Mali's and Moldova's, Mauritania's crescent Maldives').
// Each keeps the pairs below,
// named by country, and no other: any other pair of one layout in them
// still stops the build, as in every other set.
struct KeptFlagPair {
    const char* set;
    const char* a;
    const char* b;
};
constexpr KeptFlagPair LettersShortOfLayouts[] = {
    {"Country Flags (G-L)", "Ghana", "Lithuania"},      {"Country Flags (G-L)", "Guinea", "Ireland"},
    {"Country Flags (G-L)", "Korea, North", "Lebanon"}, {"Country Flags (G-L)", "Guinea", "Guinea-Bissau"},
    {"Country Flags (G-L)", "Germany", "Kenya"},        {"Country Flags (G-L)", "Germany", "Lithuania"},
    {"Country Flags (G-L)", "Ghana", "Lesotho"},        {"Country Flags (G-L)", "India", "Lesotho"},
    {"Country Flags (L-N)", "Laos", "Nauru"},           {"Country Flags (L-N)", "Lithuania", "Myanmar"},
    {"Country Flags (L-N)", "Mali", "Moldova"},         {"Country Flags (L-N)", "Laos", "Maldives"},
    {"Country Flags (L-N)", "Lebanon", "Nicaragua"},    {"Country Flags (L-N)", "Lesotho", "Luxembourg"},
    {"Country Flags (L-N)", "Luxembourg", "Myanmar"},   {"Country Flags (L-N)", "Macao", "Montenegro"},
};

// The names of a country run's flags, face 1 first; empty for other sets.
QStringList countryNamesOf(const QString& setName)
{
    static const char* const runs[] = {"Country Flags (A-C)", "Country Flags (C-G)", "Country Flags (G-L)",
                                       "Country Flags (L-N)", "Country Flags (N-S)", "Country Flags (S-Z)"};
    for (int run = 0; run < 6; ++run)
        if (setName == QLatin1String(runs[run]))
            return countryFlagNames(run);
    return {};
}

} // namespace

bool keptForWantOfLayouts(const QString& setName, const QString& a, const QString& b)
{
    for (const KeptFlagPair& kept : LettersShortOfLayouts)
        if (setName == QLatin1String(kept.set) && ((a == QLatin1String(kept.a) && b == QLatin1String(kept.b)) ||
                                                   (a == QLatin1String(kept.b) && b == QLatin1String(kept.a))))
            return true;
    return false;
}

SetCheck checkNamedSet(const QString& setName, const SheetFaces& s, int closestCount)
{
    SetCheck check = checkSet(s, indexMarksOf(setName), closestCount, sharedDrawingsOf(setName));
    if (const TileTheme* theme = findTileTheme(setName)) {
        for (const auto& [a, b] : sharedFrames(theme->faces))
            check.oneFrame.push_back({a, b, 0, 1});
        std::erase_if(check.sameAtAGlance, [&](const FacePair& pair) {
            return writtenSign(theme->faces.value(pair.a - 1)) && writtenSign(theme->faces.value(pair.b - 1));
        });
    }
    if (const QStringList countries = countryNamesOf(setName); !countries.isEmpty()) {
        auto kept = [&](const FacePair& pair) {
            return keptForWantOfLayouts(setName, countries.value(pair.a - 1), countries.value(pair.b - 1));
        };
        std::erase_if(check.oneLayout, kept);
        std::erase_if(check.oneFlagAtAGlance, kept);
    }
    return check;
}

bool acceptSheet(const QString& what, const QString& setName, const SheetFaces& s)
{
    const SetCheck check = checkNamedSet(setName, s);
    for (const QString& line : check.failures())
        std::fprintf(stderr, "%s (%s): %s\n", qPrintable(what), qPrintable(setName), qPrintable(line));
    return check.passes();
}

bool acceptSharing(const QStringList& names, const std::vector<std::vector<PlayFace>>& sets)
{
    const std::vector<SharedSets> overShared = overSharedSets(sets);
    for (const SharedSets& shared : overShared)
        std::fprintf(stderr, "tile sets %s and %s: %d faces alike in grey, more than %d\n", qPrintable(names[shared.a]),
                     qPrintable(names[shared.b]), shared.faces, MostSharedFaces);
    return overShared.empty();
}

} // namespace datagen::art
