/*
 * Sizes a record panel and holds its background picture, read from the program folder by
 * loadPicture, dropped by unloadPicture and painted at the panel's corner whenever one is held.
 */
#include "record_panel.h"

#include "platform/picture_sheet.h"

#include <QPainter>
#include <QtDebug>

namespace quilmar
{

RecordPanel::RecordPanel(const ProgramFolder& folder, QString pictureName, QWidget* parent)
    : QWidget(parent), folder_(folder), pictureName_(std::move(pictureName))
{
    setFixedSize(PanelWidth, PanelHeight);
    hide();
}

void RecordPanel::loadPicture()
{
    const QImage image = quilmar::loadPicture(folder_.path(pictureName_));
    if (image.isNull())
        qWarning() << "records: no panel picture" << pictureName_;
    // A failed read replaces any held picture with a null pixmap, so nothing is painted
    // afterwards.
    picture_ = QPixmap::fromImage(image);
    update();
}

void RecordPanel::unloadPicture()
{
    picture_ = QPixmap();
    update();
}

void RecordPanel::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

} // namespace quilmar
