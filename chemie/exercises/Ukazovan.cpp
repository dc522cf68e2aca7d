/*
 * Asks the pupil to find the named thing among six pictures. DalsiOtazka draws the pictures and
 * only then makes the question valid; clicks and keys come through eventFilter to Image1Click,
 * which either goes on at once or shows the right picture in a correction panel. ZapamatujiSi
 * dismisses that panel, and DalsiNeboKonec chooses between the next question and the closing
 * notice. Pictures, their names and the drawn numbers share the slots 1 to 6, while slot 7 of
 * Obrazky is the picture in the correction. NazevSady and Titulek must be filled in before
 * ZahajZkouseni.
 */
#include "exercises/Ukazovan.h"

#include "base/Cp1250.h"
#include "exercises/Cviceni.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Zkouseni.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"
#include "text/Grafika.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

// Set by the launcher; becomes null when the window is destroyed.
QPointer<TUkazovaniForm> UkazovaniForm;

// -----------------------------------------------------------------------------------------------------------
// The window

namespace {

QLabel* popisek(QWidget* rodic, const char* jmeno, const char* text, int x, int y, int sirka,
                Qt::Alignment zarovnani = Qt::AlignLeft) {
    auto* label = place(new QLabel(QString::fromUtf8(text), rodic), jmeno, x, y, sirka, 16);
    label->setAlignment(zarovnani | Qt::AlignVCenter);
    return label;
}

void barvaTextu(QLabel* label, const QColor& barva) {
    setPaletteColour(label, QPalette::WindowText, barva);
}

const QString kOtazkyVycerpany = QStringLiteral("Otázky jsou vyčerpány,");

Panel* verdikt(QWidget* rodic, const char* jmeno, const char* text, int x, int y, int sirka, int vyska) {
    return verdictPanel(rodic, jmeno, QString::fromUtf8(text), QRect(x, y, sirka, vyska),
                        designFont(QStringLiteral("Arial CE"), 29), Colors::Red, Colors::buttonFace());
}

} // namespace

TUkazovaniForm::TUkazovaniForm(QWidget* vlastnik) : QDialog(vlastnik), zkouseni_(ZkouseniOkna()) {
    setObjectName(QStringLiteral("UkazovaniForm"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setClientSize(this, 340, 285);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));

    Odpoved = place(new Panel(this), "Odpoved", 0, 3, 340, 229);
    Odpoved->setColour(Colors::Navy);
    // Two rows of three, 112 pixels apart: a 100-pixel picture and a gap of 12.
    const QPoint mista[] = {{8, 9}, {120, 9}, {232, 9}, {8, 121}, {120, 121}, {232, 121}};
    for (int k = 1; k <= 6; ++k) {
        const QByteArray jmeno = "Image" + QByteArray::number(k);
        auto* obrazek =
            place(new ImageControl(Odpoved), jmeno.constData(), mista[k - 1].x(), mista[k - 1].y(), 100, 100);
        // The property marks a picture as an answer. eventFilter treats a click on a control with
        // a Tag as a choice, so nothing else here may be given one.
        obrazek->setProperty("Tag", k);
        obrazek->resizeImage(100, 100, Colors::Navy);
        obrazek->installEventFilter(this);
        obrazek->setFocusPolicy(Qt::StrongFocus);
        showFocusFrame(obrazek);
        Obrazky[static_cast<std::size_t>(k)] = obrazek;
    }

    // The overlays lie above the pictures in this order, "Špatně" topmost.
    Panel_Spatne = place(new Panel(Odpoved), "Panel_Spatne", 80, 42, 185, 177);
    Panel_Spatne->setColour(Colors::buttonFace());
    Panel_Spatne->hide();
    // The panel, its frame, its label and its picture are all watched, so that a click on any of
    // them dismisses the correction. BitBtn1 is not: it has its own signal and would otherwise act
    // twice.
    Panel_Spatne->installEventFilter(this);
    auto* ramecek = place(new Panel(Panel_Spatne, {}, Panel::Bevel::Lowered), "Bevel1", 6, 6, 173, 127);
    ramecek->setColour(Colors::buttonFace());
    ramecek->installEventFilter(this);
    Label3 = popisek(Panel_Spatne, "Label3", "Správná odpověď je:", 8, 9, 169, Qt::AlignHCenter);
    Label3->installEventFilter(this);
    auto* opravny = place(new ImageControl(Panel_Spatne), "Image7", 42, 28, 100, 100);
    opravny->resizeImage(100, 100, Colors::buttonFace());
    opravny->setEnabled(false);
    opravny->installEventFilter(this);
    // Carries no Tag, so a click on it counts as a click on the correction and not as an answer.
    Obrazky[7] = opravny;
    BitBtn1 =
        place(new QPushButton(QStringLiteral("&Zapamatuji si"), Panel_Spatne), "BitBtn1", 8, 137, 169, 33);
    Panel_Spravne = verdikt(Odpoved, "Panel_Spravne", "Správně", 80, 96, 185, 41);
    Panel_Inf = place(new Panel(Odpoved), "Panel_Inf", 8, 5, 321, 41);
    Panel_Inf->setColour(Colors::buttonFace());
    Panel_Inf->hide();
    popisek(Panel_Inf, "Label6", "Vaše špatná odpověď:", 4, 4, 313, Qt::AlignHCenter);
    Label7 = popisek(Panel_Inf, "Label7", "", 4, 21, 313, Qt::AlignHCenter);
    QFont tucne = Label7->font();
    tucne.setBold(true);
    Label7->setFont(tucne);
    Panel_Ne = verdikt(Odpoved, "Panel_Ne", "Špatně", 64, 24, 217, 49);

    Zadani = place(new Panel(this), "Zadani", 0, 232, 340, 53);
    Zadani->setColour(Colors::Teal);
    Label2 = popisek(Zadani, "Label2", "", 9, 8, 321);
    barvaTextu(Label2, Colors::White);
    Label1 = popisek(Zadani, "Label1", "", 9, 27, 321, Qt::AlignHCenter);
    Label1->setFont(tucne);
    barvaTextu(Label1, Colors::Aqua);
    // Covers nearly the whole question strip. It is created after the question's labels, so it
    // hides them when shown.
    Panel_OznamKonec = place(new Panel(Zadani), "Panel_OznamKonec", 1, 2, 337, 49);
    Panel_OznamKonec->setColour(Colors::Teal);
    Panel_OznamKonec->hide();
    Label4 = popisek(Panel_OznamKonec, "Label4", "", 8, 8, 170, Qt::AlignRight);
    for (QLabel* oznam :
         {Label4, popisek(Panel_OznamKonec, "Label5", "stiskněte tlačítko:", 8, 25, 170, Qt::AlignRight)}) {
        oznam->setFont(tucne);
        barvaTextu(oznam, Colors::White);
    }
    BitBtn2 = place(new QPushButton(QStringLiteral("&Konec zkoušení"), Panel_OznamKonec), "BitBtn2", 186, 8,
                    145, 33);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TUkazovaniForm::ZapamatujiSi));
    connect(BitBtn2, &QPushButton::clicked, this, guarded(this, &TUkazovaniForm::BitBtn2Click));
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TUkazovaniForm::Timer1Timer));
}

void TUkazovaniForm::ZahajZkouseni() {
    setWindowTitle(Titulek);
    // Until this line pravidla_ is empty, which is why Timer1Timer and ZapamatujiSi test it first.
    pravidla_.emplace(NactiSaduObrazku(NazevSady + ".DAT", NazevSady + "#"));
    // Must come before the first draw, or a question outside the repeated ones could be asked.
    if (const std::vector<int> opakovat = OtazkyKOpakovani(zkouseni_); !opakovat.empty())
        pravidla_->OmezNa(opakovat);
    UkazPocitadla(zkouseni_, pravidla_->pocitadla());
    DalsiOtazka();
}

// The question takes effect only once all six pictures are drawn: a picture that cannot be drawn leaves the
// drawn picture unasked and ends the examination, so that no click is ever marked against a question the
// pupil has not seen whole.
void TUkazovaniForm::DalsiOtazka() {
    const OtazkaObrazku otazka = pravidla_->Vylosuj();
    try {
        for (std::size_t j = 1; j <= 6; ++j)
            KresliObrazek(Obrazky[j], otazka.vybrane[j]);
    } catch (...) {
        KonecOtazek(QStringLiteral("Obrázek nelze nakreslit,"));
        // Passed on after the window has been closed to answers, so the caller still learns of the
        // failure.
        throw;
    }
    pravidla_->Poloz(otazka);
    // Kept for the answer. If the right slot is 4, Jmena[4] is the name asked for and Vybrane[4]
    // the picture shown in a correction.
    Vybrane = otazka.vybrane;
    SpravnyObrazek = otazka.slot;
    for (std::size_t j = 1; j <= 6; ++j)
        Jmena[j] = pravidla_->Jmeno(Vybrane[j]);
    Label2->setText(QStringLiteral("Na kterém obrázku je"));
    Label1->setText(toQString(Jmena[static_cast<std::size_t>(SpravnyObrazek)]));
    // The focus returns to the slot answered last, so a pupil working with the keys goes on from
    // the same place. The picture must be enabled to accept it.
    Obrazky[static_cast<std::size_t>(slotVolby_)]->setFocus();
    PolozOtazku(zkouseni_);
}

void TUkazovaniForm::DalsiNeboKonec() {
    if (pravidla_->Konec()) {
        KonecOtazek(kOtazkyVycerpany);
        OhlasVycerpani(zkouseni_, Timer1);
    } else
        DalsiOtazka();
}

void TUkazovaniForm::KresliObrazek(ImageControl* obrazek, int cislo) {
    obrazek->show();
    Canvas& platno = obrazek->canvas();
    Obdelnik(platno, 1, 1, 100, 100, 12, 2, 7);
    // Repainted whatever the drawing did, so that a picture cut short still shows what was drawn of it.
    struct Prekresli {
        // The object has to exist before KresliSMP is called, since its destructor does the
        // repaint on a normal return and on an exception alike.
        ImageControl* obrazek;
        ~Prekresli() { obrazek->repaint(); }
    } prekresli{obrazek};
    KresliSMP(platno, 0, 0, NazevSady + "#", cislo);
}

// Used both when the questions run out and when a picture fails to draw; the reason fills the
// first line of the notice. Disabling Odpoved blocks the pictures and the overlays in one step,
// while BitBtn2 stays usable because it lies in the question strip.
void TUkazovaniForm::KonecOtazek(const QString& duvod) {
    Label4->setText(duvod);
    UkazKonec(zkouseni_, Panel_OznamKonec);
    Odpoved->setEnabled(false);
    BitBtn2->setFocus();
}

void TUkazovaniForm::Image1Click(int tag) {
    // Outside an open question the rules return Zadny, and the click leaves no trace.
    const PravidlaPoznavacek::Odpoved odpoved = pravidla_->Odpovez(tag);
    if (odpoved.verdikt == Verdikt::Zadny)
        return;
    slotVolby_ = tag;
    // Reported before DalsiNeboKonec can replace the question, as the key and the picture number
    // are read from the current one.
    OhlasOdpoved(zkouseni_, pravidla_->pocitadla(), pravidla_->KlicOtazky(), odpoved.verdikt, odpoved.radek,
                 pravidla_->Otazka().obrazek);
    if (odpoved.verdikt == Verdikt::Spravne) {
        // Restarted so that this verdict gets its full second even if the previous one is still
        // being timed. The next question is drawn meanwhile.
        Timer1->stop();
        Panel_Spravne->show();
        Timer1->start();
        DalsiNeboKonec();
        return;
    }
    // The six pictures are switched off while the correction is up, and the seventh is switched
    // on, because eventFilter ignores clicks on disabled controls.
    for (std::size_t j = 1; j <= 6; ++j)
        Obrazky[j]->setEnabled(false);
    Obrazky[7]->setEnabled(true);
    Panel_Spatne->show();
    // Names what the pupil picked. With slot 2 clicked and slot 4 right, this shows Jmena[2] and
    // the correction draws Vybrane[4].
    Label7->setText(toQString(Jmena[static_cast<std::size_t>(tag)]));
    Panel_Inf->show();
    Timer1->stop();
    Panel_Ne->show();
    Timer1->start();
    // Drawn once the panel and the timer are set up, so a failure here still leaves a correction
    // on screen with its button.
    KresliObrazek(Obrazky[7], Vybrane[static_cast<std::size_t>(SpravnyObrazek)]);
    BitBtn1->setFocus();
    repaint();
}

void TUkazovaniForm::Timer1Timer() {
    // Stopped first because the timer repeats.
    Timer1->stop();
    Panel_Spravne->hide();
    Panel_Ne->hide();
    if (!pravidla_)
        return;
    pravidla_->PoVerdiktu();
    if (pravidla_->faze() == Faze::Konec)
        OhlasVycerpani(zkouseni_, Timer1);
}

// Only a correction on screen can be dismissed, at once, the verdict over it or not: Enter on the hidden
// button brings no uncounted question.
void TUkazovaniForm::ZapamatujiSi() {
    if (!pravidla_ || (pravidla_->faze() != Faze::Spatne && pravidla_->faze() != Faze::Oprava))
        return;
    // The rules leave the correction before DalsiNeboKonec asks them whether the questions have
    // run out. Panel_Ne is not hidden here; if it is still up, the timer removes it.
    pravidla_->ZapamatujSi();
    Panel_Inf->hide();
    Panel_Spatne->hide();
    for (std::size_t j = 1; j <= 6; ++j)
        Obrazky[j]->setEnabled(true);
    DalsiNeboKonec();
}

void TUkazovaniForm::BitBtn2Click() {
    // The evaluation window may already be gone, hence the test; this window closes last.
    ZobrazPozadiNabidky();
    if (HodnoceniForm)
        HodnoceniForm->close();
    close();
}

// The window has no close box; only the program closes it.
void TUkazovaniForm::closeEvent(QCloseEvent* event) {
    // The recap is shown if the examination still exists. deleteLater puts off the deletion until
    // control is back in the event loop, since the window is still handling its own close event.
    ZavriCviceni(event, Timer1, [this] {
        if (zkouseni_)
            ZobrazRekapitulaci(*zkouseni_);
        deleteLater();
    });
}

// The six pictures take the arrow keys among them, and Enter or Space answers with the one that has the
// focus.
bool TUkazovaniForm::eventFilter(QObject* watched, QEvent* event) {
    // Slots 1 to 6 without the null slot 0 and the correction's picture, in rows of three for the
    // arrow keys.
    const std::vector<QWidget*> obrazky(Obrazky.begin() + 1, Obrazky.begin() + 7);
    if (moveFocusInGrid(obrazky, 3, watched, event))
        return true;
    if (event->type() == QEvent::KeyPress && isChoosingKey(static_cast<QKeyEvent*>(event))) {
        const auto slot = std::find(obrazky.begin(), obrazky.end(), watched);
        if (slot != obrazky.end() && (*slot)->isEnabled()) {
            // The position in the list counts from 0 and the tags from 1: the fifth picture has
            // offset 4 and tag 5.
            const int tag = static_cast<int>(slot - obrazky.begin()) + 1;
            runGuarded([this, tag] { Image1Click(tag); });
            return true;
        }
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto* mys = static_cast<QMouseEvent*>(event);
    // A click is a release over the control that was pressed, on a control that takes clicks.
    if (!widget || !widget->isEnabled() || mys->button() != Qt::LeftButton ||
        !widget->rect().contains(mys->position().toPoint()))
        return QDialog::eventFilter(watched, event);
    const QVariant tag = widget->property("Tag");
    if (tag.isValid()) {
        runGuarded([this, &tag] { Image1Click(tag.toInt()); });
        return true;
    }
    // Reached by clicks without a Tag: the correction panel itself or a control lying directly on
    // it.
    if (widget == Panel_Spatne || widget->parentWidget() == Panel_Spatne) {
        runGuarded([this] { ZapamatujiSi(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// -----------------------------------------------------------------------------------------------------------
// The launcher

void ZaregistrujSpoustecPoznavacek() {
    // The names of the picture sets, converted to code page 1250, go to the launcher as its last
    // argument, in the order of kSadyObrazku.
    std::vector<std::string> nazvy;
    for (const SadaObrazku& sada : kSadyObrazku)
        nazvy.push_back(toCp1250(QString::fromUtf8(sada.nazev)));
    ZaregistrujZkouseni<TUkazovaniForm>(
        Spoustec::Poznavacky, {{635, 60}, RohHodnoceni::PravyHorni},
        [](Zkouseni& zkouseni) {
            auto* okno = new TUkazovaniForm(HlavniOkno());
            UkazovaniForm = okno;
            // Puts the window to the left of the space kept for the evaluation window, the two
            // widths together ending at PosunX + 605. HodnoceniForm must therefore exist before
            // this runs.
            okno->move(PosunX + 605 - okno->width() - HodnoceniForm->width(), PosunY + 110);
            // Sets are numbered from 1, so set 3 is element 2; a number outside the table must not
            // get here.
            const SadaObrazku& zvolena = kSadyObrazku[static_cast<std::size_t>(zkouseni.sada() - 1)];
            okno->NazevSady = zvolena.zaklad;
            okno->Titulek = QString::fromUtf8(zvolena.titulek);
            return okno;
        },
        nazvy);
}
