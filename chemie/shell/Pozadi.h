#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// The formulas scattered over the main window's background, apart from the window: which records of the
// compound file are drawn, where, and in what order.

// How many formulas a client area of width x height pixels gets: one for every 1500 pixels.
int PocetVzorcuPozadi(int sirka, int vyska);

// Draws PocetVzorcuPozadi(sirka, vyska) formulas of the compound file fileName (line 1 the number of records
// N, line 2 skipped, each record after a line that begins with "+++", its formula on the next line), taking
// the first N records over and over in file order. Each formula is converted for the chemical font and handed
// to kresli with its top-left corner, which lies up to 10 pixels left of and 5 above the area; then
// zpracujUdalosti runs, and drawing stops when it returns false. When the file holds fewer records than N
// promises, the records start again from the first at its end; a file without any record draws nothing.
// Throws IoError when the file is missing or its first line is no number.
void RozhazejVzorcePozadi(int sirka, int vyska, const std::string& fileName,
                          const std::function<void(int x, int y, const std::string& vzorec)>& kresli,
                          const std::function<bool()>& zpracujUdalosti);

// The main window's background: olive, with white formulas of SLOUC.DAT scattered over it once it is first
// shown, and scattered anew whenever its size changes. Each formula is written on an olive cell as high as
// the font and as wide as its text, the later over the earlier. The formulas are kept as a list and painted
// where the window needs them, not kept as a screen-sized image: the window's backing store holds those
// pixels already, and an image beside it doubled the memory of the whole program. Only while they grow are
// they written into an image too, and shown from there: repainting thousands of small scattered parts would
// cost several times the drawing.
class Pozadi : public QWidget {
public:
    struct Vzorec {
        QPoint misto; // the top-left corner of its cell
        int text;     // which of the texts
    };

    explicit Pozadi(QWidget* parent = nullptr);

    // In the order they are written.
    const std::vector<Vzorec>& Vzorce() const { return vzorce_; }
    const QString& Text(const Vzorec& vzorec) const { return texty_[vzorec.text].text; }
    const QFont& Pismo() const { return pismo_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Scatters the formulas. Pending events are let through every few milliseconds so that the window answers
    // while the background grows; when the size changes meanwhile, the background is begun again in that
    // size.
    void Rozhazej();
    void rozhazejDoObrazu(const QPointer<Pozadi>& zije);
    // Appends a formula to the list.
    void pridej(int x, int y, const std::string& vzorec);
    struct ZmerenyText;
    const ZmerenyText& zmereny(int text);

    QImage obraz_; // while the formulas grow
    QFont pismo_;
    QFontMetrics metriky_;
    // Each formula text once, laid out once when it is first painted from the list: the file has a few
    // hundred, the screen thousands of formulas, and laying a text out costs many times drawing its glyphs.
    struct ZmerenyText {
        QString text;
        bool zmereno = false;
        QRect bunka;            // the olive cell under the text, at (0, 0)
        QRect obrys;            // every pixel that writing it may change, at (0, 0)
        QList<QGlyphRun> glyfy; // with the baseline at the font's ascent
    };
    std::vector<ZmerenyText> texty_;
    std::unordered_map<std::string, int> cislaTextu_;
    std::vector<Vzorec> vzorce_;
    bool rozhazeno_ = false;     // the first showing has begun the scattering
    bool rozhazuje_ = false;     // the formulas are being scattered
    bool plochaZmenena_ = false; // the size changed meanwhile
};
