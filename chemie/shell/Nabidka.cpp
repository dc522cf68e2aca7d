/*
 * Keeps the living main windows with their menus, in order of registration, and passes the free
 * functions' calls to the newest. Each call first drops entries whose window is gone, so an older
 * window takes over again. With none left, calls do nothing.
 */
#include "shell/Nabidka.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

struct HlavniNabidka {
    QPointer<QWidget> okno;
    Nabidka* nabidka = nullptr;
};

std::vector<HlavniNabidka>& nabidky() {
    static std::vector<HlavniNabidka> zive;
    return zive;
}

Nabidka* nabidka() {
    std::erase_if(nabidky(), [](const HlavniNabidka& n) { return !n.okno; });
    return nabidky().empty() ? nullptr : nabidky().back().nabidka;
}

} // namespace

void PridejNabidku(QWidget* okno, Nabidka* nabidka) {
    // A window registered again moves to the end instead of standing twice.
    OdeberNabidku(okno);
    nabidky().push_back({okno, nabidka});
}

void OdeberNabidku(QWidget* okno) {
    std::erase_if(nabidky(), [okno](const HlavniNabidka& n) { return !n.okno || n.okno == okno; });
}

QWidget* HlavniOkno() {
    // nabidka() must run first: its pruning leaves back() a living window.
    return nabidka() ? nabidky().back().okno.data() : nullptr;
}

void SkryjNabidku() {
    if (Nabidka* menu = nabidka())
        menu->SkryjMenu();
}

void ZobrazNabidku() {
    if (Nabidka* menu = nabidka())
        menu->ZobrazMenu();
}

void ZobrazPozadiNabidky() {
    if (Nabidka* menu = nabidka())
        menu->ZobrazPozadi();
}

void SpustZnovuZNabidky() {
    if (Nabidka* menu = nabidka())
        menu->SpustZnovu();
}
