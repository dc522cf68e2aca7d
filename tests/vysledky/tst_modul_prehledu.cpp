// The teacher's overview as the program opens it: from its library, when "Výsledky" is first chosen.
#include "common/Testing.h"
#include "shell/Hla_form.h"
#include "vysledky/ModulPrehledu.h"
#include "vysledky/Souhrn.h"
#include "vysledky/Uloziste.h"
#include "vysledky/Zapis.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTableView>
#include <QTest>
#include <memory>

class TestModulPrehledu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void prehledZMenu();
    void skolniRok();
    void chybnaKnihovna_data();
    void chybnaKnihovna();

private:
    // Chooses "Výsledky" in a main window whose command looks for the library in these folders.
    void zvolVysledky(const QStringList& slozky);

    std::unique_ptr<QTemporaryDir> slozka_;
    std::unique_ptr<ErrorRecorder> chyby_;
};

void TestModulPrehledu::init() {
    slozka_ = std::make_unique<QTemporaryDir>();
    chyby_ = std::make_unique<ErrorRecorder>();
    Vysledek v;
    v.cas = QDateTime(SkolniRok(QDate::currentDate()).od, QTime(8, 15));
    v.zak = QStringLiteral("Jiří Řehoř");
    v.trida = QStringLiteral("8.A");
    v.cviceni = QStringLiteral("Testy");
    v.otazek = v.zodpovezeno = 10;
    v.uspesnost = 100;
    v.znamka = 1;
    auto uloziste = std::make_unique<UlozisteVysledku>(
        NastaveniVysledku{slozka_->filePath(QStringLiteral("vysledky.sqlite")), {}});
    uloziste->zapis(v);
    NastavUlozisteProgramu(std::move(uloziste));
}

void TestModulPrehledu::cleanup() {
    NastavUlozisteProgramu(nullptr);
    delete Form1.data();
    chyby_.reset();
    slozka_.reset();
}

void TestModulPrehledu::zvolVysledky(const QStringList& slozky) {
    Form1 = new TForm1(QSize(640, 480));
    ZaregistrujSpoustecVysledku(slozky);
    Form1->findChild<QAction*>(QStringLiteral("Vysledky1"))->trigger();
}

// The library is looked for in the folders in their order; the overview it shows reads the store of the run.
void TestModulPrehledu::prehledZMenu() {
    int radku = -1;
    onNextModal([&](QWidget* okno) {
        QCOMPARE(okno->objectName(), QStringLiteral("VysledkyForm"));
        radku = okno->findChild<QTableView*>(QStringLiteral("TableView_Vysledky"))->model()->rowCount();
    });
    zvolVysledky({slozka_->path(), QStringLiteral(CHEMIE_RUNTIME_DIR)});
    QVERIFY(modalHandled());
    QCOMPARE(chyby_->messages, QStringList());
    QCOMPARE(radku, 1);
}

// The overview opens on the current school year; earlier dates read the records of those days too, and the
// class chosen stays chosen.
void TestModulPrehledu::skolniRok() {
    const Obdobi rok = SkolniRok(QDate::currentDate());
    Vysledek loni;
    loni.cas = rok.od.addDays(-1).startOfDay();
    loni.zak = QStringLiteral("Eva Nová");
    loni.trida = QStringLiteral("7.B");
    loni.cviceni = QStringLiteral("Testy");
    UlozisteProgramu()->zapis(loni);
    onNextModal([&](QWidget* okno) {
        auto* od = okno->findChild<QDateEdit*>(QStringLiteral("DateEdit_Od"));
        auto* trida = okno->findChild<QComboBox*>(QStringLiteral("ComboBox_Trida"));
        const QAbstractItemModel* radky = okno->findChild<QTableView*>(QStringLiteral("TableView_Vysledky"))->model();
        QCOMPARE(od->date(), rok.od);
        QCOMPARE(radky->rowCount(), 1);
        QCOMPARE(trida->count(), 2); // "(všechny)" and this year's class
        trida->setCurrentIndex(trida->findText(QStringLiteral("8.A")));
        od->setDate(rok.od.addDays(-7));
        QCOMPARE(trida->count(), 3);
        QCOMPARE(trida->currentText(), QStringLiteral("8.A"));
        QCOMPARE(radky->rowCount(), 1);
    });
    zvolVysledky({QStringLiteral(CHEMIE_RUNTIME_DIR)});
    QVERIFY(modalHandled());
    QCOMPARE(chyby_->messages, QStringList());
}

void TestModulPrehledu::chybnaKnihovna_data() {
    QTest::addColumn<QByteArray>("obsah"); // null: no library in the folder
    QTest::addColumn<QString>("zprava");
    QTest::newRow("chybí") << QByteArray()
                           << "soubor prvkovna-prehled.so chybí ve složkách %1. Přeinstalujte";
    QTest::newRow("není knihovna") << QByteArray("text, ne knihovna\n")
                                   << "soubor %1/prvkovna-prehled.so nelze načíst. Je poškozený";
}

// A library that is missing or cannot be opened is reported in Czech, naming the file, and the main window
// goes on.
void TestModulPrehledu::chybnaKnihovna() {
    QFETCH(QByteArray, obsah);
    QFETCH(QString, zprava);
    if (!obsah.isNull()) {
        QFile knihovna(slozka_->filePath(QString::fromLatin1(kModulPrehledu)));
        QVERIFY(knihovna.open(QIODevice::WriteOnly));
        knihovna.write(obsah);
    }
    zvolVysledky({slozka_->path()});
    QCOMPARE(chyby_->messages.size(), 1);
    const QString ocekavana =
        QStringLiteral("Přehled výsledků nelze otevřít: ") + zprava.arg(slozka_->path());
    QVERIFY2(chyby_->messages.first().startsWith(ocekavana), qPrintable(chyby_->messages.first()));
    chyby_->messages.clear();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TestModulPrehledu)
#include "tst_modul_prehledu.moc"
