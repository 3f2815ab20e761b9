#pragma once

// Pictures from the colour emoji font (Debian's fonts-noto-color-emoji),
// rendered once at a large size and scaled down smoothly, so a face drawn
// from them looks the same on every machine with that package.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace datagen::art
{

// The emoji (one character or one sequence) centred in a transparent square
// of `size` pixels; a null image when the font has no picture for it.
QImage emojiImage(const QString& emoji, int size);

// Whether the font draws the emoji as one picture. A sequence it does not
// join (a rainbow flag it sets as a white flag beside a rainbow) is drawn as
// its parts side by side, and no face may show that: the generator refuses
// the face (SplitEmojiWatch).
bool emojiIsOnePicture(const QString& emoji);

// The emoji drawn on the calling thread while the watch lives that came out
// as more than one picture, each once. Watches nest.
class SplitEmojiWatch
{
  public:
    SplitEmojiWatch();
    ~SplitEmojiWatch();
    SplitEmojiWatch(const SplitEmojiWatch&) = delete;
    SplitEmojiWatch& operator=(const SplitEmojiWatch&) = delete;
    const QStringList& split() const { return split_; }

  private:
    QStringList split_;
};

// Draws the emoji fitted into `box`, keeping its proportions.
void drawEmoji(QPainter& p, const QString& emoji, const QRectF& box);

// The emoji's outline filled with one colour: a silhouette for drawn
// emblems (a charge on a shield, a sign on a plate).
void drawSilhouette(QPainter& p, const QString& emoji, const QRectF& box, const QColor& colour);

} // namespace datagen::art
