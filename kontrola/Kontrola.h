#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// chemie-kontrola: checks the program's data files before they go to the pupils. Each file is read by the
// very readers the program uses, so whatever they would refuse is reported here first, and then what the
// readers cannot see is checked for meaning (symbols, formulas, balance, one right answer, secret columns,
// pictures).

// The report on one file: every fault is printed at once, with the file and the line where there is one.
class Hlaseni {
public:
    Hlaseni(std::string soubor, std::ostream& out) : soubor_(std::move(soubor)), out_(out) {}

    const std::string& soubor() const { return soubor_; }
    int chyb() const { return chyb_; }

    // "Soubor X, řádek N: duvod." (the file alone when radek is 0)
    void chyba(int radek, const std::string& duvod);
    // A reader's own refusal, which already names the file and the line.
    void chyba(const std::exception& e);
    // Something the teacher should know that is no fault.
    void poznamka(const std::string& text);
    // "Soubor X, řádek N: upozornění: text." Something the program will show otherwise than written (a text
    // cut short), which the teacher should know; no fault.
    void upozorneni(int radek, const std::string& text);
    // The closing line: "v pořádku" with the summary, or the number of faults.
    void zaver(const std::string& souhrn);

private:
    std::string soubor_;
    std::ostream& out_;
    int chyb_ = 0;
};

// The lines of a text file as the readers see them, to name the line of something a reader returned.
class Radky {
public:
    explicit Radky(const std::string& soubor);

    int pocet() const { return static_cast<int>(radky_.size()); }
    // Line radek from 1; an empty text past the end.
    const std::string& operator[](int radek) const;
    // The first line from od on whose text, without blanks around it, is text; 0 when there is none.
    int najdi(const std::string& text, int od = 1) const;

private:
    std::vector<std::string> radky_;
};

// The kinds of data file, by the name the program opens them by.
struct DruhSouboru {
    const char* jmeno;
    const char* popis;                   // what the file holds, for the note on a kind recognised by content
    std::string (*zkontroluj)(Hlaseni&); // returns the summary of a sound file
    bool povinny;                        // the program cannot run without it
};
const std::vector<DruhSouboru>& DruhySouboru();

// The kind of file the program opens by this name, letter case and folder aside; null when it opens none.
const DruhSouboru* DruhPodleJmena(const std::string& soubor);
// The kind of a file by its name, else by its content; null when neither tells. Throws
// IoError when the content is needed and cannot be read.
const DruhSouboru* PoznejDruh(const std::string& soubor);
// The kind of a file by its content alone, as PoznejDruh tells it for a file of another name.
const DruhSouboru* DruhPodleObsahu(const std::string& soubor);

// A picture of a set (NAME#1.SMP, NAME#2.SMP, ...) is checked with its set: the file of names NAME.DAT,
// which promises the pictures and is what the program reads them by.
bool JeObrazekSady(const std::string& soubor);
int ZkontrolujObrazekSady(const std::string& soubor, std::ostream& out);

// Checks one file as the given kind; returns the number of faults.
int ZkontrolujSoubor(const std::string& soubor, const DruhSouboru& druh, std::ostream& out);
// Checks every file the program would read, found as it finds them: in a folder installation those of the
// working folder, in a system installation the user's own copies and the shipped files in place of the
// others (named by their whole path). A missing file the program needs is a fault.
int ZkontrolujCteneSoubory(std::ostream& out);

// The checks of each kind; each returns the summary of a sound file and lets a reader's refusal through.
std::string ZkontrolujPrvky(Hlaseni& h);
std::string ZkontrolujSloucheniny(Hlaseni& h);
std::string ZkontrolujReakce(Hlaseni& h);
std::string ZkontrolujVyrovnavani(Hlaseni& h);
std::string ZkontrolujDvojice(Hlaseni& h);
std::string ZkontrolujTesty(Hlaseni& h);
std::string ZkontrolujKrizovky(Hlaseni& h);
std::string ZkontrolujObrazky(Hlaseni& h);
std::string ZkontrolujStupnici(Hlaseni& h);
std::string ZkontrolujVerzi(Hlaseni& h);

// The text without blanks and tabs at either end.
std::string BezMezer(const std::string& text);
// A data text (code page 1250) quoted for a message (UTF-8).
std::string Citace(const std::string& text);
// A reader's message ("Soubor X: ... .") inside a sentence of the checker: small first letter, no full stop.
std::string VeVete(const std::exception& e);
