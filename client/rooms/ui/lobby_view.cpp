/*
 * Builds the lobby panel's controls for every room and keeps them in step with the lobby rules'
 * screen. Each change the rules report calls refresh at once, which compares each room's cell with
 * the copy of the last drawn one and updates only the labels, bars and clock colours that differ.
 * Every room control reports its presses and pointer moves to the rules, tagged with its kind and
 * room number; the Exit label and the bare panel report room 0. The two delay timers only forward
 * their ticks, and refresh starts or stops them as the screen asks.
 */
#include "lobby_view.h"

#include "client/rooms/ui/rooms_layout.h"
#include "client/rooms/ui/rooms_text_qt.h"
#include "platform/drawn_font.h"
#include "platform/panel_style.h"
#include "platform/picture_button.h"

#include <QPainter>

namespace quilmar::online
{

namespace
{

namespace L = rooms_layout;

// Six rows of four thumbnails give one sheet cell per room, 24 in all.
constexpr int ThumbRows = 6;
constexpr int ThumbColumns = 4;
const QColor ExpColor(226, 216, 48);
const QColor ExpShadowColor(30, 30, 30);
const QColor NameColor(232, 236, 246);
const QColor NumberColor(170, 182, 204);
const QColor ExitColor(246, 232, 200);

// The same template rectangle serves every room, shifted by that room's step.
QRect at(QRect place, int room)
{
    return place.translated(L::RoomStep(room));
}

void placeShadow(ShadowLabel* label, QRect place)
{
    label->place(place.x(), place.y(), place.width(), place.height());
}

} // namespace

LobbyCursorFrame::LobbyCursorFrame(QWidget* parent) : QWidget(parent)
{
    // Lets the pointer through to the controls under the frame, whose moves drive the rules; with
    // no system background only the outline painted below shows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LobbyCursorFrame::setColor(const QColor& color)
{
    // An unchanged colour causes no repaint.
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void LobbyCursorFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Four strips CursorFrameWidth wide along the edges; the corners are painted twice, to the
    // same colour.
    const int w = L::CursorFrameWidth;
    p.fillRect(0, 0, width(), w, color_);
    p.fillRect(0, height() - w, width(), w, color_);
    p.fillRect(0, 0, w, height(), color_);
    p.fillRect(width() - w, 0, w, height(), color_);
}

LobbyView::LobbyView(Lobby& lobby, QLabel* picLobbyPanel, QWidget* picQuilmarPanel, PictureSource art,
                     const ProgramFolder& folder, Timer::Mode timerMode, QObject* parent)
    : QObject(parent), picLobby(picLobbyPanel), picQuilmar(picQuilmarPanel),
      tmrTo_Room_Delay(RoomDelayMs, timerMode, this), tmrTo_Lobby_Delay(RoomDelayMs, timerMode, this), lobby_(lobby),
      art_(std::move(art)), events_(this), thumbs_(ThumbRows, ThumbColumns)
{
    // The controls must exist before the first refresh below and before any change callback can
    // reach them.
    build(folder);
    connect(&tmrTo_Room_Delay, &Timer::timeout, this, [this] { lobby_.tmrTo_Room_Delay_Timer(); });
    connect(&tmrTo_Lobby_Delay, &Timer::timeout, this, [this] { lobby_.tmrTo_Lobby_Delay_Timer(); });
    lobby_.addOnChanged([this] { refresh(); });
    refresh();
}

void LobbyView::watchRoomControl(QWidget* control, LobbyControl kind, int room)
{
    // Press and move both carry the control's kind and room, so the rules tell the controls apart
    // by those alone.
    events_.watch(
        control, [this, kind, room](int button) { lobby_.LobbyControlPressed(kind, room, button); },
        [this, kind, room] { lobby_.LobbyControlMoved(kind, room); });
}

void LobbyView::build(const ProgramFolder& folder)
{
    // The sheet is split into ThumbRows by ThumbColumns cells; room n shows cell n - 1.
    thumbs_.load(folder.path(QStringLiteral("\\DATA\\001\\TS0000")));
    const QFont nameFont = drawnFont(11);
    const QFont numberFont = drawnFont(12);
    const QFont smallFont = drawnFont(10);

    // Back to front: the cursor labels, the bars, the thumbnails, the labels.
    for (int n = 1; n <= Rooms; ++n) {
        // Created first, so every later control in the cell lies above it and the cursor label
        // takes the pointer only where nothing else covers the cell.
        QLabel* cursor = new PlainLabel(picLobby);
        cursor->setGeometry(at(L::CursorLabel, n));
        cursor->setObjectName(QStringLiteral("lblLobby_Cursor(%1)").arg(n));
        lblLobby_Cursor[n] = cursor;
        watchRoomControl(cursor, LobbyControl::Cursor, n);
    }
    for (int n = 1; n <= Rooms; ++n) {
        QLabel* bar = new PlainLabel(picLobby);
        bar->setGeometry(at(L::Bar, n));
        bar->setObjectName(QStringLiteral("picLobby_Bar(%1)").arg(n));
        picLobby_Bar[n] = bar;
        watchRoomControl(bar, LobbyControl::Bar, n);

        QLabel* thumb = new PlainLabel(picLobby);
        thumb->setGeometry(at(L::Thumb, n));
        thumb->setObjectName(QStringLiteral("imgLobby_Thumb(%1)").arg(n));
        thumb->setPixmap(thumbs_.cell(n - 1));
        // The room's tile-set name is kept on the thumbnail as its Tag property.
        thumb->setProperty("Tag", latin1(TileSetName(n)));
        imgLobby_Thumb[n] = thumb;
        watchRoomControl(thumb, LobbyControl::Thumb, n);
    }
    for (int n = 1; n <= Rooms; ++n) {
        auto* name = new ShadowLabel(picLobby, NameColor, nameFont, Qt::AlignLeft | Qt::AlignVCenter);
        placeShadow(name, at(L::LevelName, n));
        name->setObjectNames(QStringLiteral("lblLobby_Name(%1)").arg(n), QStringLiteral("lblLobby_Name_S(%1)").arg(n));
        lblLobby_Name[n] = name;

        auto* exp = new ShadowLabel(picLobby, ExpColor, numberFont, Qt::AlignRight | Qt::AlignVCenter);
        placeShadow(exp, at(L::Exp, n));
        exp->back()->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ExpShadowColor.name()));
        exp->setObjectNames(QStringLiteral("lblLobby_Exp(%1)").arg(n), QStringLiteral("lblLobby_Exp_S(%1)").arg(n));
        lblLobby_Exp[n] = exp;

        auto* clock = new ShadowLabel(picLobby, Qt::white, numberFont, Qt::AlignRight | Qt::AlignVCenter);
        placeShadow(clock, at(L::Clock, n));
        clock->setObjectNames(QStringLiteral("lblLobby_Clock(%1)").arg(n),
                              QStringLiteral("lblLobby_Clock_S(%1)").arg(n));
        lblLobby_Clock[n] = clock;

        // The shadow and the face of each shadow label are both watched, since the pointer may be
        // over either; both report the same kind and room.
        for (ShadowLabel* label : {name, exp, clock}) {
            const LobbyControl kind = label == name  ? LobbyControl::Name
                                      : label == exp ? LobbyControl::Exp
                                                     : LobbyControl::Clock;
            watchRoomControl(label->front(), kind, n);
            watchRoomControl(label->back(), kind, n);
        }

        QLabel* star = new PlainLabel(picLobby); // transparent: the star is drawn in the lobby picture
        star->setGeometry(at(L::Star, n));
        star->setObjectName(QStringLiteral("lblLobby_Star(%1)").arg(n));
        lblLobby_Star[n] = star;
        // The star reports as Exp, so a press or move on it acts as on the experience figure.
        watchRoomControl(star, LobbyControl::Exp, n);

        auto* number = new PlainLabel(picLobby);
        number->setGeometry(at(L::RoomNumber, n));
        number->setFont(smallFont);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColour(number, NumberColor);
        // The number is written with ZerosAsO, so room 10 shows as "#1O".
        number->setText(QStringLiteral("#") + latin1(ZerosAsO(n)));
        number->setObjectName(QStringLiteral("lblRoom_Number(%1)").arg(n));
        lblRoom_Number[n] = number;
        watchRoomControl(number, LobbyControl::RoomNumber, n);
    }

    // Made after all room controls so it starts above them; hidden until refresh shows it.
    shpLobby_Cursor = new LobbyCursorFrame(picLobby);
    shpLobby_Cursor->setObjectName(QStringLiteral("shpLobby_Cursor"));
    shpLobby_Cursor->resize(L::CursorFrame.size());
    shpLobby_Cursor->hide();

    auto* exit = new PlainLabel(picLobby);
    exit->setGeometry(L::ExitLobby);
    exit->setFont(drawnFont(15));
    exit->setAlignment(Qt::AlignCenter);
    setTextColour(exit, ExitColor);
    exit->setText(QStringLiteral("Exit"));
    exit->setObjectName(QStringLiteral("lblExit_Lobby"));
    lblExit_Lobby = exit;
    // The Exit label and the panel itself are not tied to a room and pass 0.
    events_.watch(
        exit, [this](int button) { lobby_.LobbyControlPressed(LobbyControl::ExitLobby, 0, button); },
        [this] { lobby_.LobbyControlMoved(LobbyControl::ExitLobby, 0); });

    // The bare panel gets presses and moves only where no watched control takes them first.
    events_.watch(
        picLobby, [this](int button) { lobby_.LobbyControlPressed(LobbyControl::Panel, 0, button); },
        [this] { lobby_.LobbyControlMoved(LobbyControl::Panel, 0); });
}

QPixmap LobbyView::barPicture(int room) const
{
    const RoomCellScreen& cell = lobby_.screen().Cells[static_cast<std::size_t>(room)];
    // Top-10 rooms get the Top10 background, all others the normal one.
    QPixmap picture = art_(cell.Top10Background ? QStringLiteral("imgLobby_Top10") : QStringLiteral("imgLobby_Normal"));
    if (picture.isNull()) {
        // Without a background picture the bar is drawn on black at the bar's own size.
        picture = QPixmap(L::Bar.size());
        picture.fill(Qt::black);
    }
    // A zero width draws no player box; a width of 12 fills a 12 by BarBoxHeight box at BarBoxAt
    // in the bar colour.
    if (cell.BarWidth > 0) {
        QPainter p(&picture);
        p.fillRect(QRect(L::BarBoxAt, QSize(cell.BarWidth, L::BarBoxHeight)), qColor(cell.BarColor));
    }
    return picture;
}

void LobbyView::mirrorTimer(Timer& timer, bool running)
{
    // Toggled only on a mismatch, so a running delay is not started over by a refresh.
    if (timer.isEnabled() != running)
        timer.setEnabled(running);
}

void LobbyView::refresh()
{
    const LobbyScreen& screen = lobby_.screen();
    for (int n = 1; n <= Rooms; ++n) {
        const RoomCellScreen& cell = screen.Cells[n];
        RoomCellScreen& drawn = drawn_[n];
        // Until the first refresh everything is drawn; after that a field is set only when it
        // differs from the copy in drawn_.
        if (!drawnOnce_ || cell.Top10Background != drawn.Top10Background || cell.BarWidth != drawn.BarWidth ||
            cell.BarColor != drawn.BarColor)
            picLobby_Bar[n]->setPixmap(barPicture(n));
        if (!drawnOnce_ || cell.Exp != drawn.Exp)
            lblLobby_Exp[n]->setText(latin1(cell.Exp));
        if (!drawnOnce_ || cell.Name != drawn.Name)
            lblLobby_Name[n]->setFittedText(latin1(cell.Name));
        if (!drawnOnce_ || cell.Clock != drawn.Clock)
            lblLobby_Clock[n]->setText(latin1(cell.Clock));
        if (!drawnOnce_ || cell.ClockColor != drawn.ClockColor)
            lblLobby_Clock[n]->setFrontColor(qColor(cell.ClockColor));
        // The cell just shown becomes the copy the next refresh compares with.
        drawn = cell;
    }
    drawnOnce_ = true;

    // The frame shows only for a room number from 1 to Rooms; any other value hides it.
    if (screen.CursorShown && screen.CursorRoom >= 1 && screen.CursorRoom <= Rooms) {
        shpLobby_Cursor->move(at(L::CursorFrame, screen.CursorRoom).topLeft());
        shpLobby_Cursor->setColor(qColor(screen.CursorColor));
        // Raised every time so it stays above all room controls.
        shpLobby_Cursor->raise();
        shpLobby_Cursor->show();
    } else {
        shpLobby_Cursor->hide();
    }

    // Exactly one of the lobby panel and picQuilmar is visible; picQuilmar may be absent, and then
    // only the lobby panel is shown or hidden.
    picLobby->setVisible(screen.LobbyShown);
    if (picQuilmar)
        picQuilmar->setVisible(!screen.LobbyShown);
    mirrorTimer(tmrTo_Room_Delay, screen.ToRoomDelayRunning);
    mirrorTimer(tmrTo_Lobby_Delay, screen.ToLobbyDelayRunning);
}

} // namespace quilmar::online
