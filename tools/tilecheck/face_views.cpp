/*
 * Renders a tile sheet's faces as players with different sight see them and lays them out for
 * comparison. faceInView cuts one 60-pixel cell, flattens it over a grey ground, scales it to the
 * asked size and then maps every pixel into the chosen view. viewPanel draws each of the four
 * views as a 12 x 3 grid, two views a row, with 0-based row and column numbers so faces can be
 * named by position.
 */
#include "face_views.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace tilecheck
{

namespace
{

constexpr int Cell = 60;
constexpr int Gap = 3;
constexpr int Label = 14;
// Behind transparent pixels.
const QColor Ground(90, 90, 90);

using Matrix = std::array<std::array<double, 3>, 3>;
// Machado 2009, severity 1.0.
constexpr Matrix Deutan{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Protan{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};

// Undoes the sRGB transfer curve; mid-grey 128 becomes about 0.216 in linear light.
double linear(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Clamping first matters because the colour-blind matrices have negative entries and sums above 1;
// pure blue under Protan gives a red of -0.205, which encodes as 0.
int encode(double l)
{
    l = std::clamp(l, 0.0, 1.0);
    return int(std::lround((l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055) * 255));
}

QRgb inView(QRgb p, View view)
{
    const std::array<double, 3> c{linear(qRed(p)), linear(qGreen(p)), linear(qBlue(p))};
    switch (view) {
    case View::Colour:
        return p;
    case View::Grey: {
        // Weights are applied to linear values and then encoded again: pure green 255 gives linear
        // 0.7152, which encodes to a grey of about 220.
        const int y = encode(0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]);
        return qRgb(y, y, y);
    }
    case View::Deuteranope:
    case View::Protanope: {
        const Matrix& m = view == View::Deuteranope ? Deutan : Protan;
        std::array<int, 3> out{};
        for (int k = 0; k < 3; ++k)
            out[std::size_t(k)] =
                encode(m[std::size_t(k)][0] * c[0] + m[std::size_t(k)][1] * c[1] + m[std::size_t(k)][2] * c[2]);
        return qRgb(out[0], out[1], out[2]);
    }
    }
    // Reached only for a View value outside the cases above; the pixel passes unchanged.
    return p;
}

} // namespace

QImage faceInView(const QImage& sheet, int cell, int size, View view)
{
    // An opaque face filled with Ground first, so transparent sheet pixels show as mid grey
    // instead of carrying alpha into the views.
    QImage face(Cell, Cell, QImage::Format_RGB32);
    face.fill(Ground);
    {
        // The painter lives in its own block so it ends before the face is scaled.
        QPainter p(&face);
        p.drawImage(0, 0, sheet.copy((cell % 12) * Cell, (cell / 12) * Cell, Cell, Cell));
    }
    // The face is smoothed in sRGB before the view mapping, so each view acts on the blended edge
    // pixels.
    QImage shown = face.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            shown.setPixel(x, y, inView(shown.pixel(x, y), view));
    return shown;
}

QImage viewPanel(const QImage& sheet, const QString& title, int size)
{
    static const std::array<std::pair<View, const char*>, 4> views{{{View::Colour, "colour"},
                                                                    {View::Grey, "grey"},
                                                                    {View::Deuteranope, "deuteranope"},
                                                                    {View::Protanope, "protanope"}}};
    const int number = 12;
    // With size 40 each view is 3 + 12 * 43 + 12 = 531 pixels wide, the last 12 being the
    // row-number strip.
    const int width = Gap + 12 * (size + Gap) + number;
    const int height = Label + Gap + 3 * (size + Gap);
    // Two views side by side with 6 pixels between, two rows of views under an 18-pixel strip for
    // the title.
    QImage out(2 * width + 6, 2 * height + 18, QImage::Format_RGB32);
    out.fill(QColor(40, 40, 40));
    QPainter p(&out);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRect(4, 2, out.width() - 8, 14), Qt::AlignLeft | Qt::AlignVCenter, title);
    for (std::size_t v = 0; v < views.size(); ++v) {
        // Views 0 and 1 fill the top row and views 2 and 3 the bottom row, below the 16-pixel
        // title.
        const int ox = int(v % 2) * (width + 6), oy = 16 + int(v / 2) * height;
        p.setPen(Qt::white);
        p.drawText(QRect(ox + number + 4, oy, width, Label), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(views[v].second));
        p.setPen(QColor(160, 160, 160));
        for (int column = 0; column < 12; ++column)
            p.drawText(QRect(ox + number + Gap + column * (size + Gap) + size - 12, oy, 12, Label),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(column));
        for (int row = 0; row < 3; ++row)
            p.drawText(QRect(ox, oy + Label + Gap + row * (size + Gap), number, size), Qt::AlignCenter,
                       QString::number(row));
        for (int cell = 0; cell < 36; ++cell)
            p.drawImage(ox + number + Gap + (cell % 12) * (size + Gap), oy + Label + Gap + (cell / 12) * (size + Gap),
                        faceInView(sheet, cell, size, views[v].first));
    }
    return out;
}

} // namespace tilecheck
