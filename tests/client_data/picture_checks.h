#pragma once

// Checks on the generated pictures: the mean colour of a part, how much of a
// picture is covered, and the contrast of a caption's colour on its ground as
// the accessibility guidelines measure it.

#include "platform/picture_sheet.h"
#include "platform/program_folder.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace quilmar::test
{

// A picture the data generator wrote into the client's "\DATA\000".
inline QImage clientPicture(const char* name)
{
    return loadPicture(ProgramFolder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR))
                           .path(QStringLiteral("\\DATA\\000\\") + QLatin1String(name)));
}

// The mean colour of a part of a picture, over its covered pixels.
inline QColor meanColour(const QImage& image, const QRect& part)
{
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    return n == 0 ? QColor(Qt::transparent) : QColor(int(r / n), int(g / n), int(b / n));
}

inline double coverage(const QImage& image)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += image.pixelColor(x, y).alpha() >= 128;
    return double(covered) / (image.width() * image.height());
}

// Relative luminance and contrast ratio as the accessibility guidelines give them.
inline double luminance(const QColor& c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
inline double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace quilmar::test
