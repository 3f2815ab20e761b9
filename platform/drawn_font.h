#pragma once

// The one face of the writing the programs and the data generator draw: the
// generator's pictures, the pictures and captions the programs draw in code,
// and the labels laid over them. Sized in pixels and drawn without hinting, so
// writing comes out the same on every screen and at every run.

#include <QFont>
#include <QString>

namespace quilmar
{

enum class DrawnFace { Sans, Serif, Mono };

// Any family by its name, for the few drawings in a face of their own.
inline QFont drawnFont(const QString& family, int pixelSize, bool bold = true)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

inline QFont drawnFont(int pixelSize, bool bold = true, DrawnFace face = DrawnFace::Sans)
{
    return drawnFont(face == DrawnFace::Serif  ? QStringLiteral("DejaVu Serif")
                     : face == DrawnFace::Mono ? QStringLiteral("DejaVu Sans Mono")
                                               : QStringLiteral("DejaVu Sans"),
                     pixelSize, bold);
}

} // namespace quilmar
