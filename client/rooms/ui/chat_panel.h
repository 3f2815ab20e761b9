#pragma once

// The chat panel in the frame's chat container: eleven rows of a name label
// lblChat_Name(r) over the start of a text label lblChat_Main(r) (row 1 at the
// bottom), the page controls lblChat_Page_Up, lblChat_Page_Dn, imgPage_Bottom
// (blinking through tmrPage_Bottom while an older page is shown) and
// lblChat_Clear, and the chat box txtChat. The rows mirror the chat rules'
// screen, redrawn at most once a frame (tmrRedraw): a change only marks them
// stale, so a thousand lines in one turn of the event loop cost one redraw.
// Enter in the box runs the rules' chat box; Page Up and Page Down come from
// the main window's key handler (keyDown).

#include "client/rooms/chat.h"
#include "client/rooms/lobby.h"
#include "client/rooms/ui/control_events.h"
#include "client/rooms/ui/rooms_art.h"
#include "platform/timer.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>

#include <array>
#include <optional>

namespace quilmar::online
{

// The chat box: Enter goes to the chat rules, never into the text. It holds
// only plain characters (PlainChatText): others are written as their nearest
// plain form or left out, whether typed, pasted or dropped.
class ChatBox : public QLineEdit
{
    Q_OBJECT
  public:
    explicit ChatBox(QWidget* parent = nullptr);

  signals:
    void enterPressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class ChatPanel : public QObject
{
    Q_OBJECT
  public:
    static constexpr int PageBottomBlinkMs = 400;
    // The rows follow a change this long after it: one frame.
    static constexpr int RedrawMs = 16;
    // The key codes of the main window's key handler.
    static constexpr int KeyPageUp = 33;
    static constexpr int KeyPageDown = 34;

    // `container` sits at `origin` in the frame; `font` is the fixed-pitch
    // face of the chat (23 characters in a 184-pixel row).
    ChatPanel(Chat& chat, Lobby& lobby, QWidget* container, QPoint origin, PictureSource art, const QFont& font,
              Timer::Mode timerMode = Timer::Mode::Real, QObject* parent = nullptr);

    // The rows, the page button and its blink as the chat's screen has them
    // now; only what changed is set. tmrRedraw calls it.
    void refresh();
    // A key of the main window: Page Up and Page Down leaf through the log.
    void keyDown(int key);
    // Puts a text into the chat box with the caret at its end and the focus
    // in the box (a whisper started from a name).
    void fillChatBox(const QString& text);
    // Enter in the chat box.
    void txtChat_Enter();

    static constexpr int Rows = ChatRowsShown;
    std::array<QLabel*, Rows + 1> lblChat_Name{};
    std::array<QLabel*, Rows + 1> lblChat_Main{};
    QLabel* lblChat_Page_Up = nullptr;
    QLabel* lblChat_Page_Dn = nullptr;
    QLabel* imgPage_Bottom = nullptr;
    QLabel* lblChat_Clear = nullptr;
    ChatBox* txtChat = nullptr;
    Timer tmrPage_Bottom;
    // Runs while the rows are stale; its tick redraws them and stops it.
    Timer tmrRedraw;

  private:
    void build(QWidget* container, QPoint origin, const QFont& font);
    void watchPageControl(QWidget* control, const char* description, void (Chat::*action)());

    Chat& chat_;
    Lobby& lobby_;
    PictureSource art_;
    ControlEvents events_;
    int characterWidth_ = 8;
    std::optional<bool> pageBottomOnShown_; // the picture imgPage_Bottom shows
};

} // namespace quilmar::online
