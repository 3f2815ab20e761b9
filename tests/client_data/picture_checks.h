#pragma once

// Checks on the generated pictures: how much of a picture is covered, beside
// the colour measures every picture test shares (tests/support/contrast.h).

#include "platform/picture_sheet.h"
#include "platform/program_folder.h"
#include "tests/support/contrast.h"

#include <QColor>
#include <QImage>

namespace quilmar::test
{

// A picture the data generator wrote into the client's "\DATA\000".
inline QImage clientPicture(const char* name)
{
    return loadPicture(ProgramFolder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR))
                           .path(QStringLiteral("\\DATA\\000\\") + QLatin1String(name)));
}

inline double coverage(const QImage& image)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += image.pixelColor(x, y).alpha() >= 128;
    return double(covered) / (image.width() * image.height());
}

} // namespace quilmar::test
