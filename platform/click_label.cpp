#include "click_label.h"

#include "platform/centre_click.h"

#include <QMouseEvent>

namespace quilmar
{

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftDown_ = true;
    emit mousePressed(event->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDown = leftDown_ && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        leftDown_ = false;
    emit mouseReleased(event->button());
    if (wasDown && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::click()
{
    clickAtCentre(*this, &ClickLabel::mousePressEvent, &ClickLabel::mouseReleaseEvent);
}

} // namespace quilmar
