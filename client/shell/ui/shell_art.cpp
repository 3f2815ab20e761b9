/*
 * Builds the pictures for the controls placed by login_layout and main_layout, and registers each
 * one with a ClientArt under a name. drawShellArt draws nothing itself. It hands addDrawing one
 * callable per picture, and each callable builds its picture from the size of a rectangle in the
 * layout headers. Every callable starts from a transparent premultiplied ARGB image, paints it
 * with a QPainter, ends the painter and converts the image to a QPixmap. The table of plain
 * buttons and the separate glyph functions differ only in what they paint over the plate.
 */
#include "client_art.h"

#include "client_look.h"
#include "login_layout.h"
#include "main_layout.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace quilmar::online
{

namespace
{

namespace L = login_layout;
namespace M = main_layout;

// Every picture starts here, so any pixel that no plate or glyph covers stays fully transparent.
QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A plain captioned button: one plate of the given style fills the whole image, and paintPlate
// also draws the caption.
QPixmap button(QSize size, look::Plate style, const QString& caption)
{
    QImage image = blank(size);
    QPainter p(&image);
    look::paintPlate(p, QRectF(QPointF(0, 0), QSizeF(size)), style, caption);
    // Ends the painter so all its drawing is in the image before the conversion reads it; every
    // builder below keeps the same order.
    p.end();
    return QPixmap::fromImage(image);
}

// A frame button of the main window: a plate with a glyph drawn by `glyph`
// in a box of the plate's height.
template <class Glyph> QPixmap frameButton(QSize size, Glyph glyph)
{
    QImage image = blank(size);
    QPainter p(&image);
    // The plate gets no caption here, because the glyph takes that place.
    look::paintPlate(p, QRectF(QPointF(0, 0), QSizeF(size)), look::Plate::Normal);
    // Antialiasing is switched on after the plate, so it applies only to the glyph.
    p.setRenderHint(QPainter::Antialiasing);
    // The glyph gets the whole image rectangle and centres itself on box.center().
    glyph(p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return QPixmap::fromImage(image);
}

// The light colour shared by the speaker, the window outlines and the page arrows and captions.
const QColor GlyphColour(240, 246, 252);

// A speaker body as one closed path around the box centre. On a 32 x 26 button the centre is (16,
// 13), so the path spans x 7 to 16 and y 5 to 21.
void speakerBody(QPainter& p, const QRectF& box)
{
    const QPointF c = box.center();
    QPainterPath body;
    body.moveTo(c.x() - 9, c.y() - 3);
    body.lineTo(c.x() - 5, c.y() - 3);
    body.lineTo(c.x() + 0, c.y() - 8);
    body.lineTo(c.x() + 0, c.y() + 8);
    body.lineTo(c.x() - 5, c.y() + 3);
    body.lineTo(c.x() - 9, c.y() + 3);
    body.closeSubpath();
    // A translucent dark outline sets the light fill off from the plate.
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(GlyphColour);
    p.drawPath(body);
}

void speakerOn(QPainter& p, const QRectF& box)
{
    speakerBody(p, box);
    const QPointF c = box.center();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(GlyphColour, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int wave = 0; wave < 2; ++wave) {
        const qreal r = 4.5 + 3.5 * wave;
        // Angles are in sixteenths of a degree: the arc starts at -50° and spans 100°, so it is
        // symmetric about the horizontal and opens to the right. The radii 4.5 and 8 give two
        // nested waves centred one pixel right of the body's tip.
        p.drawArc(QRectF(c.x() + 1 - r, c.y() - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
}

void speakerOff(QPainter& p, const QRectF& box)
{
    speakerBody(p, box);
    const QPointF c = box.center();
    p.setPen(QPen(QColor(255, 110, 100), 2.0, Qt::SolidLine, Qt::RoundCap));
    // The two strokes cross over x c+3 to c+10 (19 to 26 on a 32-wide button), where speakerOn
    // draws its waves.
    p.drawLine(QPointF(c.x() + 3, c.y() - 4), QPointF(c.x() + 10, c.y() + 4));
    p.drawLine(QPointF(c.x() + 3, c.y() + 4), QPointF(c.x() + 10, c.y() - 4));
}

// One window outline: a frame with a thicker title bar.
void windowGlyph(QPainter& p, const QRectF& r)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(GlyphColour, 1.4));
    p.drawRect(r);
    // The title bar is a solid 3-pixel band laid over the top edge of the outline.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 3), GlyphColour);
}

void maximize(QPainter& p, const QRectF& box)
{
    const QPointF c = box.center();
    // On a 32 x 26 button this outline spans (8, 6) to (24, 19).
    windowGlyph(p, QRectF(c.x() - 8, c.y() - 7, 16, 13));
}

void restore(QPainter& p, const QRectF& box)
{
    const QPointF c = box.center();
    windowGlyph(p, QRectF(c.x() - 4, c.y() - 8, 12, 9));
    const QRectF front(c.x() - 9, c.y() - 3, 12, 9);
    // The back window is drawn first. This opaque fill, one pixel wider than the front window on
    // every side, then covers its lines, so the front window seems to lie over it. Reordering
    // these three steps would let the back outline show through.
    p.fillRect(front.adjusted(-1, -1, 1, 1), QColor(30, 64, 98));
    windowGlyph(p, front);
}

// The help panel's page button: a caption and an arrow.
QPixmap pageButton(QSize size, bool forward)
{
    QImage image = blank(size);
    QPainter p(&image);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    look::paintPlate(p, all, look::Plate::Normal);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cy = all.center().y();
    QPainterPath arrow;
    if (forward) {
        // For the 64 x 30 imgHelp_Page, right() is 64, so the arrow's base sits at x 48 and its
        // tip at 56, spanning y 9 to 21 around cy 15. The backward arrow mirrors this with its
        // base at 16 and its tip at 8.
        const qreal x = all.right() - 16;
        arrow.moveTo(x, cy - 6);
        arrow.lineTo(x + 8, cy);
        arrow.lineTo(x, cy + 6);
    } else {
        const qreal x = all.left() + 16;
        arrow.moveTo(x, cy - 6);
        arrow.lineTo(x - 8, cy);
        arrow.lineTo(x, cy + 6);
    }
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(GlyphColour);
    p.drawPath(arrow);
    // The caption keeps 20 pixels clear on the arrow's side and 6 on the other. Forward text spans
    // x 6 to 44 on a 64-wide button.
    const QRectF text = forward ? all.adjusted(6, 0, -20, 0) : all.adjusted(20, 0, -6, 0);
    look::shadowText(p, text, forward ? QStringLiteral("NEXT") : QStringLiteral("BACK"), GlyphColour, drawnFont(11));
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap retainBox(bool checked)
{
    QImage image = blank(L::RetainBox.size());
    QPainter p(&image);
    // The half-pixel inset puts the one-pixel outline exactly on the image's edge pixels.
    const QRectF box(0.5, 0.5, image.width() - 1.0, image.height() - 1.0);
    // Unlike the other pictures, the box is opaque black throughout.
    p.fillRect(image.rect(), QColor(0, 0, 0));
    p.setPen(QColor(150, 188, 226));
    p.drawRect(box);
    if (checked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick's points are fixed pixel positions; they do not scale with RetainBox's size.
        p.drawPolyline(QPolygonF({QPointF(1.8, 3.5), QPointF(3.0, 5.0), QPointF(5.2, 1.8)}));
    }
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap greenSegment()
{
    // One progress segment: a vertical gradient from light green at the top to dark green at the
    // bottom, with a dark rim and 3-pixel rounded corners.
    QImage image = blank(QSize(L::SegmentWidth, L::SegmentHeight));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, image.height());
    fill.setColorAt(0, QColor(170, 255, 150));
    fill.setColorAt(0.45, QColor(60, 200, 60));
    fill.setColorAt(1, QColor(14, 100, 20));
    p.setPen(QPen(QColor(8, 50, 8), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, image.width() - 1.0, image.height() - 1.0), 3, 3);
    p.end();
    return QPixmap::fromImage(image);
}

// One row of the button table. Only the size of place is used, never its position.
struct ButtonPicture {
    const char* name;
    QRect place;
    look::Plate style;
    const char* caption;
};

} // namespace

void drawShellArt(ClientArt& art)
{
    using look::Plate;
    // Several rows share a rectangle and caption but differ in name, and each name gets its own
    // drawing. The 16 in the type must be kept equal to the number of rows.
    static constexpr std::array<ButtonPicture, 16> buttons = {{
        {"imgMEMBER_Log_In", L::LogInButton, Plate::Primary, "Log In"},
        {"imgMEMBER_Update", L::ButtonRow1, Plate::Normal, "Member Account"},
        {"imgMEMBER_Create", L::ButtonRow2, Plate::Normal, "Create Account"},
        {"imgExit", L::BottomButton, Plate::Quiet, "Exit"},
        {"imgCancel", L::BottomButton, Plate::Quiet, "Cancel"},
        {"imgChange_Password", L::ButtonRow3, Plate::Primary, "Change Password"},
        {"imgCancel_Update", L::BottomButton, Plate::Quiet, "Cancel"},
        {"imgAccept_Create", L::ButtonRow3, Plate::Primary, "Create Account"},
        {"imgCancel_Create", L::BottomButton, Plate::Quiet, "Cancel"},
        {"imgAccept_Change", L::ButtonRow3, Plate::Primary, "Change Password"},
        {"imgCancel_Change", L::BottomButton, Plate::Quiet, "Cancel"},
        {"imgOK_Good", L::BottomButton, Plate::Primary, "OK"},
        {"imgCancel_Bad", L::BottomButton, Plate::Normal, "OK"},
        {"imgAccept_Patch", L::AcceptPatchButton, Plate::Primary, "Download Update"},
        {"imgCancel_Patch", L::BottomButton, Plate::Quiet, "Cancel"},
        {"imgOK_Patch", L::BottomButton, Plate::Primary, "OK"},
    }};
    for (const ButtonPicture& b : buttons)
        art.addDrawing(QString::fromLatin1(b.name), [size = b.place.size(), style = b.style, caption = b.caption] {
            return button(size, style, QString::fromLatin1(caption));
        });
    // The grey "Updating" plate has the size of imgAccept_Patch, so it can be shown in the same
    // rectangle.
    art.addDrawing(QStringLiteral("imgCancel_Gray"),
                   [] { return button(L::AcceptPatchButton.size(), Plate::Grey, QStringLiteral("Updating")); });

    // The suffixes (0) and (1) select the unchecked and checked box.
    art.addDrawing(QStringLiteral("imgRetain(0)"), [] { return retainBox(false); });
    art.addDrawing(QStringLiteral("imgRetain(1)"), [] { return retainBox(true); });
    // greenSegment takes no arguments, so it is handed over directly instead of through a lambda.
    art.addDrawing(QStringLiteral("imgBar_Green"), greenSegment);

    // Each pair below has one shared size and differs only in its glyph or direction, so either
    // picture of a pair fits the same control.
    art.addDrawing(QStringLiteral("imgSpeaker_ON"), [] { return frameButton(M::imgSpeaker.size(), speakerOn); });
    art.addDrawing(QStringLiteral("imgSpeaker_OFF"), [] { return frameButton(M::imgSpeaker.size(), speakerOff); });
    art.addDrawing(QStringLiteral("imgWindow_Maximize"),
                   [] { return frameButton(M::imgWindow_State.size(), maximize); });
    art.addDrawing(QStringLiteral("imgWindow_Restore"), [] { return frameButton(M::imgWindow_State.size(), restore); });
    art.addDrawing(QStringLiteral("imgHelp_Right"), [] { return pageButton(M::imgHelp_Page.size(), true); });
    art.addDrawing(QStringLiteral("imgHelp_Left"), [] { return pageButton(M::imgHelp_Page.size(), false); });
}

} // namespace quilmar::online
