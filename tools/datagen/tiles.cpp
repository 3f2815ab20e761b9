#include "step.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace datagen {


bool writeTileSheets(const Target& target)
{
    const QDir& gameDir = target.game;
    for (int set = 0; set <= 72; ++set) {
        QImage sheet(720, 540, QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter p(&sheet);
        for (int cell = 0; cell < 108; ++cell) {
            const int face = cell % 36 + 1, look = cell / 36;
            const QRect r((cell % 12) * 60, (cell / 12) * 60, 60, 60);
            QColor base = look == 0 ? QColor(240, 232, 210) : look == 1 ? QColor(255, 250, 190) : QColor(170, 210, 255);
            p.fillRect(r.adjusted(1, 1, -1, -1), base);
            p.setPen(QColor::fromHsv((face * 10 + set * 5) % 360, 220, 160));
            p.drawText(r, Qt::AlignCenter, QString::number(face));
        }
        p.end();
        if (!sheet.save(dataPath(gameDir, QStringLiteral("TS"), set), "PNG"))
            return false;
    }
    return true;
}

bool writeBackgrounds(const Target& target)
{
    const QDir& gameDir = target.game;
    for (int b = 1; b <= 72; ++b) {
        QImage image(976, 650, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((b * 37) % 360, 120, 70));
        if (!image.save(dataPath(gameDir, QStringLiteral("BD"), b), "PNG"))
            return false;
    }
    return true;
}

DATAGEN_STEP("tiles", writeTileSheets);
DATAGEN_STEP("backgrounds", writeBackgrounds);

} // namespace datagen
