#include "tile_faces.h"

#include "art.h"
#include "emoji.h"
#include "face_drawings.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace datagen::art
{

namespace
{

// Where a letter stands in a face's box: one letter height for the whole
// sheet, the tallest at which the widest capital ("W") still fits the box's
// width, so no letter reads smaller than another on the board.
QRectF letterBox(const QRectF& box)
{
    // The widest capital's width at a capital height of 100.
    static const double widest = [] {
        double width = 0;
        for (char c = 'A'; c <= 'Z'; ++c)
            width = std::max(width, textPath(QString(QChar(c)), QRectF(0, 0, 1000, 100)).boundingRect().width());
        return width;
    }();
    const double height = std::min(box.height(), box.width() * 100 / widest);
    return QRectF(box.left(), box.center().y() - height / 2, box.width(), height);
}

// The letters of the word game: plain dark capitals on ivory, vowels red and
// the extra common letters green, as clear as the board allows.
void drawLetter(QPainter& p, int face, const QRectF& box)
{
    static const char vowels[] = "AEIOU", extra[] = "AEIST";
    QChar letter;
    QColor ink;
    if (face <= 26) {
        letter = QChar('A' + face - 1);
        ink = QColor(24, 40, 110);
    } else if (face <= 31) {
        letter = QChar(vowels[face - 27]);
        ink = QColor(150, 20, 30);
    } else {
        letter = QChar(extra[face - 32]);
        ink = QColor(20, 110, 50);
    }
    const QPainterPath glyph = textPath(QString(letter), letterBox(box.adjusted(3, 1, -3, -1)));
    p.setPen(QPen(shade(ink, 0.5), 1.1));
    p.setBrush(ink);
    p.drawPath(glyph);
}

const TileBody LetterBody{{250, 244, 225}, {232, 220, 192}, {40, 120, 90}};

// A thin outline around the whole picture, dark on light blocks and light on
// dark ones: every face's shape stands out from its block whatever colours
// the picture has (a yellow star on cream, a black note on ebony).
QColor outlineColour(const TileBody& body)
{
    const double lightness = 0.2126 * body.face.redF() + 0.7152 * body.face.greenF() + 0.0722 * body.face.blueF();
    return lightness > 0.45 ? QColor(38, 32, 30) : QColor(252, 250, 240);
}

void drawOutlined(QPainter& p, const QImage& picture, const TileBody& body)
{
    QImage ring(picture.size(), QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    {
        QPainter q(&ring);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        constexpr double Width = 1.2;
        for (int k = 0; k < 16; ++k) {
            const double a = k * M_PI / 8;
            q.drawImage(QPointF(Width * std::cos(a), Width * std::sin(a)), picture);
        }
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(ring.rect(), outlineColour(body));
    }
    p.drawImage(0, 0, ring);
    p.drawImage(0, 0, picture);
}

// The face's picture alone, clipped to the face, in a transparent square.
template <typename DrawFace> QImage facePicture(int size, const TileGeometry& geometry, DrawFace drawFace)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter q(&picture);
    q.setRenderHint(QPainter::Antialiasing);
    q.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawings that reach past their box stop short of the face's rim, which
    // their outline and the looks' frames need.
    const QRectF box = geometry.symbolBox();
    q.setClipRect(box);
    drawFace(q, box);
    return picture;
}

template <typename DrawFace>
QImage renderSheet(const TileBody& body, const TileGeometry& geometry, DrawFace drawFace, QStringList* splitFaces)
{
    QImage sheet(SheetColumns * TileCell, SheetRows * TileCell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Each face is drawn once and copied into its three looks.
    for (int f = 1; f <= FaceCount; ++f) {
        const SplitEmojiWatch watch;
        const QImage picture =
            facePicture(TileCell, geometry, [&](QPainter& q, const QRectF& box) { drawFace(q, f, box); });
        if (splitFaces)
            for (const QString& emoji : watch.split())
                *splitFaces << QStringLiteral("face %1 (row %2, column %3) draws %4 as more than one picture")
                                   .arg(f)
                                   .arg((f - 1) / SheetColumns)
                                   .arg((f - 1) % SheetColumns)
                                   .arg(emoji);
        for (int look = 0; look < 3; ++look) {
            const int cell = f - 1 + FaceCount * look;
            p.save();
            p.translate((cell % SheetColumns) * TileCell, (cell / SheetColumns) * TileCell);
            drawBlock(p, geometry, body, Look(look));
            drawOutlined(p, picture, body);
            if (look == int(Look::Selected))
                drawSelection(p, geometry, body);
            p.restore();
        }
    }
    p.end();
    return sheet.convertToFormat(QImage::Format_ARGB32);
}

const TileTheme& builtInTheme(int tileSet)
{
    const int index = tileSet <= BuiltInTileSets ? tileSet - 1 : (tileSet - BuiltInTileSets - 1) % BuiltInTileSets;
    return *findTileTheme(builtInTileSetNames()[index]);
}

} // namespace

QImage renderTileSheet(const TileTheme& theme, const TileGeometry& geometry, QStringList* splitFaces)
{
    return renderSheet(
        theme.body, geometry,
        [&](QPainter& p, int face, const QRectF& box) {
            drawFaceToken(p, theme.faces.value(face - 1), box, theme.body);
        },
        splitFaces);
}

QImage renderTileSheet(int tileSet, QStringList* splitFaces)
{
    if (tileSet <= 0)
        return renderSheet(LetterBody, gameTileGeometry(), drawLetter, splitFaces);
    return renderTileSheet(builtInTheme(tileSet), gameTileGeometry(), splitFaces);
}

QImage renderTile(const TileTheme& theme, int face, const TileGeometry& geometry, int size)
{
    QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawBlock(p, geometry, theme.body, Look::Normal);
    drawOutlined(p,
                 facePicture(size, geometry,
                             [&](QPainter& q, const QRectF& box) {
                                 drawFaceToken(q, theme.faces.value(face - 1), box, theme.body);
                             }),
                 theme.body);
    p.end();
    return tile.convertToFormat(QImage::Format_ARGB32);
}

int sampleFace(const TileTheme& theme)
{
    // The red dragon stands for the traditional set; every other theme opens
    // with a face that says what it is.
    return theme.faces.value(0) == QLatin1String("#mj:1") ? 32 : 1;
}

int sampleFace(int tileSet)
{
    return tileSet <= 0 ? 1 : sampleFace(builtInTheme(tileSet));
}

} // namespace datagen::art
