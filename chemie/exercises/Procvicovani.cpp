#include "exercises/Procvicovani.h"

#include "base/Cp1250.h"
#include "model/KliceOtazek.h"
#include "model/Nazvy.h"
#include "model/Sady.h"
#include "model/SouboryRovnic.h"
#include "model/Temata.h"
#include "model/Testy.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

QPointer<TProcvicovaniForm> ProcvicovaniForm;

namespace {

constexpr int kSkupinVyrovnavani = 10;

template <std::size_t N> std::vector<std::string> jmena(const std::array<const char*, N>& temata) {
    return {temata.begin(), temata.end()};
}

// Every group of the balancing file: that exercise is not chosen by topics.
Oblasti vsechnySkupinyVyrovnavani() {
    Oblasti oblasti{};
    for (int i = 1; i <= kSkupinVyrovnavani; ++i)
        oblasti[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return oblasti;
}

std::vector<PolozkaProcvicovani> polozkyNazvu(int cviceni, const char* soubor, int oblastiSouboru, int druhDat,
                                              const Oblasti& oblasti, int obtiznost) {
    // The name is asked, as the quiz asks it first.
    return PolozkyZaznamu(cviceni, NactiNazvy(soubor, oblastiSouboru), oblasti, obtiznost,
                          [druhDat](const ZaznamNazvu& z) { return KlicNazvu(z, druhDat, 1); });
}

// Tests know no levels: every question of each ticked test, the test as its topic.
std::vector<PolozkaProcvicovani> polozkyTestu(int cviceni, const Oblasti& oblasti) {
    std::vector<PolozkaProcvicovani> polozky;
    for (std::size_t i = 1; i < oblasti.size() && oblasti[i] != 0; ++i) {
        const int test = oblasti[i];
        const int otazek = NactiTest("TESTY.DAT", test).PocetOtazek;
        for (int otazka = 1; otazka <= otazek; ++otazka)
            polozky.push_back(
                {cviceni, otazka, test, KlicOtazkyTestu(NactiOtazku("TESTY.DAT", test, otazka))});
    }
    return polozky;
}

} // namespace

const std::vector<ZdrojProcvicovani>& ZdrojeProcvicovani() {
    static const std::vector<ZdrojProcvicovani> zdroje = {
        {"Značky prvků", [] { return jmena(kTemataPrvku); },
         [](int cviceni, const Oblasti& oblasti, int obtiznost) {
             return polozkyNazvu(cviceni, "PRVKY.DAT", kOblastiPrvku, 1, oblasti, obtiznost);
         }},
        {"Názvy sloučenin", [] { return jmena(kTemataSloucenin); },
         [](int cviceni, const Oblasti& oblasti, int obtiznost) {
             return polozkyNazvu(cviceni, "SLOUC.DAT", kOblastiSloucenin, 2, oblasti, obtiznost);
         }},
        {"Doplňování rovnic", [] { return jmena(kTemataReakci); },
         [](int cviceni, const Oblasti& oblasti, int obtiznost) {
             return PolozkyZaznamu(cviceni, NactiReakce().reakce, oblasti, obtiznost, KlicDoplnovani);
         }},
        {"Vyrovnávání rovnic", [] { return std::vector<std::string>(); },
         [](int cviceni, const Oblasti&, int obtiznost) {
             return PolozkyZaznamu(cviceni, NactiVyrovnavani(), vsechnySkupinyVyrovnavani(), obtiznost,
                                   KlicVyrovnavani);
         }},
        {"Testy",
         [] {
             std::vector<std::string> nazvy;
             for (const std::string& nazev : NactiNazvySad("TESTY.DAT"))
                 nazvy.push_back(cp1250ToUtf8(nazev));
             return nazvy;
         },
         [](int cviceni, const Oblasti& oblasti, int) { return polozkyTestu(cviceni, oblasti); }},
    };
    return zdroje;
}

bool VolbaProcvicovani::nicNezvoleno() const {
    return std::all_of(temata.begin(), temata.end(), [](const Oblasti& o) { return o[1] == 0; });
}

std::vector<PolozkaProcvicovani> PolozkyVolby(const VolbaProcvicovani& volba, int obtiznost) {
    std::vector<PolozkaProcvicovani> polozky;
    for (std::size_t i = 0; i < volba.temata.size() && i < ZdrojeProcvicovani().size(); ++i)
        if (volba.temata[i][1] != 0) {
            const auto zdroje = ZdrojeProcvicovani()[i].polozky(static_cast<int>(i), volba.temata[i], obtiznost);
            polozky.insert(polozky.end(), zdroje.begin(), zdroje.end());
        }
    return polozky;
}

TProcvicovaniForm::TProcvicovaniForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProcvicovaniForm"));
    setWindowTitle(QStringLiteral("Procvičování"));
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
        auto* cviceni = new QTreeWidgetItem(Strom, {QString::fromUtf8(zdroj.nazev)});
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
        Oblasti oblasti{};
        std::size_t volne = 1;
        if (cviceni->childCount() == 0 && cviceni->checkState(0) == Qt::Checked)
            oblasti[volne++] = 1;
        for (int t = 0; t < cviceni->childCount() && volne < oblasti.size(); ++t)
            if (cviceni->child(t)->checkState(0) == Qt::Checked)
                oblasti[volne++] = static_cast<std::uint8_t>(t + 1);
        volba.temata.push_back(oblasti);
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
