/*
 * Checks the program's data files and writes the findings as Czech sentences to a stream. A table
 * pairs file names with checking functions; a file's kind is looked up by its name first and by
 * its contents second. ZkontrolujSoubor then runs the function on a Hlaseni, which prints the
 * findings and counts the errors, and the summary the function returns is printed only when that
 * count is zero. A numbered picture is checked through the name file of its set, and
 * ZkontrolujCteneSoubory goes through the whole table.
 */
#include "Kontrola.h"

#include "base/Cp1250.h"
#include "base/DataFile.h"
#include "base/DataFolders.h"
#include "base/IoError.h"
#include "base/Pocty.h"
#include "model/Vzorec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Digits only once the ends are trimmed: a sign or a decimal point fails, and so does a blank
// line.
bool jeCislo(const std::string& text) {
    const std::string t = BezMezer(text);
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// What each kind looks like at its head, for a file of another name.
const DruhSouboru* DruhPodleObsahu(const std::string& soubor) {
    std::ifstream in(findDataFile(soubor), std::ios::binary);
    std::string zacatek(8, '\0');
    in.read(zacatek.data(), 8);
    // Settings are binary, so they are tested before the file is split into lines: the words 90,
    // 75, 50, 25 give four zero high bytes and no line end.
    if (in.gcount() == 8 && zacatek.find_first_of("\r\n") == std::string::npos &&
        std::count(zacatek.begin(), zacatek.end(), '\0') >= 4)
        return DruhPodleJmena("CONFIG.CFG"); // four little-endian words below 256
    const Radky r(soubor);
    // A line with nothing but the arrow marks both equation files; a line starting with a question
    // mark then tells the reactions from the equations to balance.
    if (r.najdi("-->") != 0) {
        for (int i = 1; i <= r.pocet(); ++i)
            if (r[i].starts_with('?'))
                return DruhPodleJmena("REAKCE.DAT");
        return DruhPodleJmena("vyrov.dat");
    }
    if (BezMezer(r[2]) == "***")
        return DruhPodleJmena("KRIZOVKY.DAT");
    if (BezMezer(r[3]) == "+++")
        return DruhPodleJmena(JeZnackaPrvku(BezMezer(r[4])) ? "PRVKY.DAT" : "SLOUC.DAT");
    if (jeCislo(r[1])) {
        const int sad = std::atoi(r[1].c_str());
        return DruhPodleJmena(BezMezer(r[sad + 2]) == "***" ? "TESTY.DAT" : "SPOJOVAN.DAT");
    }
    if (jeCislo(r[2]) && BezMezer(r[5]) == "10")
        return DruhPodleJmena("VEDCI.DAT");
    // Cannot clash with the test above, which needs a fifth line.
    if (r.pocet() <= 4 && jeCislo(r[2]))
        return DruhPodleJmena("verze.dat");
    return nullptr;
}

namespace {

// Text files may come from an editor that writes UTF-8; the program reads them, and the teacher should know.
void oznamKodovani(Hlaseni& h) {
    if (!TextFile(h.soubor()).isUtf8())
        return;
    // The raw bytes are read again because the message also tells whether the file begins with a
    // byte order mark.
    std::ifstream in(findDataFile(h.soubor()), std::ios::binary);
    std::string zacatek(3, '\0');
    in.read(zacatek.data(), 3);
    h.poznamka(zacatek == "\xEF\xBB\xBF" ? "je v kódování UTF-8 se značkou BOM" : "je v kódování UTF-8");
}

} // namespace

void Hlaseni::chyba(int radek, const std::string& duvod) {
    out_ << lineErrorText(soubor_, radek, duvod) << "\n";
    ++chyb_;
}

void Hlaseni::chyba(const std::exception& e) {
    out_ << e.what() << "\n";
    ++chyb_;
}

void Hlaseni::poznamka(const std::string& text) {
    out_ << "Soubor " << soubor_ << " " << text << ".\n";
}

// Not counted as an error, so a file with warnings alone is still closed as being in order.
void Hlaseni::upozorneni(int radek, const std::string& text) {
    out_ << lineErrorText(soubor_, radek, "upozornění: " + text) << "\n";
}

void Hlaseni::zaver(const std::string& souhrn) {
    if (chyb_ == 0)
        out_ << "Soubor " << soubor_ << ": v pořádku, " << souhrn << ".\n";
    else
        out_ << "Soubor " << soubor_ << ": " << PocetSlovem(chyb_, "chyba", "chyby", "chyb") << ".\n";
}

Radky::Radky(const std::string& soubor) {
    TextFile f(soubor);
    while (!f.atEnd())
        radky_.push_back(f.readLine());
}

// Lines are numbered from 1. A number outside the file gives an empty line, so DruhPodleObsahu can
// probe short files without checking their length.
const std::string& Radky::operator[](int radek) const {
    static const std::string prazdny;
    return radek >= 1 && radek <= pocet() ? radky_[static_cast<std::size_t>(radek - 1)] : prazdny;
}

// Compares whole lines with both sides trimmed; 0 means not found, as no line has that number.
int Radky::najdi(const std::string& text, int od) const {
    for (int i = std::max(od, 1); i <= pocet(); ++i)
        if (BezMezer((*this)[i]) == BezMezer(text))
            return i;
    return 0;
}

// Trims the ends only: " a b" followed by a tab becomes "a b", with the inner space kept.
std::string BezMezer(const std::string& text) {
    const std::size_t zacatek = text.find_first_not_of(" \t");
    if (zacatek == std::string::npos)
        return {};
    return text.substr(zacatek, text.find_last_not_of(" \t") - zacatek + 1);
}

// Expects code page 1250 text and returns it in UTF-8, ready for a message.
std::string Citace(const std::string& text) {
    return "\"" + cp1250ToUtf8(text) + "\"";
}

// Fits an error sentence into a longer one: "Soubor X chybí." becomes "soubor X chybí".
std::string VeVete(const std::exception& e) {
    std::string text = e.what();
    if (text.ends_with('.'))
        text.pop_back();
    if (text.starts_with("Soubor "))
        text[0] = 's';
    return text;
}

// The list is static because DruhPodleJmena hands out pointers into it. Its names are also the
// keys used by DruhPodleObsahu and ZkontrolujObrazekSady, so a renamed entry must be changed there
// too.
const std::vector<DruhSouboru>& DruhySouboru() {
    static const std::vector<DruhSouboru> druhy = {
        {"PRVKY.DAT", "značky a názvy prvků", ZkontrolujPrvky, true},
        {"SLOUC.DAT", "vzorce a názvy sloučenin", ZkontrolujSloucheniny, true},
        {"REAKCE.DAT", "reakce k doplnění", ZkontrolujReakce, true},
        {"vyrov.dat", "rovnice k vyrovnání", ZkontrolujVyrovnavani, true},
        {"SPOJOVAN.DAT", "spojovačky", ZkontrolujDvojice, true},
        {"TESTY.DAT", "testy", ZkontrolujTesty, true},
        {"KRIZOVKY.DAT", "křížovky", ZkontrolujKrizovky, true},
        {"VEDCI.DAT", "jména k obrázkům vědců", ZkontrolujObrazky, true},
        {"CONFIG.CFG", "známkovací stupnice", ZkontrolujStupnici, false},
        {"verze.dat", "záznam o vydání", ZkontrolujVerzi, false},
    };
    return druhy;
}

const DruhSouboru* DruhPodleJmena(const std::string& soubor) {
    const std::string jmeno = std::filesystem::path(soubor).filename().string();
    for (const DruhSouboru& d : DruhySouboru())
        if (sameFileNameIgnoringCase(jmeno, d.jmeno))
            return &d;
    return nullptr;
}

const DruhSouboru* PoznejDruh(const std::string& soubor) {
    if (const DruhSouboru* d = DruhPodleJmena(soubor))
        return d;
    return DruhPodleObsahu(soubor);
}

namespace {

// NAME.DAT of the picture NAME#k.SMP (or NAMEk.SMP), in the picture's folder; empty for another name.
std::string souborJmenSady(const std::string& obrazek) {
    const std::filesystem::path cesta(obrazek);
    if (!sameFileNameIgnoringCase(cesta.extension().string(), ".SMP"))
        return {};
    std::string jmeno = cesta.stem().string();
    // Finds the character before the trailing number. A stem of digits alone, or one without a
    // number at its end, is no picture of a set.
    const std::size_t cislice = jmeno.find_last_not_of("0123456789");
    if (cislice == std::string::npos || cislice + 1 == jmeno.size())
        return {};
    // Both VEDCI#2.SMP and VEDCI2.SMP lead to VEDCI.DAT: the mark is cut off with the number, a
    // letter stays.
    jmeno.erase(jmeno[cislice] == '#' ? cislice : cislice + 1);
    return (cesta.parent_path() / (jmeno + ".DAT")).string();
}

} // namespace

bool JeObrazekSady(const std::string& soubor) {
    return !souborJmenSady(soubor).empty();
}

// Call only when JeObrazekSady holds. The set is checked as the VEDCI.DAT kind whatever its own
// name, and the result counts the errors of the whole set.
int ZkontrolujObrazekSady(const std::string& soubor, std::ostream& out) {
    const std::string sada = findDataFile(souborJmenSady(soubor));
    Hlaseni h(soubor, out);
    if (!std::filesystem::exists(sada)) {
        h.chyba(0, "je obrázek sady, ale soubor jmen sady " + sada +
                       " chybí; obrázky se kontrolují s ním, protože udává, kolik jich má být");
        return h.chyb();
    }
    h.poznamka("je obrázek sady " + sada + "; kontroluje se celá sada");
    return ZkontrolujSoubor(sada, *DruhPodleJmena("VEDCI.DAT"), out);
}

int ZkontrolujSoubor(const std::string& soubor, const DruhSouboru& druh, std::ostream& out) {
    Hlaseni h(soubor, out);
    try {
        // The stupnice file is not text, so its encoding is not looked at.
        if (druh.zkontroluj != ZkontrolujStupnici)
            oznamKodovani(h);
        const std::string souhrn = druh.zkontroluj(h);
        h.zaver(souhrn);
    } catch (const IoError& e) {
        h.chyba(e);
        // The error just counted makes the closing line give the count, so no summary is needed.
        h.zaver({});
    }
    return h.chyb();
}

int ZkontrolujCteneSoubory(std::ostream& out) {
    int chyb = 0;
    for (const DruhSouboru& d : DruhySouboru()) {
        const std::string soubor =
            d.zkontroluj == ZkontrolujStupnici ? findSettingsFile(d.jmeno) : findDataFile(d.jmeno);
        if (std::filesystem::exists(soubor)) {
            chyb += ZkontrolujSoubor(soubor, d, out);
        } else if (d.povinny) {
            Hlaseni(soubor, out).chyba(0, "chybí, program jej potřebuje");
            // The temporary Hlaseni takes its own count with it, so the missing file is added
            // here.
            ++chyb;
        } else {
            Hlaseni(soubor, out).poznamka("chybí; program se bez něj obejde");
        }
    }
    return chyb;
}
