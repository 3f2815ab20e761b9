/*
 * Builds the panels' fonts from a family and point size, and recolours a label's text.
 */
#include "panel_style.h"

#include <QLabel>
#include <QPalette>

namespace quilmar
{

QFont cartoon(qreal points)
{
    // An uninstalled family falls back to Qt's font matching.
    QFont font(QStringLiteral("Cartoon"));
    font.setPointSizeF(points);
    return font;
}

QFont verdanaBold(qreal points)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace quilmar
