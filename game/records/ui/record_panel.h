#pragma once

#include "platform/program_folder.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace quilmar
{

// A large panel of the main window: 752 x 552 pixels, drawn over its
// background picture. The picture file is read when the panel opens and
// released when it closes, so only the pictures of panels on show are held.
class RecordPanel : public QWidget
{
    Q_OBJECT
  public:
    static constexpr int PanelWidth = 752;
    static constexpr int PanelHeight = 552;

    // `pictureName` is the background's relative name ("\DATA\EN0003").
    RecordPanel(const ProgramFolder& folder, QString pictureName, QWidget* parent);

    // Reads the background picture again (also when one is held). A missing
    // or unreadable file leaves the panel without a picture.
    void loadPicture();
    // Releases the picture; the panel shows nothing behind its controls.
    void unloadPicture();
    bool hasPicture() const { return !picture_.isNull(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

    const ProgramFolder& folder_;

  private:
    QString pictureName_;
    QPixmap picture_;
};

} // namespace quilmar
