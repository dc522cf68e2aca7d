#include "flow/Hodnocen.h"

#include "base/DataFile.h"
#include "flow/Chybodp.h"
#include "flow/ZaznamZkouseni.h"
#include "flow/Znamstu.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Stav.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <array>

QPointer<THodnoceniForm> HodnoceniForm;

namespace {

// A row of a counter panel: the heading right-aligned at x 8, the value at x 88.
QLabel* radek(Panel* panel, const char* nadpisJmeno, const char* nadpis, const char* hodnotaJmeno,
              const char* hodnota, int y) {
    auto* popis = place(new QLabel(QString::fromUtf8(nadpis), panel), nadpisJmeno, 8, y, 73, 16);
    popis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return place(new QLabel(QString::fromUtf8(hodnota), panel), hodnotaJmeno, 88, y, 73, 16);
}

// Keeps the evaluation window clear of the exercise window whenever the exercise window is shown, moves or
// changes its size (a test's window grows with its question).
class HlidacPolohy : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* sledovane, QEvent* udalost) override {
        const QEvent::Type typ = udalost->type();
        if (typ == QEvent::Show || typ == QEvent::Move || typ == QEvent::Resize)
            runGuarded([sledovane] { odsunHodnoceni(static_cast<QWidget*>(sledovane)); });
        return false;
    }

private:
    static void odsunHodnoceni(QWidget* cviceni) {
        if (!HodnoceniForm || !cviceni->isVisible())
            return;
        const QScreen* obrazovka = cviceni->screen();
        if (!obrazovka)
            return;
        // The frames may touch: only the windows' contents count.
        if (!cviceni->geometry().intersects(HodnoceniForm->geometry()))
            return;
        HodnoceniForm->move(MistoHodnoceni(obrazovka->availableGeometry(), cviceni->frameGeometry(),
                                           HodnoceniForm->frameGeometry()));
    }
};

void ukonciZOknaCviceni() {
    if (HodnoceniForm && HodnoceniForm->isVisible())
        QMetaObject::invokeMethod(HodnoceniForm.data(),
                                  guarded(HodnoceniForm.data(), &THodnoceniForm::UkonciZkouseni),
                                  Qt::QueuedConnection);
}

// Alt+K of the exercise window: its own "&Konec zkoušení" where one is on the screen, else the evaluation
// window's. The window's own buttons give up their mnemonic to this one key, which would otherwise be
// ambiguous and press neither.
void pripojAltK(QWidget* okno) {
    QList<QPointer<QAbstractButton>> vlastni;
    for (QAbstractButton* tlacitko : okno->findChildren<QAbstractButton*>())
        if (tlacitko->shortcut() == kKlavesaKonceZkouseniAlt) {
            tlacitko->setShortcut(QKeySequence());
            vlastni << tlacitko;
        }
    auto* konec = new QShortcut(kKlavesaKonceZkouseniAlt, okno);
    QObject::connect(konec, &QShortcut::activated, okno, [vlastni] {
        for (const QPointer<QAbstractButton>& tlacitko : vlastni)
            if (tlacitko && tlacitko->isVisible() && tlacitko->isEnabled()) {
                tlacitko->click();
                return;
            }
        ukonciZOknaCviceni();
    });
}

} // namespace

QPoint MistoHodnoceni(const QRect& obrazovka, const QRect& cviceni, const QRect& hodnoceni) {
    constexpr int kMezera = 2;
    const QSize velikost = hodnoceni.size();
    const int y = std::clamp(hodnoceni.y(), obrazovka.top(),
                             std::max(obrazovka.top(), obrazovka.bottom() + 1 - velikost.height()));
    const int x = std::clamp(hodnoceni.x(), obrazovka.left(),
                             std::max(obrazovka.left(), obrazovka.right() + 1 - velikost.width()));
    const QPoint vpravo(cviceni.right() + 1 + kMezera, y);
    const QPoint mista[] = {vpravo, QPoint(cviceni.left() - kMezera - velikost.width(), y),
                            QPoint(x, cviceni.bottom() + 1 + kMezera),
                            QPoint(x, cviceni.top() - kMezera - velikost.height())};
    for (const QPoint& misto : mista)
        if (obrazovka.contains(QRect(misto, velikost)))
            return misto;
    return {std::min(vpravo.x(), obrazovka.right() + 1 - velikost.width()), y};
}

bool ProbihaZkouseni() {
    return HodnoceniForm && HodnoceniForm->isVisible() && HodnoceniForm->zkouseni()->okno();
}

void ZaregistrujOknoZkouseni(Zkouseni& zkouseni, QWidget* okno) {
    zkouseni.nastavOkno(okno);
    closeOnlyFromProgram(okno);
    // Queued: ending the examination releases the window whose shortcut fired.
    auto* konec = new QShortcut(kKlavesaKonceZkouseni, okno);
    QObject::connect(konec, &QShortcut::activated, okno, ukonciZOknaCviceni);
    pripojAltK(okno);
    okno->installEventFilter(new HlidacPolohy(okno));
}

void ZrusZkouseni() {
    if (!HodnoceniForm)
        return;
    if (QPointer<QWidget> okno = HodnoceniForm->zkouseni()->okno()) {
        okno->hide();
        delete okno.data();
    }
    if (HodnoceniForm) {
        HodnoceniForm->hide();
        delete HodnoceniForm.data();
    }
}

THodnoceniForm::THodnoceniForm(Zkouseni* zkouseni, QWidget* parent) : QDialog(parent), zkouseni_(zkouseni) {
    zkouseni_->setParent(this);
    // An evaluation window that an exercise ending by itself left hidden is no longer needed, nor its
    // examination.
    if (HodnoceniForm && HodnoceniForm != this)
        HodnoceniForm->deleteLater();

    setObjectName(QStringLiteral("HodnoceniForm"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setWindowTitle(QStringLiteral("Hodnocení"));
    closeOnlyFromProgram(this);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11, true));
    // An examination without a recap may offer its repeat of mistakes under "Konec zkoušení".
    const bool opakovani = zkouseni_->popis().opakovaniVHodnoceni;
    setClientSize(this, 185, opakovani ? 217 : 177);
    setBackground(this, Colors::Teal);

    auto* Panel3 = place(new Panel(this, {}, Panel::Bevel::Lowered), "Panel3", 8, 8, 169, 65);
    Panel3->setColour(Colors::buttonFace());
    Label1 = radek(Panel3, "Label6", "Celkem:", "Label1", "10", 8);
    Label2 = radek(Panel3, "Label7", "Zbývá:", "Label2", "10", 24);
    Label3 = radek(Panel3, "Label8", "Chybně:", "Label3", "0", 40);

    auto* Panel4 = place(new Panel(this, {}, Panel::Bevel::Lowered), "Panel4", 8, 80, 169, 49);
    Panel4->setColour(Colors::buttonFace());
    // A practice round is not graded: it shows what the pupil has mastered and what falls due tomorrow.
    const bool znamkuje = zkouseni_->popis().znamkuje;
    Label4 = radek(Panel4, "Label9", znamkuje ? "Úspěšnost:" : "Zvládnuto:", "Label4", "100%", 8);
    Label5 = radek(Panel4, "Label10", znamkuje ? "Hodnocení:" : "Na zítra:", "Label5", "1", 24);
    setPaletteColour(Label5, QPalette::WindowText, Colors::Red);

    BitBtn1 = place(new QPushButton(QStringLiteral("&Konec zkoušení"), this), "BitBtn1", 8, 136, 169, 33);
    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &THodnoceniForm::UkonciZkouseni));
    if (opakovani) {
        BitBtn_Opakovat = place(new QPushButton(QStringLiteral("Zopakovat &chyby"), this), "BitBtn_Opakovat",
                                8, 176, 169, 33);
        BitBtn_Opakovat->setEnabled(false);
        connect(BitBtn_Opakovat, &QPushButton::clicked, this, guarded(this, &THodnoceniForm::OpakovatClick));
    }
    connect(zkouseni_, &Zkouseni::zmenaPocitadel, this, guarded(this, &THodnoceniForm::ObnovHodnoceni));
    connect(zkouseni_, &Zkouseni::zmenaChyb, this, guarded(this, &THodnoceniForm::ObnovHodnoceni));
    ObnovHodnoceni();
}

void THodnoceniForm::OpakovatClick() {
    if (zkouseni_->chybneOtazky().empty())
        return;
    NaplanujOpakovani(*zkouseni_);
    UkonciZkouseni();
}

void THodnoceniForm::NactiStupnici() {
    const Stupnice stupnice = StupniceKZobrazeni();
    std::copy(stupnice.begin(), stupnice.end(), HraniceZnamek.begin() + 1);
    zkouseni_->nastavStupnici(stupnice);
}

void THodnoceniForm::ObnovHodnoceni() {
    const Pocitadla& pocitadla = zkouseni_->pocitadla();
    const std::optional<Hodnoceni>& hodnoceni = zkouseni_->hodnoceni();
    Label1->setText(QString::number(pocitadla.otazek));
    Label2->setText(QString::number(pocitadla.zbyva));
    Label3->setText(QString::number(pocitadla.chyb));
    if (!zkouseni_->popis().znamkuje) {
        Label4->setText(QString::number(zkouseni_->zvladnuto()));
        Label5->setText(QString::number(zkouseni_->naZitra()));
    } else {
        Label4->setText(hodnoceni ? QString::number(hodnoceni->uspesnost) + QLatin1Char('%') : QString());
        Label5->setText(hodnoceni ? QString::number(hodnoceni->znamka) : QString());
    }
    if (BitBtn_Opakovat)
        BitBtn_Opakovat->setEnabled(!zkouseni_->chybneOtazky().empty());
}

void THodnoceniForm::UkonciZkouseni() {
    ZobrazPozadiNabidky();
    // The exercise's own close handler runs first (the picture exercise shows the recap there).
    if (QPointer<QWidget> okno = zkouseni_->okno()) {
        okno->close();
        delete okno.data();
    }
    if (zkouseni_->popis().rekapitulace == RekapitulaceUkazuje::Hodnoceni)
        ZobrazRekapitulaci(*zkouseni_);
    ZobrazNabidku();
    close();
    deleteLater();
}

void THodnoceniForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { NactiStupnici(); });
}

// Escape and the frame are refused by the filter set in the constructor; a close by the program ends the
// record.
void THodnoceniForm::closeEvent(QCloseEvent* event) {
    if (this == HodnoceniForm)
        Zaznam().konecHodnoceni(*zkouseni_);
    QDialog::closeEvent(event);
}

void ZavriCviceni(QCloseEvent* event, QTimer* casovac, const std::function<void()>& dokonci) {
    if (refuseCloseFromFrame(event))
        return;
    event->accept();
    runGuarded([&] {
        casovac->stop();
        if (dokonci)
            dokonci();
        ZobrazNabidku();
    });
}
