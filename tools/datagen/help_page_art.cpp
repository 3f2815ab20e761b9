/*
 * Paints the help screens: drawHelpGround lays a vertical gradient and then a noise grain, and
 * drawHelpPage writes the title and each section on top of it. A section with a heading draws the
 * heading in a strip at its top and moves its body down by look.textTop. A body with no tab is one
 * word-wrapped block. A body with a tab becomes a table with one row per line: a monospaced
 * command column and a "what it does" column. writeLine draws a text once in a shadow colour
 * offset by one pixel and then again over it.
 */
#include "help_page_art.h"

#include "art.h"
#include "platform/drawn_font.h"

#include <QLinearGradient>
#include <QStringList>

namespace datagen
{

namespace
{

constexpr int HeadingHeight = 20;
constexpr int TableGap = 4; // below the heading's text top, before the first row
constexpr int TableRowHeight = 22;
constexpr int TableRowStep = 26;
constexpr int CommandWidth = 150; // the command column, after its indent
constexpr int CommandIndent = 8;
constexpr int DoesLeft = 160; // where "what it does" starts

void writeLine(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, const QFont& font, int flags,
               const std::optional<QColor>& shadow)
{
    p.setFont(font);
    if (shadow) {
        p.setPen(*shadow);
        // The shadow goes first, down and right by (1, 1), so the main text is painted over it.
        p.drawText(box.translated(1, 1), flags, text);
    }
    p.setPen(colour);
    p.drawText(box, flags, text);
}

} // namespace

void drawHelpGround(QPainter& p, const QSize& size, const QColor& top, const QColor& bottom, float grainScale,
                    std::uint32_t seed, int grainAlpha)
{
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    p.fillRect(0, 0, size.width(), size.height(), ground);
    // The grain is laid in 2 x 2 blocks, so a 640 x 480 page takes 320 x 240 fills. Dividing the
    // coordinates by grainScale makes a larger scale give coarser grain.
    for (int y = 0; y < size.height(); y += 2)
        for (int x = 0; x < size.width(); x += 2) {
            const float n = art::fbm(x / grainScale, y / grainScale, 3, seed);
            p.fillRect(x, y, 2, 2, QColor(255, 255, 255, int(n * grainAlpha)));
        }
}

void drawHelpPage(QPainter& p, const HelpPage& page, const HelpLook& look)
{
    writeLine(p, look.titleBox, page.title, look.title, quilmar::drawnFont(look.titlePixels),
              Qt::AlignHCenter | Qt::AlignVCenter, look.shadow);
    const QFont textFont = quilmar::drawnFont(look.textPixels, false);
    for (const HelpSection& s : page.sections) {
        QRect box = s.box;
        if (!s.heading.isEmpty()) {
            writeLine(p, QRectF(box.left(), box.top(), box.width(), HeadingHeight), s.heading, look.heading,
                      quilmar::drawnFont(look.headingPixels), Qt::AlignLeft | Qt::AlignVCenter, look.shadow);
            // The heading strip is HeadingHeight tall, but the body moves down by look.textTop, so
            // the two values can differ.
            box.setTop(box.top() + look.textTop);
        }
        // A single tab anywhere in a section switches the whole body to table layout.
        if (!s.text.contains(QLatin1Char('\t'))) {
            p.setFont(textFont);
            p.setPen(look.text);
            p.drawText(box, int(s.align | Qt::AlignTop | Qt::TextWordWrap), s.text);
            continue;
        }
        // Built once for each table section: 14-pixel mono type, used for every command cell.
        const QFont command = quilmar::drawnFont(14, true, quilmar::DrawnFace::Mono);
        int y = box.top() + TableGap;
        for (const QString& row : s.text.split(QLatin1Char('\n'))) {
            // value() gives an empty string for a missing cell, so a row with no tab draws only
            // its command. Any cell after the second is not drawn.
            const QStringList cells = row.split(QLatin1Char('\t'));
            writeLine(p, QRectF(box.left() + CommandIndent, y, CommandWidth, TableRowHeight), cells.value(0),
                      look.command, command, Qt::AlignLeft | Qt::AlignVCenter, look.shadow);
            p.setFont(textFont);
            p.setPen(look.text);
            p.drawText(QRectF(box.left() + DoesLeft, y, box.width() - DoesLeft, TableRowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, cells.value(1));
            // Rows are 22 tall with a 4 gap between them, so the third row starts at top + 4 + 52.
            y += TableRowStep;
        }
    }
}

} // namespace datagen
