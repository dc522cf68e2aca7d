/*
 * Builds what exercise tests need before they can run: data files in a temporary folder, the
 * global windows, an examination without its dialogs, or the whole program on the shipped data.
 * The dialog answers only arm a handler, so they are called before the code that opens the dialog.
 * The readers of counters and lines go through the running examination, and the program fixture
 * takes its parts down in a fixed order, once.
 */
#include "common/Zkouseni.h"

#include "base/Random.h"
#include "common/Testing.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Nabidkat.h"
#include "flow/Vol_obl.h"
#include "flow/Zkouseni.h"
#include "flow/pocotaze.h"
#include "platform/Fonts.h"
#include "shell/Hla_form.h"
#include "vysledky/Uloziste.h"
#include "vysledky/Zapis.h"

#include <QFontDatabase>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

std::string konfigurace() {
    // The length 8 is given because the zero bytes would otherwise end the string after its first
    // byte.
    return std::string("\x5F\x00\x50\x00\x32\x00\x1E\x00", 8);
}

void pripravZkouseni(const TemporaryWorkingDir& slozka) {
    slozka.write(QStringLiteral("CONFIG.CFG"), konfigurace());
    slozka.write(QStringLiteral("SLOUC.DAT"), zdrojovaData("SLOUC.DAT"));
}

std::unique_ptr<TemporaryWorkingDir> slozkaZkouseni() {
    auto slozka = std::make_unique<TemporaryWorkingDir>();
    pripravZkouseni(*slozka);
    return slozka;
}

std::string zdrojovaData(const char* jmeno) {
    return readBytes(QStringLiteral(CHEMIE_SOURCE_DIR "/data/") + QLatin1String(jmeno));
}

QFont pismoDat(int vyska) {
    // Registered once per process; addApplicationFont returns -1 on failure, which selects the
    // fallback face.
    static const bool registrovano =
        QFontDatabase::addApplicationFont(QStringLiteral(CHEMIE_RUNTIME_DIR "/Chemical.ttf")) >= 0;
    QFont pismo = registrovano ? chemicalFont(vyska) : QFont(QStringLiteral("DejaVu Sans"));
    pismo.setPixelSize(vyska);
    return pismo;
}

void vytvorOknaRovnic() {
    Form1 = new TForm1(QSize(640, 480));
    VolbaOblastiForm = new TVolbaOblastiForm();
    SeznamChybForm = new TSeznamChybForm();
    VolbaPoctuOtazekForm = new TVolbaPoctuOtazekForm();
}

void uvolniOknaRovnic() {
    delete VolbaPoctuOtazekForm.data();
    delete SeznamChybForm.data();
    delete VolbaOblastiForm.data();
    delete Form1.data();
}

void zvolPocet(int n) {
    onNextModal([n](QWidget* w) {
        auto* dialog = dynamic_cast<TVolbaPoctuOtazekForm*>(w);
        QVERIFY(dialog);
        dialog->ScrollBar1->setValue(n);
        dialog->BitBtn1->click();
    });
}

void potvrdNabidku() {
    onNextModal([](QWidget* dialog) {
        QTest::mouseClick(static_cast<TNabidkaTestuForm*>(dialog)->BitBtn1, Qt::LeftButton);
    });
}

Zkouseni& zacniZkouseni(Spoustec id, QWidget* vlastnik, const std::vector<int>& oblasti, int smer) {
    auto* zkouseni = new Zkouseni(*CviceniSpoustece(id));
    // Entry 0 stays zero and topics beyond the array's end are dropped: {3, 5} gives entry 1 = 3
    // and entry 2 = 5.
    Oblasti kody{};
    for (std::size_t i = 0; i < oblasti.size() && i + 1 < kody.size(); ++i)
        kody[i + 1] = static_cast<std::uint8_t>(oblasti[i]);
    zkouseni->nastavOblasti(kody, smer, {});
    HodnoceniForm = new THodnoceniForm(zkouseni, vlastnik);
    HodnoceniForm->show();
    return *zkouseni;
}

namespace {

const Zkouseni* bezici() {
    const Zkouseni* zkouseni = BeziciZkouseni();
    // QFAIL holds a bare return, which a function with a result cannot use; qFail only records the
    // failure, so the callers still have to cope with null.
    if (!zkouseni)
        QTest::qFail("Neběží žádné zkoušení.", __FILE__, __LINE__);
    return zkouseni;
}

} // namespace

const Pocitadla& pocitadla() {
    static const Pocitadla zadna;
    const Zkouseni* zkouseni = bezici();
    return zkouseni ? zkouseni->pocitadla() : zadna;
}

std::vector<std::string> radkyZkouseni() {
    const Zkouseni* zkouseni = bezici();
    return zkouseni ? zkouseni->textyRadku() : std::vector<std::string>{};
}

ProstrediProgramu::ProstrediProgramu(std::uint32_t semeno)
    : chyby(std::make_unique<ErrorRecorder>()), uloziste_(std::make_unique<TemporaryWorkingDir>()) {
    NastavUlozisteProgramu(std::make_unique<UlozisteVysledku>(
        NastaveniVysledku{uloziste_->path() + QStringLiteral("/vysledky.sqlite"), {}}));
    // The temporary folder made itself the working folder when it was built; from here on the
    // runtime folder takes its place.
    QDir::setCurrent(QStringLiteral(CHEMIE_RUNTIME_DIR));
    SeedRandom(semeno);
    hlavni_ = std::make_unique<TForm1>(QSize(640, 480));
    Form1 = hlavni_.get();
    hlavni_->show();
}

ProstrediProgramu::~ProstrediProgramu() {
    ukonci();
}

QString ProstrediProgramu::ukonci(std::initializer_list<QWidget*> dalsi) {
    // A null main window marks that this has already run, so the destructor does nothing after an
    // explicit call.
    if (!hlavni_)
        return {};
    ZrusZkouseni();
    for (QWidget* okno : dalsi)
        delete okno;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1 = nullptr;
    hlavni_.reset();
    NastavUlozisteProgramu(nullptr);
    // Read last, so that errors raised while the windows and the store go are returned too.
    return chyby->messages.join(QStringLiteral(" | "));
}
