/*
 * Exercise windows reach their examination through these functions, which accept a null one:
 * reports then do nothing, and questions put to it get empty answers. Panels, timers and windows
 * come in as arguments, so no state is kept here between calls.
 */
#include "exercises/Cviceni.h"

#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Zkouseni.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"

#include <QDialog>
#include <QTimer>

Panel* PanelVerdiktu(QWidget* rodic, const char* jmeno, const char* popis, int x, int y) {
    return verdictPanel(rodic, jmeno, QString::fromUtf8(popis), QRect(x, y, 185, 41),
                        designFont(QStringLiteral("Arial CE"), 27, true), Colors::Red, Colors::buttonFace());
}

Oblasti OblastiZkouseni(const Zkouseni* zkouseni) {
    return zkouseni ? zkouseni->oblasti() : Oblasti{};
}

std::vector<int> OtazkyKOpakovani(const Zkouseni* zkouseni) {
    return zkouseni ? zkouseni->opakovani() : std::vector<int>{};
}

void UkazPocitadla(Zkouseni* zkouseni, const Pocitadla& pocitadla) {
    if (zkouseni)
        zkouseni->nastavPocitadla(pocitadla);
}

void PolozOtazku(Zkouseni* zkouseni) {
    if (zkouseni)
        zkouseni->polozOtazku();
}

void OhlasOdpoved(Zkouseni* zkouseni, const Pocitadla& pocitadla, const std::string& klic, Verdikt verdikt,
                  const RadekRekapitulace& radek, int otazka) {
    if (!zkouseni)
        return;
    // The mistake is handed over before the counters and the verdict, and only for Spatne; with
    // another verdict radek and otazka are ignored.
    if (verdikt == Verdikt::Spatne)
        zkouseni->chyba(radek, otazka);
    zkouseni->nastavPocitadla(pocitadla);
    zkouseni->odpoved(klic, verdikt);
}

void UkazKonec(const Zkouseni* zkouseni, QWidget* panel) {
    if (zkouseni && zkouseni->castKola())
        return;
    panel->show();
}

void OhlasVycerpani(Zkouseni* zkouseni, const QTimer* verdikt) {
    if (zkouseni && !verdikt->isActive())
        zkouseni->ohlasVycerpani();
}

void UkazVerdikt(QWidget* panel, QTimer* casovac) {
    panel->show();
    // repaint() paints before it returns, while show() alone would wait for the event loop.
    panel->repaint();
    // A running timer is not restarted, so a second verdict disappears at the tick started for the
    // first.
    if (!casovac->isActive())
        casovac->start();
}

void UkonciCviceni(QDialog* okno, Zkouseni* zkouseni) {
    okno->close();
    if (zkouseni && zkouseni->popis().rekapitulace != RekapitulaceUkazuje::Nikdo)
        ZobrazRekapitulaci(*zkouseni);
    if (HodnoceniForm)
        HodnoceniForm->close();
    okno->deleteLater();
}
