#include "text/Grafika.h"

#include "platform/Canvas.h"
#include "platform/Colors.h"

#include <algorithm>
#include <array>

namespace {

// Positions far beyond any image are held at a bound that still lies beyond it, which leaves every visible
// pixel where it was.
int souradnice(long long hodnota) {
    constexpr long long mez = 1LL << 30;
    return static_cast<int>(std::clamp(hodnota, -mez, mez));
}

// Draws the decoded lines shifted by (x, y), each in its palette colour; the palette is read once.
class Kreslir {
public:
    Kreslir(Canvas& c, int x, int y) : c_(c), x_(x), y_(y) {
        c_.setPenWidth(1);
        for (int i = 0; i < PocetBarev; ++i)
            barvy_[static_cast<std::size_t>(i)] = Paleta(i);
    }
    void operator()(const CaraObrazku& cara) {
        c_.setPenColour(barvy_[static_cast<std::size_t>(cara.barva)]);
        c_.moveTo(souradnice(cara.x1 + x_), souradnice(cara.y1 + y_));
        c_.lineTo(souradnice(cara.x2 + x_), souradnice(cara.y2 + y_));
    }

private:
    Canvas& c_;
    long long x_, y_;
    std::array<QColor, PocetBarev> barvy_;
};

} // namespace

QColor Paleta(int index) {
    static const QColor pevne[PocetBarev - 1] = {
        Colors::Black, Colors::Navy,    Colors::Green,  Colors::Teal, Colors::Maroon, Colors::Purple,
        Colors::Olive, Colors::Silver,  Colors::Gray,   Colors::Blue, Colors::Lime,   Colors::Aqua,
        Colors::Red,   Colors::Fuchsia, Colors::Yellow, Colors::White};
    if (index == PocetBarev - 1)
        return Colors::buttonFace();
    if (index < 0 || index >= PocetBarev)
        return {};
    return pevne[index];
}

void Obdelnik(Canvas& c, int x1, int y1, int x2, int y2, int penColour, int penWidth, int brushColour) {
    c.setPenColour(Paleta(penColour));
    c.setPenWidth(penWidth);
    c.setBrushColour(Paleta(brushColour));
    c.rectangle(x1, y1, x2, y2);
}

void KresliMapu(Canvas& c, const std::string& fileName, int x, int y) {
    CtiMapu(fileName, Kreslir(c, x, y));
}

void KresliSMP(Canvas& c, int x, int y, const std::string& seriesName, int n) {
    CtiObrazekSerie(seriesName, n, Kreslir(c, x, y));
}
