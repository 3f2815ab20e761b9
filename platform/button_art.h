#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <utility>

namespace quilmar
{

// A picture button's face drawn in code: a bevelled stone plate with its
// caption in capitals, fitted to the size. The disabled face is the same
// plate greyed, for the button's disabled twin. Same pixels at every call;
// buttons of the same size, caption and look share one face.
QPixmap drawButtonFace(QSize size, const QString& caption, bool disabled);
// The same face with its caption at `captionPixels` (a bold face of that
// pixel size), for buttons that stand in a row with one type size.
QPixmap drawButtonFace(QSize size, const QString& caption, bool disabled, int captionPixels);

// The least room, in pixels, that a fitted caption keeps to its face's left
// and right edges (above and below three less, at least two). The game's
// panels keep room that shows as a margin; a face that must write large on
// little room fits its caption tight against the plate's bevel.
inline constexpr int PanelCaptionMargin = 7;
inline constexpr int TightCaptionMargin = 4;

// The caption size of a face (pixels): the largest at which the caption fits.
int buttonCaptionPixels(QSize size, const QString& caption, int margin = TightCaptionMargin);
// One type size for a row of buttons: the largest at which every caption
// fits its own face.
int buttonCaptionPixels(std::initializer_list<std::pair<QSize, QString>> faces, int margin = TightCaptionMargin);

// The faces of buttons that stand together (a menu, a panel's row of
// buttons, a row of tabs): every caption in the one size at which each of
// the group's captions fits its own face within `margin`, so that no caption
// of the group stands out larger or smaller than its neighbours.
class ButtonFaceGroup
{
  public:
    ButtonFaceGroup(std::initializer_list<std::pair<QSize, QString>> faces, int margin = PanelCaptionMargin)
        : pixels_(buttonCaptionPixels(faces, margin))
    {
    }

    int captionPixels() const { return pixels_; }
    QPixmap face(QSize size, const QString& caption, bool disabled = false) const
    {
        return drawButtonFace(size, caption, disabled, pixels_);
    }

  private:
    int pixels_;
};

} // namespace quilmar
