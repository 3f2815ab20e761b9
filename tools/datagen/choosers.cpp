/*
 * Builds the chooser sheets and the 60 x 60 samples laid on them: chooserSheet places samples left
 * to right, twelve per row, and the two sample makers cut a cell-sized picture from a tile sheet
 * or a background.
 */
#include "choosers.h"

#include <QPainter>

namespace datagen::art
{

QImage chooserSheet(const std::vector<QImage>& samples, int rows, const QColor& ground)
{
    QImage sheet(ChooserColumns * ChooserCell, rows * ChooserCell, QImage::Format_ARGB32);
    sheet.fill(ground);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Sample k goes to column k % 12 and row k / 12; e.g. k = 13 lands at (60, 60).
    const int cells = std::min(int(samples.size()), rows * ChooserColumns);
    for (int k = 0; k < cells; ++k)
        if (!samples[k].isNull())
            p.drawImage(QPoint((k % ChooserColumns) * ChooserCell, (k / ChooserColumns) * ChooserCell), samples[k]);
    p.end();
    return sheet;
}

QImage tileSetSample(const QImage& tileSheet, int face)
{
    constexpr int inset = 3;
    // Faces are numbered from 1 on a sheet twelve cells wide; face 14 is the cell at (60, 60),
    // drawn 54 x 54 with a 3-pixel transparent margin.
    const QImage cell =
        tileSheet.copy(((face - 1) % 12) * ChooserCell, ((face - 1) / 12) * ChooserCell, ChooserCell, ChooserCell);
    QImage sample(ChooserCell, ChooserCell, QImage::Format_ARGB32);
    sample.fill(Qt::transparent);
    QPainter p(&sample);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(inset, inset, ChooserCell - 2 * inset, ChooserCell - 2 * inset), cell);
    p.end();
    return sample;
}

QImage backgroundSample(const QImage& background)
{
    constexpr int gap = 2, side = ChooserCell - 2 * gap;
    const int h = background.height(), w = background.width();
    // The centred square of the shorter side: a 976 x 650 background loses 163 pixels on each side
    // before shrinking to 56 x 56.
    const int crop = std::min(w, h);
    const QImage square = background.copy((w - crop) / 2, (h - crop) / 2, crop, crop)
                              .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage sample(ChooserCell, ChooserCell, QImage::Format_ARGB32);
    sample.fill(Qt::black);
    QPainter p(&sample);
    p.drawImage(QPoint(gap, gap), square);
    p.end();
    return sample;
}

} // namespace datagen::art
