// The second yardstick of the start-up benchmark: a bare Qt window that shows what the main window shows in
// text, the menu bar of five commands, nine labelled buttons and three radio buttons, maximised. Any window with
// text pays for the font configuration, a font and the accessibility bridge before it is mapped; the bare
// window pays for none of them.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Qt"));
    for (const char* prikaz : {"&Známkovací stupnice", "&Hudba", "&Výsledky", "&O programu", "&Nápověda"})
        okno.menuBar()->addAction(QString::fromUtf8(prikaz));
    auto* klient = new QWidget(&okno);
    okno.setCentralWidget(klient);
    int y = 0;
    for (const char* popis : {"Značky prvků", "Názvy sloučenin", "Doplňování rovnic", "Vyrovnávání rovnic",
                              "Spojovačky", "Poznávačky vědců", "Testy", "Křížovky", "Konec programu"})
        (new QPushButton(QString::fromUtf8(popis), klient))->setGeometry(16, y += 40, 145, 33);
    for (const char* popis : {"Základní škola", "Střední škola", "Pro nadšence"})
        (new QRadioButton(QString::fromUtf8(popis), klient))->move(200, y += 24);
    okno.showMaximized();
    return app.exec();
}
