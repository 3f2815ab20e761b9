#pragma once

// The help pages of both programs share one page model and one way of
// writing it: a title, and sections of a heading over wrapped text, or over
// a table of commands (rows "command<TAB>what it does") in the fixed-pitch
// face. Each program gives its own look: sizes, colours and shadows.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace datagen
{

struct HelpSection {
    QRect box;
    QString heading; // may be empty: the text then starts at the box's top
    QString text;
    Qt::Alignment align = Qt::AlignLeft;
};

struct HelpPage {
    QString title;
    std::vector<HelpSection> sections;
};

struct HelpLook {
    QRectF titleBox;
    int titlePixels = 24;
    QColor title;
    QColor heading;
    int headingPixels = 15;
    int textTop = 22; // from a heading's top to its text's
    int textPixels = 14;
    QColor text;
    QColor command;               // a table's command column
    std::optional<QColor> shadow; // a copy one pixel right and down behind the title, headings and commands
};

// The ground of a page, `size` from the painter's origin: a gradient from
// `top` to `bottom` under a faint white grain in cells of 2 x 2 pixels (noise
// of features about `grainScale` pixels, as opaque as `grainAlpha` at its
// strongest), different for each seed, so a page does not look flat.
void drawHelpGround(QPainter& p, const QSize& size, const QColor& top, const QColor& bottom, float grainScale,
                    std::uint32_t seed, int grainAlpha);

// Writes the page's title and sections over what `p` has drawn.
void drawHelpPage(QPainter& p, const HelpPage& page, const HelpLook& look);

} // namespace datagen
