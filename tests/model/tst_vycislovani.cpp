// The balancer: typed equations, the shipped equations from their bare members, and an independent oracle.

#include "base/IoError.h"
#include "model/SouboryRovnic.h"
#include "model/Vycislovani.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

namespace {

// Flattens a result into one line, so that a table row can state it as plain text and a failed
// comparison prints it readably. One ratio gives its bare coefficients, as "4 3 2"; Nelze gives
// the reason after "nelze: "; what is left is a basis of reactions, joined as "více: 1 2 1 1 0 1 |
// 3 6 5 0 1 3". The rows of vycisleni_data depend on this exact format.
QString popis(const Vycisleni& v) {
    QStringList casti;
    const auto cisla = [](const std::vector<long long>& k) {
        QStringList c;
        for (long long x : k)
            c << QString::number(x);
        return c.join(' ');
    };
    if (v.druh == Vycisleni::Druh::Jednoznacne)
        return cisla(v.koeficienty);
    if (v.druh == Vycisleni::Druh::Nelze)
        return "nelze: " + QString::fromStdString(v.duvod);
    for (const auto& r : v.reakce)
        casti << cisla(r);
    return "více: " + casti.join(" | ");
}

// The members of a block without their coefficients and hidden marks.
PsanaRovnice holaRovnice(const ZapisRovnice& z, bool skryte) {
    PsanaRovnice r;
    for (int s = 0; s < 2; ++s)
        for (const RadekClenu& c : s == 0 ? z.leva : z.prava) {
            // Only one leading '?' is cut, and only when `skryte` is set; otherwise the text goes
            // to CtiClen unchanged. A coefficient written in the text ends up in the member's
            // `koeficient`, from which dodaneRovnice takes the stored value.
            ClenRovnice clen = CtiClen(skryte && c.text.starts_with('?') ? c.text.substr(1) : c.text);
            (s == 0 ? r.leva : r.prava).push_back(clen);
        }
    return r;
}

} // namespace

// Qt Test pairs a slot with the `_data` slot of the same name and runs it once for each row;
// dodaneRovnice and orakulum have no table and loop over their equations themselves.
class TestVycislovani : public QObject {
    Q_OBJECT

private slots:
    void vycisleni_data();
    void vycisleni();
    void chybnyZapis_data();
    void chybnyZapis();
    void dodaneRovnice();
    void orakulum();
};

void TestVycislovani::vycisleni_data() {
    QTest::addColumn<QString>("rovnice");
    QTest::addColumn<QString>("vysledek");
    QTest::newRow("železo") << "Fe + O2 -> Fe2O3"
                            << "4 3 2";
    QTest::newRow("dichroman") << "Cr2O7^2- + H^+ + e^- -> Cr^3+ + H2O"
                               << "1 14 6 2 7";
    // The same reaction with doubled carets, a longer arrow and an electron without a caret. The
    // typed 14 must not be multiplied into the composition of H^+, or the answer there would be 1
    // instead of 14.
    QTest::newRow("dichroman, značky dat") << "Cr2O7^^2- + 14H^^+ + e- --> Cr^^3+ + H2O"
                                           << "1 14 6 2 7";
    QTest::newRow("manganistan, unicode") << "MnO₄⁻ + H⁺ + e⁻ → Mn²⁺ + H₂O"
                                          << "1 8 5 1 4";
    // Two independent reactions share these members: 2 H2O2 gives O2 + 2 H2O, and 4 MnO4^- + 12
    // H^+ gives 4 Mn^2+ + 5 O2 + 6 H2O. A 0 marks a member that takes no part in that reaction.
    QTest::newRow("manganistan a peroxid ionty") << "MnO4^- + H2O2 + H+ = Mn^2+ + O2 + H2O"
                                                 << "více: 0 2 0 0 1 2 | 4 0 12 4 5 6";
    QTest::newRow("hexakyanoželeznatan")
        << "K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O"
        << "10 122 299 162 5 122 60 60 188";
    QTest::newRow("hydrát s puntíkem") << "CuSO4•5H2O -> CuSO4 + H2O"
                                       << "1 1 5";
    // A plain dot must read like the bullet above: the 5 after it multiplies H2O only, and is not
    // a decimal part of the count before it.
    QTest::newRow("hydrát s tečkou") << "CuSO4.5H2O -> CuSO4 + H2O"
                                     << "1 1 5";
    QTest::newRow("hranaté závorky") << "K4[Fe(CN)6] + Cl2 -> K3[Fe(CN)6] + KCl"
                                     << "2 1 2 2";
    QTest::newRow("dvě reakce chloru") << "Cl2 + NaOH -> NaCl + NaClO + NaClO3 + H2O"
                                       << "více: 1 2 1 1 0 1 | 3 6 5 0 1 3";
    QTest::newRow("prvek jen vpravo") << "H2 + O2 -> H2O + N2"
                                      << "nelze: prvek N je jen na pravé straně";
    // The atoms alone would balance as 1 : 1; the charge of 3 on the left has nothing to cancel
    // it.
    QTest::newRow("náboj") << "Fe^3+ -> Fe"
                           << "nelze: náboj nelze vyrovnat: nabité členy jsou jen na levé "
                              "straně, nebo mají na obou stranách opačná znaménka";
    QTest::newRow("člen s nulou") << "H2 + O2 + N2 -> H2O + NH3 + O3"
                                  << "více: 0 3 0 0 0 2 | 2 1 0 2 0 0 | 3 0 1 0 2 0";
    // Na, Cl and H force the first four coefficients to be equal, which already balances O, so O2
    // is left with 0.
    QTest::newRow("člen s koeficientem 0")
        << "NaCl + H2O -> NaOH + HCl + O2"
        << "nelze: člen \"O2\" by musel mít koeficient 0; bez něj je rovnice vyrovnaná";
    // The only ratio is 1, 2, -1: H2 has a negative coefficient, so it belongs on the left.
    QTest::newRow("člen na druhé straně") << "H2O2 -> H2O + H2"
                                          << "nelze: člen \"H2\" by musel stát na druhé straně rovnice";
    // H asks for the ratio 1 : 1 and O for 2 : 1, so only all zeros would satisfy both.
    QTest::newRow("nesouhlasí prvky") << "H2O -> H2O2"
                                      << "nelze: prvek H nelze vyrovnat zároveň s ostatními";
    // Counts that are primes near 1000 give coefficients near 10^9, whose products in the elimination are
    // far past 64 bits.
    QTest::newRow("koeficienty kolem 10^9") << "C997H953 + N977 -> C953N991 + H997"
                                            << "928287757 985062919 971146793 887320193";
}

void TestVycislovani::vycisleni() {
    QFETCH(QString, rovnice);
    QFETCH(QString, vysledek);
    const PsanaRovnice r = CtiRovnici(rovnice.toStdString());
    const Vycisleni v = Vycisli(r);
    QCOMPARE(popis(v), vysledek);
    // Each reaction of a basis balances in atoms and charge.
    for (const auto& reakce : v.reakce) {
        // Atoms and charge are summed in one map, the left side counted as plus and the right as
        // minus, so each sum must end at 0. Coefficients run through the left members and then the
        // right, hence one `j` across both sides. For sodium in the first chlorine reaction: 2 - 1
        // - 1 - 0 = 0.
        std::map<std::string, long long> bilance;
        std::size_t j = 0;
        for (const auto* strana : {&r.leva, &r.prava})
            for (const ClenRovnice& c : *strana) {
                const long long k = (strana == &r.leva ? 1 : -1) * reakce[j++];
                for (const auto& [znacka, pocet] : c.slozeni.atomy)
                    bilance[znacka] += k * pocet;
                bilance["náboj"] += k * c.slozeni.naboj;
            }
        for (const auto& [co, rozdil] : bilance)
            QVERIFY2(rozdil == 0, co.c_str());
    }
}

void TestVycislovani::chybnyZapis_data() {
    QTest::addColumn<QString>("rovnice");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("bez šipky") << "H2 + O2"
                               << "nemá šipku";
    // A is no element symbol either, but the message expected is the one about the arrows.
    QTest::newRow("dvě šipky") << "A -> B -> C"
                               << "víc než jednu šipku";
    // The 3 could be a count of atoms (Fe3 with charge +) or part of the charge (3+), so the
    // notation is refused rather than guessed at.
    QTest::newRow("Fe3+") << "Fe3+ + e- -> Fe^2+"
                          << "není jasné, zda číslice před znaménkem";
    QTest::newRow("prázdný člen") << "H2 + + O2 -> H2O"
                                  << "prázdný člen";
    QTest::newRow("neznámý prvek") << "Xx + O2 -> XxO2"
                                   << "neznámá značka prvku \"Xx\"";
    QTest::newRow("jen číslo") << "2 -> H2"
                               << "je jen číslo";
}

// The column holds only a fragment of the message, so the wording around it may change. Reading
// without an exception is a failure as well.
void TestVycislovani::chybnyZapis() {
    QFETCH(QString, rovnice);
    QFETCH(QString, zprava);
    try {
        CtiRovnici(rovnice.toStdString());
        QFAIL("the equation was read");
    } catch (const IoError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(zprava), e.what());
    }
}

// Every shipped equation and reaction, given its bare members, balances to its stored coefficients.
void TestVycislovani::dodaneRovnice() {
    for (const auto& [soubor, skryte] : {std::pair{"REAKCE.DAT", true}, std::pair{"vyrov.dat", false}}) {
        const auto zapisy = NactiZapisyRovnic(std::string(CHEMIE_SOURCE_DIR "/data/") + soubor);
        // Without a lower bound, a file read as empty would pass with nothing checked.
        QVERIFY(zapisy.size() > 100);
        for (const ZapisRovnice& z : zapisy) {
            const PsanaRovnice r = holaRovnice(z, skryte);
            std::vector<long long> ulozene;
            for (const auto* strana : {&r.leva, &r.prava})
                for (const ClenRovnice& c : *strana)
                    ulozene.push_back(c.koeficient == 0 ? 1 : c.koeficient);
            const Vycisleni v = Vycisli(r);
            // The comparison is exact, not up to a multiple: a stored 8 6 4 would not match a
            // computed 4 3 2.
            QVERIFY2(v.druh == Vycisleni::Druh::Jednoznacne && v.koeficienty == ulozene,
                     qPrintable(QString("%1, řádek %2: %3").arg(soubor).arg(z.radekNazvu).arg(popis(v))));
        }
    }
}

// Random equations from the shipped formulas, against sympy's exact null space: the dimension of the
// balancings and, where there is one ratio, the ratio itself.
void TestVycislovani::orakulum() {
    const QString python = QStandardPaths::findExecutable("python3");
    // The interpreter is looked for first, so that nothing is started with an empty name; a
    // non-zero result covers both a failed import and a process that did not start.
    if (python.isEmpty() || QProcess::execute(python, {"-c", "import sympy"}) != 0)
        QSKIP("python3 with sympy (Debian python3-sympy) is missing: the oracle is not run");
    std::vector<ClenRovnice> vzorce;
    const auto zapisy = NactiZapisyRovnic(CHEMIE_SOURCE_DIR "/data/vyrov.dat");
    for (const ZapisRovnice& z : zapisy)
        for (const auto* strana : {&z.leva, &z.prava})
            for (const RadekClenu& c : *strana)
                vzorce.push_back(CtiClen(c.text));
    // A fixed seed gives the same equations on each run, so the number in a failure message can be
    // found again. Adding or reordering draws changes all the equations after them.
    QRandomGenerator nahoda(27);
    std::vector<PsanaRovnice> rovnice;
    QString vstup;
    for (int i = 0; i < 300; ++i) {
        PsanaRovnice r;
        if (i % 2 == 0) {
            // A shipped equation with its members shuffled between the sides: solvable or not.
            const ZapisRovnice& z = zapisy[nahoda.bounded(static_cast<int>(zapisy.size()))];
            r = holaRovnice(z, false);
            // The size check keeps at least one member on the left.
            if (nahoda.bounded(3) == 0 && r.leva.size() > 1) {
                r.prava.push_back(r.leva.back());
                r.leva.pop_back();
            }
            if (nahoda.bounded(3) == 0)
                r.prava.push_back(vzorce[nahoda.bounded(static_cast<int>(vzorce.size()))]);
        } else {
            // Three to six random formulas, dealt alternately, so both sides get at least one:
            // five make 3 on the left and 2 on the right.
            const int n = 3 + nahoda.bounded(4);
            for (int k = 0; k < n; ++k)
                (k % 2 == 0 ? r.leva : r.prava)
                    .push_back(vzorce[nahoda.bounded(static_cast<int>(vzorce.size()))]);
        }
        rovnice.push_back(r);
        // The matrix has a row for each element and a column for each member, with the right side
        // negated; its null space is the set of balancings. Fe + O2 -> Fe2O3 gives Fe [1,0,-2], O
        // [0,2,-3] and charge [0,0,0], and 4 3 2 solves all three.
        std::map<std::string, std::vector<int>> radky;
        const int clenu = static_cast<int>(r.leva.size() + r.prava.size());
        std::vector<int> naboj(clenu, 0);
        int j = 0;
        for (const auto* strana : {&r.leva, &r.prava})
            for (const ClenRovnice& c : *strana) {
                const int znamenko = strana == &r.leva ? 1 : -1;
                for (const auto& [znacka, pocet] : c.slozeni.atomy) {
                    radky[znacka].resize(clenu, 0);
                    radky[znacka][j] = znamenko * pocet;
                }
                naboj[j++] = znamenko * c.slozeni.naboj;
            }
        QStringList matice;
        for (auto [znacka, radek] : radky) {
            radek.resize(clenu, 0);
            QStringList r2;
            for (int x : radek)
                r2 << QString::number(x);
            matice << "[" + r2.join(',') + "]";
        }
        QStringList r2;
        for (int x : naboj)
            r2 << QString::number(x);
        // The charge row is written even when it is all zeros.
        matice << "[" + r2.join(',') + "]";
        // One matrix a line; the answers are matched to the equations by line order alone.
        vstup += "[" + matice.join(',') + "]\n";
    }
    QProcess py;
    py.start(python, {CHEMIE_SOURCE_DIR "/tests/model/jadro_sympy.py"});
    py.write(vstup.toUtf8());
    // Ends the script's input, so that a reader waiting for the end of it can finish.
    py.closeWriteChannel();
    QVERIFY(py.waitForFinished(120000));
    const QStringList odpovedi =
        QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Checked before the loop, which indexes the answers by equation number.
    QCOMPARE(odpovedi.size(), static_cast<int>(rovnice.size()));
    int jednoznacnych = 0;
    for (std::size_t i = 0; i < rovnice.size(); ++i) {
        // sympy: the dimension, then for dimension 1 the primitive vector with a positive first entry.
        const QStringList o = odpovedi[static_cast<int>(i)].split(' ');
        const int rozmer = o[0].toInt();
        const Vycisleni v = Vycisli(rovnice[i]);
        const QString kde =
            QString("rovnice %1: %2, sympy %3")
                .arg(i)
                .arg(QString::fromStdString(TextRovnice(rovnice[i], {})), odpovedi[static_cast<int>(i)]);
        if (v.druh == Vycisleni::Druh::Jednoznacne) {
            ++jednoznacnych;
            QVERIFY2(rozmer == 1, qPrintable(kde));
            QStringList k;
            for (long long x : v.koeficienty)
                k << QString::number(x);
            QVERIFY2(o.mid(1) == k, qPrintable(kde));
        } else if (v.druh == Vycisleni::Druh::Vice) {
            // A basis may be chosen in many ways, so only its size is compared with the dimension,
            // not its vectors.
            QVERIFY2(rozmer == static_cast<int>(v.reakce.size()) && rozmer >= 2, qPrintable(kde));
        } else if (rozmer == 1) {
            // One ratio, but not all of it positive.
            QVERIFY2(
                std::any_of(o.begin() + 1, o.end(), [](const QString& x) { return x.toLongLong() <= 0; }),
                qPrintable(kde));
        }
    }
    // Makes sure the exact comparison of coefficients really ran on a fair share of the 300
    // equations.
    QVERIFY2(jednoznacnych >= 50, qPrintable(QString::number(jednoznacnych)));
}

QTEST_GUILESS_MAIN(TestVycislovani)
#include "tst_vycislovani.moc"
