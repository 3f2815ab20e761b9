// The online client's log-in panels "\DATA\000\PAN0000" to "PAN0008" (191 x
// 387 each): log-in, connecting, member account, create account, change
// password, success, error, update required and update complete. Every
// panel has the same header with the game's name and a title band; the
// wells of its text boxes, the captions above them and the places of its
// buttons are drawn around the rectangles the log-in window puts its
// controls on (client/shell/ui/login_layout.h), in the client's look.

#include "art.h"
#include "client/shell/ui/client_look.h"
#include "client/shell/ui/login_layout.h"
#include "platform/drawn_font.h"
#include "step.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace datagen
{

namespace
{

namespace L = quilmar::online::login_layout;
namespace look = quilmar::online::look;

// Draws the nine log-in panels and writes them as binary PPM pictures numbered 0 to 8. designs()
// builds one PanelDesign per panel through panel(), then switches on its optional parts.
// writeClientPanels renders each design with renderPanel and saves it under the number of its
// place in that list. renderPanel always paints the ground, the header, the two frames and the
// title, then only the parts the design asks for, in a fixed order that ends with the button
// places. The Create Account panel, at index 3, gets an extra Country well painted onto the
// finished image.
struct FieldCaption {
    QRect field;
    QString caption;
};

// Describes one panel for renderPanel. The note and noteBox are read together and only when the
// note is non-empty. An emblem of 2 or 3 also adds a plate behind L::StatusText.
struct PanelDesign {
    QString title;
    std::vector<FieldCaption> fields;
    std::vector<QRect> buttons;
    QString note; // small writing between the fields and the buttons
    QRect noteBox;
    int emblem = 0; // 0 none, 1 connecting, 2 success, 3 error
    // Adds a well at L::RetainBox, grown by one pixel each way, with the "Remember my password"
    // caption.
    bool retainBox = false;
    // Adds the dark segment well, ten faint segment outlines and the "A new version is ready"
    // line.
    bool segments = false;
    // Adds one plain well at L::Notes.
    bool notesBox = false;
};

// A night sky with a few stars and a soft glow behind the name.
void drawHeader(QPainter& p)
{
    const QRectF header(L::Header);
    QLinearGradient sky(header.topLeft(), header.bottomLeft());
    sky.setColorAt(0, QColor(6, 10, 22));
    sky.setColorAt(1, QColor(22, 34, 58));
    p.fillRect(header, sky);
    // The seed is fixed, so the same 46 stars are drawn on every run.
    art::Xorshift random(0x51A7u);
    for (int i = 0; i < 46; ++i) {
        const double x = random.between(4, header.width() - 4), y = random.between(3, header.height() - 6);
        const int bright = random.range(90, 230);
        // About one star in seven (unit() below 0.15) gets the larger radius of 1.1; the rest get
        // 0.6.
        const double r = random.unit() < 0.15 ? 1.1 : 0.6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(bright, bright, std::min(255, bright + 20), 200));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    QRadialGradient glow(QPointF(header.center().x(), 36), 90);
    glow.setColorAt(0, QColor(212, 174, 88, 70));
    glow.setColorAt(1, QColor(212, 174, 88, 0));
    p.fillRect(header, glow);

    // The name in gold with a dark edge, and ONLINE spaced out under it.
    const QPainterPath name = art::textPath(QStringLiteral("QUILMAR"), QRectF(14, 14, 163, 30), true);
    QLinearGradient gold(0, 14, 0, 44);
    gold.setColorAt(0, QColor(255, 240, 180));
    gold.setColorAt(0.5, QColor(226, 180, 80));
    gold.setColorAt(1, QColor(150, 100, 30));
    // The outline is stroked first and the gold fill is drawn over it, so only the outer 1.1
    // pixels of the 2.2-pixel stroke stay visible as the dark edge.
    p.setPen(QPen(QColor(40, 24, 4), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(name);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(name);
    QFont online = quilmar::drawnFont(12);
    online.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    look::shadowText(p, QRectF(0, 48, 191, 18), QStringLiteral("ONLINE"), look::Ice, online);
    p.setPen(QPen(look::Trim, 1));
    p.drawLine(QPointF(40, 69.5), QPointF(151, 69.5));
    p.setPen(QPen(look::TrimDark, 1));
    p.drawLine(QPointF(0, header.bottom() + 0.5), QPointF(header.width(), header.bottom() + 0.5));
}

void drawTitle(QPainter& p, const QString& title)
{
    const QRectF band(L::Title);
    const QFont font = quilmar::drawnFont(13);
    // Measured on the upper-cased text, because that is what shadowText draws.
    const qreal w = QFontMetricsF(font).horizontalAdvance(title.toUpper());
    look::shadowText(p, band, title.toUpper(), look::Trim, font);
    // A short line at each side of the title.
    p.setPen(QPen(look::TrimDark, 1));
    const qreal cy = band.center().y() + 0.5;
    // For example, a title 100 pixels wide centred at x 95.5 gives a gap of 58. The left line then
    // runs from the band's left edge plus 4 to x 37.5. Each side line is drawn only if at least 6
    // pixels of it fit.
    const qreal gap = w / 2 + 8;
    if (band.center().x() - gap - 6 > band.left())
        p.drawLine(QPointF(band.left() + 4, cy), QPointF(band.center().x() - gap, cy));
    if (band.center().x() + gap + 6 < band.right())
        p.drawLine(QPointF(band.center().x() + gap, cy), QPointF(band.right() - 4, cy));
}

// The place of a button: a dark hollow the button image sits in, so its
// one-pixel press shows depth instead of the ground.
void drawButtonPlace(QPainter& p, const QRect& place)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    // The hollow reaches 1 pixel past the place at the top and left and 2 pixels at the bottom and
    // right. A button shifted one pixel down and right when pressed still sits over dark.
    p.drawRoundedRect(QRectF(place).adjusted(-1, -1, 2, 2), 7, 7);
    p.restore();
}

void drawConnectingEmblem(QPainter& p, const QRectF& box)
{
    // A globe with an orbit and a tile riding it.
    const QPointF c = box.center();
    // For the 95-pixel box, r is 41.5, so the orbit drawn at r + 6 reaches exactly the box's side
    // edges.
    const qreal r = box.width() / 2 - 6;
    QRadialGradient sea(c - QPointF(r / 3, r / 3), r * 1.4);
    sea.setColorAt(0, QColor(90, 170, 230));
    sea.setColorAt(1, QColor(16, 50, 100));
    p.setPen(QPen(QColor(8, 20, 40), 1.5));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(170, 220, 250, 150), 1));
    p.setBrush(Qt::NoBrush);
    // The three meridians have horizontal radii of 0.35r, 0.65r and 0.95r against the full
    // vertical radius r.
    for (int k = -1; k <= 1; ++k)
        p.drawEllipse(c, r * (0.35 + 0.3 * (k + 1)), r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawEllipse(QRectF(c.x() - r, c.y() - r * 0.35, 2 * r, r * 0.7));
    p.setPen(QPen(look::Trim, 1.6));
    // The orbit is flattened to 0.42 of its width, so it reads as a ring seen from the side.
    p.drawEllipse(c, r + 6, (r + 6) * 0.42);
    // The tile sits on the orbit's right end, straddling the globe's edge.
    const QRectF tile(c.x() + r - 2, c.y() - 8, 12, 15);
    p.setPen(QPen(QColor(60, 40, 10), 1));
    p.setBrush(QColor(246, 236, 206));
    p.drawRoundedRect(tile, 2, 2);
    p.fillRect(tile.adjusted(3, 4, -3, -4), QColor(200, 60, 50));
}

void drawBadge(QPainter& p, const QRectF& box, const QColor& light, const QColor& dark)
{
    // The light centre is moved up and left by a fifth of the box, so the badge looks lit from the
    // top left.
    QRadialGradient fill(box.center() - QPointF(box.width() / 5, box.height() / 5), box.width() * 0.8);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(QPen(QColor(0, 0, 0, 180), 1.5));
    p.setBrush(fill);
    p.drawEllipse(box.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(5, 5, -5, -5));
}

void drawSuccessEmblem(QPainter& p, const QRectF& box)
{
    drawBadge(p, box, QColor(130, 230, 120), QColor(20, 100, 30));
    const QPointF c = box.center();
    p.setPen(QPen(QColor(255, 255, 255), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tick's points are offsets from the centre, so it follows wherever L::Emblem puts the
    // box.
    p.drawPolyline(QPolygonF({c + QPointF(-13, 1), c + QPointF(-4, 10), c + QPointF(14, -10)}));
}

void drawErrorEmblem(QPainter& p, const QRectF& box)
{
    drawBadge(p, box, QColor(255, 150, 120), QColor(130, 24, 20));
    const QPointF c = box.center();
    p.setPen(QPen(QColor(255, 255, 255), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -15), c + QPointF(0, 4));
    // With a 6-pixel round-capped pen, the single point becomes the dot of the exclamation mark.
    p.drawPoint(c + QPointF(0, 15));
}

QImage renderPanel(const PanelDesign& design)
{
    QImage image(L::WindowSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The ground is painted over the whole image before anything else; every later step draws on
    // top of it.
    look::paintGround(p, QRectF(image.rect()));
    drawHeader(p);
    // The gold edge runs round the header too.
    p.setPen(QPen(look::TrimDark, 1));
    p.setBrush(Qt::NoBrush);
    // The 0.5 offsets put each 1-pixel line on pixel centres. The outer dark frame follows the
    // image edge and the trim frame is inset by L::Rim. Both are drawn after the header, so they
    // cross over it.
    p.drawRect(QRectF(0.5, 0.5, image.width() - 1.0, image.height() - 1.0));
    p.setPen(QPen(look::Trim, 1));
    p.drawRect(QRectF(L::Rim - 0.5, L::Rim - 0.5, image.width() - 2.0 * L::Rim + 1, image.height() - 2.0 * L::Rim + 1));
    drawTitle(p, design.title);

    // Each field's caption goes in the rectangle L::captionOf derives from the field, then the
    // well is painted.
    for (const FieldCaption& f : design.fields) {
        look::shadowText(p, L::captionOf(f.field), f.caption, look::Caption, quilmar::drawnFont(11),
                         Qt::AlignLeft | Qt::AlignVCenter);
        look::paintWell(p, f.field);
    }
    if (design.retainBox) {
        look::paintWell(p, QRectF(L::RetainBox).adjusted(-1, -1, 1, 1));
        look::shadowText(p, L::RetainCaption, QStringLiteral("Remember my password"), look::Caption,
                         quilmar::drawnFont(L::RetainCaptionPixels, false), Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (!design.note.isEmpty()) {
        p.setFont(quilmar::drawnFont(11, false));
        p.setPen(QColor(176, 196, 220));
        p.drawText(design.noteBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, design.note);
    }
    switch (design.emblem) {
    case 1:
        // The connecting globe uses its own fixed 95 x 95 box rather than L::Emblem.
        drawConnectingEmblem(p, QRectF(48, 118, 95, 95));
        break;
    case 2:
        drawSuccessEmblem(p, L::Emblem);
        break;
    case 3:
        drawErrorEmblem(p, L::Emblem);
        break;
    default:
        break;
    }
    // Values 2 and 3, success and error, are the only ones that add the plate.
    if (design.emblem >= 2) {
        // A faint plate behind the message.
        p.setPen(QPen(QColor(90, 110, 140, 120), 1));
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(L::StatusText).adjusted(-4, -6, 4, 4), 6, 6);
    }
    if (design.segments) {
        look::paintWell(p, L::SegmentWell, QColor(6, 14, 8));
        // Faint marks where the ten segments will stand.
        for (int n = 1; n <= 10; ++n) {
            p.setPen(QPen(QColor(30, 70, 36), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(L::segment(n)).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
        p.setFont(quilmar::drawnFont(10, false));
        p.setPen(QColor(176, 196, 220));
        p.drawText(QRectF(8, 130, 175, 16), Qt::AlignCenter, QStringLiteral("A new version is ready"));
    }
    if (design.notesBox)
        look::paintWell(p, L::Notes);
    // Button places are drawn last, so no other part of the panel covers them.
    for (const QRect& place : design.buttons)
        drawButtonPlace(p, place);
    p.end();
    return image;
}

// Sets only the title, fields and buttons; every other member keeps its default until the caller
// changes it.
PanelDesign panel(const QString& title, std::vector<FieldCaption> fields, std::vector<QRect> buttons)
{
    PanelDesign design;
    design.title = title;
    design.fields = std::move(fields);
    design.buttons = std::move(buttons);
    return design;
}

std::vector<PanelDesign> designs()
{
    const QString nameCaption = QStringLiteral("Account Name");
    PanelDesign logIn =
        panel(QStringLiteral("Member Log In"), {{L::Field1, nameCaption}, {L::Field2, QStringLiteral("Password")}},
              {L::LogInButton, L::ButtonRow1, L::ButtonRow2, L::BottomButton});
    logIn.retainBox = true;

    PanelDesign connecting = panel(QStringLiteral("Connecting"), {}, {L::BottomButton});
    connecting.emblem = 1;
    connecting.note = QStringLiteral("Connecting to the game server...\nPlease wait a moment.");
    connecting.noteBox = QRect(12, 236, 167, 60);

    PanelDesign member =
        panel(QStringLiteral("Member Account"), {{L::Field1, nameCaption}, {L::Field2, QStringLiteral("Password")}},
              {L::ButtonRow3, L::BottomButton});
    member.note = QStringLiteral("Here you can give your account a new password.");
    member.noteBox = QRect(14, 202, 163, 60);

    PanelDesign create =
        panel(QStringLiteral("Create Account"), {{L::Field1, nameCaption}, {L::Field2, QStringLiteral("Password")}},
              {L::ButtonRow3, L::BottomButton});
    create.note = QStringLiteral("Your name: 2 to 11 letters A to Z, with at most one '-' inside it.");
    create.noteBox = QRect(14, 238, 163, 70);

    PanelDesign change = panel(QStringLiteral("Change Password"),
                               {{L::Field1, nameCaption},
                                {L::Field2, QStringLiteral("Old Password")},
                                {L::Field3, QStringLiteral("New Password")}},
                               {L::ButtonRow3, L::BottomButton});
    change.note = QStringLiteral("Enter your password, then the new one.");
    change.noteBox = QRect(14, 238, 163, 60);

    PanelDesign success = panel(QStringLiteral("Success"), {}, {L::BottomButton});
    success.emblem = 2;
    PanelDesign error = panel(QStringLiteral("Attention"), {}, {L::BottomButton});
    error.emblem = 3;

    PanelDesign update = panel(QStringLiteral("Update"), {}, {L::AcceptPatchButton, L::BottomButton});
    update.segments = true;
    PanelDesign notes = panel(QStringLiteral("Update Notes"), {}, {L::BottomButton});
    notes.notesBox = true;

    // The order here sets the file numbers: index 0 is log-in (PAN0000) and index 8 is update
    // notes (PAN0008).
    return {logIn, connecting, member, create, change, success, error, update, notes};
}

bool writeClientPanels(const Target& target)
{
    const std::vector<PanelDesign> all = designs();
    bool ok = true;
    for (int i = 0; i < int(all.size()); ++i) {
        QImage panel = renderPanel(all[std::size_t(i)]);
        // Index 3 is Create Account. Its Country caption and well are added after rendering, so no
        // other panel gets them.
        if (i == 3) {
            // The country box's frame of four thin lines.
            QPainter p(&panel);
            look::shadowText(p, L::captionOf(L::Country), QStringLiteral("Country"), look::Caption,
                             quilmar::drawnFont(11), Qt::AlignLeft | Qt::AlignVCenter);
            look::paintWell(p, L::Country);
            p.end();
        }
        // A binary PPM: the client reads these before its first window shows,
        // and reads a PPM directly, without the image-format plugins.
        ok = art::savePicture(panel, dataPath(target.client, QStringLiteral("000/PAN"), i), "PPM") && ok;
    }
    return ok;
}

} // namespace

// Registers the writer as a datagen step under this name.
DATAGEN_STEP("client-login-panels", writeClientPanels);

} // namespace datagen
