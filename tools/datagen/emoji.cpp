#include "emoji.h"

#include "art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace datagen::art
{

namespace
{

// The font's own bitmaps are 136 x 128; drawing at this size keeps them sharp.
constexpr int MasterSize = 128;

// The emoji at the master size, trimmed to the pixels it covers.
QImage renderTrimmed(const QString& emoji)
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(MasterSize * 3 / 4);
    QImage canvas(MasterSize * 3, MasterSize * 2, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.drawText(canvas.rect(), Qt::AlignCenter, emoji);
    }
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < left || bottom < top)
        return {};
    return canvas.copy(left, top, right - left + 1, bottom - top + 1);
}

// How many pictures the font sets an emoji as: one for a character or a
// sequence it joins; a sequence it does not join comes out as its parts side
// by side, each as wide as any emoji (the font gives every picture one
// width), so the width it takes counts them.
int picturesOf(const QString& emoji)
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(MasterSize * 3 / 4);
    const QFontMetricsF metrics(font);
    const double one = metrics.horizontalAdvance(QString::fromUtf8("\U0001F600"));
    return one > 0 ? std::max(1, int(std::lround(metrics.horizontalAdvance(emoji) / one))) : 1;
}

struct Master {
    QImage picture;
    bool onePicture = true;
};

// The forms of an emoji tried in turn until the font sets one as a single
// picture: as written; without its emoji presentation selectors (Qt gives a
// selector to a text font when it looks for a font of each character, which
// cuts a sequence such as the rainbow flag in two, and the colour font draws
// every picture in colour anyway); and without skin tones, for a person or
// hand the font draws in one tone only.
QStringList formsOf(const QString& emoji)
{
    QStringList forms{emoji};
    QString plain = emoji;
    plain.remove(QChar(0xFE0F));
    if (plain != forms.last())
        forms << plain;
    for (char32_t tone = 0x1F3FB; tone <= 0x1F3FF; ++tone)
        plain.remove(QString::fromUcs4(&tone, 1));
    if (plain != forms.last())
        forms << plain;
    return forms;
}

Master drawnMaster(const QString& emoji)
{
    const QStringList forms = formsOf(emoji);
    for (const QString& form : forms)
        if (picturesOf(form) == 1)
            return {renderTrimmed(form), true};
    return {renderTrimmed(emoji), false};
}

thread_local std::vector<QStringList*> splitWatches;

// Cached for every thread; each caller gets its own deep copy, so no two
// threads ever read one picture's data.
QImage masterImage(const QString& emoji)
{
    static std::mutex lock;
    static std::map<QString, Master> cache;
    std::lock_guard guard(lock);
    auto found = cache.find(emoji);
    if (found == cache.end()) {
        const auto fonts = lockFonts();
        found = cache.emplace(emoji, drawnMaster(emoji)).first;
    }
    if (!found->second.onePicture)
        for (QStringList* watch : splitWatches)
            if (!watch->contains(emoji))
                watch->append(emoji);
    return found->second.picture.copy();
}

// How many device pixels one unit of the painter's drawing covers, also
// when the drawing is turned or mirrored.
double deviceScale(const QPainter& p)
{
    return std::hypot(p.transform().m11(), p.transform().m12());
}

QRectF fitted(const QSizeF& size, const QRectF& box)
{
    const double s = std::min(box.width() / size.width(), box.height() / size.height());
    const QSizeF shown = size * s;
    return QRectF(box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2, shown.width(),
                  shown.height());
}

// Halves the picture until it is less than twice the wanted size, so the last
// smooth step does not skip pixels.
QImage reduced(QImage image, const QSizeF& target)
{
    while (image.width() > 2 * target.width() + 1 && image.height() > 2 * target.height() + 1)
        image = image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

bool emojiIsOnePicture(const QString& emoji)
{
    const auto fonts = lockFonts();
    const QStringList forms = formsOf(emoji);
    return std::any_of(forms.begin(), forms.end(), [](const QString& form) { return picturesOf(form) == 1; });
}

SplitEmojiWatch::SplitEmojiWatch()
{
    splitWatches.push_back(&split_);
}

SplitEmojiWatch::~SplitEmojiWatch()
{
    std::erase(splitWatches, &split_);
}

QImage emojiImage(const QString& emoji, int size)
{
    const QImage master = masterImage(emoji);
    if (master.isNull())
        return {};
    QImage square(size, size, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter p(&square);
    drawEmoji(p, emoji, QRectF(0, 0, size, size));
    return square;
}

void drawEmoji(QPainter& p, const QString& emoji, const QRectF& box)
{
    const QImage master = masterImage(emoji);
    if (master.isNull())
        return;
    const QRectF at = fitted(master.size(), box);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(at, reduced(master, at.size() * deviceScale(p)));
    p.restore();
}

void drawSilhouette(QPainter& p, const QString& emoji, const QRectF& box, const QColor& colour)
{
    QImage shape = masterImage(emoji);
    if (shape.isNull())
        return;
    {
        QPainter fill(&shape);
        fill.setCompositionMode(QPainter::CompositionMode_SourceIn);
        fill.fillRect(shape.rect(), colour);
    }
    const QRectF at = fitted(shape.size(), box);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(at, reduced(shape, at.size() * deviceScale(p)));
    p.restore();
}

} // namespace datagen::art
