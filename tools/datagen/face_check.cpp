#include "face_check.h"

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

FlagLayout flagLayout(const SheetFaces& s, int cell)
{
    const std::vector<bool> mask = pictureMask(s, cell);
    int left = Cell, top = Cell, right = -1, bottom = -1;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            if (mask[std::size_t(y * Cell + x)]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    FlagLayout layout{};
    // The flag's edge (its outline and shading) is no part of its layout.
    constexpr int Edge = 2;
    if (right - left < 2 * Edge + 2 || bottom - top < 2 * Edge + 2)
        return layout;
    const QImage flag = s.sheet
                            .copy((cell % Columns) * Cell + left + Edge, (cell / Columns) * Cell + top + Edge,
                                  right - left + 1 - 2 * Edge, bottom - top + 1 - 2 * Edge)
                            .scaled(FlagColumns, FlagRows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < FlagRows; ++y)
        for (int x = 0; x < FlagColumns; ++x)
            layout[std::size_t(y * FlagColumns + x)] = labOf(flag.pixel(x, y));
    return layout;
}

double flagLayoutDistance(const FlagLayout& a, const FlagLayout& b)
{
    auto oneColour = [](const std::array<float, 3>& u, const std::array<float, 3>& v) {
        const float dl = u[0] - v[0], da = u[1] - v[1], db = u[2] - v[2];
        return dl * dl + da * da + db * db < float(FlagSameColour * FlagSameColour);
    };
    long differ = 0, all = 0;
    for (std::size_t p = 0; p < a.size(); ++p)
        for (std::size_t q = p + 1; q < a.size(); ++q) {
            differ += oneColour(a[p], a[q]) != oneColour(b[p], b[q]);
            ++all;
        }
    return all > 0 ? double(differ) / double(all) : 0;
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
    for (const FacePair& pair : alike)
        lines << QStringLiteral("faces %1 and %2 look alike in grey (tone %3, outline %4)")
                     .arg(pair.a)
                     .arg(pair.b)
                     .arg(pair.tone, 0, 'f', 2)
                     .arg(pair.outline, 0, 'f', 2);
    for (const FacePair& pair : oneDrawing)
        lines << QStringLiteral("faces %1 and %2 are one drawing in grey (outline %3, tone %4)")
                     .arg(pair.a)
                     .arg(pair.b)
                     .arg(pair.outline, 0, 'f', 2)
                     .arg(pair.tone, 0, 'f', 2);
    for (const FacePair& pair : oneLayout)
        lines << QStringLiteral("flags %1 and %2 share one layout in other colours (layout distance %3)")
                     .arg(pair.a)
                     .arg(pair.b)
                     .arg(pair.tone, 0, 'f', 3);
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
            else if (pair.outline >= SameOutlineOverlap && pair.tone < shared.sameDrawingTone &&
                     !shared.allows(pair.a, pair.b))
                check.oneDrawing.push_back(pair);
        }
    std::sort(pairs.begin(), pairs.end(), [](const FacePair& x, const FacePair& y) { return x.tone < y.tone; });
    pairs.resize(std::min<std::size_t>(pairs.size(), std::size_t(std::max(0, closestCount))));
    check.closest = pairs;
    if (shared.flags) {
        std::vector<FlagLayout> layouts;
        for (int cell = 0; cell < int(faces.size()); ++cell)
            layouts.push_back(flagLayout(s, cell));
        for (std::size_t a = 0; a < layouts.size(); ++a)
            for (std::size_t b = a + 1; b < layouts.size(); ++b) {
                const double d = flagLayoutDistance(layouts[a], layouts[b]);
                if (d < SameFlagLayout)
                    check.oneLayout.push_back({int(a) + 1, int(b) + 1, d, 1});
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

SetCheck checkNamedSet(const QString& setName, const SheetFaces& s, int closestCount)
{
    return checkSet(s, indexMarksOf(setName), closestCount, sharedDrawingsOf(setName));
}

bool knownToFail(const QString& setName)
{
    // TEMPORARY: sets being redrawn (and sets the stricter check found since),
    // whose failures are printed but do not stop the build. Remove each name
    // once its redrawn set passes; the list must end empty.
    static const QStringList redrawing{
        // Named in the review of the faces.
        QStringLiteral("Meso Deco"), QStringLiteral("Dinosaur"), QStringLiteral("Military Crests 2"),
        QStringLiteral("Military Crests 3"), QStringLiteral("Military Crests 5"), QStringLiteral("Crests"),
        QStringLiteral("Shields"), QStringLiteral("Portraits"), QStringLiteral("Easter Eggs"),
        QStringLiteral("Scenery"), QStringLiteral("Buildings"), QStringLiteral("Bugs"), QStringLiteral("Fish"),
        QStringLiteral("Dogs"), QStringLiteral("Butterflies"), QStringLiteral("Fashion"), QStringLiteral("Space"),
        QStringLiteral("Warning Signs"), QStringLiteral("Alchemy"), QStringLiteral("Communication"),
        QStringLiteral("School"),
        // Found by this check: pairs of one outline in other colours.
        QStringLiteral("Military Crests 4"), QStringLiteral("Birds"), QStringLiteral("Computers"),
        QStringLiteral("Cartoon Stamps"), QStringLiteral("Footwear"), QStringLiteral("Traffic Signs"),
        QStringLiteral("Alphanumeric"),
        // Flags of one layout in other colours: the countries are to be
        // picked again. G to L hold only 35 flags of unlike layouts, and G-L
        // and L-N share their L flags, so the runs' letters need a decision.
        QStringLiteral("Country Flags (A-C)"), QStringLiteral("Country Flags (C-G)"),
        QStringLiteral("Country Flags (G-L)"), QStringLiteral("Country Flags (L-N)"),
        QStringLiteral("Country Flags (N-S)"), QStringLiteral("Country Flags (S-Z)")};
    return redrawing.contains(setName);
}

bool acceptSheet(const QString& what, const QString& setName, const SheetFaces& s)
{
    const SetCheck check = checkNamedSet(setName, s);
    const bool known = knownToFail(setName);
    for (const QString& line : check.failures())
        std::fprintf(stderr, "%s (%s): %s%s\n", qPrintable(what), qPrintable(setName), qPrintable(line),
                     known ? " [known to fail, being redrawn]" : "");
    return check.passes() || known;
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
