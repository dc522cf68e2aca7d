#include "exercises/Cviceni.h"

#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Stav.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

Panel* PanelVerdiktu(QWidget* rodic, const char* jmeno, const char* popis, int x, int y) {
    return verdictPanel(rodic, jmeno, QString::fromUtf8(popis), QRect(x, y, 185, 41),
                        designFont(QStringLiteral("Arial CE"), 27, true), Colors::Red, Colors::buttonFace());
}

void UkazPocitadla(const Pocitadla& pocitadla) {
    PocetOtazek = pocitadla.otazek;
    ZbyvaOtazek = pocitadla.zbyva;
    PocetChyb = pocitadla.chyb;
    if (HodnoceniForm)
        HodnoceniForm->ObnovHodnoceni();
}

void UkazVerdikt(QWidget* panel, QTimer* casovac) {
    panel->show();
    panel->repaint();
    if (!casovac->isActive())
        casovac->start();
}

void UkonciCviceni(QDialog* okno, bool sRekapitulaci) {
    okno->close();
    if (sRekapitulaci && SeznamChybForm)
        SeznamChybForm->exec();
    if (HodnoceniForm)
        HodnoceniForm->close();
    okno->deleteLater();
}
