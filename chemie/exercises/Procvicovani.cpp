#include "exercises/Procvicovani.h"

#include "base/Cp1250.h"
#include "exercises/Ukazovan.h"
#include "flow/Hodnocen.h"
#include "flow/ZaznamZkouseni.h"
#include "flow/Zkouseni.h"
#include "model/KliceOtazek.h"
#include "model/Nazvy.h"
#include "model/Poznavacky.h"
#include "model/Sady.h"
#include "model/SouboryRovnic.h"
#include "model/Spojovacky.h"
#include "model/Testy.h"
#include "model/VyrovnavaniRovnic.h"
#include "model/Temata.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Stav.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <utility>

QPointer<TProcvicovaniForm> ProcvicovaniForm;

namespace {

template <std::size_t N> std::vector<std::string> jmena(const std::array<const char*, N>& temata) {
    return {temata.begin(), temata.end()};
}

// The codes as the topic dialog passes them to an examination; an exercise has fewer topics than its places.
Oblasti oblastiKodu(const std::vector<int>& kody) {
    Oblasti oblasti{};
    for (std::size_t i = 0; i < kody.size() && i + 1 < oblasti.size(); ++i)
        oblasti[i + 1] = static_cast<std::uint8_t>(kody[i]);
    return oblasti;
}

std::vector<PolozkaProcvicovani> polozkyNazvu(int cviceni, const char* soubor, int oblastiSouboru, int druhDat,
                                              const std::vector<int>& temata, int obtiznost) {
    // The name is asked, as the quiz asks it first.
    return PolozkyZaznamu(cviceni, NactiNazvy(soubor, oblastiSouboru), oblastiKodu(temata), obtiznost,
                          [druhDat](const ZaznamNazvu& z) { return KlicNazvu(z, druhDat, 1); });
}

// Every question of each ticked set, by the keys of the set's questions in their order; sets know no levels.
std::vector<PolozkaProcvicovani> polozkySad(int cviceni, const std::vector<int>& sady,
                                            const std::function<std::vector<std::string>(int sada)>& klice) {
    std::vector<PolozkaProcvicovani> polozky;
    for (const int sada : sady) {
        const std::vector<std::string> kliceSady = klice(sada);
        for (std::size_t i = 0; i < kliceSady.size(); ++i)
            polozky.push_back({cviceni, static_cast<int>(i) + 1, sada, kliceSady[i]});
    }
    return polozky;
}

const char* souborSad(Spoustec spoustec) {
    return CviceniSpoustece(spoustec)->souborSad;
}

// The names of the sets at the head of the file of an exercise that asks one set at a time, in UTF-8.
std::vector<std::string> nazvySad(Spoustec spoustec) {
    std::vector<std::string> nazvy;
    for (const std::string& nazev : NactiNazvySad(souborSad(spoustec)))
        nazvy.push_back(cp1250ToUtf8(nazev));
    return nazvy;
}

} // namespace

const std::vector<ZdrojProcvicovani>& ZdrojeProcvicovani() {
    static const std::vector<ZdrojProcvicovani> zdroje = {
        {Spoustec::ZnackyPrvku, [] { return jmena(kTemataPrvku); },
         [](int cviceni, const std::vector<int>& temata, int obtiznost) {
             return polozkyNazvu(cviceni, "PRVKY.DAT", kOblastiPrvku, 1, temata, obtiznost);
         }},
        {Spoustec::NazvySloucenin, [] { return jmena(kTemataSloucenin); },
         [](int cviceni, const std::vector<int>& temata, int obtiznost) {
             return polozkyNazvu(cviceni, "SLOUC.DAT", kOblastiSloucenin, 2, temata, obtiznost);
         }},
        {Spoustec::DoplnovaniRovnic, [] { return jmena(kTemataReakci); },
         [](int cviceni, const std::vector<int>& temata, int obtiznost) {
             return PolozkyZaznamu(cviceni, NactiReakce().reakce, oblastiKodu(temata), obtiznost, KlicDoplnovani);
         }},
        {Spoustec::VyrovnavaniRovnic, [] { return std::vector<std::string>(); },
         [](int cviceni, const std::vector<int>&, int obtiznost) {
             return PolozkyZaznamu(cviceni, NactiVyrovnavani(), VsechnySkupinyVyrovnavani(), obtiznost,
                                   KlicVyrovnavani);
         }},
        {Spoustec::Spojovacky, [] { return nazvySad(Spoustec::Spojovacky); },
         [](int cviceni, const std::vector<int>& sady, int) {
             // The file read once for all its sets: the sets offered are those its head names.
             const std::vector<SadaDvojic> vsechny = NactiSpojovacky(souborSad(Spoustec::Spojovacky));
             return polozkySad(cviceni, sady, [&vsechny](int sada) {
                 const DvojiceSady& dvojice = vsechny.at(static_cast<std::size_t>(sada - 1)).dvojice;
                 std::vector<std::string> klice;
                 for (int i = 1; i <= kDvojicVSade; ++i)
                     klice.push_back(KlicDvojice(dvojice[static_cast<std::size_t>(i)]));
                 return klice;
             });
         }},
        {Spoustec::Poznavacky,
         [] {
             std::vector<std::string> nazvy;
             for (const SadaObrazku& sada : kSadyObrazku)
                 nazvy.emplace_back(sada.nazev);
             return nazvy;
         },
         [](int cviceni, const std::vector<int>& sady, int) {
             return polozkySad(cviceni, sady, [](int sada) {
                 const std::string zaklad = kSadyObrazku[static_cast<std::size_t>(sada - 1)].zaklad;
                 std::vector<std::string> klice;
                 for (const std::string& jmeno : NactiSaduObrazku(zaklad + ".DAT"))
                     klice.push_back(KlicObrazku(jmeno));
                 return klice;
             });
         }},
        {Spoustec::Testy, [] { return nazvySad(Spoustec::Testy); },
         [](int cviceni, const std::vector<int>& testy, int) {
             return polozkySad(cviceni, testy, [](int test) {
                 std::vector<std::string> klice;
                 for (const OtazkaTestu& otazka : NactiOtazkyTestu(souborSad(Spoustec::Testy), test))
                     klice.push_back(KlicOtazkyTestu(otazka));
                 return klice;
             });
         }},
    };
    return zdroje;
}

bool VolbaProcvicovani::nicNezvoleno() const {
    return std::all_of(temata.begin(), temata.end(), [](const std::vector<int>& t) { return t.empty(); });
}

std::vector<PolozkaProcvicovani> PolozkyVolby(const VolbaProcvicovani& volba, int obtiznost) {
    std::vector<PolozkaProcvicovani> polozky;
    for (std::size_t i = 0; i < volba.temata.size() && i < ZdrojeProcvicovani().size(); ++i)
        if (!volba.temata[i].empty()) {
            const auto zdroje = ZdrojeProcvicovani()[i].polozky(static_cast<int>(i), volba.temata[i], obtiznost);
            polozky.insert(polozky.end(), zdroje.begin(), zdroje.end());
        }
    return polozky;
}

TProcvicovaniForm::TProcvicovaniForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProcvicovaniForm"));
    setWindowTitle(QString::fromUtf8(CviceniSpoustece(Spoustec::Procvicovani)->titulekVolby));
    applyWindowStyle(this, WindowStyle::Dialog);
    setModal(true);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 369, 340);

    auto* vyzva = place(new QLabel(QStringLiteral("&Co chcete procvičit:"), this), "Label1", 8, 8, 353, 16);
    Strom = place(new QTreeWidget(this), "Strom", 8, 28, 353, 226);
    Strom->setHeaderHidden(true);
    Strom->setColumnCount(1);
    vyzva->setBuddy(Strom);
    Vse = place(new QCheckBox(QStringLiteral("&Vše"), this), "Vse", 8, 262);

    auto* delka = place(new QLabel(QStringLiteral("&Počet otázek:"), this), "Label2", 176, 262, 105, 20);
    delka->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinEdit_Delka = place(new QSpinBox(this), "SpinEdit_Delka", 289, 260, 72, 24);
    SpinEdit_Delka->setRange(kNejkratsiProcvicovani, kNejdelsiProcvicovani);
    SpinEdit_Delka->setValue(kVychoziProcvicovani);
    delka->setBuddy(SpinEdit_Delka);

    BitBtn1 = place(new QPushButton(QStringLiteral("&Začít procvičování"), this), "BitBtn1", 16, 296, 161, 33);
    BitBtn2 = place(new QPushButton(QStringLiteral("Zpět do &menu"), this), "BitBtn2", 192, 296, 161, 33);
    BitBtn1->setDefault(true);

    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TProcvicovaniForm::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Vse, &QCheckBox::clicked, this, guarded(this, &TProcvicovaniForm::VseClick));
    connect(Strom, &QTreeWidget::itemChanged, this, [this] { ukazVse(); });
}

// Every exercise with its topics, all ticked; a file that cannot be read leaves its exercise without topics,
// and the error box says why.
void TProcvicovaniForm::naplnStrom() {
    const QSignalBlocker ticho(Strom);
    for (const ZdrojProcvicovani& zdroj : ZdrojeProcvicovani()) {
        auto* cviceni = new QTreeWidgetItem(Strom, {QString::fromUtf8(CviceniSpoustece(zdroj.spoustec)->nazev)});
        cviceni->setFlags(cviceni->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        cviceni->setCheckState(0, Qt::Checked);
        runGuarded([&] {
            for (const std::string& tema : zdroj.temata()) {
                auto* polozka = new QTreeWidgetItem(cviceni, {QString::fromStdString(tema)});
                polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
                polozka->setCheckState(0, Qt::Checked);
            }
        });
    }
    Strom->expandAll();
    Strom->setCurrentItem(Strom->topLevelItem(0));
    ukazVse();
}

std::optional<VolbaProcvicovani> TProcvicovaniForm::Zvol() {
    if (Strom->topLevelItemCount() == 0)
        naplnStrom();
    Strom->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Volba();
}

VolbaProcvicovani TProcvicovaniForm::Volba() const {
    VolbaProcvicovani volba;
    volba.delka = SpinEdit_Delka->value();
    for (int i = 0; i < Strom->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* cviceni = Strom->topLevelItem(i);
        std::vector<int> temata;
        if (cviceni->childCount() == 0 && cviceni->checkState(0) == Qt::Checked)
            temata.push_back(1);
        for (int t = 0; t < cviceni->childCount(); ++t)
            if (cviceni->child(t)->checkState(0) == Qt::Checked)
                temata.push_back(t + 1);
        volba.temata.push_back(std::move(temata));
    }
    return volba;
}

// Nothing ticked is nothing to practise: the dialog stays, with the tree to tick in.
void TProcvicovaniForm::BitBtn1Click() {
    if (Volba().nicNezvoleno()) {
        ShowNoticeBox(QStringLiteral("Zaškrtněte aspoň jedno cvičení nebo téma, které chcete procvičit."));
        Strom->setFocus();
        return;
    }
    accept();
}

void TProcvicovaniForm::VseClick() {
    const QSignalBlocker ticho(Strom);
    const Qt::CheckState stav = Vse->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < Strom->topLevelItemCount(); ++i)
        Strom->topLevelItem(i)->setCheckState(0, stav);
    Strom->viewport()->update();
}

void TProcvicovaniForm::ukazVse() {
    bool vse = true;
    for (int i = 0; i < Strom->topLevelItemCount(); ++i)
        vse = vse && Strom->topLevelItem(i)->checkState(0) == Qt::Checked;
    Vse->setChecked(vse);
}

namespace {

// A practice round from its first question to its last: the questions in the order chosen, asked in parts.
// Each part is an examination of its own (Zkouseni::cast) of the exercise that asks it, restricted to its
// records; the round counts its answers, keeps the pupil's memory of each question up to date and takes its
// wrong-answer lines for the record.
class BehProcvicovani : public QObject {
public:
    BehProcvicovani(Zkouseni& kolo, VolbaProcvicovani volba, std::vector<PolozkaProcvicovani> kandidati,
                    std::vector<StavPameti> stavy, std::vector<int> poradi)
        : QObject(&kolo), kolo_(kolo), volba_(std::move(volba)), kandidati_(std::move(kandidati)),
          stavy_(std::move(stavy)), poradi_(std::move(poradi)) {
        const auto otazek = static_cast<std::int16_t>(poradi_.size());
        kolo_.nastavPocitadla({otazek, otazek, 0});
        ukazPamet();
    }

    // The part after the one asked last, or the end of the round; a part that cannot start ends the round.
    void dalsiCast() {
        if (QWidget* okno = kolo_.okno()) {
            okno->hide();
            okno->deleteLater();
        }
        kolo_.nastavOkno(nullptr);
        kolo_.nastavCast(nullptr);
        if (dalsi_ >= poradi_.size())
            return konec();
        try {
            zacniCast();
        } catch (...) {
            konec();
            throw;
        }
    }

private:
    const PolozkaProcvicovani& polozka(std::size_t i) const {
        return kandidati_[static_cast<std::size_t>(poradi_[i])];
    }

    // The part asks the questions of one exercise that follow one another in the round, of one set where the
    // exercise asks one set at a time.
    void zacniCast() {
        const PolozkaProcvicovani& prvni = polozka(dalsi_);
        const Spoustec spoustec = ZdrojeProcvicovani()[static_cast<std::size_t>(prvni.cviceni)].spoustec;
        const PopisCviceni& popis = *CviceniSpoustece(spoustec);
        const bool sada = popis.volba == Volba::Sada;
        VolbaZkouseni volba;
        if (sada) {
            volba.sada = prvni.tema;
        } else {
            volba.oblasti = oblastiKodu(volba_.temata[static_cast<std::size_t>(prvni.cviceni)]);
            volba.smer = 1;
        }
        for (; dalsi_ < poradi_.size(); ++dalsi_) {
            const PolozkaProcvicovani& p = polozka(dalsi_);
            if (p.cviceni != prvni.cviceni || (sada && p.tema != prvni.tema))
                break;
            volba.opakovani.push_back(p.zaznam);
        }
        auto* cast = new Zkouseni(popis, this);
        cast->nastavVolbu(std::move(volba));
        predCasti_ = kolo_.pocitadla();
        connect(cast, &Zkouseni::zmenaPocitadel, this, [this, cast] { prevezmiPocitadla(*cast); });
        connect(cast, &Zkouseni::odpovezeno, this,
                [this](const QString& klic, bool spravne) { zapamatuj(klic.toStdString(), spravne); });
        connect(cast, &Zkouseni::zmenaChyb, this, [this, cast] { kolo_.chyba(cast->radky().back()); });
        // Once the window has shown that it is over, not from inside its handler.
        connect(cast, &Zkouseni::vycerpano, this, [this] { runGuarded([this] { dalsiCast(); }); },
                Qt::QueuedConnection);
        kolo_.nastavCast(cast);
        QDialog* okno = OtevriOknoCviceni(spoustec, *cast);
        kolo_.nastavOkno(okno);
        okno->activateWindow();
    }

    // The round's counters: those before the part, less what the part has answered.
    void prevezmiPocitadla(const Zkouseni& cast) {
        const Pocitadla& c = cast.pocitadla();
        kolo_.nastavPocitadla({predCasti_.otazek, Pocitadla::plus(predCasti_.zbyva, c.zbyva - c.otazek),
                               Pocitadla::plus(predCasti_.chyb, c.chyb)});
    }

    void zapamatuj(const std::string& klic, bool spravne) {
        const CasMs ted = QDateTime::currentMSecsSinceEpoch();
        for (std::size_t i = 0; i < kandidati_.size(); ++i)
            if (kandidati_[i].klic == klic)
                stavy_[i] = Zopakuj(stavy_[i], std::max(ted, stavy_[i].posledni), spravne);
        zvladnuto_ += spravne;
        ukazPamet();
    }

    void ukazPamet() {
        const QDateTime ted = QDateTime::currentDateTime();
        kolo_.nastavPamet(zvladnuto_, NaRadeZitra(stavy_, ted.toMSecsSinceEpoch(),
                                                  CasMs{ted.offsetFromUtc()} * 1000));
    }

    // The evaluation window stays with the round's figures until the pupil ends it.
    void konec() {
        if (HodnoceniForm && HodnoceniForm->zkouseni() == &kolo_) {
            HodnoceniForm->activateWindow();
            HodnoceniForm->BitBtn1->setFocus();
        }
    }

    Zkouseni& kolo_;
    VolbaProcvicovani volba_;
    std::vector<PolozkaProcvicovani> kandidati_;
    std::vector<StavPameti> stavy_;
    std::vector<int> poradi_;
    std::size_t dalsi_ = 0; // the first question of the next part
    Pocitadla predCasti_;
    int zvladnuto_ = 0;
};

// The pupil's memory of each question, from their answers so far.
std::vector<StavPameti> pamet(const std::vector<PolozkaProcvicovani>& kandidati, const HistorieZaka& historie) {
    std::vector<StavPameti> stavy;
    stavy.reserve(kandidati.size());
    for (const PolozkaProcvicovani& p : kandidati) {
        const auto odpovedi = historie.polozky.find(p.klic);
        stavy.push_back(odpovedi == historie.polozky.end() ? StavPameti{} : PametZHistorie(odpovedi->second));
    }
    return stavy;
}

QStringList nazvyCviceni(const VolbaProcvicovani& volba) {
    QStringList nazvy;
    for (std::size_t i = 0; i < volba.temata.size(); ++i)
        if (!volba.temata[i].empty())
            nazvy << QString::fromUtf8(CviceniSpoustece(ZdrojeProcvicovani()[i].spoustec)->nazev);
    return nazvy;
}

// While the pupil's answers are read for a round, the main window takes no clicks and shows a wait cursor;
// a read that takes a while says so in a small box. Closing the program meanwhile drops the round: the main
// window is given back at once and asks as it always does, and the read ends unheard. The wait belongs to
// the application, not to the main window, so that it ends whole when the main window goes.
class CekaniNaOdpovedi : public QObject {
public:
    CekaniNaOdpovedi(QWidget* hlavni, QString zak) : QObject(qApp), hlavni_(hlavni), zak_(std::move(zak)) {
        setObjectName(QStringLiteral("CekaniNaOdpovedi"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (hlavni_) {
            hlavni_->setEnabled(false);
            hlavni_->installEventFilter(this);
            connect(hlavni_, &QObject::destroyed, this, [this] {
                hlavni_ = nullptr;
                ukonci();
                deleteLater();
            });
        }
        auto* casovac = new QTimer(this);
        casovac->setObjectName(QStringLiteral("TimerCekani"));
        casovac->setSingleShot(true);
        connect(casovac, &QTimer::timeout, this, guarded(this, &CekaniNaOdpovedi::ukazZpravu));
        casovac->start(500);
    }
    ~CekaniNaOdpovedi() override { ukonci(); }

    bool skonceno() const { return skonceno_; }

    // The main window as it was before the wait.
    void ukonci() {
        if (std::exchange(skonceno_, true))
            return;
        delete zprava_.data();
        QApplication::restoreOverrideCursor();
        if (hlavni_) {
            hlavni_->removeEventFilter(this);
            hlavni_->setEnabled(true);
        }
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (objekt == hlavni_ && udalost->type() == QEvent::Close) {
            ukonci();
            deleteLater();
        }
        return false;
    }

private:
    void ukazZpravu() {
        zprava_ = new QDialog(hlavni_);
        zprava_->setObjectName(QStringLiteral("CekaniForm"));
        applyWindowStyle(zprava_, WindowStyle::Dialog);
        zprava_->setWindowTitle(QString::fromUtf8(CviceniSpoustece(Spoustec::Procvicovani)->nazev));
        setClientSize(zprava_, 320, 48);
        const QString text =
            QStringLiteral("Čtou se dosavadní odpovědi žáka %1, podle kterých se vybírají otázky…").arg(zak_);
        place(new QLabel(text, zprava_), "Label1", 8, 8, 304, 32)->setWordWrap(true);
        centreOnScreen(zprava_);
        zprava_->show();
    }

    QPointer<QWidget> hlavni_;
    QString zak_;
    QPointer<QDialog> zprava_;
    bool skonceno_ = false;
};

// The round, once the pupil's answers are read: as the launcher would start it, and undone as the main window
// undoes a launcher that fails.
void zacniKolo(Zkouseni* kolo, const VolbaProcvicovani& volba, std::vector<PolozkaProcvicovani> kandidati,
               const HistorieZaka& historie) {
    std::vector<StavPameti> stavy = pamet(kandidati, historie);
    std::vector<int> poradi =
        VyberProcvicovani(kandidati, stavy, QDateTime::currentMSecsSinceEpoch(), volba.delka);
    kolo->nastavOblasti({}, 0, nazvyCviceni(volba));

    SkryjNabidku();
    auto* hodnoceni = new THodnoceniForm(kolo, HlavniOkno());
    HodnoceniForm = hodnoceni;
    hodnoceni->move(PosunX + 635 - hodnoceni->width(), PosunY + 280);
    auto* beh = new BehProcvicovani(*hodnoceni->zkouseni(), volba, std::move(kandidati), std::move(stavy),
                                    std::move(poradi));
    hodnoceni->show();
    beh->dalsiCast();
    // Said once a run: a pupil sharing the school's login practises from this computer's answers only.
    static bool receno = false;
    if (!historie.proc.isEmpty() && !std::exchange(receno, true))
        ShowNoticeBox(historie.proc);
}

void spustProcvicovani() {
    static QPointer<CekaniNaOdpovedi> cekani;
    if (cekani && !cekani->skonceno()) // the answers for a round are being read: one round at a time
        return;
    if (!ProcvicovaniForm)
        ProcvicovaniForm = new TProcvicovaniForm(HlavniOkno());
    const std::optional<VolbaProcvicovani> volba = ProcvicovaniForm->Zvol();
    if (!volba)
        return;
    std::vector<PolozkaProcvicovani> kandidati = PolozkyVolby(*volba, Obtiznost);
    if (kandidati.empty())
        throw ZadnaOtazka();
    auto* kolo = new Zkouseni(*CviceniSpoustece(Spoustec::Procvicovani));
    cekani = new CekaniNaOdpovedi(HlavniOkno(), kolo->jmenoZaka());
    kolo->setParent(cekani);
    Zaznam().historie(kolo->jmenoZaka(), cekani,
                      [ceka = cekani.data(), kolo, volba = *volba,
                       kandidati = std::move(kandidati)](const HistorieZaka& historie) mutable {
                          if (ceka->skonceno())
                              return;
                          kolo->setParent(nullptr);
                          delete ceka;
                          try {
                              zacniKolo(kolo, volba, std::move(kandidati), historie);
                          } catch (...) {
                              ZrusZkouseni();
                              ZobrazNabidku();
                              reportCurrentException();
                          }
                      });
}

} // namespace

void ZaregistrujSpoustecProcvicovani() {
    ZaregistrujSpoustecZkouseni(Spoustec::Procvicovani, spustProcvicovani);
}
