/*
 * Makes the main window, gathers the registrations of all the parts in one call, and decides how a
 * session ends. Form1 links the two ends: VytvorOkna sets it, and UkonciSRelaci looks at it to
 * choose between the window's own ending and a plain quit.
 */
#include "Sestava.h"

#include "accessories/Hudba.h"
#include "accessories/Napoveda.h"
#include "accessories/Oprog.h"
#include "exercises/Krizovky.h"
#include "exercises/Obs_zkum.h"
#include "exercises/Rovnice.h"
#include "exercises/Spojovan.h"
#include "exercises/Procvicovani.h"
#include "exercises/Testy.h"
#include "exercises/Ukazovan.h"
#include "exercises/vyrov.h"
#include "flow/Znamstu.h"
#include "shell/Hla_form.h"
#include "vysledky/ModulPrehledu.h"
#include "vysledky/Zapis.h"

#include <QApplication>

void ZapojCasti() {
    ZaregistrujSpousteceNazvu();
    ZaregistrujSpoustecRovnic();
    ZaregistrujSpoustecVyrovnavani();
    ZaregistrujSpoustecSpojovacek();
    ZaregistrujSpoustecPoznavacek();
    ZaregistrujSpoustecTestu();
    ZaregistrujSpoustecProcvicovani();
    ZaregistrujSpoustecKrizovek();
    ZaregistrujSpoustecStupnice();
    ZaregistrujSpoustecHudby();
    ZaregistrujSpoustecOProgramu();
    ZaregistrujSpoustecNapovedy();
    ZaregistrujSpoustecVysledku();
    ZaregistrujZapis();
}

void VytvorOkna() {
    QApplication::setApplicationName(QStringLiteral("Prvkovna"));
    Form1 = new TForm1();
    // The window has no parent that would free it, so closing it also deletes it.
    Form1->setAttribute(Qt::WA_DeleteOnClose);
    Form1->showMaximized();
    // The long-lived windows (music, topics, question count, recap) are made on their first use; the
    // balancing window is made anew for each examination by its launcher.
}

void UkonciSRelaci() {
    // Without a main window there is nothing to hand the ending to, so only the event loop is told
    // to stop.
    if (Form1)
        Form1->KonecRelace();
    else
        QCoreApplication::quit();
}
