// The online client's own start, as main() runs it, with a report to the
// start-up benchmark when its log-in window is first painted.
//   client_probe login FOLDER   prints "shown" when the log-in window's first paint arrives
//   client_probe idle FOLDER    prints "idle <KiB>" with the peak resident size
//                               when the event loop first waits for input
//                               after the log-in window's first paint, the
//                               start-up's work all done and the window drawn
// The first paint is seen in the paint itself, wherever it runs (inside Main
// or in the event loop). On an X server the loop may wait before the window
// has been exposed at all: that wait is not the one reported.
// FOLDER is a program folder of the client; its update server should refuse
// at once (a loopback port where nothing listens), so the figure is the
// client's own work. Message boxes are recorded, never shown, and the
// desktop is taken to be at the client's 96 dots per inch.

#include "client/app/client_program.h"
#include "client/shell/message_boxes.h"
#include "client/shell/ui/frm_client_login.h"
#include "platform/display_switch.h"
#include "probe_report.h"
#include "tests/client_support/recording_message_boxes.h"
#include "tests/support/display_doubles.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>

#include <cstring>
#include <functional>
#include <utility>

using namespace quilmar;

namespace
{

// Runs `then` when the first paint event of the log-in window arrives.
class LogInPainted final : public QObject
{
  public:
    LogInPainted(std::function<QWidget*()> window, std::function<void()> then)
        : window_(std::move(window)), then_(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (painted || event->type() != QEvent::Paint)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !window_() || widget->window() != window_())
            return false;
        painted = true;
        then_();
        return false;
    }

  private:
    std::function<QWidget*()> window_;
    std::function<void()> then_;
};

} // namespace

int main(int argc, char* argv[])
{
    const bool idle = argc >= 3 && std::strcmp(argv[1], "idle") == 0;
    if (argc < 3 || (!idle && std::strcmp(argv[1], "login") != 0)) {
        std::fputs("usage: client_probe login|idle FOLDER\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    online::RecordingMessageBoxes messages;
    FixedDesktopScreen desktop(QSize(1920, 1080), online::DesignDotsPerInch);
    online::ClientPorts ports;
    ports.messages = &messages;
    ports.desktop = &desktop;
    ports.downloadFolder = folder;
    ports.endProgram = [](int code) { QCoreApplication::exit(code); };

    online::ClientProgram program{ProgramFolder(folder), ports};
    LogInPainted painted([&]() -> QWidget* { return program.logInWindow(); },
                         [&] {
                             if (idle)
                                 return;
                             probe::report("shown");
                             QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
                         });
    if (!program.Main()) {
        probe::report(messages.shown.empty() ? "failed" : messages.shown.front().text.c_str());
        return 1;
    }
    if (idle) {
        // The event loop blocks only once nothing is left to do; before the
        // first paint it may still wait for the window to be exposed.
        bool reported = false;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app, [&] {
            if (program.ended() || !painted.painted || std::exchange(reported, true))
                return;
            probe::report(QByteArray("idle " + QByteArray::number(qlonglong(probe::peakResidentKiB()))).constData());
            QCoreApplication::exit(messages.shown.empty() ? 0 : 1);
        });
        return app.exec();
    }
    if (!painted.painted) // not painted inside Main: the event loop paints it
        return app.exec();
    return 0;
}
