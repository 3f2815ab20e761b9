#pragma once

#include "platform/picture_button.h"

#include <QLabel>

namespace quilmar {

// picNote: the always-visible note picture at the bottom of the window, with
// the bonus caption pair lblBonus and the blue two-digit move counter.
class NotePicture : public QLabel {
    Q_OBJECT
public:
    explicit NotePicture(QWidget* parent);

    ShadowLabel* lblBonus;
    QLabel* imgBlueDigitA;
    QLabel* imgBlueDigitB;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace quilmar
