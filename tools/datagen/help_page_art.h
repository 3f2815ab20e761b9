#pragma once

// The help pages of both programs share one page model and one way of
// writing it: a title, and sections of a heading over wrapped text, or over
// a table of commands (rows "command<TAB>what it does") in the fixed-pitch
// face. Each program gives its own look: sizes, colours and shadows.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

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

// Writes the page's title and sections over what `p` has drawn.
void drawHelpPage(QPainter& p, const HelpPage& page, const HelpLook& look);

} // namespace datagen
