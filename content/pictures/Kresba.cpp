/*
 * Reads line drawings from text files, packs their strokes into compact byte records, and paints
 * and packs one flask picture, all in a 16-colour palette. Ctenar turns the commands of a text
 * file into a Portret, a list of whole-pixel strokes; zaznamyCar encodes strokes as five-byte
 * records, which nakresliZaznamy plays back onto a map, while nakresli draws a stroke directly.
 * The flask goes from banka, which yields a map of palette indices, to zakodujMapu, which writes
 * it as runs and relies on the silver gaps banka leaves. Bad input ends in a std::runtime_error.
 */
#include "Kresba.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace obrazky {

namespace {

// Strokes, records and maps carry the position in this table, so its order is part of the data
// they hold.
const QRgb kPaleta[16] = {qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
                          qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
                          qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
                          qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};

// The numbers are positions in kPaleta and must change together with it. Names match exactly, in
// lower case.
const std::map<std::string, int> kJmenaBarev = {
    {"black", 0}, {"navy", 1},     {"green", 2},   {"teal", 3},  {"maroon", 4}, {"purple", 5},
    {"olive", 6}, {"silver", 7},   {"grey", 8},    {"blue", 9},  {"lime", 10},  {"aqua", 11},
    {"red", 12},  {"fuchsia", 13}, {"yellow", 14}, {"white", 15}};

// Fractions are kept through curves, ellipses and fills, and are rounded to pixels only when a
// stroke is made.
struct Bod {
    double x, y;
};

// Plots a line the way the program's canvas does: Bresenham from the start point to the end point.
template <class F> void bresenham(int x0, int y0, int x1, int y1, bool sKoncem, F bod) {
    // dy is kept negative, so one error term serves all directions. From (0,0) to (3,1): dx 3, dy
    // -1, error 2; the plotted points are (0,0), (1,0), (2,1), and (3,1) only with sKoncem.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int chyba = dx + dy;
    while (x0 != x1 || y0 != y1) {
        bod(x0, y0);
        // Doubled once before both tests, so that the step in x does not sway the decision about
        // y; when both tests hold, the step is diagonal.
        const int dvakrat = 2 * chyba;
        if (dvakrat >= dy) {
            chyba += dy;
            x0 += sx;
        }
        if (dvakrat <= dx) {
            chyba += dx;
            y0 += sy;
        }
    }
    // When both ends are the same point the loop plots nothing, and this is the only pixel.
    if (sKoncem)
        bod(x1, y1);
}

// Reader of one drawing file. It collects strokes in portret_ while cislo_ follows the line being
// read, so that an error thrown at any depth can name its place.
class Ctenar {
public:
    explicit Ctenar(std::string cesta) : cesta_(std::move(cesta)) {}

    // Meant for one call per object: the finished drawing is moved out of the member.
    Portret precti() {
        std::ifstream in(cesta_);
        if (!in)
            throw std::runtime_error(cesta_ + ": cannot open");
        std::string radek;
        while (std::getline(in, radek)) {
            ++cislo_;
            // The name takes the rest of its line, so with Windows line ends it would otherwise
            // keep a carriage return at its end.
            if (!radek.empty() && radek.back() == '\r')
                radek.pop_back();
            zpracuj(radek);
        }
        // Checked after the last line, so the name may stand anywhere in the file. A 'jmeno' line
        // with nothing after it counts as missing, and the error carries the number of the last
        // line.
        if (portret_.jmeno.empty())
            chyba("no 'jmeno' line");
        if (portret_.tahy.empty())
            chyba("nothing is drawn");
        return std::move(portret_);
    }

private:
    // Being noreturn, it lets barvaZ and cisloZ end with a call to it instead of a return value.
    [[noreturn]] void chyba(const std::string& co) const {
        throw std::runtime_error(cesta_ + ":" + std::to_string(cislo_) + ": " + co);
    }

    // A line is a command, a colour and arguments, separated by white space; blank lines and those
    // starting with # are skipped. Strokes are appended in the order of the lines, so later
    // commands are drawn over earlier ones.
    void zpracuj(const std::string& radek) {
        std::istringstream s(radek);
        std::string prikaz;
        if (!(s >> prikaz) || prikaz[0] == '#')
            return;
        // Handled before the colour is read, because this command has none. Spaces inside the name
        // stay, and a second such line replaces the first.
        if (prikaz == "jmeno") {
            std::string zbytek;
            std::getline(s >> std::ws, zbytek);
            portret_.jmeno = zbytek;
            return;
        }
        std::string slovo;
        if (!(s >> slovo))
            chyba("colour missing");
        const int barva = barvaZ(slovo);
        std::vector<std::string> argumenty;
        while (s >> slovo)
            argumenty.push_back(slovo);
        // The position shared by the three helpers below: cislo takes one argument, body takes all
        // that are left, konec demands that none is left. A number must therefore be read before
        // the points.
        std::size_t i = 0;
        auto cislo = [&]() {
            if (i >= argumenty.size())
                chyba("number missing");
            return cisloZ(argumenty[i++]);
        };
        auto body = [&](std::size_t nejmene) {
            std::vector<Bod> b;
            for (; i < argumenty.size(); ++i)
                b.push_back(bodZ(argumenty[i]));
            if (b.size() < nejmene)
                chyba("at least " + std::to_string(nejmene) + " points expected");
            return b;
        };
        auto konec = [&]() {
            if (i != argumenty.size())
                chyba("unexpected '" + argumenty[i] + "'");
        };
        // The points are joined but not closed; a single point gives a dot.
        if (prikaz == "line") {
            cara(barva, body(1), false);
        } else if (prikaz == "poly") {
            cara(barva, body(2), true);
        } else if (prikaz == "curve") {
            cara(barva, hladce(body(2), false), false);
        } else if (prikaz == "shape") {
            // The curve is smoothed round to its first point, but hladce does not repeat that
            // point, so cara has to close it.
            cara(barva, hladce(body(3), true), true);
        } else if (prikaz == "dot") {
            for (const Bod& b : body(1))
                pridej(barva, b, b);
        } else if (prikaz == "fill" || prikaz == "fillshape") {
            // Only the inside is filled; an outline needs a command of its own.
            auto b = body(3);
            vypln(barva, prikaz == "fill" ? b : hladce(b, true), 1, false);
        } else if (prikaz == "hatch" || prikaz == "hatchshape" || prikaz == "vhatch") {
            // The step comes before the points, as in "hatch red 3 10,10 20,10 20,20". Fractions
            // are refused, and so is "nan", which differs from its own floor.
            const double krok = cislo();
            if (krok < 1 || krok != std::floor(krok))
                chyba("step must be a whole number of at least 1");
            auto b = body(3);
            vypln(barva, prikaz == "hatchshape" ? hladce(b, true) : b, int(krok), prikaz == "vhatch");
        } else if (prikaz == "ellipse" || prikaz == "fillellipse" || prikaz == "arc") {
            if (i + 2 > argumenty.size())
                chyba("centre and radii expected");
            const Bod stred = bodZ(argumenty[i++]);
            // The radii are written like a point: "15,8" means 15 across and 8 down.
            const Bod polomer = bodZ(argumenty[i++]);
            double od = 0, po = 360;
            if (prikaz == "arc") {
                od = cislo();
                po = cislo();
            }
            // These commands do not use body, which would take every remaining word, so surplus
            // arguments have to be refused here.
            konec();
            if (prikaz == "fillellipse")
                vyplnElipsu(barva, stred, polomer);
            else
                cara(barva, elipsa(stred, polomer, od, po), false);
        } else {
            chyba("unknown command '" + prikaz + "'");
        }
    }

    int barvaZ(const std::string& s) const {
        auto it = kJmenaBarev.find(s);
        if (it != kJmenaBarev.end())
            return it->second;
        chyba("unknown colour '" + s + "'");
    }

    // std::stod stops at the first character it cannot use: "12x" gives 12 with konec 2, and the
    // length 3 shows the rest. Its exceptions, for no number or one out of range, lead to the same
    // error message.
    double cisloZ(const std::string& s) const {
        try {
            std::size_t konec = 0;
            const double v = std::stod(s, &konec);
            if (konec == s.size())
                return v;
        } catch (const std::exception&) {
        }
        chyba("'" + s + "' is not a number");
    }

    // Split at the first comma, so "1,2,3" leaves "2,3" for y, which cisloZ refuses.
    Bod bodZ(const std::string& s) const {
        const auto carka = s.find(',');
        if (carka == std::string::npos)
            chyba("'" + s + "' is not a point x,y");
        return {cisloZ(s.substr(0, carka)), cisloZ(s.substr(carka + 1))};
    }

    // The strokes of all commands pass through here, so rounding and the range check are in one
    // place. Halves round away from zero: 10.5 becomes 11.
    void pridej(int barva, Bod a, Bod b) {
        const Tah t{barva, int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x)),
                    int(std::lround(b.y))};
        // The limit is 254 and not 255 because zaznamyCar stores some coordinates one higher, and
        // 255 is the most a byte holds.
        for (int v : {t.x1, t.y1, t.x2, t.y2})
            if (v < 0 || v > 254)
                chyba("point outside 0..254");
        portret_.tahy.push_back(t);
    }

    // A polyline; points that round to the same pixel are merged.
    void cara(int barva, const std::vector<Bod>& b, bool uzavrena) {
        // A point is compared with the last one kept: after 9.8, a point at 10.2 in the same row
        // falls away, as both round to 10. Densely sampled curves would otherwise give many
        // strokes of no length.
        std::vector<Bod> p;
        for (const Bod& x : b)
            if (p.empty() || std::lround(p.back().x) != std::lround(x.x) ||
                std::lround(p.back().y) != std::lround(x.y))
                p.push_back(x);
        if (uzavrena && p.size() > 1)
            p.push_back(p.front());
        // With one point left the loop below has no pair to join, so the dot is made here.
        if (p.size() == 1)
            pridej(barva, p[0], p[0]);
        for (std::size_t k = 1; k < p.size(); ++k)
            pridej(barva, p[k - 1], p[k]);
    }

    // Catmull-Rom curve through the points, sampled about every pixel and a half.
    static std::vector<Bod> hladce(const std::vector<Bod>& b, bool uzavrena) {
        const std::size_t n = b.size();
        // Neighbours beyond the ends: a closed curve wraps round, so with four points index -1 is
        // point 3; an open one repeats its end point. The added n is needed because % of a
        // negative number is negative or zero in C++.
        auto bod = [&](long k) {
            if (uzavrena)
                return b[std::size_t((k % long(n) + long(n)) % long(n))];
            return b[std::size_t(std::clamp(k, 0L, long(n) - 1))];
        };
        std::vector<Bod> vysledek;
        // A closed curve has one section more, from the last point back to the first.
        const long useku = uzavrena ? long(n) : long(n) - 1;
        for (long k = 0; k < useku; ++k) {
            const Bod p0 = bod(k - 1), p1 = bod(k), p2 = bod(k + 1), p3 = bod(k + 2);
            const double delka = std::hypot(p2.x - p1.x, p2.y - p1.y);
            // A section 6 pixels long gets 4 steps. Repeated points have length 0 and still get 2,
            // whose equal samples cara merges.
            const int kroku = std::max(2, int(std::ceil(delka / 1.5)));
            // The end of a section (t = 1) is left out, as the next section starts with it.
            for (int j = 0; j < kroku; ++j) {
                const double t = double(j) / kroku, t2 = t * t, t3 = t2 * t;
                // At t = 0 this gives a1 and at t = 1 it gives a2, so the curve passes through the
                // given points; a0 and a3 only shape the direction.
                auto slozka = [&](double a0, double a1, double a2, double a3) {
                    return 0.5 * (2 * a1 + (-a0 + a2) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t2 +
                                  (-a0 + 3 * a1 - 3 * a2 + a3) * t3);
                };
                vysledek.push_back({slozka(p0.x, p1.x, p2.x, p3.x), slozka(p0.y, p1.y, p2.y, p3.y)});
            }
        }
        // No section follows to supply the end of an open curve.
        if (!uzavrena)
            vysledek.push_back(b.back());
        return vysledek;
    }

    // Angles in degrees, counted anticlockwise from the right as on paper (y grows downwards here).
    static std::vector<Bod> elipsa(Bod s, Bod r, double od, double po) {
        // The circumference is estimated from the mean radius, which is enough to choose a step
        // count: a full circle of radius 10 has about 62.8 pixels and gets 53 steps.
        const double obvod = M_PI * (r.x + r.y) * std::abs(po - od) / 360.0;
        const int kroku = std::max(8, int(std::ceil(obvod / 1.2)));
        std::vector<Bod> b;
        // Both ends are included, so a full ellipse returns to its start and the caller draws it
        // as an open line.
        for (int j = 0; j <= kroku; ++j) {
            const double a = (od + (po - od) * j / kroku) * M_PI / 180.0;
            b.push_back({s.x + r.x * std::cos(a), s.y - r.y * std::sin(a)});
        }
        return b;
    }

    // Fills a polygon with horizontal strokes (or vertical ones), one every `krok` rows.
    void vypln(int barva, const std::vector<Bod>& b, int krok, bool svisle) {
        // A vertical fill swaps x and y in this copy, runs the same row scan, and swaps back when
        // it makes the strokes.
        std::vector<Bod> p = b;
        if (svisle)
            for (Bod& x : p)
                std::swap(x.x, x.y);
        double dolni = 1e9, horni = -1e9;
        for (const Bod& x : p) {
            dolni = std::min(dolni, x.y);
            horni = std::max(horni, x.y);
        }
        for (int y = int(std::ceil(dolni)); y <= int(std::floor(horni)); ++y) {
            // Rows are counted from the picture's edge and not from the shape's, so hatches of the
            // same step line up with each other. Step 3 on a shape from 10 to 20 uses rows 12, 15
            // and 18.
            if (y % krok != 0)
                continue;
            std::vector<double> pruseciky;
            for (std::size_t k = 0; k < p.size(); ++k) {
                const Bod a = p[k], c = p[(k + 1) % p.size()];
                // An edge includes its upper end but not its lower one, so a corner between two
                // edges going down is counted once, and a level edge never, which also keeps the
                // divisor from being zero. A rectangle from y 10 to 20 is filled in rows 10 to 19.
                if ((a.y <= y && y < c.y) || (c.y <= y && y < a.y))
                    pruseciky.push_back(a.x + (y - a.y) * (c.x - a.x) / (c.y - a.y));
            }
            std::sort(pruseciky.begin(), pruseciky.end());
            // The inside lies between the crossings 1 and 2, 3 and 4 and so on, so a concave shape
            // may get several strokes in a row.
            for (std::size_t k = 0; k + 1 < pruseciky.size(); k += 2) {
                const double x0 = std::round(pruseciky[k]), x1 = std::round(pruseciky[k + 1]);
                if (svisle)
                    pridej(barva, {double(y), x0}, {double(y), x1});
                else
                    pridej(barva, {x0, double(y)}, {x1, double(y)});
            }
        }
    }

    void vyplnElipsu(int barva, Bod s, Bod r) {
        for (int y = int(std::ceil(s.y - r.y)); y <= int(std::floor(s.y + r.y)); ++y) {
            // Half the width of the row from the ellipse equation: for radii 10,5 and a row 3
            // below the centre, v is 0.6 and the half width 8. The max keeps a rounding error at
            // the top or bottom row from giving the root of a negative number.
            const double v = (y - s.y) / r.y;
            const double pul = r.x * std::sqrt(std::max(0.0, 1 - v * v));
            pridej(barva, {std::round(s.x - pul), double(y)}, {std::round(s.x + pul), double(y)});
        }
    }

    std::string cesta_;
    int cislo_ = 0;
    Portret portret_;
};

// Appends colour, x1, y1, x2, y2, a byte each. Without the check the cast would wrap 256 to 0;
// callers may pass strokes that never went through Ctenar.
void pridejZaznam(Bajty& z, int barva, int x1, int y1, int x2, int y2) {
    for (int v : {x1, y1, x2, y2})
        if (v < 0 || v > 255)
            throw std::runtime_error("line record coordinate outside 0..255");
    z.insert(z.end(),
             {std::uint8_t(barva), std::uint8_t(x1), std::uint8_t(y1), std::uint8_t(x2), std::uint8_t(y2)});
}

} // namespace

// The mask keeps the index inside the table for any number; 16 gives colour 0 again.
std::uint32_t rgbPalety(int index) {
    return kPaleta[index & 15];
}

Portret nactiPortret(const std::string& cesta) {
    return Ctenar(cesta).precti();
}

// The folder is listed in no fixed order, so the names are sorted to give the same sequence on
// each run. Subfolders are not searched.
std::vector<std::string> souboryPortretu(const std::string& slozka) {
    std::vector<std::string> soubory;
    for (const auto& polozka : std::filesystem::directory_iterator(slozka))
        if (polozka.is_regular_file() && polozka.path().extension() == ".txt")
            soubory.push_back(polozka.path().string());
    std::sort(soubory.begin(), soubory.end());
    return soubory;
}

// Encodes for a reader that starts one pixel left of the stored x1 and leaves out the end point,
// as nakresliZaznamy does. A row from 10 to 20 is stored as 11 to 21; a dot also takes this branch
// and is stored one pixel long.
Bajty zaznamyCar(const std::vector<Tah>& tahy) {
    Bajty z;
    for (std::size_t k = 0; k < tahy.size(); ++k) {
        const Tah& t = tahy[k];
        if (t.y1 == t.y2) {
            // A row: the stored end lies one past the last pixel, so the whole stroke is drawn.
            pridejZaznam(z, t.barva, std::min(t.x1, t.x2) + 1, t.y1, std::max(t.x1, t.x2) + 1, t.y1);
        } else if (t.x1 == t.x2) {
            // The stored start is one to the right, which the reader takes back, so both ends fall
            // in the same column; the lower end goes one further to draw the last pixel.
            pridejZaznam(z, t.barva, t.x1 + 1, std::min(t.y1, t.y2), t.x1, std::max(t.y1, t.y2) + 1);
        } else {
            // The end of a slanted stroke cannot be moved on without changing its slope, so it is
            // stored as it is. The direction is kept too, which gives the same pixels as nakresli.
            pridejZaznam(z, t.barva, t.x1 + 1, t.y1, t.x2, t.y2);
            // The end point is left out by the reader; a stroke that goes on from it draws it anyway.
            const bool navazuje = k + 1 < tahy.size() && tahy[k + 1].barva == t.barva &&
                                  tahy[k + 1].x1 == t.x2 && tahy[k + 1].y1 == t.y2;
            if (!navazuje)
                pridejZaznam(z, t.barva, t.x2 + 1, t.y2, t.x2 + 1, t.y2);
        }
    }
    return z;
}

// Splits the pictures into files of at most naSoubor: five pictures by two give files of 2, 2 and
// 1. A file is a count byte, a table of lengths and then the pictures in the same order; the count
// byte sets the limit of 255.
std::vector<Bajty> souborySerie(const std::vector<Bajty>& obrazky, int naSoubor) {
    if (naSoubor < 1 || naSoubor > 255)
        throw std::runtime_error("a series file holds 1 to 255 pictures");
    std::vector<Bajty> soubory;
    for (std::size_t od = 0; od < obrazky.size(); od += std::size_t(naSoubor)) {
        const std::size_t po = std::min(obrazky.size(), od + std::size_t(naSoubor));
        Bajty s{std::uint8_t(po - od)};
        for (std::size_t k = od; k < po; ++k) {
            // Readers may take the length as a signed word.
            if (obrazky[k].size() > 32767)
                throw std::runtime_error("picture " + std::to_string(k + 1) + " is longer than 32767 bytes");
            // Low byte first: a length of 300 is written as 44, 1.
            s.push_back(std::uint8_t(obrazky[k].size() & 0xFF));
            s.push_back(std::uint8_t(obrazky[k].size() >> 8));
        }
        for (std::size_t k = od; k < po; ++k)
            s.insert(s.end(), obrazky[k].begin(), obrazky[k].end());
        soubory.push_back(std::move(s));
    }
    return soubory;
}

// Unlike the records, a stroke includes its end point. Pixels outside the map are dropped.
void nakresli(Mapa& m, const Tah& t) {
    bresenham(t.x1, t.y1, t.x2, t.y2, true, [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < m.sirka && y < m.vyska)
            m.at(x, y) = std::uint8_t(t.barva);
    });
}

void nakresliZaznamy(Mapa& m, const Bajty& zaznamy, int x, int y) {
    // An incomplete record at the end is ignored.
    for (std::size_t k = 0; k + 5 <= zaznamy.size(); k += 5) {
        const int barva = zaznamy[k];
        // The 1 is taken from the start only, the counterpart of the 1 that zaznamyCar adds to it.
        bresenham(zaznamy[k + 1] + x - 1, zaznamy[k + 2] + y, zaznamy[k + 3] + x, zaznamy[k + 4] + y, false,
                  [&](int px, int py) {
                      if (px >= 0 && py >= 0 && px < m.sirka && py < m.vyska)
                          m.at(px, py) = std::uint8_t(barva & 15);
                  });
    }
}

// Paints the flask from back to front, then turns the image into palette indices and separates
// touching colours for zakodujMapu.
Mapa banka() {
    constexpr int W = 97, H = 145;
    constexpr double cx = 48.5, cy = 95.5, r = 44; // the bulb
    constexpr double hladina = 104;                // liquid level: below the question text
    QImage obr(W, H, QImage::Format_RGB32);
    obr.fill(kPaleta[kStribrna]);
    QPainter p(&obr);
    // Smoothed edges would mix colours that are not in the palette, and the conversion below would
    // throw.
    p.setRenderHint(QPainter::Antialiasing, false);
    auto pero = [&](int barva, double sirka) {
        p.setPen(QPen(QColor(kPaleta[barva]), sirka, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };

    // Cork ring the flask stands in.
    p.setPen(Qt::NoPen);
    // The ring is painted first, so that the bulb, which reaches down to y 139.5, covers its upper
    // part.
    p.setBrush(QColor(kPaleta[0]));
    p.drawEllipse(QRectF(cx - 31, 131, 62, 13));
    p.setBrush(QColor(kPaleta[4]));
    p.drawEllipse(QRectF(cx - 29, 132.5, 58, 10));
    p.setBrush(QColor(kPaleta[0]));
    p.drawEllipse(QRectF(cx - 20, 134.5, 40, 5));

    QPainterPath sklo;
    sklo.addEllipse(QPointF(cx, cy), r, r);
    QPainterPath hrdlo;
    hrdlo.addRect(QRectF(cx - 10, 6, 20, 50));
    // United into one path, so that the outline drawn later has no line where the neck enters the
    // bulb.
    sklo = sklo.united(hrdlo);
    p.setBrush(QColor(kPaleta[kStribrna]));
    p.drawPath(sklo);

    // Liquid below the level, its surface seen slightly from above.
    QPainterPath vnitrek;
    vnitrek.addEllipse(QPointF(cx, cy), r - 2, r - 2);
    QPainterPath dole;
    dole.addRect(QRectF(0, hladina, W, H));
    p.setBrush(QColor(kPaleta[9]));
    p.drawPath(vnitrek.intersected(dole));
    // Half the chord of the inner circle at the liquid level: radius 42 and 8.5 below the centre
    // give about 41.1, so the surface reaches almost to the wall.
    const double pulTetivy = std::sqrt((r - 2) * (r - 2) - (hladina - cy) * (hladina - cy));
    QPainterPath hladinaElipsa;
    hladinaElipsa.addEllipse(QPointF(cx, hladina), pulTetivy - 1, 3.5);
    p.setBrush(QColor(kPaleta[11]));
    p.drawPath(hladinaElipsa.intersected(vnitrek));
    // Darker depth towards the bottom.
    QPainterPath hloubka;
    // A circle shifted left and down is cut out of the liquid; what remains is a navy crescent
    // along the right wall.
    hloubka.addEllipse(QPointF(cx - 5, cy + 8), r - 5, r - 5);
    p.setBrush(QColor(kPaleta[1]));
    p.drawPath(vnitrek.intersected(dole).subtracted(hloubka));
    // Bubbles.
    p.setBrush(QColor(kPaleta[15]));
    for (auto [bx, by, br] : {std::tuple{34.0, 122.0, 2.5},
                              {44.0, 114.0, 1.8},
                              {58.0, 126.0, 3.0},
                              {52.0, 113.5, 1.5},
                              {66.0, 116.0, 2.0},
                              {40.0, 130.0, 1.6}})
        p.drawEllipse(QPointF(bx, by), br, br);

    // Glass wall and lip.
    p.setBrush(Qt::NoBrush);
    pero(0, 2);
    p.drawPath(sklo);
    // The lip is filled to hide the top edge of the neck's outline, which lies at y 6 inside it.
    p.setBrush(QColor(kPaleta[kStribrna]));
    p.drawRoundedRect(QRectF(cx - 14, 1, 28, 7), 3, 3);
    p.setBrush(Qt::NoBrush);
    // Marks on the neck.
    for (int y : {24, 32, 40})
        p.drawLine(QPointF(cx + 4, y), QPointF(cx + 8, y));
    // Glass highlights.
    pero(15, 2.5);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from the right: this one covers 112
    // to 152 degrees, at the upper left.
    p.drawArc(QRectF(cx - r + 7, cy - r + 7, 2 * r - 14, 2 * r - 14), 112 * 16, 40 * 16);
    pero(15, 1.5);
    p.drawArc(QRectF(cx - r + 5, cy - r + 5, 2 * r - 10, 2 * r - 10), 22 * 16, 16 * 16);
    pero(15, 2);
    p.drawLine(QPointF(cx - 6, 12), QPointF(cx - 6, 48));
    p.end();

    Mapa m(W, H, kStribrna);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The top byte is masked off on both sides, so only red, green and blue are compared.
            const QRgb c = obr.pixel(x, y) & 0xFFFFFF;
            int index = -1;
            for (int k = 0; k < 16; ++k)
                if ((kPaleta[k] & 0xFFFFFF) == c)
                    index = k;
            if (index < 0)
                throw std::runtime_error("the flask uses a colour outside the palette");
            m.at(x, y) = std::uint8_t(index);
        }

    // Runs leave their last pixel silver, so two different colours never touch within a row: the weaker
    // of them gives way to a silver pixel, which reads as a glint on the glass.
    auto sila = [](int barva) {
        // Strongest first: black scores 10, grey 9, down to blue with 4.
        static const int poradi[] = {0, 8, 15, 4, 11, 1, 9};
        for (int k = 0; k < 7; ++k)
            if (poradi[k] == barva)
                return 10 - k;
        return 0;
    };
    // Pairs are changed in place from left to right, so the next pair already sees the new silver.
    // Black, blue, blue becomes black, silver, blue; in navy, black it is the navy pixel that
    // gives way.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x + 1 < W; ++x) {
            const int a = m.at(x, y), b = m.at(x + 1, y);
            if (a != b && a != kStribrna && b != kStribrna)
                (sila(a) >= sila(b) ? m.at(x + 1, y) : m.at(x, y)) = kStribrna;
        }
    return m;
}

// Writes 16-bit words, low byte first: five header words, then pairs of colour and length, row by
// row. Rows have no end mark; a reader has to add up the lengths against the width.
Bajty zakodujMapu(const Mapa& m) {
    Bajty z;
    auto slovo = [&](int v) {
        z.push_back(std::uint8_t(v & 0xFF));
        z.push_back(std::uint8_t((v >> 8) & 0xFF));
    };
    slovo(32001);
    slovo(0);       // left
    slovo(0);       // top
    slovo(m.sirka); // right: where a row ends
    slovo(m.vyska); // not read by the program; the picture's height, for anyone reading the file
    for (int y = 0; y < m.vyska; ++y) {
        int x = 0;
        while (x < m.sirka) {
            const int barva = m.at(x, y);
            int konec = x;
            while (konec + 1 < m.sirka && m.at(konec + 1, y) == barva)
                ++konec;
            if (barva == kStribrna) {
                slovo(barva);
                slovo(konec - x + 1);
                x = konec + 1;
                continue;
            }
            // The pixel after the stretch is the run's undrawn last pixel: it must be silver, or lie
            // past the row's end.
            if (konec + 1 < m.sirka && m.at(konec + 1, y) != kStribrna)
                throw std::runtime_error("row " + std::to_string(y) + ": colours " + std::to_string(barva) +
                                         " and " + std::to_string(m.at(konec + 1, y)) + " touch");
            slovo(barva);
            // The length also counts the undrawn pixel: colour at x 10 to 13 is stored with length
            // 5, and the next run starts at 15. At the right edge that extra pixel lies outside,
            // so the lengths of such a row add up to the width plus one.
            slovo(konec - x + 2);
            x = konec + 2;
        }
    }
    return z;
}

} // namespace obrazky
