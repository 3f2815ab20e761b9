#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

namespace quilmar::online
{

// frmClient_Art: the small pictures of the client's windows (buttons, icons,
// bars, boxes), drawn in code once at start and kept by name, the name of
// the picture as the windows know it ("imgSpeaker_ON", "imgRetain(1)").
// Each side of the client draws its own pictures into the one store; the
// windows copy from it.
class ClientArt
{
  public:
    void add(const QString& name, const QPixmap& picture) { pictures_.insert(name, picture); }
    // The picture of that name; a null pixmap when none was drawn.
    QPixmap picture(const QString& name) const { return pictures_.value(name); }
    bool contains(const QString& name) const { return pictures_.contains(name); }

  private:
    QHash<QString, QPixmap> pictures_;
};

// The shell's pictures: the log-in window's buttons (named after their
// controls), imgCancel_Gray, imgRetain(0) and imgRetain(1), imgBar_Green, and
// the main window's imgWindow_Restore, imgWindow_Maximize, imgSpeaker_ON,
// imgSpeaker_OFF, imgHelp_Right and imgHelp_Left.
void drawShellArt(ClientArt& art);

} // namespace quilmar::online
