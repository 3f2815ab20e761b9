/*
 * A plain-text label that reports presses and releases of any button, and emits clicked only when
 * a left press is followed by a left release inside its rectangle. click() sends it a left press
 * and release at its centre, so code can trigger that same path.
 */
#include "click_label.h"

#include <QMouseEvent>

namespace quilmar {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftDown_ = true;
    emit mousePressed(event->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A left release with no earlier left press, or a release outside the label, emits no clicked.
    const bool wasDown = leftDown_ && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        leftDown_ = false;
    emit mouseReleased(event->button());
    if (wasDown && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::click()
{
    const QPointF at(width() / 2.0, height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    mouseReleaseEvent(&release);
}

} // namespace quilmar
