#include "exercises/Cviceni.h"

#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

Panel* PanelVerdiktu(QWidget* rodic, const char* jmeno, const char* popis, int x, int y) {
    auto* panel = place(new Panel(rodic, QString::fromUtf8(popis)), jmeno, x, y, 185, 41);
    panel->setColour(Colors::buttonFace());
    panel->setTextColour(Colors::Red);
    panel->setFont(designFont(QStringLiteral("Arial CE"), 27, true));
    panel->hide();
    return panel;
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

bool ZavriCviceni(QCloseEvent* event, QTimer* casovac) {
    if (refuseCloseFromFrame(event))
        return false;
    event->accept();
    runGuarded([casovac] {
        casovac->stop();
        if (Form1)
            Form1->ZobrazMenu();
    });
    return true;
}

void UkonciCviceni(QDialog* okno, bool sRekapitulaci) {
    okno->close();
    if (sRekapitulaci && SeznamChybForm)
        SeznamChybForm->exec();
    if (HodnoceniForm)
        HodnoceniForm->close();
    okno->deleteLater();
}
