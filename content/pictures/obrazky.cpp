// Writes the program's pictures from their readable sources:
//   obrazky banka OUT.MAP                      the flask of the naming quiz
//   obrazky serie SOURCES BASE PER_FILE        a picture set as the series BASE1.SMP, BASE2.SMP, ...
//   obrazky nahled SOURCES OUT.png [SCALE]     contact sheet of a picture set, drawn from its records
//   obrazky nahledbanky OUT.png TEXT [SCALE]   the quiz's question image with the flask and a question

#include "Kresba.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

using namespace obrazky;

namespace {

void zapis(const std::string& cesta, const Bajty& b) {
    {
        std::ifstream stary(cesta, std::ios::binary);
        const Bajty obsah((std::istreambuf_iterator<char>(stary)), std::istreambuf_iterator<char>());
        if (stary && obsah == b)
            return; // unchanged: keep the file's time, so nothing that depends on it is rebuilt
    }
    std::ofstream out(cesta, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    if (!out)
        throw std::runtime_error(cesta + ": cannot write");
}

QImage naObrazek(const Mapa& m, int zvetseni) {
    QImage obr(m.sirka * zvetseni, m.vyska * zvetseni, QImage::Format_RGB32);
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x)
            obr.setPixel(x, y, rgbPalety(m.at(x / zvetseni, y / zvetseni)));
    return obr;
}

// The picture exercise's frame: silver inside a red border two pixels wide.
Mapa ramecek() {
    Mapa m(100, 100, kStribrna);
    for (int k = 0; k < 100; ++k)
        for (int d : {0, 1, 98, 99}) {
            m.at(k, d) = 12;
            m.at(d, k) = 12;
        }
    return m;
}

std::vector<Portret> portrety(const std::string& slozka) {
    std::vector<Portret> p;
    // A single source file may stand for the folder (to look at one portrait while drawing it).
    const auto soubory =
        std::filesystem::is_directory(slozka) ? souboryPortretu(slozka) : std::vector<std::string>{slozka};
    for (const std::string& soubor : soubory) {
        p.push_back(nactiPortret(soubor));
        for (const Tah& t : p.back().tahy)
            for (int v : {t.x1, t.y1, t.x2, t.y2})
                if (v < 2 || v > 98)
                    throw std::runtime_error(soubor + ": a stroke leaves the frame (2..98)");
    }
    if (p.empty())
        throw std::runtime_error(slozka + ": no pictures");
    return p;
}

int serie(const std::string& slozka, const std::string& zaklad, int naSoubor) {
    std::vector<Bajty> obrazky;
    for (const Portret& p : portrety(slozka))
        obrazky.push_back(zaznamyCar(p.tahy));
    const auto soubory = souborySerie(obrazky, naSoubor);
    for (std::size_t k = 0; k < soubory.size(); ++k)
        zapis(zaklad + std::to_string(k + 1) + ".SMP", soubory[k]);
    // A longer series from an earlier build must not leave files behind.
    for (std::size_t k = soubory.size() + 1; std::filesystem::remove(zaklad + std::to_string(k) + ".SMP");
         ++k)
        ;
    return 0;
}

int nahled(const std::string& slozka, const std::string& vystup, int zvetseni) {
    const auto p = portrety(slozka);
    const int sloupcu = int(std::min<std::size_t>(6, p.size())), bunka = 100 * zvetseni + 16, popisek = 34;
    const int radku = int((p.size() + sloupcu - 1) / sloupcu);
    QImage list(sloupcu * bunka, radku * (bunka + popisek), QImage::Format_RGB32);
    list.fill(qRgb(0, 0, 128));
    QPainter painter(&list);
    QFont pismo("DejaVu Sans");
    pismo.setPixelSize(13);
    painter.setFont(pismo);
    painter.setPen(Qt::white);
    for (std::size_t k = 0; k < p.size(); ++k) {
        Mapa m = ramecek();
        nakresliZaznamy(m, zaznamyCar(p[k].tahy), 0, 0);
        const int x = int(k % sloupcu) * bunka + 8, y = int(k / sloupcu) * (bunka + popisek) + 8;
        painter.drawImage(x, y, naObrazek(m, zvetseni));
        painter.drawText(QRect(x - 6, y + 100 * zvetseni + 2, bunka - 4, popisek),
                         Qt::AlignHCenter | Qt::TextWordWrap,
                         QString::number(k + 1) + ". " + QString::fromStdString(p[k].jmeno));
    }
    painter.end();
    return list.save(QString::fromStdString(vystup)) ? 0 : 1;
}

int nahledBanky(const std::string& vystup, const QString& text, int zvetseni) {
    Mapa m(167, 159, kStribrna);
    const Mapa b = banka();
    for (int y = 0; y < b.vyska; ++y)
        for (int x = 0; x < b.sirka; ++x)
            m.at(x + kBankaX, y + kBankaY) = b.at(x, y);
    QImage obr = naObrazek(m, 1);
    QPainter painter(&obr);
    QFont pismo("DejaVu Sans", 11);
    painter.setFont(pismo);
    const int w = QFontMetrics(pismo).horizontalAdvance(text);
    const QRect bunka(kTextStred - w / 2, kTextY, w, QFontMetrics(pismo).height());
    painter.fillRect(bunka, QColor(rgbPalety(kStribrna)));
    painter.setPen(Qt::black);
    painter.drawText(bunka, Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();
    return obr.scaled(obr.size() * zvetseni).save(QString::fromStdString(vystup)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    try {
        if (a.size() == 2 && a[0] == "banka") {
            zapis(a[1], zakodujMapu(banka()));
            return 0;
        }
        if (a.size() == 4 && a[0] == "serie")
            return serie(a[1], a[2], std::stoi(a[3]));
        if ((a.size() == 3 || a.size() == 4) && a[0] == "nahled") {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication app(argc, argv);
            return nahled(a[1], a[2], a.size() == 4 ? std::stoi(a[3]) : 3);
        }
        if ((a.size() == 3 || a.size() == 4) && a[0] == "nahledbanky") {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication app(argc, argv);
            return nahledBanky(a[1], QString::fromStdString(a[2]), a.size() == 4 ? std::stoi(a[3]) : 4);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "obrazky: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: obrazky banka OUT.MAP | serie SOURCES BASE PER_FILE | nahled SOURCES OUT.png "
                 "[SCALE] | nahledbanky OUT.png TEXT [SCALE]\n");
    return 2;
}
