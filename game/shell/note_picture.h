#pragma once

#include "platform/picture_button.h"

#include <QLabel>

namespace quilmar
{

// picNote: the always-visible note picture at the bottom of the window, with
// the bonus caption pair lblBonus and the blue two-digit move counter.
class NotePicture : public QLabel
{
    Q_OBJECT
  public:
    explicit NotePicture(QWidget* parent);

    // The pixel size of the bonus: three characters (" 78") fit its 28 pixels.
    static constexpr int BonusPixels = 16;

    ShadowLabel* lblBonus;
    QLabel* imgBlueDigitA;
    QLabel* imgBlueDigitB;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace quilmar
