// A bare Qt window, the yardstick of the start-up benchmark: an application
// object and one black window of the game's size, nothing else.
//   bare_window shown   the 800 x 536 splash size; prints "shown" after its first paint
//   bare_window peak    the 1024 x 768 main-window size; prints "peak <KiB>" after its first paint

#include "probe_report.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cstring>

using namespace quilmar;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool peak = argc > 1 && std::strcmp(argv[1], "peak") == 0;
    QWidget window;
    window.setFixedSize(peak ? QSize(1024, 768) : QSize(800, 536));
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    probe::FirstPaint painted([&] {
        if (peak)
            probe::report(QByteArray("peak " + QByteArray::number(qlonglong(probe::peakResidentKiB()))).constData());
        else
            probe::report("shown");
        app.quit();
    });
    window.show();
    return app.exec();
}
