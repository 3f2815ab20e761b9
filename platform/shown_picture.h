#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <vector>

namespace quilmar
{

// A picture box whose picture exists only while it is shown: its source (a
// file to decode, a drawing) runs when the box is shown and the picture is
// released when the box is hidden, directly or with its parent. A hidden
// panel or backdrop thus holds no decoded picture. A hide by the window
// system (the window minimised) keeps the picture, and so does a box without
// a source, which keeps whatever picture it is given, as a plain box does.
class ShownPicture : public QLabel
{
    Q_OBJECT
  public:
    using Source = std::function<QPixmap()>;

    explicit ShownPicture(QWidget* parent = nullptr, Source source = {});

    // A new source; a box on show takes its picture at once.
    void setSource(Source source);
    // Whether the picture is held now.
    bool holdsPicture() const { return !pixmap().isNull(); }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void take();

    Source source_;
};

// A box that paints a small picture repeated over its whole area at every
// paint, so a large textured area holds no picture of its own size.
class TiledPicture : public QWidget
{
    Q_OBJECT
  public:
    explicit TiledPicture(const QPixmap& tile, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap tile_;
};

// A picture whose middle is one plain colour (a frame around an opening):
// only its rim is kept, in four strips, and the middle is filled at each
// paint, so a window-sized frame holds a fraction of its pixels.
class FramePicture : public QWidget
{
    Q_OBJECT
  public:
    explicit FramePicture(QWidget* parent = nullptr);

    // Takes the rim of `picture` around `middle`, which is painted `colour`.
    void setPicture(const QImage& picture, const QRect& middle, const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Strip {
        QRect place;
        QPixmap picture;
    };
    std::vector<Strip> strips_;
    QRect middle_;
    QColor colour_ = Qt::black;
};

} // namespace quilmar
