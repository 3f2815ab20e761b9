#pragma once

// The colour measures the picture and panel tests share: the mean colour of a
// part of a picture, and the relative luminance and contrast ratio of the
// accessibility guidelines (text wants 4.5 : 1 or more against what lies
// behind it).

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace quilmar::test
{

// The relative luminance of a colour: its channels taken from sRGB to linear
// light (the sRGB standard's threshold 0.04045), then weighted.
inline double luminance(const QColor& c)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour, to the nearest whole value, of the covered pixels (alpha
// at least half) of a part of a picture, the part cut to the picture; an
// invalid colour when none is covered. An opaque picture counts every pixel.
inline QColor meanColour(const QImage& image, const QRect& area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y); // straight colour, in every format
            if (c.alpha() < 128)
                continue;
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    return n ? QColor(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)) : QColor();
}

} // namespace quilmar::test
