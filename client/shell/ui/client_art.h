#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include <functional>

namespace quilmar::online
{

// frmClient_Art: the small pictures of the client's windows (buttons, icons,
// bars, boxes), drawn in code and kept by name, the name of the picture as
// the windows know it ("imgSpeaker_ON", "imgRetain(1)"). Each side of the
// client puts its own pictures into the one store; the windows copy from it.
// A picture may be put in as its drawing: it is drawn the first time a
// window asks for it, so the pictures of windows and panels not yet shown
// cost nothing at start.
class ClientArt
{
  public:
    using Drawing = std::function<QPixmap()>;

    void add(const QString& name, const QPixmap& picture)
    {
        drawings_.remove(name);
        pictures_.insert(name, picture);
    }
    void addDrawing(const QString& name, Drawing drawing)
    {
        pictures_.remove(name);
        drawings_.insert(name, std::move(drawing));
    }
    // The picture of that name, drawn now if it was not yet; a null pixmap
    // when there is none.
    QPixmap picture(const QString& name) const
    {
        if (const auto found = pictures_.constFind(name); found != pictures_.cend())
            return *found;
        const auto drawing = drawings_.find(name);
        if (drawing == drawings_.end())
            return {};
        const QPixmap drawn = (*drawing)();
        drawings_.erase(drawing);
        pictures_.insert(name, drawn);
        return drawn;
    }
    bool contains(const QString& name) const { return pictures_.contains(name) || drawings_.contains(name); }

  private:
    mutable QHash<QString, QPixmap> pictures_;
    mutable QHash<QString, Drawing> drawings_;
};

// The shell's pictures: the log-in window's buttons (named after their
// controls), imgCancel_Gray, imgRetain(0) and imgRetain(1), imgBar_Green, and
// the main window's imgWindow_Restore, imgWindow_Maximize, imgSpeaker_ON,
// imgSpeaker_OFF, imgHelp_Right and imgHelp_Left. Each is drawn when first
// asked for.
void drawShellArt(ClientArt& art);

} // namespace quilmar::online
