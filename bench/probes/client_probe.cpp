// The online client's own start, as main() runs it, with a report to the
// start-up benchmark when its log-in window is first painted.
//   client_probe login FOLDER   prints "shown" when the log-in window's first paint arrives
//   client_probe idle FOLDER    prints "idle <KiB>" with the peak resident size
//                               when the event loop first waits for input,
//                               the start-up's work all done
// The report of the first paint comes from the paint itself, wherever it
// runs (inside Main or in the event loop).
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
#include <memory>
#include <utility>

using namespace quilmar;

namespace
{

// Reports "shown" when the first paint event of the log-in window arrives,
// and ends the event loop once it runs.
class LogInPainted final : public QObject
{
  public:
    explicit LogInPainted(std::function<QWidget*()> window) : window_(std::move(window))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool reported = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (reported || event->type() != QEvent::Paint)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !window_() || widget->window() != window_())
            return false;
        reported = true;
        probe::report("shown");
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        return false;
    }

  private:
    std::function<QWidget*()> window_;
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
    std::unique_ptr<LogInPainted> painted;
    if (!idle)
        painted = std::make_unique<LogInPainted>([&]() -> QWidget* { return program.logInWindow(); });
    if (!program.Main()) {
        probe::report(messages.shown.empty() ? "failed" : messages.shown.front().text.c_str());
        return 1;
    }
    if (idle) {
        // The event loop blocks only once nothing is left to do.
        bool reported = false;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app, [&] {
            if (program.ended() || std::exchange(reported, true))
                return;
            probe::report(QByteArray("idle " + QByteArray::number(qlonglong(probe::peakResidentKiB()))).constData());
            QCoreApplication::exit(messages.shown.empty() ? 0 : 1);
        });
        return app.exec();
    }
    if (!painted->reported) // not painted inside Main: the event loop paints it
        return app.exec();
    return 0;
}
