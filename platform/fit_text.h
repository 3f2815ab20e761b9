#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace quilmar
{

// fittedFont: the font to write `text` in so that it fits `width` pixels on
// one line. Names come from layout files of any length, while their labels
// and buttons have fixed sizes; a name that fits keeps `font` unchanged, a
// longer one gets a smaller point size (half a point at a time, not below
// `minimumPoints`) instead of being cut at the label's edge. The caller sets
// the result each time the text changes, so a short name after a long one
// gets its home size back.
inline QFont fittedFont(QFont font, const QString& text, qreal width, qreal minimumPoints = 6.0)
{
    if (text.isEmpty() || width <= 0 || font.pointSizeF() <= 0)
        return font;
    while (QFontMetricsF(font).horizontalAdvance(text) > width && font.pointSizeF() - 0.5 >= minimumPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace quilmar
