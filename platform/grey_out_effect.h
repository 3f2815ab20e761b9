#pragma once

#include <QGraphicsEffect>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace quilmar
{

// Greys a widget with everything on it, as a disabled window looks: every
// pixel becomes the plain grey of its brightness, with no tint. The widgets
// it is told to keep (children of that widget: a message the player must
// still read) are drawn again over the grey in their own colours: only their
// own pixels, never their background.
class GreyOutEffect final : public QGraphicsEffect
{
    Q_OBJECT
  public:
    // The widgets kept in colour, asked at every drawing (they may change
    // while the effect stands).
    using KeptWidgets = std::function<std::vector<QWidget*>()>;

    // `target` is the widget the effect is set on.
    explicit GreyOutEffect(QWidget* target);

    void setKeptInColour(KeptWidgets kept);

    // The grey of a colour: its brightness (qGray) in each channel.
    static QRgb greyOf(QRgb colour) { return qRgba(qGray(colour), qGray(colour), qGray(colour), qAlpha(colour)); }

  protected:
    void draw(QPainter* painter) override;

  private:
    QPointer<QWidget> target_;
    KeptWidgets kept_;
};

} // namespace quilmar
