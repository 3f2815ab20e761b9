/*
 * Mirrors the chat rules' screen onto eleven rows of labels, the page controls and the chat box,
 * and sends presses, Page Up/Down keys and Enter back to the rules. Each change the rules report
 * only starts tmrRedraw, and its tick calls refresh, which compares every label with the screen
 * and sets only what differs. Name labels start at zero width and are resized to their text on
 * each refresh. The chat box rewrites all input into its plain form through a validator, so Enter
 * submits exactly what the box shows.
 */
#include "chat_panel.h"

#include "client/rooms/plain_chat_text.h"
#include "client/rooms/ui/rooms_layout.h"
#include "client/rooms/ui/rooms_text_qt.h"
#include "platform/drawn_font.h"
#include "platform/panel_style.h"
#include "platform/picture_button.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>
#include <functional>

namespace quilmar::online
{

namespace
{

namespace L = rooms_layout;

// Colours for the page controls' captions and the chat box's text and background.
const QColor PageControlColor(200, 214, 236);
const QColor ChatBoxText(255, 255, 255);
const QColor ChatBoxBack(10, 14, 24);

// A label's text colour, set only when it changes (a style sheet is costly).
void setColour(QLabel* label, RgbColor color)
{
    // The last colour set is kept as a dynamic property, so the first call (property not yet
    // valid) always sets the style sheet and a repeat with the same 0xRRGGBB returns at once.
    const QVariant current = label->property("colour");
    if (current.isValid() && current.toUInt() == color)
        return;
    label->setProperty("colour", color);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(qColor(color).name()));
}

} // namespace

namespace
{

// Rewrites whatever reaches the box (typed, pasted, dropped or composed)
// into its plain form at once, so the box shows what will be sent.
class PlainChatValidator final : public QValidator
{
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        // The caret's place in the plain text is worked out from the unrewritten input, so it has
        // to come before input is replaced; the clamp keeps it inside the shorter result.
        const int plainPosition = PlainChatPosition(input, position);
        input = PlainChatText(input);
        position = std::min(plainPosition, static_cast<int>(input.size()));
        // Input is never refused, only rewritten, so a paste with odd characters still lands in
        // the box.
        return Acceptable;
    }
};

} // namespace

ChatBox::ChatBox(QWidget* parent) : QLineEdit(parent)
{
    // The validator is parented to the box and is destroyed with it.
    setValidator(new PlainChatValidator(this));
}

void ChatBox::keyPressEvent(QKeyEvent* event)
{
    // Both the main Return key and the keypad Enter submit; the event is accepted so it goes no
    // further and no newline reaches the text.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

ChatPanel::ChatPanel(Chat& chat, Lobby& lobby, QWidget* container, QPoint origin, PictureSource art, const QFont& font,
                     Timer::Mode timerMode, QObject* parent)
    : QObject(parent), tmrPage_Bottom(PageBottomBlinkMs, timerMode, this), tmrRedraw(RedrawMs, timerMode, this),
      chat_(chat), lobby_(lobby), art_(std::move(art)), events_(this)
{
    // The labels must exist before refresh below reads them and before any timer tick can fire.
    build(container, origin, font);
    connect(&tmrPage_Bottom, &Timer::timeout, this, [this] { chat_.tmrPage_Bottom_Timer(); });
    connect(&tmrRedraw, &Timer::timeout, this, [this] {
        // Stopped before redrawing, so a change raised during refresh starts a fresh redraw
        // instead of being lost.
        tmrRedraw.setEnabled(false);
        refresh();
    });
    // Enabling it again while it runs would put the redraw off for as long as
    // lines keep coming.
    chat_.addOnChanged([this] {
        if (!tmrRedraw.isEnabled())
            tmrRedraw.setEnabled(true);
    });
    refresh();
}

void ChatPanel::watchPageControl(QWidget* control, const char* description, void (Chat::*action)())
{
    // The right button only describes the control in the log; the left button, and a press the
    // handler numbers 0, runs the action.
    events_.watch(control, [this, description, action](int button) {
        if (button == ButtonRight) {
            chat_.AddInfoLine(description);
        } else {
            // Not (chat_.*action)(): GCC 12 under -fsanitize=vptr works out the
            // checked panel pointer only on the branch for a virtual member and
            // reads it unset on the other.
            std::invoke(action, chat_);
        }
    });
}

void ChatPanel::build(QWidget* container, QPoint origin, const QFont& font)
{
    // Width of one character of the fixed-pitch font, used to size the name labels; at least 1, so
    // a font reporting zero width still gives names a width.
    characterWidth_ = std::max(1, QFontMetrics(font).horizontalAdvance(QLatin1Char('M')));
    for (int r = 1; r <= Rows; ++r) {
        // Row r sits (r - 1) row steps above the chat row, so row 1 is the bottom row and row 3 is
        // two steps higher.
        const QRect place = L::ChatRow.translated(-origin).translated(0, -L::ChatRowStep * (r - 1));
        auto* text = new PlainLabel(container);
        text->setGeometry(place);
        text->setFont(font);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setObjectName(QStringLiteral("lblChat_Main(%1)").arg(r));
        lblChat_Main[r] = text;
        auto* name = new PlainLabel(container);
        // Zero wide until refresh gives it a name, so an empty name covers none of its row's text.
        name->setGeometry(QRect(place.topLeft(), QSize(0, place.height())));
        name->setFont(font);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        name->setObjectName(QStringLiteral("lblChat_Name(%1)").arg(r));
        name->raise(); // over the start of its text label
        lblChat_Name[r] = name;

        // Moving over any chat row clears the lobby's hover highlight.
        const auto clearHover = [this] { lobby_.ClearHover(); };
        events_.watch(
            text,
            [this](int button) {
                // A left press on the text does nothing, but the press is still taken by the
                // control.
                if (button == ButtonRight)
                    chat_.AddInfoLine("Chat log");
            },
            clearHover);
        events_.watch(
            name,
            [this, name](int button) {
                if (button == ButtonRight) {
                    chat_.AddInfoLine("Chat log");
                } else if (button == ButtonLeft) {
                    // The whisper prefix is built from the name the label shows; when the rules
                    // give none, the box is left as it is.
                    if (const auto prefix = Chat::WhisperPrefixFor(name->text().toLatin1().toStdString()))
                        fillChatBox(latin1(*prefix));
                }
            },
            clearHover);
    }

    const QFont controlFont = drawnFont(11);
    const auto pageControl = [&](QRect place, const QString& caption, const QString& objectName) {
        auto* label = new PlainLabel(container);
        label->setGeometry(place.translated(-origin));
        label->setFont(controlFont);
        label->setAlignment(Qt::AlignCenter);
        setTextColour(label, PageControlColor);
        label->setText(caption);
        label->setObjectName(objectName);
        return label;
    };
    lblChat_Page_Up = pageControl(L::ChatPageUp, QStringLiteral("\u25B2 Up"), QStringLiteral("lblChat_Page_Up"));
    lblChat_Page_Dn = pageControl(L::ChatPageDown, QStringLiteral("\u25BC Dn"), QStringLiteral("lblChat_Page_Dn"));
    lblChat_Clear = pageControl(L::ChatClear, QStringLiteral("Clear"), QStringLiteral("lblChat_Clear"));
    // No picture until the first refresh, which always sets one.
    imgPage_Bottom = new PlainLabel(container);
    imgPage_Bottom->setGeometry(L::PageBottom.translated(-origin));
    imgPage_Bottom->setObjectName(QStringLiteral("imgPage_Bottom"));
    watchPageControl(lblChat_Page_Up, "Page chat log up", &Chat::PageUp);
    watchPageControl(lblChat_Page_Dn, "Page chat log down", &Chat::PageDown);
    watchPageControl(imgPage_Bottom, "Set chat log to page 1 (most recent)", &Chat::PageBottom);
    watchPageControl(lblChat_Clear, "Clear chat log", &Chat::ClearChatLog);

    txtChat = new ChatBox(container);
    txtChat->setObjectName(QStringLiteral("txtChat"));
    txtChat->setGeometry(L::ChatBox.translated(-origin));
    txtChat->setFont(font);
    // The chat box takes at most ChatBoxMaxLength characters.
    txtChat->setMaxLength(ChatBoxMaxLength);
    txtChat->setFrame(false);
    QPalette palette = txtChat->palette();
    palette.setColor(QPalette::Base, ChatBoxBack);
    palette.setColor(QPalette::Text, ChatBoxText);
    txtChat->setPalette(palette);
    connect(txtChat, &ChatBox::enterPressed, this, &ChatPanel::txtChat_Enter);
}

void ChatPanel::txtChat_Enter()
{
    const QString typed = txtChat->text();
    // An empty box sends nothing and stays as it is.
    if (typed.isEmpty())
        return;
    // The server reads single bytes: a character outside Latin-1 goes as "?".
    chat_.SubmitChatBox(typed.toLatin1().toStdString());
    // Cleared only after the rules have taken the text.
    txtChat->clear();
}

void ChatPanel::fillChatBox(const QString& text)
{
    txtChat->setText(text);
    txtChat->setCursorPosition(static_cast<int>(text.size()));
    txtChat->setFocus();
}

void ChatPanel::keyDown(int key)
{
    // Any other key code is ignored.
    if (key == KeyPageUp)
        chat_.PageUp();
    else if (key == KeyPageDown)
        chat_.PageDown();
}

void ChatPanel::refresh()
{
    const ChatScreen& screen = chat_.screen();
    for (int r = 1; r <= Rows; ++r) {
        const ChatRowScreen& row = screen.Rows[r];
        const QString name = latin1(row.Name);
        if (lblChat_Name[r]->text() != name) {
            lblChat_Name[r]->setText(name);
            // A name of n characters gets n character widths, e.g. four characters at 8 pixels
            // make a 32-pixel label; the width changes only when the name does.
            lblChat_Name[r]->resize(characterWidth_ * static_cast<int>(name.size()), lblChat_Name[r]->height());
        }
        setColour(lblChat_Name[r], row.NameColor);
        const QString text = latin1(row.Text);
        if (lblChat_Main[r]->text() != text)
            lblChat_Main[r]->setText(text);
        setColour(lblChat_Main[r], row.TextColor);
    }
    // pageBottomOnShown_ starts empty, so the first refresh always sets the picture; after that it
    // is set only when the on/off state changes.
    if (pageBottomOnShown_ != screen.PageBottomOn) {
        imgPage_Bottom->setPixmap(
            art_(screen.PageBottomOn ? QStringLiteral("imgPage_Bottom_ON") : QStringLiteral("imgPage_Bottom_OFF")));
        pageBottomOnShown_ = screen.PageBottomOn;
    }
    // The blink timer runs exactly while the screen asks for blinking and is toggled only on a
    // mismatch.
    if (tmrPage_Bottom.isEnabled() != screen.PageBottomBlinking)
        tmrPage_Bottom.setEnabled(screen.PageBottomBlinking);
}

} // namespace quilmar::online
