/*
 * Draws the options panel's fixed design pictures in code with QPainter: the game-type radio, the
 * game description strips, the Wisdom sample tile and word, the preview caption strips and the
 * page strip. Every picture that carries text goes through shadowText, so all captions share one
 * shadow look, and the caption strips share strip's gradient and gold rim. gameDescription relies
 * on gameDescriptionLayout, which tries font sizes from 13 down to 7 against
 * gameDescriptionTextBox. That box is used both to measure the lines and to place them, so a
 * change to the strip's size must change both.
 */
#include "options_art.h"

#include "platform/drawn_font.h"
#include "platform/panel_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace quilmar::options_art
{

namespace
{

// The shadow is the same text in black at alpha 200, drawn one pixel down and right before the
// coloured copy, so the coloured text lands on top and the shadow shows only below and to the
// right of it.
void shadowText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, int pixelSize,
                Qt::Alignment alignment = Qt::AlignCenter)
{
    p.setFont(drawnFont(pixelSize));
    p.setPen(QColor(0, 0, 0, 200));
    p.drawText(box.translated(1, 1), static_cast<int>(alignment), text);
    p.setPen(colour);
    p.drawText(box, static_cast<int>(alignment), text);
}

// A dark strip with a thin gold rim and one line of text.
QPixmap strip(QSize size, const QString& text, const QColor& base)
{
    QPixmap picture(size);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient of one base colour, lighter(140) at the top and darker(160) at the
    // bottom, so each caller picks only the base tint.
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0.0, base.lighter(140));
    fill.setColorAt(1.0, base.darker(160));
    p.fillRect(QRect(QPoint(0, 0), size), fill);
    p.setPen(QPen(QColor(190, 160, 80), 1));
    // The 0.5 offset centres the 1-pixel pen on the outermost pixels, so with antialiasing the rim
    // is one sharp pixel wide instead of spread over two; width-1 and height-1 keep the right and
    // bottom edges inside the pixmap.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    // An empty text leaves a bare strip, which gameDescription uses so it can write its own one or
    // two lines; other text is inset 8 pixels on each side.
    if (!text.isEmpty())
        shadowText(p, QRectF(8, 0, size.width() - 16, size.height()), text, QColor(240, 226, 180), 13);
    return picture;
}

} // namespace

QPixmap gameRadio(bool on)
{
    return drawRadioPicture(on, QSize(11, 11));
}

QString gameDescriptionText(int index)
{
    static const std::array<const char*, 3> texts = {
        "Finesse: remove matching pairs of free tiles. Match the same face again for a bonus, clear the board for "
        "more.",
        "Agility: remove matching pairs against the clock. The time left when the board is clear is your score.",
        "Wisdom: every tile is a letter. Spell words from free tiles; longer words score more."};
    // An index outside 0 to 2 falls back to the first sentence instead of reading past the array:
    // -1 and 3 both give the Finesse text.
    const int k = index >= 0 && index < 3 ? index : 0;
    return QString::fromLatin1(texts[static_cast<std::size_t>(k)]);
}

namespace
{

// The text split at the space nearest its middle: two lines of about equal
// width.
QStringList twoLines(const QString& text, const QFontMetricsF& metrics)
{
    // best stays -1 until a space is found, and that also marks the case of a text with no space,
    // which comes back as one line.
    int best = -1;
    qreal bestWidth = 0;
    for (int at = text.indexOf(QLatin1Char(' ')); at >= 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        // A split scores by its wider half, and the space that makes it smallest gives the most
        // even pair; with equal-width letters "aa bb cccc" scores 7 at the first space and 5 at
        // the second, giving "aa bb" and "cccc".
        const qreal wider =
            std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1)));
        // Strict < keeps the earliest of equally good spaces.
        if (best < 0 || wider < bestWidth) {
            best = at;
            bestWidth = wider;
        }
    }
    if (best < 0)
        return {text};
    // The space itself is dropped: left(best) ends just before it and mid(best + 1) starts just
    // after it.
    return {text.left(best), text.mid(best + 1)};
}

} // namespace

DescriptionLayout gameDescriptionLayout(int index)
{
    // The fonts on a player's machine vary in width: a sentence that fits the
    // strip on one line stays on one, a longer one breaks into two, and only
    // when two lines are still too wide or too tall does the type get smaller.
    const QString text = gameDescriptionText(index);
    const QRectF box = gameDescriptionTextBox();
    // Each size is tried as one line and then as two, and the first size where either fits wins,
    // so a larger font on two lines is preferred to a smaller one on one line.
    for (int pixels = 13; pixels >= 7; --pixels) {
        const QFont font = drawnFont(pixels);
        const QFontMetricsF metrics(font);
        const auto fits = [&](const QStringList& lines) {
            // The height test counts whole lines against the box's 35 pixels, so at the larger
            // sizes two lines can fail on height alone and force a smaller font.
            if (metrics.lineSpacing() * lines.size() > box.height())
                return false;
            for (const QString& line : lines)
                if (metrics.horizontalAdvance(line) > box.width())
                    return false;
            return true;
        };
        if (fits({text}))
            return {font, {text}};
        const QStringList split = twoLines(text, metrics);
        if (fits(split))
            return {font, split};
    }
    // When no size fits, the 7-pixel font split in two is returned anyway, and its lines may run
    // past the box.
    const QFont smallest = drawnFont(7);
    return {smallest, twoLines(text, QFontMetricsF(smallest))};
}

QRectF gameDescriptionTextBox()
{
    // The 752 x 37 strip less 8 pixels on each side and 1 at top and bottom: 736 x 35 starting at
    // (8, 1).
    return QRectF(8, 1, 752 - 16, 37 - 2);
}

QPixmap gameDescription(int index)
{
    const DescriptionLayout layout = gameDescriptionLayout(index);
    // The strip is drawn with no text, so the layout's lines can be placed here instead of strip's
    // single centred line.
    QPixmap picture = strip(QSize(752, 37), QString(), QColor(40, 56, 50));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = gameDescriptionTextBox();
    const qreal spacing = QFontMetricsF(layout.font).lineSpacing();
    // Centres the block of lines in the box: with a height of 35 and two lines of spacing 15, top
    // = 1 + (35 - 30) / 2 = 3.5.
    const qreal top = box.top() + (box.height() - spacing * layout.lines.size()) / 2;
    for (int k = 0; k < layout.lines.size(); ++k) {
        const QRectF line(box.left(), top + spacing * k, box.width(), spacing);
        p.setFont(layout.font);
        p.setPen(QColor(0, 0, 0, 200));
        p.drawText(line.translated(1, 1), Qt::AlignCenter, layout.lines[k]);
        p.setPen(QColor(240, 226, 180));
        p.drawText(line, Qt::AlignCenter, layout.lines[k]);
    }
    return picture;
}

QPixmap wisdomTile()
{
    QPixmap picture(60, 60);
    // A transparent start lets the area outside the rounded corners show whatever the tile is
    // drawn over.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 50, 20), 1));
    QLinearGradient fill(0, 0, 60, 60);
    fill.setColorAt(0.0, QColor(255, 248, 225));
    fill.setColorAt(1.0, QColor(214, 196, 150));
    p.setBrush(fill);
    // The 3.5 offsets put the 1-pixel outline on pixel centres, as in strip's rim, and the
    // 53-pixel square leaves about 3 pixels of margin inside the 60 x 60 picture.
    p.drawRoundedRect(QRectF(3.5, 3.5, 53, 53), 6, 6);
    shadowText(p, QRectF(3, 3, 54, 54), QStringLiteral("W"), QColor(120, 30, 20), 34);
    return picture;
}

QPixmap wisdomSample()
{
    QPixmap picture(720, 120);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QString word = QStringLiteral("WISDOM");
    // Each letter starts as a copy of the W tile with a lighter rounded panel painted over its
    // middle to cover the W; six 60-pixel tiles span 360 pixels and start at 180, which centres
    // them in 720.
    for (int k = 0; k < word.size(); ++k) {
        const QPixmap tile = wisdomTile();
        QPixmap letter(tile);
        QPainter lp(&letter);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setBrush(QColor(240, 230, 200));
        lp.setPen(Qt::NoPen);
        lp.drawRoundedRect(QRectF(8, 8, 44, 44), 4, 4);
        shadowText(lp, QRectF(3, 3, 54, 54), word.mid(k, 1), QColor(120, 30, 20), 34);
        // Painting on the letter ends here, before it is drawn into the sheet.
        lp.end();
        p.drawPixmap(180 + 60 * k, 10, letter);
    }
    shadowText(p, QRectF(0, 78, 720, 36), QStringLiteral("Wisdom plays with its own letter tiles"),
               QColor(236, 222, 180), 15);
    return picture;
}

QPixmap sampleStrip(int index)
{
    static const std::array<const char*, 3> texts = {"Background preview", "Tile set preview",
                                                     "Wisdom uses the letter tiles"};
    // The index counts from 1 to match picSample1 to picSample3: 1 gives "Background preview", 3
    // the Wisdom caption, and any other value falls back to the first.
    const int k = index >= 1 && index <= 3 ? index - 1 : 0;
    return strip(QSize(724, 30), QString::fromLatin1(texts[static_cast<std::size_t>(k)]), QColor(28, 40, 36));
}

QPixmap pageStrip()
{
    QPixmap picture(117, 23);
    picture.fill(QColor(16, 24, 20));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    shadowText(p, QRectF(2, 0, 64, 23), QStringLiteral("Page"), QColor(236, 222, 180), 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 190, 90));
    // Two triangles pointing outward, the left one with its tip at x 70 and base at 78, the right
    // one with its tip at 114 and base at 106, both centred on y 11.5 of the 23-pixel height; the
    // space between is left for the page letter the panel lays over it.
    QPainterPath left;
    left.moveTo(70, 11.5);
    left.lineTo(78, 5);
    left.lineTo(78, 18);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(114, 11.5);
    right.lineTo(106, 5);
    right.lineTo(106, 18);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    return picture;
}

} // namespace quilmar::options_art
