#include "note_picture.h"

#include "platform/drawn_font.h"

#include <QMouseEvent>

namespace quilmar
{

NotePicture::NotePicture(QWidget* parent) : QLabel(parent)
{
    setGeometry(455, 686, 115, 48);
    setStyleSheet(QStringLiteral("background: black;"));
    imgBlueDigitA = new QLabel(this);
    imgBlueDigitA->setGeometry(72, 11, 17, 24);
    imgBlueDigitA->hide();
    imgBlueDigitB = new QLabel(this);
    imgBlueDigitB->setGeometry(88, 11, 15, 24);
    imgBlueDigitB->hide();
    // The bonus is written in the bold face of the note beside it.
    lblBonus = new ShadowLabel(this, QColor(192, 192, 192), drawnFont(BonusPixels));
    lblBonus->place(73, 20, 28, 22);
    lblBonus->setVisible(false);
}

void NotePicture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit clicked();
}

} // namespace quilmar
