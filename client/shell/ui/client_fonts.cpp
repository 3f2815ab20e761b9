/*
 * Builds the fixed-pitch client face; its type-writer hint lets Qt fall back to another monospace
 * face.
 */
#include "client_fonts.h"

namespace quilmar::online
{

QFont clientFixedFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    return font;
}

} // namespace quilmar::online
