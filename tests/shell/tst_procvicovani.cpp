// A practice round through the main window on the shipped data: the questions the pupil is closest to
// forgetting come in it, each in its exercise's own window, every answer is kept, and the round is recorded
// without a grade.

#include "base/Cp1250.h"
#include "base/Random.h"
#include "common/Testing.h"
#include "common/Zkouseni.h"
#include "exercises/Obs_zkum.h"
#include "exercises/Procvicovani.h"
#include "exercises/Spojovan.h"
#include "exercises/Testy.h"
#include "exercises/Ukazovan.h"
#include "flow/Chybodp.h"
#include "flow/Hodnocen.h"
#include "flow/Vol_obl.h"
#include "flow/pocotaze.h"
#include "model/KliceOtazek.h"
#include "model/Nazvy.h"
#include "model/PrevPis.h"
#include "model/Spojovacky.h"
#include "model/Testy.h"
#include "model/Zaci.h"
#include "platform/Controls.h"
#include "shell/Hla_form.h"
#include "vysledky/Uloziste.h"
#include "vysledky/Zapis.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <numeric>
#include <set>

class TestProcvicovani : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void vybirDialogu();
    void koloZnacekPrvku();
    void koloSad();
    void cekaniNaOdpovedi();
    void ulozisteNelzeOtevrit();

private:
    std::optional<ProstrediProgramu> prostredi_;
};

namespace {

const Zak kJana{QStringLiteral("Jana"), QStringLiteral("Nováková"), QStringLiteral("8.A")};

// Ticks in the practice dialog only the p-elements of "Značky prvků".
void jenPPrvky(TProcvicovaniForm* dialog) {
    dialog->Vse->setChecked(false); // the dialog keeps the last choice: this clears it
    dialog->VseClick();
    QTreeWidgetItem* prvky = dialog->Strom->topLevelItem(0);
    QCOMPARE(prvky->text(0), QStringLiteral("Značky prvků"));
    prvky->child(1)->setCheckState(0, Qt::Checked);
}

// Chooses a round of ten p-elements through the main window's button; the pupil's answers are being read when
// it returns.
void zvolKoloPPrvku() {
    onNextModal([](QWidget* w) {
        auto* dialog = dynamic_cast<TProcvicovaniForm*>(w);
        QVERIFY(dialog);
        jenPPrvky(dialog);
        dialog->SpinEdit_Delka->setValue(10);
        dialog->BitBtn1->click();
    });
    Form1->findChild<QPushButton*>(QStringLiteral("BitBtn_Procvicovani"))->click();
    QVERIFY(modalHandled());
}

// Ends the round shown as the pupil does, back to the menu.
void ukonciKolo() {
    HodnoceniForm->BitBtn1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Form1->findChild<QPushButton*>(QStringLiteral("BitBtn_Procvicovani"))->isVisible());
}

} // namespace

void TestProcvicovani::init() {
    ZaciProgramu().nastav(kJana);
    prostredi_.emplace(11);
}

void TestProcvicovani::cleanup() {
    const QString hlasky = prostredi_->ukonci({ProcvicovaniForm.data()});
    prostredi_.reset();
    QVERIFY2(hlasky.isEmpty(), qPrintable(hlasky));
}

// The dialog offers the exercises with their topics, all ticked; "Vše" clears and ticks them all; nothing
// ticked is refused with a notice and the dialog stays; the length is 10 .. 50, 20 at first.
void TestProcvicovani::vybirDialogu() {
    TProcvicovaniForm dialog;
    onNextModal([&](QWidget* w) {
        QCOMPARE(w, &dialog);
        QStringList cviceni;
        for (int i = 0; i < dialog.Strom->topLevelItemCount(); ++i)
            cviceni << dialog.Strom->topLevelItem(i)->text(0);
        QCOMPARE(cviceni, (QStringList{"Značky prvků", "Názvy sloučenin", "Doplňování rovnic",
                                       "Vyrovnávání rovnic", "Spojovačky", "Poznávačky vědců", "Testy"}));
        QCOMPARE(dialog.Strom->topLevelItem(1)->childCount(), 8);
        // The sets of the exercises that ask one set at a time, by their names.
        QCOMPARE(dialog.Strom->topLevelItem(4)->childCount(), 29);
        QCOMPARE(dialog.Strom->topLevelItem(5)->child(1)->text(0), QStringLiteral("Výstražné symboly"));
        QCOMPARE(dialog.Strom->topLevelItem(6)->childCount(), 19);
        QCOMPARE(dialog.Strom->topLevelItem(6)->child(3)->text(0), QStringLiteral("Kyseliny, zásady a pH"));
        QVERIFY(dialog.Vse->isChecked());
        QCOMPARE(dialog.SpinEdit_Delka->value(), kVychoziProcvicovani);
        QCOMPARE(dialog.SpinEdit_Delka->minimum(), 10);
        QCOMPARE(dialog.SpinEdit_Delka->maximum(), 50);
        dialog.Vse->click();
        QVERIFY(dialog.Volba().nicNezvoleno());
        dialog.BitBtn1->click();
        QCOMPARE(prostredi_->chyby->messages.size(), 1);
        prostredi_->chyby->messages.clear();
        QVERIFY(dialog.isVisible());
        dialog.Strom->topLevelItem(3)->setCheckState(0, Qt::Checked); // balancing, a whole
        dialog.Strom->topLevelItem(2)->child(1)->setCheckState(0, Qt::Checked);
        dialog.Strom->topLevelItem(4)->setCheckState(0, Qt::Checked); // more sets than the topic dialog's 20
        dialog.Strom->topLevelItem(6)->child(18)->setCheckState(0, Qt::Checked);
        dialog.BitBtn1->click();
    });
    const std::optional<VolbaProcvicovani> volba = dialog.Zvol();
    QVERIFY(modalHandled());
    QVERIFY(volba);
    std::vector<int> spojovacky(29);
    std::iota(spojovacky.begin(), spojovacky.end(), 1);
    QCOMPARE(volba->temata, (std::vector<std::vector<int>>{{}, {}, {2}, {1}, spojovacky, {}, {19}}));
    const std::vector<PolozkaProcvicovani> polozky = PolozkyVolby(*volba, 3);
    std::map<int, int> cviceni;
    for (const PolozkaProcvicovani& p : polozky) {
        QVERIFY2((p.cviceni == 2 && p.tema == 2) || p.cviceni == 3 || p.cviceni == 4 ||
                     (p.cviceni == 6 && p.tema == 19),
                 p.klic.c_str());
        ++cviceni[p.cviceni];
    }
    QCOMPARE(cviceni.size(), std::size_t(4));
    QCOMPARE(cviceni[4], 29 * 10); // every pair of every set
}

// Three p-elements answered days ago are the most due of all the p-elements: a round of ten asks them and seven
// new ones in the naming quiz's window, keeps every answer, counts what was mastered and is recorded without a
// grade.
void TestProcvicovani::koloZnacekPrvku() {
    const std::vector<ZaznamNazvu> prvky = NactiNazvy("PRVKY.DAT", kOblastiPrvku);
    std::vector<int> pPrvky;
    for (std::size_t i = 0; i < prvky.size(); ++i)
        if (prvky[i].skupina == 2)
            pPrvky.push_back(static_cast<int>(i) + 1);
    // Among so many, ten drawn at random would seldom hold the three.
    QVERIFY(pPrvky.size() > 30);
    const CasMs ted = QDateTime::currentMSecsSinceEpoch();
    std::set<int> potrebne;
    std::vector<Odpoved> historie;
    for (int i = 0; i < 3; ++i) {
        const int zaznam = pPrvky[static_cast<std::size_t>(i) * 3];
        potrebne.insert(zaznam);
        historie.push_back({kJana.celeJmeno(), KlicNazvu(prvky[std::size_t(zaznam) - 1], 1, 1), i != 0,
                            ted - (30 - 10 * i) * kDenMs, 4000});
    }
    QVERIFY(UlozisteProgramu()->zapisOdpovedi(historie));

    Form1->findChild<QRadioButton*>(QStringLiteral("Obtiznost_TH"))->click(); // every level
    zvolKoloPPrvku();
    QTRY_VERIFY(HodnoceniForm && HodnoceniForm->isVisible());
    QCOMPARE(HodnoceniForm->findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("Zvládnuto:"));
    QCOMPARE(HodnoceniForm->Label1->text(), QStringLiteral("10"));

    // Every question answered right but the first, which is answered with the "..." item's neighbour.
    std::set<int> polozene;
    for (int otazka = 0; otazka < 10; ++otazka) {
        TObsahZkumavekForm* okno = ObsahZkumavekForm;
        QVERIFY(okno && okno->isVisible());
        const int zaznam = okno->AktualniOtazka();
        polozene.insert(zaznam);
        auto* seznam = okno->findChild<QListWidget*>(QStringLiteral("ListBox_Odpoved"));
        const QString spravne = toQString(PrevodPisma(prvky[std::size_t(zaznam) - 1].druhy));
        const int radek = otazka == 0 ? (listItems(seznam).indexOf(spravne) == 1 ? 2 : 1)
                                      : listItems(seznam).indexOf(spravne);
        clickListItem(seznam, radek, true);
        okno->Timer1Timer();
        if (otazka == 0)
            okno->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        QCOMPARE(HodnoceniForm->Label2->text(), QString::number(9 - otazka));
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ObsahZkumavekForm);
    QVERIFY(std::includes(polozene.begin(), polozene.end(), potrebne.begin(), potrebne.end()));
    QCOMPARE(polozene.size(), std::size_t(10));
    QCOMPARE(HodnoceniForm->Label3->text(), QStringLiteral("1"));
    QCOMPARE(HodnoceniForm->Label4->text(), QStringLiteral("9"));
    QVERIFY(HodnoceniForm->isVisible());

    // Each answer kept with the pupil: 3 from before and 10 now.
    const HistorieZaka ulozeno = UlozisteProgramu()->historie(kJana.celeJmeno());
    int odpovedi = 0;
    for (const auto& [klic, polozky] : ulozeno.polozky) {
        QVERIFY2(klic.starts_with("prvek:1:"), klic.c_str());
        odpovedi += static_cast<int>(polozky.size());
    }
    QCOMPARE(odpovedi, 13);

    ukonciKolo();
    const std::vector<Vysledek> zaznamy = UlozisteProgramu()->nacti();
    QCOMPARE(zaznamy.size(), std::size_t(1));
    QCOMPARE(zaznamy[0].cviceni, QStringLiteral("Procvičování"));
    QCOMPARE(zaznamy[0].obsah, QStringLiteral("Značky prvků"));
    QCOMPARE(zaznamy[0].zak, kJana.celeJmeno());
    QCOMPARE(zaznamy[0].trida, kJana.trida);
    QCOMPARE(zaznamy[0].zodpovezeno, 10);
    QCOMPARE(zaznamy[0].chyb, 1);
    QCOMPARE(zaznamy[0].chyby.size(), 1);
    QVERIFY(!zaznamy[0].znamka);
}

// While the pupil's answers are read the main window takes no clicks and shows a wait cursor, and after half
// a second a box says so. Closing the program meanwhile gives the main window back before it asks, and the
// round read for is dropped: the next one is the only one.
void TestProcvicovani::cekaniNaOdpovedi() {
    zvolKoloPPrvku();
    QVERIFY(!HodnoceniForm);
    QVERIFY(!Form1->isEnabled());
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    auto* casovac = qApp->findChild<QTimer*>(QStringLiteral("TimerCekani"));
    QVERIFY(casovac && casovac->isActive() && casovac->isSingleShot());
    QCOMPARE(casovac->interval(), 500);
    QVERIFY(QMetaObject::invokeMethod(casovac, "timeout"));
    auto* zprava = Form1->findChild<QDialog*>(QStringLiteral("CekaniForm"));
    QVERIFY(zprava && zprava->isVisible());
    QVERIFY(zprava->findChild<QLabel*>()->text().startsWith(
        QStringLiteral("Čtou se dosavadní odpovědi žáka %1").arg(kJana.celeJmeno())));

    onNextModal([](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("KonecDotaz"));
        QVERIFY(w->isEnabled());
        static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
    });
    Form1->close();
    QVERIFY(modalHandled());
    QVERIFY(Form1->isVisible() && Form1->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!Form1->findChild<QDialog*>(QStringLiteral("CekaniForm")));

    zvolKoloPPrvku();
    QTRY_VERIFY(HodnoceniForm && HodnoceniForm->isVisible());
    QVERIFY(Form1->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    int kol = 0;
    for (const Zkouseni* zkouseni : Form1->findChildren<Zkouseni*>())
        kol += zkouseni->nazev() == QStringLiteral("Procvičování");
    QCOMPARE(kol, 1);
}

// A store that a newer version of the program wrote cannot be opened: the rounds start all the same, and the
// first says once why the pupil's answers so far were not used.
void TestProcvicovani::ulozisteNelzeOtevrit() {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("novejsi"));
        db.setDatabaseName(NastaveniVysledkuProgramu().soubor);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("novejsi"));
    for (int kolo = 0; kolo < 2; ++kolo) {
        zvolKoloPPrvku();
        QTRY_VERIFY(HodnoceniForm && HodnoceniForm->isVisible());
        QVERIFY(ObsahZkumavekForm && ObsahZkumavekForm->isVisible());
        QCOMPARE(prostredi_->chyby->messages.size(), 1);
        QVERIFY2(prostredi_->chyby->messages.first().contains(QStringLiteral("novější verze")),
                 qPrintable(prostredi_->chyby->messages.first()));
        ukonciKolo();
    }
    prostredi_->chyby->messages.clear();
}

// A round of one test, one picture set and one matching set: each part is asked in that exercise's own window,
// of one set, and restricted to the round's questions (a matching board keeps all ten right terms to choose
// from); the part after it follows the last answer (or the last correction) once its verdict has been seen;
// the question answered long ago, the picture and the pair answered wrong yesterday are asked.
void TestProcvicovani::koloSad() {
    const std::vector<OtazkaTestu> test = NactiOtazkyTestu("TESTY.DAT", 4);
    const std::vector<std::string> symboly = NactiSaduObrazku("SYMBOLY.DAT");
    const DvojiceSady kyseliny = NactiSaduDvojic("SPOJOVAN.DAT", 6);
    const CasMs ted = QDateTime::currentMSecsSinceEpoch();
    const std::string davnaOtazka = KlicOtazkyTestu(test[2]);
    const std::string vcerejsiObrazek = KlicObrazku(symboly[4]);
    const std::string vcerejsiDvojice = KlicDvojice(kyseliny[8]);
    QVERIFY(UlozisteProgramu()->zapisOdpovedi({{kJana.celeJmeno(), davnaOtazka, true, ted - 60 * kDenMs, 5000},
                                               {kJana.celeJmeno(), vcerejsiObrazek, false, ted - kDenMs, 5000},
                                               {kJana.celeJmeno(), vcerejsiDvojice, false, ted - kDenMs, 5000}}));

    onNextModal([](QWidget* w) {
        auto* dialog = dynamic_cast<TProcvicovaniForm*>(w);
        QVERIFY(dialog);
        dialog->Vse->click();
        QCOMPARE(dialog->Strom->topLevelItem(4)->child(5)->text(0), QStringLiteral("Kyseliny – vzorce"));
        dialog->Strom->topLevelItem(4)->child(5)->setCheckState(0, Qt::Checked);
        dialog->Strom->topLevelItem(5)->child(1)->setCheckState(0, Qt::Checked);
        dialog->Strom->topLevelItem(6)->child(3)->setCheckState(0, Qt::Checked);
        dialog->SpinEdit_Delka->setValue(12);
        dialog->BitBtn1->click();
    });
    Form1->findChild<QPushButton*>(QStringLiteral("BitBtn_Procvicovani"))->click();
    QVERIFY(modalHandled());
    QTRY_VERIFY(HodnoceniForm && HodnoceniForm->isVisible());

    std::map<QString, int> otazek; // by window
    int casti = 0;
    QDialog* posledniOkno = nullptr;
    for (int otazka = 0; otazka < 12; ++otazka) {
        QCOMPARE(int(bool(TestyForm)) + int(bool(UkazovaniForm)) + int(bool(SpojovackyForm)), 1);
        QDialog* okno = TestyForm ? static_cast<QDialog*>(TestyForm)
                                  : UkazovaniForm ? static_cast<QDialog*>(UkazovaniForm) : SpojovackyForm;
        casti += std::exchange(posledniOkno, okno) != okno;
        const int kolikata = otazek[okno->objectName()]++;
        QWidget* panelKonce = nullptr;
        std::function<void()> poVerdiktu;
        if (TTestyForm* testy = TestyForm) {
            QCOMPARE(testy->windowTitle(), QStringLiteral("Testy – Kyseliny, zásady a pH"));
            // The first question of the test is answered wrong, and the correction taken in.
            const bool spatne = kolikata == 0;
            const int spravna = testy->Pravidla.PoziceSpravne();
            QTest::mouseClick(testy->Odp[spatne ? spravna % testy->Pravidla.Otazka().PocetOdpovedi + 1 : spravna],
                              Qt::LeftButton);
            panelKonce = testy->Panel_Konec;
            poVerdiktu = [testy, spatne] {
                testy->Timer1Timer();
                if (spatne)
                    testy->BitBtn1->click();
            };
        } else if (TUkazovaniForm* obrazky = UkazovaniForm) {
            QCOMPARE(obrazky->windowTitle(), QStringLiteral("Výstražné symboly GHS"));
            obrazky->Image1Click(obrazky->SpravnyObrazek);
            panelKonce = obrazky->findChild<QWidget*>(QStringLiteral("Panel_OznamKonec"));
            poVerdiktu = [obrazky] { obrazky->Timer1Timer(); };
        } else {
            TSpojovackyForm* deska = SpojovackyForm;
            const Spojovani& pravidla = deska->Pravidla;
            for (int k = 1; k <= kDvojicVSade; ++k) {
                QCOMPARE(deska->tlacitko(k)->isVisible(), !pravidla.Spojeny(k));
                QVERIFY(!pravidla.Spojeny(kDvojicVSade + k) || !deska->tlacitko(kDvojicVSade + k)->isVisible());
            }
            // A left term still on the board, and its partner among the right terms.
            int levy = 1;
            while (pravidla.Spojeny(levy))
                ++levy;
            std::string partner;
            for (int i = 1; i <= kDvojicVSade; ++i)
                if (pravidla.Dvojice()[static_cast<std::size_t>(i)].Levy == pravidla.LeveTexty()[levy])
                    partner = pravidla.Dvojice()[static_cast<std::size_t>(i)].Pravy;
            int pravy = 1;
            while (pravidla.PraveTexty()[pravy] != partner || pravidla.Spojeny(kDvojicVSade + pravy))
                ++pravy;
            for (int tag : {levy, kDvojicVSade + pravy, kDvojicVSade + pravy})
                deska->StisklTlacitko(deska->tlacitko(tag));
            poVerdiktu = [deska] { deska->Timer1Timer(); };
        }
        QCoreApplication::sendPostedEvents();
        QVERIFY2(okno->isVisible(), "the last verdict of a part is seen in its window");
        QVERIFY2(!panelKonce || !panelKonce->isVisible(), "a part does not offer to end the round");
        poVerdiktu();
        QCOMPARE(HodnoceniForm->Label2->text(), QString::number(11 - otazka));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(!TestyForm && !UkazovaniForm && !SpojovackyForm);
    QCOMPARE(otazek.size(), std::size_t(3));
    QVERIFY2(casti >= 3 && casti <= 12, qPrintable(QString::number(casti)));
    QCOMPARE(HodnoceniForm->Label3->text(), QStringLiteral("1"));
    QCOMPARE(HodnoceniForm->Label4->text(), QStringLiteral("11"));

    const HistorieZaka ulozeno = UlozisteProgramu()->historie(kJana.celeJmeno());
    int odpovedi = 0;
    for (const auto& [klic, polozky] : ulozeno.polozky) {
        QVERIFY2(klic.starts_with("test:") || klic.starts_with("obrazek:") || klic.starts_with("dvojice:"),
                 klic.c_str());
        odpovedi += static_cast<int>(polozky.size());
    }
    QCOMPARE(odpovedi, 15);
    for (const std::string& klic : {davnaOtazka, vcerejsiObrazek, vcerejsiDvojice})
        QVERIFY2(ulozeno.polozky.at(klic).size() == 2, klic.c_str());

    HodnoceniForm->BitBtn1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<Vysledek> zaznamy = UlozisteProgramu()->nacti();
    QCOMPARE(zaznamy.size(), std::size_t(1));
    QCOMPARE(zaznamy[0].obsah, QStringLiteral("Spojovačky, Poznávačky vědců, Testy"));
    QCOMPARE(zaznamy[0].zodpovezeno, 12);
}

QTEST_MAIN(TestProcvicovani)
#include "tst_procvicovani.moc"
