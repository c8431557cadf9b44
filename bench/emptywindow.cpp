// The yardstick for start-up: an empty Qt main window, built like the program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty Qt window"));
    window.resize(900, 665);
    window.show();
    return application.exec();
}
