#include <QApplication>
#include <QWidget>

// The online client's window; its log-in, lobby and rooms come with their own work.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quilmar Online"));
    window.setFixedSize(1024, 768);
    window.setStyleSheet(QStringLiteral("background: black;"));
    window.show();
    return app.exec();
}
