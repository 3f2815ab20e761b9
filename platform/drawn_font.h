#pragma once

// The face of the writing drawn into pictures: the data generator's pictures
// and the few the programs draw at start. Sized in pixels and drawn without
// hinting, so a picture comes out the same on every screen and at every run.

#include <QFont>
#include <QString>

namespace quilmar
{

enum class DrawnFace { Sans, Serif, Mono };

inline QFont drawnFont(int pixelSize, bool bold = true, DrawnFace face = DrawnFace::Sans)
{
    QFont font(face == DrawnFace::Serif  ? QStringLiteral("DejaVu Serif")
               : face == DrawnFace::Mono ? QStringLiteral("DejaVu Sans Mono")
                                         : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace quilmar
