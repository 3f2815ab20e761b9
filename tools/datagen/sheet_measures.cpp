#include "sheet_measures.h"

#include "client/rooms/room_board_geometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace datagen::art
{

namespace
{

constexpr int Cell = 60;
constexpr int Columns = 12;
// Pixels this far into the face or more may hold the picture.
constexpr double PictureInset = 2.9;
// A pixel is part of the picture when it differs from the block by more.
constexpr int MarkDifference = 40;

QPoint cellOrigin(int cell)
{
    return QPoint((cell % Columns) * Cell, (cell / Columns) * Cell);
}

// How far a pixel's centre lies inside the face, from its nearest side; the
// rounded corners count as outside.
double inset(const QRectF& face, int x, int y)
{
    const double px = x + 0.5, py = y + 0.5;
    const double dx = std::min(px - face.left(), face.right() - px), dy = std::min(py - face.top(), face.bottom() - py);
    if (dx < 6 && dy < 6)
        return -1;
    return std::min(dx, dy);
}

// The block's face colour as a plane over the cell: its gradient runs along
// the diagonal, so each channel is fitted as a + b (x - y) to the pixels just
// inside the bevel, where no picture reaches.
struct BodyModel {
    std::array<double, 3> a{}, b{};
    std::array<double, 3> at(int x, int y) const
    {
        const double t = x - y;
        return {a[0] + b[0] * t, a[1] + b[1] * t, a[2] + b[2] * t};
    }
};

BodyModel fitBody(const SheetFaces& s, int cell)
{
    const QPoint o = cellOrigin(cell);
    double n = 0, st = 0, stt = 0;
    std::array<double, 3> sc{}, stc{};
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            const double d = inset(s.face, x, y);
            if (d < 1.9 || d > FrameBand + 0.3)
                continue;
            const QRgb p = s.sheet.pixel(o.x() + x, o.y() + y);
            const double t = x - y;
            const std::array<double, 3> c{double(qRed(p)), double(qGreen(p)), double(qBlue(p))};
            n += 1;
            st += t;
            stt += t * t;
            for (int k = 0; k < 3; ++k) {
                sc[k] += c[k];
                stc[k] += t * c[k];
            }
        }
    BodyModel model;
    const double det = n * stt - st * st;
    for (int k = 0; k < 3; ++k) {
        model.b[k] = det > 0 ? (n * stc[k] - st * sc[k]) / det : 0;
        model.a[k] = n > 0 ? (sc[k] - model.b[k] * st) / n : 0;
    }
    return model;
}

double channelLuminance(double c)
{
    c /= 255;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b)
{
    return 0.2126 * channelLuminance(r) + 0.7152 * channelLuminance(g) + 0.0722 * channelLuminance(b);
}

double contrastRatio(double l1, double l2)
{
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

// Which pixels of a cell are picture, and how far each lies from the block
// around it (1 for a picture pixel next to it, up to 3; 0 for the block).
struct PictureMap {
    BodyModel body;
    std::array<int, Cell * Cell> depth{};
    bool inside(int x, int y) const { return depth[y * Cell + x] > 0; }
};

PictureMap pictureMap(const SheetFaces& s, int cell)
{
    PictureMap map;
    map.body = fitBody(s, cell);
    const QPoint o = cellOrigin(cell);
    std::array<bool, Cell * Cell> mark{};
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            if (inset(s.face, x, y) < PictureInset)
                continue;
            const QRgb p = s.sheet.pixel(o.x() + x, o.y() + y);
            const auto c = map.body.at(x, y);
            const double d =
                std::max({std::abs(qRed(p) - c[0]), std::abs(qGreen(p) - c[1]), std::abs(qBlue(p) - c[2])});
            mark[y * Cell + x] = d > MarkDifference;
        }
    // The block around the picture: every pixel that is not picture and is
    // reached from the face's rim without crossing the picture. Block-coloured
    // parts inside the picture (a white sail on a white block) belong to it.
    std::array<bool, Cell * Cell> outside{};
    std::vector<int> open;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            if (inset(s.face, x, y) < PictureInset) {
                outside[y * Cell + x] = true;
                open.push_back(y * Cell + x);
            }
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        const int x = at % Cell, y = at / Cell;
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= Cell || ny >= Cell)
                continue;
            const int next = ny * Cell + nx;
            if (!outside[next] && !mark[next]) {
                outside[next] = true;
                open.push_back(next);
            }
        }
    }
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            if (outside[y * Cell + x])
                continue;
            int depth = 3;
            for (int r = 1; r <= 2 && depth == 3; ++r)
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= Cell || ny >= Cell || outside[ny * Cell + nx])
                            depth = std::min(depth, r);
                    }
            map.depth[y * Cell + x] = depth;
        }
    return map;
}

} // namespace

QRectF gameSheetFace()
{
    // The block fills the cell; its edge, 7 of the 61 pixels a tile is shown
    // at, lies left of and below the face.
    const double edge = 7.0 * 60 / 61;
    return QRectF(edge, 0, 60 - edge, 60 - edge);
}

QRectF roomSheetFace()
{
    return QRectF(quilmar::RoomTileFaceLeft, quilmar::RoomTileBlockTop, quilmar::RoomTileFaceSize,
                  quilmar::RoomTileFaceSize);
}

std::vector<int> smallFace(const SheetFaces& s, int cell)
{
    QImage shown(Cell, Cell, QImage::Format_RGB32);
    shown.fill(QColor(90, 90, 90));
    {
        QPainter p(&shown);
        p.drawImage(0, 0, s.sheet.copy(QRect(cellOrigin(cell), QSize(Cell, Cell))));
    }
    const QImage small = shown.scaled(Cell / 2, Cell / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<int> values;
    values.reserve(Cell * Cell / 4 * 3);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb p = small.pixel(x, y);
            values.insert(values.end(), {qRed(p), qGreen(p), qBlue(p)});
        }
    return values;
}

int smallFaceDistance(const std::vector<int>& a, const std::vector<int>& b)
{
    int count = 0;
    for (std::size_t k = 0; k + 2 < a.size() && k + 2 < b.size(); k += 3)
        count += std::max({std::abs(a[k] - b[k]), std::abs(a[k + 1] - b[k + 1]), std::abs(a[k + 2] - b[k + 2])}) > 48;
    return count;
}

std::pair<int, int> alikeFaces(const SheetFaces& s)
{
    std::vector<std::vector<int>> small;
    for (int face = 0; face < 36; ++face)
        small.push_back(smallFace(s, face));
    for (int a = 0; a < 36; ++a)
        for (int b = a + 1; b < 36; ++b)
            if (smallFaceDistance(small[a], small[b]) < LeastSmallFaceDistance)
                return {a + 1, b + 1};
    return {0, 0};
}

double outlineContrast(const SheetFaces& s, int cell)
{
    const PictureMap map = pictureMap(s, cell);
    const QPoint o = cellOrigin(cell);
    std::vector<double> ratios;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            // The outer two pixels: the first is often a soft edge, half block.
            if (map.depth[y * Cell + x] == 0 || map.depth[y * Cell + x] > 2)
                continue;
            const QRgb p = s.sheet.pixel(o.x() + x, o.y() + y);
            const auto c = map.body.at(x, y);
            ratios.push_back(contrastRatio(luminance(qRed(p), qGreen(p), qBlue(p)), luminance(c[0], c[1], c[2])));
        }
    if (ratios.empty())
        return 0;
    const auto at = ratios.begin() + std::ptrdiff_t(ratios.size() * 3 / 4);
    std::nth_element(ratios.begin(), at, ratios.end());
    return *at;
}

std::vector<bool> pictureMask(const SheetFaces& s, int cell)
{
    const PictureMap map = pictureMap(s, cell);
    std::vector<bool> mask(Cell * Cell);
    for (int k = 0; k < Cell * Cell; ++k)
        mask[k] = map.depth[k] > 0;
    return mask;
}

int frameBandDifference(const SheetFaces& s, int cellA, int cellB)
{
    const QPoint a = cellOrigin(cellA), b = cellOrigin(cellB);
    int most = 0;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            const double d = inset(s.face, x, y);
            if (d < 0.5 || d > FrameBand)
                continue;
            const QRgb p = s.sheet.pixel(a.x() + x, a.y() + y), q = s.sheet.pixel(b.x() + x, b.y() + y);
            most = std::max(
                {most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

DrawingSignature drawingSignature(const SheetFaces& s, int cell)
{
    const PictureMap map = pictureMap(s, cell);
    const QPoint o = cellOrigin(cell);
    DrawingSignature sig{};
    std::array<int, 12 * 12> count{};
    const QRectF area = s.face.adjusted(PictureInset, PictureInset, -PictureInset, -PictureInset);
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            if (!area.contains(x + 0.5, y + 0.5))
                continue;
            const int gx = std::clamp(int((x + 0.5 - area.left()) / area.width() * 12), 0, 11);
            const int gy = std::clamp(int((y + 0.5 - area.top()) / area.height() * 12), 0, 11);
            const int k = gy * 12 + gx;
            ++count[k];
            if (map.depth[y * Cell + x] < 3)
                continue;
            const QRgb p = s.sheet.pixel(o.x() + x, o.y() + y);
            sig[k * 4] += qRed(p) / 255.f;
            sig[k * 4 + 1] += qGreen(p) / 255.f;
            sig[k * 4 + 2] += qBlue(p) / 255.f;
            sig[k * 4 + 3] += 1;
        }
    for (int k = 0; k < 12 * 12; ++k)
        for (int c = 0; c < 4; ++c)
            sig[k * 4 + c] /= float(std::max(1, count[k]));
    return sig;
}

bool sameDrawing(const DrawingSignature& a, const DrawingSignature& b)
{
    float total = 0, weight = 0;
    for (std::size_t k = 0; k < a.size(); k += 4) {
        const float covered = std::max(a[k + 3], b[k + 3]);
        if (covered < 0.05f)
            continue;
        weight += covered;
        for (std::size_t c = 0; c < 4; ++c)
            total += covered * std::abs(a[k + c] - b[k + c]);
    }
    // Mostly empty pictures (a thin sign) say too little to match.
    return weight > 8 && total / weight < 0.12f;
}

} // namespace datagen::art
