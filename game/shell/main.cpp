#include "common/tile_looks.h"
#include "platform/picture_sheet.h"
#include "platform/program_folder.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace quilmar;

// A first window: background and a few tiles from the data folder.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ProgramFolder folder = ProgramFolder::fromEnvironment();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quilmar 8.0"));
    window.setFixedSize(1024, 768);
    window.setStyleSheet(QStringLiteral("background: black;"));

    auto* picBoard = new QLabel(&window);
    picBoard->setGeometry(24, 24, 976, 650);
    picBoard->setPixmap(QPixmap::fromImage(loadPicture(folder.path(dataFileName("BD", 1)))));

    PictureSheet sheet(TileSheetRows, TileSheetColumns);
    sheet.load(folder.path(dataFileName("TS", 1)));
    for (int face = 1; face <= 36; ++face) {
        auto* tile = new QLabel(picBoard);
        tile->setScaledContents(true);
        tile->setPixmap(sheet.cell(tileCell(face, TileLook::Normal)));
        tile->setGeometry(60 + ((face - 1) % 12) * 46, 80 + ((face - 1) / 12) * 120, 50, 54);
    }
    window.show();
    return app.exec();
}
