/*
 * Reads multiple-choice tests from a text file and runs a round of questions over them. ctiTest
 * walks the chosen test once and refuses faulty content, so Testovani::Zahaj rejects a bad file
 * before the round changes; each question is then read from the file again when it is drawn. A
 * round goes Zahaj, optionally OmezNa, then DalsiOtazka and Odpovez by turns. pouzito_ decides
 * which questions can still be drawn and pocitadla_.zbyva when the round is over, so the two have
 * to stay in step.
 */
#include "model/Testy.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/Pocty.h"
#include "base/Random.h"
#include "model/PrevPis.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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
    // The count starts wherever the file stands, so the caller must be at its beginning: a fresh
    // TextFile or one just rewound. Afterwards the next line is the test's question count.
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
        // Below, a line starting with "*" counts as a wrong answer, so a damaged "***" has to be
        // refused before that branch sees it.
        soubor.refuseSpoiltMarker(radek, kZacatekTestu);
        soubor.refuseSpoiltMarker(radek, kZacatekOtazky);
        if (jeZnacka(radek)) {
            if (!maSpravnou)
                soubor.fail(ktera + " nemá správnou odpověď (řádek začínající \"~\")");
            return radek;
        }
        // Tested after the markers, so the end of the question is still noticed while the surplus
        // is skipped. A "~" line is skipped here too, so the correct answer has to come before the
        // seventh wrong one.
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
            // PocetOdpovedi starts at 1 for the correct answer's reserved place, so the first
            // wrong answer lands in place 2 and the seventh in place 8.
            otazka.Odpovedi[++otazka.PocetOdpovedi] = radek.substr(1, kDelkaTextuTestu);
        } else {
            if (otazka.PocetRadku == kRadkuZadani)
                soubor.fail(ktera + " má víc než " + PocetSlovem(kRadkuZadani, "řádek", "řádky", "řádků") +
                            " zadání");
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

// The head of test cisloTestu and every question its count promises, read and checked.
std::pair<HlavickaTestu, std::vector<OtazkaTestu>> ctiTest(const std::string& jmeno, int cisloTestu) {
    TextFile soubor(jmeno);
    const int testu = soubor.readInt();
    if (cisloTestu < 1 || cisloTestu > testu)
        soubor.fail("test " + cislo(cisloTestu) + " v souboru není, počet testů je " + cislo(testu));
    HlavickaTestu test;
    // The names follow the count line in test order, so the last one read is the wanted one: for
    // test 3, three lines are read and the third stays in Nazev.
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
    std::vector<OtazkaTestu> otazky(static_cast<std::size_t>(test.PocetOtazek));
    for (int i = 1; i <= test.PocetOtazek; ++i) {
        // The marker that closes a question is consumed and, if it is "+++", already opens the
        // next one, so this loop has no search of its own. With a count of 5, a "***" after
        // question 3 is refused as a test with only 3.
        const std::string konec = ctiOtazku(soubor, otazky[static_cast<std::size_t>(i - 1)], i);
        if (konec == kZacatekTestu && i < test.PocetOtazek)
            soubor.fail("test " + cislo(cisloTestu) + " má jen " +
                        PocetSlovem(i, "otázku", "otázky", "otázek") + ", počet otázek udává " +
                        cislo(test.PocetOtazek));
        if (konec == kZacatekOtazky && i == test.PocetOtazek)
            odmitniOtazkyNavic(soubor, cisloTestu, test.PocetOtazek);
    }
    return {test, std::move(otazky)};
}

} // namespace

HlavickaTestu NactiTest(const std::string& jmeno, int cisloTestu) {
    return ctiTest(jmeno, cisloTestu).first;
}

std::vector<OtazkaTestu> NactiOtazkyTestu(const std::string& jmeno, int cisloTestu) {
    return ctiTest(jmeno, cisloTestu).second;
}

OtazkaTestu NactiOtazku(const std::string& jmeno, int cisloTestu, int cisloOtazky) {
    TextFile soubor(jmeno);
    najdiTest(soubor, cisloTestu);
    // Question 3 starts after the third "+++" behind the test's "***". The search does not stop at
    // another "***", so cisloOtazky must lie within the count that NactiTest has checked.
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
    // Keeps the draw inside the array, whose entries 1 to 500 stand for the questions; no question
    // has number 0, so 0 can mean that none is free.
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
        // An empty string marks a free place. This works because ctiOtazku lets no empty answer
        // through; one would leave its place looking free for the next.
        const int m = NahodneVolneMisto(n, [&](int j) { return mista[j].empty(); });
        mista[m] = otazka.Odpovedi[l];
        if (l == 1)
            poziceSpravne = m;
    }
    return mista;
}

void Testovani::Zahaj(const std::string& soubor, int cisloTestu) {
    // Reading comes first because it throws on a faulty file, and then the previous round keeps
    // its state.
    const HlavickaTestu test = NactiTest(soubor, cisloTestu);
    soubor_ = soubor;
    cisloTestu_ = cisloTestu;
    nazev_ = test.Nazev;
    pouzito_.fill(0);
    otazka_ = {};
    mista_.fill({});
    poziceSpravne_ = 0;
    pocetOtazekTestu_ = test.PocetOtazek;
    const auto pocet = static_cast<std::int16_t>(test.PocetOtazek);
    pocitadla_ = {pocet, pocet, 0};
    faze_ = Faze::Konec;
}

void Testovani::OmezNa(const std::vector<int>& otazky) {
    // Has to follow Zahaj, which clears pouzito_ and sets the test's count. The draw still runs
    // over the whole test and passes by the left-out questions because they are marked.
    pocitadla_.zbyva = NechJen(pouzito_, pocetOtazekTestu_, otazky);
    pocitadla_.otazek = pocitadla_.zbyva;
}

bool Testovani::DalsiOtazka() {
    if (Vycerpano()) {
        faze_ = Faze::Konec;
        return false;
    }
    // Drawing marks the question in pouzito_, but zbyva drops only in Odpovez. A question must
    // therefore be answered before the next call, or the free questions run out while zbyva is
    // above 0 and VyberOtazku throws.
    const int cisloOtazky = VyberOtazku(pouzito_, pocetOtazekTestu_);
    otazka_ = NactiOtazku(soubor_, cisloTestu_, cisloOtazky);
    mista_ = ZamichejOdpovedi(otazka_, poziceSpravne_);
    faze_ = Faze::Ptani;
    return true;
}

Verdikt Testovani::Odpovez(int misto) {
    if (Vycerpano() || poziceSpravne_ == 0)
        throw std::logic_error("Na otázku testu nelze odpovědět, žádná není položena.");
    // An answer counts once: after the first one the phase has left Ptani, so a repeat changes no
    // counter.
    if (faze_ != Faze::Ptani)
        return Verdikt::Zadny;
    pocitadla_.zbyva = Pocitadla::plus(pocitadla_.zbyva, -1);
    if (misto == poziceSpravne_) {
        faze_ = Faze::Spravne;
        return Verdikt::Spravne;
    }
    pocitadla_.chyb = Pocitadla::plus(pocitadla_.chyb, 1);
    faze_ = Faze::Spatne;
    return Verdikt::Spatne;
}

void Testovani::PoVerdiktu() {
    if (faze_ == Faze::Spatne)
        faze_ = Faze::Oprava;
}

// Works on the question still held in otazka_ and mista_, so it has to be called before
// DalsiOtazka replaces them. A misto beyond the array makes at() throw.
RadekRekapitulace Testovani::RadekChyby(int misto) const {
    std::string zadani;
    for (int r = 1; r <= otazka_.PocetRadku; ++r)
        zadani += (r > 1 ? " " : "") + otazka_.Zadani[static_cast<std::size_t>(r)];
    return {{toCp1250(QStringLiteral("Otázka: "))},
            {PrevodPisma(zadani), true},
            {toCp1250(QStringLiteral("  Vaše odpověď: "))},
            {PrevodPisma(mista_.at(static_cast<std::size_t>(misto))), true},
            {toCp1250(QStringLiteral("  Správná odpověď: "))},
            {PrevodPisma(Oprava()), true}};
}
