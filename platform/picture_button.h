#pragma once

#include <QFont>
#include <QLabel>
#include <QPixmap>

namespace quilmar
{

// The one pressed flag that all picture buttons of a program share.
struct ButtonState {
    bool IsButtonDown = false;
};

// An image that works as a button. A left press moves it one pixel right and
// down and sets IsButtonDown; the release moves it back and acts only when
// IsButtonDown is set and the left button comes up, wherever the pointer then
// is. `pressed` fires on every left press for buttons that act on the press.
// Its picture shows as drawn, also while it is disabled: a disabled look is a
// picture of its own (a twin, a grey face), never the style's washed copy.
class PictureButton : public QLabel
{
    Q_OBJECT
  public:
    PictureButton(ButtonState& state, QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    void place(int x, int y, int width, int height);

    // Drives a whole click as the mouse would (used by tests and keys).
    void click();

  signals:
    void pressed();
    void released(); // the action of most buttons
    void rightPressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ButtonState& state_;
    QPoint home_;
    bool down_ = false;
};

// The disabled twin of a button: a picture at the button's place and size.
// Showing it in front disables the button; hiding it enables the button.
class DisabledTwin : public QLabel
{
    Q_OBJECT
  public:
    DisabledTwin(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    void setDisabledLook(bool disabled); // true: shown and raised
    bool disablesButton() const { return isVisibleTo(parentWidget()); }
};

// A label that shows plain text only, whatever the text holds. It lets the
// pointer through to what lies beneath it; a caption that answers the pointer
// clears Qt::WA_TransparentForMouseEvents.
class PlainLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit PlainLabel(QWidget* parent = nullptr);
};

// A caption drawn twice: a black copy one pixel right and down behind the
// coloured front label. Code sets the front; the back follows.
class ShadowLabel : public QObject
{
    Q_OBJECT
  public:
    ShadowLabel(QWidget* parent, const QColor& front, const QFont& font, Qt::Alignment alignment = Qt::AlignCenter);

    void setText(const QString& text);
    QString text() const { return front_->text(); }
    // The caption in the pair's own fonts, made smaller where it would not fit
    // the front's width less `margin` pixels (fittedFont), so a long name
    // stays inside its place and a short one after it gets its size back.
    void setFittedText(const QString& text, int margin = 4);
    // The fonts the captions are written in (and fitted from): both labels'
    // or the front's and the back's.
    void setFont(const QFont& font) { setFonts(font, font); }
    void setFonts(const QFont& front, const QFont& back);
    void place(int x, int y, int width, int height);
    void setVisible(bool visible);
    bool isVisible() const { return front_->isVisibleTo(front_->parentWidget()); }
    void setFrontColor(const QColor& color);
    void raise();

    // Names the two labels as the window's design does ("lblScore0" and
    // "lblScore1", "lblStatA9" and "lblStatAShadow9").
    void setObjectNames(const QString& front, const QString& back);
    // Both labels let the pointer through to what lies beneath them, unless
    // the front is made to take it: a caption that answers hovers or clicks.
    void setFrontTakesPointer(bool takes);

    PlainLabel* front() const { return front_; }
    PlainLabel* back() const { return back_; }

  private:
    PlainLabel* back_;
    PlainLabel* front_;
    QFont frontFont_;
    QFont backFont_;
};

} // namespace quilmar
