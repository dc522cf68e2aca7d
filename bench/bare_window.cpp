// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a window of the main
// window's size.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Qt"));
    okno.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
    okno.show();
    return app.exec();
}
