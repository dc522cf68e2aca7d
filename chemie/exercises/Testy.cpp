#include "exercises/Testy.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/Random.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "model/PrevPis.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <tuple>

QPointer<TTestyForm> TestyForm;

// ---------------------------------------------------------------------------------------------------------------
// The test file

namespace {

const std::string kZacatekTestu = "***";
const std::string kZacatekOtazky = "+++";

std::string cislo(long long n) {
    return std::to_string(n);
}

bool jeZnacka(const std::string& radek) {
    return radek == kZacatekTestu || radek == kZacatekOtazky;
}

// Reads up to and including the cislo-th "***" line of the file.
void najdiTest(TextFile& soubor, int cisloTestu) {
    for (int nalezeno = 0; nalezeno < cisloTestu;) {
        if (soubor.atEnd())
            soubor.fail("soubor končí, chybí začátek testu " + cislo(cisloTestu) + " (řádek \"***\")");
        if (soubor.readLine() == kZacatekTestu)
            ++nalezeno;
    }
}

// Reads the lines of a question up to the marker that closes it and returns that marker. Once eight answer
// places are in use, the rest of the question is skipped unread.
std::string ctiOtazku(TextFile& soubor, OtazkaTestu& otazka, int cisloOtazky) {
    const std::string ktera = "otázka " + cislo(cisloOtazky);
    bool maSpravnou = false;
    for (;;) {
        if (soubor.atEnd())
            soubor.fail("soubor končí, " + ktera + " není ukončena řádkem \"+++\" nebo \"***\"");
        const std::string radek = soubor.readLine();
        soubor.refuseSpoiltMarker(radek, kZacatekTestu);
        soubor.refuseSpoiltMarker(radek, kZacatekOtazky);
        if (jeZnacka(radek)) {
            if (!maSpravnou)
                soubor.fail(ktera + " nemá správnou odpověď (řádek začínající \"~\")");
            return radek;
        }
        if (otazka.PocetOdpovedi >= kMistOdpovedi)
            continue;
        if (radek.empty())
            soubor.fail("prázdný řádek v otázce " + cislo(cisloOtazky));
        if (radek[0] == '~') {
            otazka.Odpovedi[1] = radek.substr(1, kDelkaTextuTestu);
            // An empty correct answer would be shown nowhere, and the question could not be answered right.
            if (otazka.Odpovedi[1].empty())
                soubor.fail("správná odpověď otázky " + cislo(cisloOtazky) + " je prázdná");
            maSpravnou = true;
        } else if (radek[0] == '*') {
            // An empty wrong answer would be offered as a blank choice.
            if (radek.find_first_not_of(' ', 1) == std::string::npos)
                soubor.fail("špatná odpověď otázky " + cislo(cisloOtazky) + " je prázdná");
            otazka.Odpovedi[++otazka.PocetOdpovedi] = radek.substr(1, kDelkaTextuTestu);
        } else {
            if (otazka.PocetRadku == kRadkuZadani)
                soubor.fail(ktera + " má víc než " + cislo(kRadkuZadani) + " řádky zadání");
            otazka.Zadani[++otazka.PocetRadku] = radek.substr(0, kDelkaTextuTestu);
        }
    }
}

// After the last counted question a "+++" may close it, followed by the next test's "***" or the end of the
// file; a question after it would never be asked.
void odmitniOtazkyNavic(TextFile& soubor, int cisloTestu, int pocetOtazek) {
    const int radekZnacky = soubor.lineNumber();
    if (soubor.atEnd() || soubor.readLine() == kZacatekTestu)
        return;
    failAtLine(soubor.name(), radekZnacky,
               "test " + cislo(cisloTestu) + " má víc otázek, než udává jeho počet otázek " +
                   cislo(pocetOtazek) + "; opravte počet nebo smažte otázky navíc");
}

} // namespace

HlavickaTestu NactiTest(const std::string& jmeno, int cisloTestu) {
    TextFile soubor(jmeno);
    const int testu = soubor.readInt();
    if (cisloTestu < 1 || cisloTestu > testu)
        soubor.fail("test " + cislo(cisloTestu) + " v souboru není, počet testů je " + cislo(testu));
    HlavickaTestu test;
    for (int i = 1; i <= cisloTestu; ++i) {
        if (soubor.atEnd())
            soubor.fail("soubor končí, chybí název testu " + cislo(i));
        test.Nazev = soubor.readLine();
    }

    soubor.rewind();
    najdiTest(soubor, cisloTestu);
    test.PocetOtazek = soubor.readInt();
    if (test.PocetOtazek < 1 || test.PocetOtazek > kNejviceOtazekTestu)
        soubor.fail("počet otázek testu musí být 1 až " + cislo(kNejviceOtazekTestu) + ", je " +
                    cislo(test.PocetOtazek));
    for (;;) {
        if (soubor.atEnd())
            soubor.fail("soubor končí, test " + cislo(cisloTestu) + " nemá žádnou otázku (řádek \"+++\")");
        const std::string radek = soubor.readLine();
        if (radek == kZacatekOtazky)
            break;
        if (radek == kZacatekTestu)
            soubor.fail("test " + cislo(cisloTestu) + " nemá žádnou otázku, počet otázek udává " +
                        cislo(test.PocetOtazek));
    }
    for (int i = 1; i <= test.PocetOtazek; ++i) {
        OtazkaTestu otazka;
        const std::string konec = ctiOtazku(soubor, otazka, i);
        if (konec == kZacatekTestu && i < test.PocetOtazek)
            soubor.fail("test " + cislo(cisloTestu) + " má jen " + cislo(i) + " otázek, počet otázek udává " +
                        cislo(test.PocetOtazek));
        if (konec == kZacatekOtazky && i == test.PocetOtazek)
            odmitniOtazkyNavic(soubor, cisloTestu, test.PocetOtazek);
    }
    return test;
}

OtazkaTestu NactiOtazku(const std::string& jmeno, int cisloTestu, int cisloOtazky) {
    TextFile soubor(jmeno);
    najdiTest(soubor, cisloTestu);
    for (int nalezeno = 0; nalezeno < cisloOtazky;) {
        if (soubor.atEnd())
            soubor.fail("soubor končí, chybí otázka " + cislo(cisloOtazky) + " testu " + cislo(cisloTestu));
        if (soubor.readLine() == kZacatekOtazky)
            ++nalezeno;
    }
    OtazkaTestu otazka;
    ctiOtazku(soubor, otazka, cisloOtazky);
    return otazka;
}

int VyberOtazku(std::array<std::uint8_t, kNejviceOtazekTestu + 1>& pouzito, int pocet) {
    pocet = std::clamp(pocet, 1, kNejviceOtazekTestu);
    const int i = NahodneVolneMisto(pocet, [&](int j) { return pouzito[j] == 0; });
    if (i == 0)
        throw std::logic_error("Všechny otázky testu už byly položeny.");
    pouzito[i] = 1;
    return i;
}

std::array<std::string, kMistOdpovedi + 1> ZamichejOdpovedi(const OtazkaTestu& otazka,
                                                            std::int32_t& poziceSpravne) {
    std::array<std::string, kMistOdpovedi + 1> mista;
    const int n = std::clamp(otazka.PocetOdpovedi, 1, kMistOdpovedi);
    // Before answer l at most l - 1 of the n places are taken, so there is always one.
    for (int l = 1; l <= n; ++l) {
        const int m = NahodneVolneMisto(n, [&](int j) { return mista[j].empty(); });
        mista[m] = otazka.Odpovedi[l];
        if (l == 1)
            poziceSpravne = m;
    }
    return mista;
}

// ---------------------------------------------------------------------------------------------------------------
// The window

namespace {

QLabel* radekTextu(QWidget* rodic, const char* jmeno, int x, int y, int sirka) {
    auto* label = place(new QLabel(rodic), jmeno, x, y, sirka, 16);
    label->setTextFormat(Qt::PlainText);
    label->setFont(chemicalFont(13));
    QPalette cerna = label->palette();
    cerna.setColor(QPalette::WindowText, Colors::Black);
    label->setPalette(cerna);
    return label;
}

Panel* panelVerdiktu(QWidget* rodic, const char* jmeno, const char* popis) {
    auto* panel = place(new Panel(rodic, QString::fromUtf8(popis)), jmeno, 168, 0, 185, 41);
    panel->setColour(Colors::buttonFace());
    panel->setTextColour(Colors::Red);
    panel->setFont(designFont(QStringLiteral("Arial CE"), 27, true));
    panel->hide();
    return panel;
}

void nastavPozadi(QLabel* label, const QColor& barva) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, barva);
    label->setPalette(p);
}

} // namespace

TTestyForm::TTestyForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setObjectName(QStringLiteral("TestyForm"));
    setWindowTitle(QStringLiteral("Testy"));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 521, 200);

    Panel_Zadani = place(new Panel(this), "Panel_Zadani", 0, 0, 521, 40);
    Panel_Zadani->setColour(Colors::buttonFace());
    for (int k = 1; k <= kRadkuZadani; ++k) {
        const QByteArray jmeno = "Label" + QByteArray::number(k);
        Zadani[k] = radekTextu(Panel_Zadani, jmeno.constData(), 7, 12 + 16 * (k - 1), 508);
    }

    Panel_Odpovedi = place(new Panel(this), "Panel_Odpovedi", 0, 41, 521, 144);
    Panel_Odpovedi->setColour(Colors::buttonFace());
    Panel_Odpovedi->setFocusPolicy(Qt::StrongFocus);
    Panel_Odpovedi->installEventFilter(this);
    showFocusFrame(Panel_Odpovedi);
    for (int k = 1; k <= kMistOdpovedi; ++k) {
        const QByteArray jmeno = "Odp" + QByteArray::number(k);
        QLabel* odpoved = radekTextu(Panel_Odpovedi, jmeno.constData(), 7, 8 + 16 * (k - 1), 506);
        odpoved->setProperty("Tag", k);
        odpoved->setAutoFillBackground(true);
        nastavPozadi(odpoved, Colors::buttonFace());
        odpoved->setMouseTracking(true);
        odpoved->setCursor(Qt::PointingHandCursor);
        odpoved->installEventFilter(this);
        Odp[k] = odpoved;
    }

    Panel_Oprava = place(new Panel(this), "Panel_Oprava", 4, 0, 513, 89);
    Panel_Oprava->setColour(Colors::buttonFace());
    Label4 = place(new QLabel(QStringLiteral("Správná odpověď:"), Panel_Oprava), "Label4", 0, 8, 513, 16);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont tucne = Label4->font();
    tucne.setBold(true);
    Label4->setFont(tucne);
    Label5 = radekTextu(Panel_Oprava, "Label5", 4, 28, 506);
    Label5->setAutoFillBackground(true);
    nastavPozadi(Label5, Colors::Teal);
    QPalette bila = Label5->palette();
    bila.setColor(QPalette::WindowText, Colors::White);
    Label5->setPalette(bila);
    BitBtn1 =
        place(new QPushButton(QStringLiteral("&Zapamatuji si"), Panel_Oprava), "BitBtn1", 192, 50, 129, 33);
    Panel_Oprava->hide();

    Panel_Konec = place(new Panel(this), "Panel_Konec", 68, 32, 385, 65);
    Panel_Konec->setColour(Colors::buttonFace());
    for (const auto& [jmeno, text, y] : {std::tuple{"Label6", "Všechny otázky jsou vyčerpány,", 16},
                                         std::tuple{"Label7", "stiskněte tlačítko:", 32}}) {
        auto* label = place(new QLabel(QString::fromUtf8(text), Panel_Konec), jmeno, 8, y, 200, 16);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    BitBtn2 =
        place(new QPushButton(QStringLiteral("&Konec zkoušení"), Panel_Konec), "BitBtn2", 216, 16, 153, 33);
    Panel_Konec->hide();

    // Created last so that they lie over the correction.
    Panel_Spravne = panelVerdiktu(this, "Panel_Spravne", "Správně");
    Panel_Spatne = panelVerdiktu(this, "Panel_Spatne", "Špatně");

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TTestyForm::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guarded(this, &TTestyForm::BitBtn2Click));
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TTestyForm::Timer1Timer));
}

void TTestyForm::ZahajZkouseni() {
    Pouzito.fill(0);
    if (SeznamChybForm)
        SeznamChybForm->SmazSeznam();
    // The whole test is checked before anything changes, so that a broken file leaves the counters alone.
    const HlavickaTestu test = NactiTest(JmenoSouboru, CisloTestu);
    setWindowTitle(QStringLiteral("Testy - ") + toQString(test.Nazev));
    PocetOtazek = static_cast<std::int16_t>(test.PocetOtazek);
    ZbyvaOtazek = PocetOtazek;
    PocetChyb = 0;
    if (HodnoceniForm)
        HodnoceniForm->ObnovHodnoceni();
    DalsiOtazka();
}

void TTestyForm::DalsiOtazka() {
    const int cisloOtazky = VyberOtazku(Pouzito, PocetOtazek);
    const OtazkaTestu otazka = NactiOtazku(JmenoSouboru, CisloTestu, cisloOtazky);
    const auto mista = ZamichejOdpovedi(otazka, PoziceSpravne);

    for (int k = 1; k <= kRadkuZadani; ++k) {
        Zadani[k]->setText(toQString(PrevodPisma(otazka.Zadani[k])));
        Zadani[k]->setVisible(!Zadani[k]->text().isEmpty());
    }
    Panel_Zadani->resize(Panel_Zadani->width(), 16 * otazka.PocetRadku + 24);
    Panel_Odpovedi->move(Panel_Odpovedi->x(), Panel_Zadani->y() + Panel_Zadani->height() + 1);

    for (int k = 1; k <= kMistOdpovedi; ++k) {
        Odp[k]->setText(toQString(PrevodPisma(mista[k])));
        Odp[k]->setVisible(!Odp[k]->text().isEmpty());
    }
    Panel_Odpovedi->resize(Panel_Odpovedi->width(), 16 * otazka.PocetOdpovedi + 16);
    setClientSize(this, width(), Panel_Odpovedi->y() + Panel_Odpovedi->height());
    // A highlight below the answers of this question moves up to the last of them.
    if (Zvyraznena > otazka.PocetOdpovedi)
        UkazujeNa(Odp[otazka.PocetOdpovedi]);
    Panel_Odpovedi->setFocus();
}

void TTestyForm::UkazujeNa(QLabel* odpoved) {
    for (int k = 1; k <= kMistOdpovedi; ++k)
        nastavPozadi(Odp[k], Colors::buttonFace());
    nastavPozadi(odpoved, Colors::Teal);
    Zvyraznena = odpoved->property("Tag").toInt();
}

void TTestyForm::KlavesaVOdpovedich(int klavesa) {
    int posledni = 0;
    while (posledni < kMistOdpovedi && !Odp[posledni + 1]->text().isEmpty())
        ++posledni;
    if (posledni == 0)
        return;
    switch (klavesa) {
    case Qt::Key_Down:
        UkazujeNa(Odp[std::min(Zvyraznena + 1, posledni)]);
        break;
    case Qt::Key_Up:
        UkazujeNa(Odp[Zvyraznena <= 1 ? (Zvyraznena == 0 ? posledni : 1) : Zvyraznena - 1]);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (Zvyraznena >= 1 && Zvyraznena <= posledni)
            Odpovida(Odp[Zvyraznena]);
        break;
    default:
        break;
    }
}

void TTestyForm::Odpovida(QLabel* odpoved) {
    ZbyvaOtazek = plus16(ZbyvaOtazek, -1);
    if (odpoved->property("Tag").toInt() == PoziceSpravne) {
        Panel_Spravne->move(Panel_Spravne->x(), naStred(Panel_Spravne->height()));
        Panel_Spravne->show();
        Panel_Spravne->repaint();
        if (!Timer1->isActive())
            Timer1->start();
        if (ZbyvaOtazek != 0)
            DalsiOtazka();
        else
            Dokonceno();
    } else {
        PocetChyb = plus16(PocetChyb, 1);
        Label5->setText(Odp[PoziceSpravne]->text());
        Panel_Oprava->move(Panel_Oprava->x(), naStred(Panel_Oprava->height()));
        Panel_Oprava->show();
        Panel_Odpovedi->setEnabled(false);
        Panel_Spatne->move(Panel_Spatne->x(), naStred(Panel_Spatne->height()));
        Panel_Spatne->show();
        if (!Timer1->isActive())
            Timer1->start();
        BitBtn1->setFocus();
    }
    if (HodnoceniForm)
        HodnoceniForm->ObnovHodnoceni();
}

// All questions answered: the closing panel stays until the pupil ends the test.
void TTestyForm::Dokonceno() {
    if (HodnoceniForm)
        HodnoceniForm->ObnovHodnoceni();
    Panel_Konec->show();
    Panel_Odpovedi->setEnabled(false);
    BitBtn2->setFocus();
}

// Only a correction on screen can be dismissed: the button keeps no key once its panel is hidden, so that
// Enter never brings a question that is not counted.
void TTestyForm::BitBtn1Click() {
    if (Panel_Oprava->isHidden())
        return;
    Panel_Odpovedi->setEnabled(true);
    Panel_Odpovedi->setFocus();
    Panel_Oprava->hide();
    if (ZbyvaOtazek != 0)
        DalsiOtazka();
    else
        Dokonceno();
}

// The test ends by itself: the evaluation window is only hidden (the next examination releases it), and the
// window is released once its handler has run.
void TTestyForm::BitBtn2Click() {
    Panel_Odpovedi->setEnabled(true);
    Panel_Konec->hide();
    close();
    if (HodnoceniForm)
        HodnoceniForm->close();
    deleteLater();
}

void TTestyForm::Timer1Timer() {
    Panel_Spravne->hide();
    Panel_Spatne->hide();
    Timer1->stop();
}

// The answer labels: a mouse move over one highlights it, a click on it answers. A disabled panel takes
// neither, nor the keys of the answer panel.
bool TTestyForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel_Odpovedi && Panel_Odpovedi->isEnabled() && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        if (klavesa == Qt::Key_Up || klavesa == Qt::Key_Down ||
            isChoosingKey(static_cast<QKeyEvent*>(event))) {
            runGuarded([this, klavesa] { KlavesaVOdpovedich(klavesa); });
            return true;
        }
    }
    auto* odpoved = qobject_cast<QLabel*>(watched);
    if (odpoved && std::find(Odp.begin() + 1, Odp.end(), odpoved) != Odp.end() && odpoved->isEnabled()) {
        if (event->type() == QEvent::MouseMove) {
            runGuarded([this, odpoved] { UkazujeNa(odpoved); });
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mys = static_cast<QMouseEvent*>(event);
            if (mys->button() == Qt::LeftButton && odpoved->rect().contains(mys->position().toPoint())) {
                runGuarded([this, odpoved] { Odpovida(odpoved); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TTestyForm::closeEvent(QCloseEvent* event) {
    ZavriCviceni(event, Timer1);
}

// ---------------------------------------------------------------------------------------------------------------
// The launcher

namespace {

void spustTesty() {
    const std::int32_t test =
        VyberSadu(HlavniOkno(), QStringLiteral("Testy"), QStringLiteral("Zvolte si testy:"), "TESTY.DAT");
    if (test <= 0)
        return;

    SkryjNabidku();
    DruhZkouseni = ZkouseniTestu;
    ZobrazHodnoceni(HlavniOkno(), PosunX + 635, PosunY + 60, RohHodnoceni::PravyHorni);

    auto* okno = new TTestyForm(HlavniOkno());
    TestyForm = okno;
    ZaregistrujOknoZkouseni(okno);
    okno->move(PosunX + 4, PosunY + 60);
    okno->JmenoSouboru = "TESTY.DAT";
    okno->CisloTestu = test;
    okno->show();
    okno->ZahajZkouseni();
    okno->activateWindow();
}

} // namespace

void ZaregistrujSpoustecTestu() {
    ZaregistrujSpoustec(Spoustec::Testy, spustTesty);
}
