/*
 * Feeds every press and release to the LeftClick tracker and reports each button, then emits
 * clicked only when the tracker, given the label's rect, counts the release as ending a click.
 */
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
    click_.press(*event);
    emit mousePressed(event->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isClick = click_.release(*event, rect());
    emit mouseReleased(event->button());
    if (isClick)
        emit clicked();
}

void ClickLabel::click()
{
    clickAtCentre(*this, &ClickLabel::mousePressEvent, &ClickLabel::mouseReleaseEvent);
}

} // namespace quilmar
