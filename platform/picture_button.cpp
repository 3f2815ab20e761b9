/*
 * Holds the panels' clickable picture and caption widgets: PictureButton turns mouse presses into
 * its signals through the shared ButtonState and paints its pixmap scaled smoothly to its size,
 * DisabledTwin is a hidden label raised over a button, and ShadowLabel keeps a front and a black
 * back PlainLabel in step for every text, font, place and visibility change.
 */
#include "picture_button.h"

#include "platform/centre_click.h"
#include "platform/fit_text.h"

#include <QMouseEvent>
#include <QPainter>

namespace quilmar
{

PictureButton::PictureButton(ButtonState& state, QWidget* parent) : QLabel(parent), state_(state)
{
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPicture(const QPixmap& picture)
{
    setPixmap(picture);
}

void PictureButton::place(int x, int y, int width, int height)
{
    home_ = QPoint(x, y);
    setGeometry(x, y, width, height);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit rightPressed();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // down_ keeps a second press before the release from shifting the button another pixel; home_
    // comes from pos() so a button moved since place() returns to where it now is.
    if (!down_) {
        home_ = pos();
        move(home_ + QPoint(1, 1));
        down_ = true;
    }
    state_.IsButtonDown = true;
    emit pressed();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (down_) {
        move(home_);
        down_ = false;
    }
    if (!state_.IsButtonDown)
        return;
    // Cleared before released is emitted, so a second release cannot act again on the same press.
    state_.IsButtonDown = false;
    emit released();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), pixmap());
}

void PictureButton::click()
{
    clickAtCentre(*this, &PictureButton::mousePressEvent, &PictureButton::mouseReleaseEvent);
}

DisabledTwin::DisabledTwin(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    // Hidden at first, so a new twin leaves its button enabled.
    hide();
}

void DisabledTwin::setPicture(const QPixmap& picture)
{
    setPixmap(picture);
}

void DisabledTwin::setDisabledLook(bool disabled)
{
    setVisible(disabled);
    if (disabled)
        raise();
}

PlainLabel::PlainLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Plain text keeps a caption such as "<b>" written out literally.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ShadowLabel::ShadowLabel(QWidget* parent, const QColor& front, const QFont& font, Qt::Alignment alignment)
    : QObject(parent), back_(new PlainLabel(parent)), front_(new PlainLabel(parent))
{
    for (PlainLabel* label : {back_, front_}) {
        label->setFont(font);
        label->setAlignment(alignment);
    }
    back_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    setFrontColor(front);
    // The stored fonts are where setFittedText starts, so each fit begins from the full size, not
    // the last shrunk one.
    frontFont_ = font;
    backFont_ = font;
}

void ShadowLabel::setText(const QString& text)
{
    front_->setText(text);
    back_->setText(text);
}

void ShadowLabel::setFittedText(const QString& text, int margin)
{
    // A 120-pixel front with margin 4 fits the text into 116 pixels.
    front_->setFont(fittedFont(frontFont_, text, front_->width() - margin));
    back_->setFont(fittedFont(backFont_, text, back_->width() - margin));
    setText(text);
}

void ShadowLabel::setFonts(const QFont& front, const QFont& back)
{
    frontFont_ = front;
    backFont_ = back;
    front_->setFont(front);
    back_->setFont(back);
}

void ShadowLabel::place(int x, int y, int width, int height)
{
    front_->setGeometry(x, y, width, height);
    back_->setGeometry(x + 1, y + 1, width, height);
}

void ShadowLabel::setObjectNames(const QString& front, const QString& back)
{
    front_->setObjectName(front);
    back_->setObjectName(back);
}

void ShadowLabel::setFrontTakesPointer(bool takes)
{
    // Only the front changes: the back keeps letting the pointer through.
    front_->setAttribute(Qt::WA_TransparentForMouseEvents, !takes);
}

void ShadowLabel::setVisible(bool visible)
{
    front_->setVisible(visible);
    back_->setVisible(visible);
}

void ShadowLabel::setFrontColor(const QColor& color)
{
    front_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
}

void ShadowLabel::raise()
{
    // Back first, so the front ends on top of its shadow.
    back_->raise();
    front_->raise();
}

} // namespace quilmar
