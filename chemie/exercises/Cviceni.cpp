#include "exercises/Cviceni.h"

#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "shell/Hla_form.h"
#include "shell/Stav.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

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
