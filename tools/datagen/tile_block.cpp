#include "tile_block.h"

#include "art.h"

#include "client/rooms/room_board_geometry.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <deque>

namespace datagen::art
{

namespace
{

constexpr double Corner = 5;
// Steps of the edge's shading, from the outer rim in to the face.
constexpr int EdgeSteps = 7;
// The share of the edge's depth, next to the face, in the face's material:
// a tile is a light face layer on a darker back.
constexpr double FaceLayerShare = 0.45;

QPainterPath facePath(const QRectF& face)
{
    QPainterPath p;
    p.addRoundedRect(face, Corner, Corner);
    return p;
}

// The face swept down and left over `depth` pixels: the block seen from above
// right, down to that depth.
QPainterPath sweptFace(const QRectF& faceRect, double depth)
{
    const QPainterPath face = facePath(faceRect);
    if (depth <= 0)
        return face;
    const double k = Corner * (1 - std::sqrt(0.5));
    const QPointF a(faceRect.left() + k, faceRect.top() + k), b(faceRect.right() - k, faceRect.bottom() - k);
    const QPointF v(-depth, depth);
    QPainterPath band;
    band.addPolygon(QPolygonF({a, b, b + v, a + v}));
    band.closeSubpath();
    return face.united(face.translated(v)).united(band).simplified();
}

// The outlines of one geometry, built once per thread.
struct BlockPaths {
    QPainterPath face;
    std::array<QPainterPath, EdgeSteps> steps; // outermost first
    QPainterPath outline;
};

const BlockPaths& pathsFor(const TileGeometry& g)
{
    // Per thread: drawing a path fills its drawing form inside the path's
    // shared data, so two threads drawing one path corrupt the heap. A deque:
    // the paths handed out stay where they are when another is added.
    thread_local std::deque<std::pair<std::array<double, 5>, BlockPaths>> cache;
    const std::array<double, 5> key{g.block.x(), g.block.y(), g.block.width(), g.block.height(), g.edge};
    for (const auto& [k, paths] : cache)
        if (k == key)
            return paths;
    BlockPaths paths;
    const QRectF face = g.face();
    paths.face = facePath(face);
    for (int s = 0; s < EdgeSteps; ++s)
        paths.steps[s] = sweptFace(face, g.edge * (EdgeSteps - s) / EdgeSteps);
    paths.outline = paths.steps[0];
    cache.emplace_back(key, paths);
    return cache.back().second;
}

// The selection tint must stand out from the body: gold on blue or dark
// bodies, blue on the others.
QColor selectionTint(const TileBody& body)
{
    const double h = body.face.hsvHueF() * 360;
    const bool bluish = body.face.saturation() > 25 && h > 170 && h < 280;
    return body.dark || bluish ? QColor(255, 186, 0) : QColor(30, 110, 255);
}

} // namespace

QRectF TileGeometry::symbolBox() const
{
    const QRectF f = face();
    // Clear of the rim where the selection frame and the hover rim lie, with
    // room for the picture's outline (tile_faces.cpp).
    const double margin = std::max(4.4, f.width() * 0.08);
    return f.adjusted(margin, margin, -margin, -margin);
}

TileGeometry gameTileGeometry()
{
    constexpr double CellPixels = 60, ShownPixels = 61, LayerShift = 7;
    return {QRectF(0, 0, CellPixels, CellPixels), LayerShift * CellPixels / ShownPixels};
}

TileGeometry roomTileGeometry()
{
    // The block the room view's hit-testing and the careful player expect.
    constexpr double Step = quilmar::RoomTileBlock;
    return {QRectF(0, quilmar::RoomTileBlockTop, Step, Step), quilmar::RoomLayerShiftPixels};
}

void drawBlock(QPainter& p, const TileGeometry& geometry, const TileBody& body, Look look)
{
    const BlockPaths& paths = pathsFor(geometry);
    const QRectF faceRect = geometry.face();

    QColor faceTop = body.face, faceLow = body.faceLow, side = body.side;
    if (look == Look::Hover) {
        const QColor warm(255, 250, 214);
        const double t = body.dark ? 0.22 : 0.55;
        faceTop = mix(faceTop, warm, t);
        faceLow = mix(faceLow, warm, t);
        side = shade(side, 1.25);
    } else if (look == Look::Selected) {
        side = mix(side, selectionTint(body), 0.45);
    }

    // The edge: the back layer darkens toward the outer rim, the face layer
    // next to the face is lighter; together they read as a soft shade on the
    // side and the bottom, and over a lower tile as the shadow of the step.
    p.setPen(Qt::NoPen);
    const QColor faceSide = shade(mix(faceLow, side, 0.25), 0.92);
    for (int s = 0; s < EdgeSteps; ++s) {
        const double depth = double(EdgeSteps - s) / EdgeSteps; // 1 at the rim
        QColor c;
        if (depth > FaceLayerShare)
            c = shade(side, 0.62 + 0.5 * (1 - depth) / (1 - FaceLayerShare));
        else
            c = shade(faceSide, 0.86 + 0.14 * (1 - depth / FaceLayerShare));
        p.setBrush(c);
        p.drawPath(paths.steps[s]);
    }

    QLinearGradient g(faceRect.topRight(), faceRect.bottomLeft());
    g.setColorAt(0, faceTop);
    g.setColorAt(1, faceLow);
    p.setBrush(g);
    p.drawPath(paths.face);

    // Bevel: light along the top and right, shadowed along the bottom and left.
    QLinearGradient bevel(faceRect.topRight(), faceRect.bottomLeft());
    bevel.setColorAt(0, QColor(255, 255, 255, body.dark ? 110 : 220));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 0));
    bevel.setColorAt(1, QColor(0, 0, 0, 80));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(bevel), 1.6));
    p.drawRoundedRect(faceRect.adjusted(1.2, 1.2, -1.2, -1.2), Corner - 1.2, Corner - 1.2);

    // A fine dark seam around the block and the face: neighbours that touch
    // still show where one ends, and a stacked tile's rim is crisp.
    p.save();
    p.setClipRect(geometry.block);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.3));
    p.drawPath(paths.outline);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, body.dark ? 120 : 70), 0.8));
    p.drawPath(paths.face);

    if (look == Look::Hover) {
        // A light rim: white on dark blocks, where the selection is golden.
        p.setPen(QPen(body.dark ? QColor(255, 255, 255, 230) : QColor(255, 190, 30, 240), 2.0));
        p.drawRoundedRect(faceRect.adjusted(1.3, 1.3, -1.3, -1.3), Corner - 1.2, Corner - 1.2);
    }
}

void drawSelection(QPainter& p, const TileGeometry& geometry, const TileBody& body)
{
    const QRectF faceRect = geometry.face();
    const QColor tint = selectionTint(body);
    QColor wash = tint;
    wash.setAlpha(body.dark ? 120 : 84);
    p.setPen(Qt::NoPen);
    p.setBrush(wash);
    p.drawRoundedRect(faceRect, Corner, Corner);
    p.setBrush(Qt::NoBrush);
    // The frame keeps to the face's rim, outside the picture's box, so it
    // never covers a mark of the face (a corner figure, a flag's edge).
    p.setPen(QPen(tint, 2.0));
    p.drawRoundedRect(faceRect.adjusted(1.3, 1.3, -1.3, -1.3), Corner - 1.2, Corner - 1.2);
}

} // namespace datagen::art
