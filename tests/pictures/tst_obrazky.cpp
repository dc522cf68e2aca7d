// Reads the generated pictures back with a decoder of its own, written from the file formats alone, and
// checks them against their sources: the flask run by run, the pictures of each set record by record, and the
// set file's names against the pictures' names.

#include "Kresba.h"

#include <QtTest>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string kRun = CHEMIE_RUNTIME_DIR;
const std::string kSources = std::string(CHEMIE_SOURCE_DIR) + "/content/pictures/";
constexpr int kSilver = 7;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int word(const Bytes& b, std::size_t at) {
    return std::int16_t(b[at] | (b[at + 1] << 8));
}

// Palette indices on a grid; writes outside it are counted, not made.
struct Grid {
    int w, h;
    std::vector<int> px;
    int outside = 0;
    Grid(int width, int height) : w(width), h(height), px(std::size_t(width) * height, kSilver) {}
    void set(int x, int y, int c) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            ++outside;
        else
            px[std::size_t(y) * w + x] = c;
    }
    int at(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

// The canvas's line: Bresenham from the start towards the end, the end point left out.
void line(Grid& g, int x0, int y0, int x1, int y1, int c, bool withEnd) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        g.set(x0, y0, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    if (withEnd)
        g.set(x1, y1, c);
}

// Line records as the program draws them: from one pixel left of the first point to the second point.
void drawRecords(Grid& g, const Bytes& rec, int x, int y) {
    for (std::size_t k = 0; k + 5 <= rec.size(); k += 5)
        line(g, rec[k + 1] + x - 1, rec[k + 2] + y, rec[k + 3] + x, rec[k + 4] + y, rec[k], false);
}

struct MapInfo {
    int left, top, right, height, rows;
    bool endsOnRow;
};

// The header run-length format: each run colours all its pixels but the last; rows wrap at `right`.
MapInfo drawMap(Grid& g, const Bytes& b, int x, int y) {
    MapInfo info{word(b, 2), word(b, 4), word(b, 6), word(b, 8), 0, true};
    const int xs = info.left + x, xr = info.right + x;
    int cx = xs, cy = info.top + y;
    for (std::size_t k = 10; k + 4 <= b.size(); k += 4) {
        const int c = word(b, k), n = word(b, k + 2);
        for (int p = cx; p <= cx + n - 2; ++p)
            g.set(p, cy, c);
        cx += n;
        info.endsOnRow = false;
        if (cx >= xr) {
            ++cy;
            cx = xs;
            ++info.rows;
            info.endsOnRow = true;
        }
    }
    return info;
}

struct Series {
    std::vector<Bytes> pictures;
    std::vector<int> perFile;
    std::string fault;
};

Series readSeries(const std::string& base) {
    Series s;
    for (int k = 1;; ++k) {
        const std::string name = base + std::to_string(k) + ".SMP";
        if (!std::filesystem::exists(name))
            break;
        const Bytes b = readFile(name);
        if (b.empty()) {
            s.fault = name + " is empty";
            break;
        }
        const int c = b[0];
        std::size_t at = 1 + 2 * std::size_t(c);
        if (b.size() < at) {
            s.fault = name + ": index cut short";
            break;
        }
        s.perFile.push_back(c);
        for (int i = 0; i < c; ++i) {
            const std::size_t len = b[1 + 2 * i] | (b[2 + 2 * i] << 8);
            if (len % 5 != 0 || len > 32767 || at + len > b.size()) {
                s.fault = name + ": picture " + std::to_string(i + 1) + " has a bad length";
                return s;
            }
            s.pictures.emplace_back(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + len));
            at += len;
        }
        if (at != b.size())
            s.fault = name + ": bytes after the last picture";
    }
    return s;
}

// Lines of a CR LF text file; an empty result when a line lacks its CR.
std::vector<std::string> crlfLines(const Bytes& b) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t k = 0; k < b.size(); ++k) {
        if (b[k] == '\n') {
            if (cur.empty() || cur.back() != '\r')
                return {};
            cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += char(b[k]);
        }
    }
    if (!cur.empty())
        lines.push_back(cur);
    return lines;
}

// UTF-8 to code page 1250 for the letters that the pictures' names use; '?' marks anything else.
std::string toCp1250(const std::string& utf8) {
    static const std::map<char32_t, unsigned char> upper = {
        {U'á', 0xE1}, {U'č', 0xE8}, {U'ď', 0xEF}, {U'é', 0xE9}, {U'ě', 0xEC}, {U'í', 0xED},
        {U'ň', 0xF2}, {U'ó', 0xF3}, {U'ö', 0xF6}, {U'ř', 0xF8}, {U'š', 0x9A}, {U'ť', 0x9D},
        {U'ú', 0xFA}, {U'ů', 0xF9}, {U'ý', 0xFD}, {U'ž', 0x9E}, {U'ł', 0xB3}, {U'ü', 0xFC},
        {U'ä', 0xE4}, {U'Č', 0xC8}, {U'Ř', 0xD8}, {U'Š', 0x8A}, {U'Ž', 0x8E}, {U'Á', 0xC1},
        {U'É', 0xC9}, {U'Í', 0xCD}, {U'Ú', 0xDA}, {U'Ł', 0xA3}, {U'–', 0x96}};
    std::string out;
    for (char32_t ch : QString::fromStdString(utf8).toStdU32String()) {
        if (ch < 0x80)
            out += char(ch);
        else if (auto it = upper.find(ch); it != upper.end())
            out += char(it->second);
        else
            out += '?';
    }
    return out;
}

// The picture sets as test rows: the folder of their sources, the base name of the set file and of its
// series, and how many pictures each has at least.
void sady() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("least");
    QTest::newRow("scientists") << "vedci"
                                << "VEDCI" << 30;
    QTest::newRow("hazard pictograms") << "symboly"
                                       << "SYMBOLY" << 9;
    QTest::newRow("laboratory") << "pomucky"
                                << "POMUCKY" << 15;
}

} // namespace

class TestObrazky : public QObject {
    Q_OBJECT

private slots:
    // The flask decodes to exactly the drawing it was made from, inside the question image, and leaves
    // the band where the question is written light, with glass on both sides of it.
    void banka() {
        const Bytes b = readFile(kRun + "/BANKA.MAP");
        QVERIFY2(b.size() > 10, "BANKA.MAP is missing or empty");
        QCOMPARE(word(b, 0), 32001);
        QCOMPARE((b.size() - 10) % 4, std::size_t(0));

        Grid g(167, 159);
        const MapInfo info = drawMap(g, b, obrazky::kBankaX, obrazky::kBankaY);
        QCOMPARE(g.outside, 0);
        QVERIFY2(info.endsOnRow, "the run stream stops inside a row");
        QCOMPARE(info.rows, info.height);
        QVERIFY(info.left >= 0 && info.top >= 0);
        QVERIFY(obrazky::kBankaX + info.right <= 167);
        QVERIFY(obrazky::kBankaY + info.top + info.rows <= 159);
        // Wide and tall enough to frame the question, centred on where the text is centred.
        QVERIFY(info.right - info.left >= 90);
        QVERIFY(info.rows >= 130);
        QVERIFY(std::abs(obrazky::kBankaX + (info.left + info.right - 1) / 2.0 - obrazky::kTextStred) <= 1.0);

        const obrazky::Mapa m = obrazky::banka();
        QCOMPARE(m.sirka, info.right - info.left);
        QCOMPARE(m.vyska, info.rows);
        int differ = 0;
        for (int y = 0; y < 159; ++y)
            for (int x = 0; x < 167; ++x) {
                const int mx = x - obrazky::kBankaX - info.left, my = y - obrazky::kBankaY - info.top;
                const bool in = mx >= 0 && my >= 0 && mx < m.sirka && my < m.vyska;
                const int want = in ? m.at(mx, my) : kSilver;
                if (g.at(x, y) != want && differ++ < 5)
                    qWarning("pixel (%d, %d): decoded %d, drawn %d", x, y, g.at(x, y), want);
            }
        QCOMPARE(differ, 0);

        // An 11 pt line is about 18 pixels high; a short name is about 60 pixels wide.
        const int textTop = obrazky::kTextY, textBottom = obrazky::kTextY + 18;
        for (int y = textTop; y < textBottom; ++y)
            for (int x = obrazky::kTextStred - 30; x <= obrazky::kTextStred + 30; ++x)
                QVERIFY2(g.at(x, y) == kSilver || g.at(x, y) == 15,
                         qPrintable(QString("dark pixel under the question at (%1, %2)").arg(x).arg(y)));
        for (int y : {textTop, textBottom}) {
            bool leftWall = false, rightWall = false;
            for (int x = 0; x < obrazky::kTextStred - 30; ++x)
                leftWall |= g.at(x, y) == 0;
            for (int x = obrazky::kTextStred + 31; x < 167; ++x)
                rightWall |= g.at(x, y) == 0;
            QVERIFY2(leftWall && rightWall,
                     qPrintable(QString("no glass beside the question at row %1").arg(y)));
        }
        std::set<int> colours(g.px.begin(), g.px.end());
        QVERIFY2(colours.size() >= 5, "the flask needs outline, glass, liquid and highlights");
        QVERIFY(*colours.rbegin() <= 15);
    }

    // Every picture of a series draws, as the program reads it, exactly the strokes of its source, inside
    // the frame, and no two pictures of a set are alike.
    void serie_data() { sady(); }
    void serie() {
        QFETCH(QString, folder);
        QFETCH(QString, base);
        QFETCH(int, least);
        const Series s = readSeries(kRun + "/" + base.toStdString() + "#");
        QVERIFY2(s.fault.empty(), s.fault.c_str());
        const auto sources = obrazky::souboryPortretu(kSources + folder.toStdString());
        QVERIFY(int(sources.size()) >= least);
        QCOMPARE(s.pictures.size(), sources.size());
        QVERIFY2(s.perFile.size() == (sources.size() + 9) / 10, "the series should hold ten pictures a file");
        for (int c : s.perFile)
            QVERIFY(c >= 1 && c <= 255);

        std::vector<Grid> drawn;
        for (std::size_t k = 0; k < sources.size(); ++k) {
            const obrazky::Portret p = obrazky::nactiPortret(sources[k]);
            Grid want(100, 100), got(100, 100);
            for (const obrazky::Tah& t : p.tahy)
                line(want, t.x1, t.y1, t.x2, t.y2, t.barva, true);
            drawRecords(got, s.pictures[k], 0, 0);
            const QByteArray where = QByteArray::fromStdString(sources[k]);
            QVERIFY2(want.outside == 0 && got.outside == 0, where);
            QVERIFY2(got.px == want.px, where + " is drawn differently from its source");
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x)
                    if (got.at(x, y) != kSilver)
                        QVERIFY2(x >= 2 && x <= 98 && y >= 2 && y <= 98, where + " leaves the frame");
            int coloured = 0;
            for (int c : got.px)
                coloured += c != kSilver;
            QVERIFY2(coloured >= 1500, where + " is hardly drawn");
            drawn.push_back(got);
        }
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                int differ = 0;
                for (std::size_t p = 0; p < drawn[i].px.size(); ++p)
                    differ += drawn[i].px[p] != drawn[j].px[p];
                QVERIFY2(differ >= 500,
                         qPrintable(QString("pictures %1 and %2 look alike").arg(i + 1).arg(j + 1)));
            }
    }

    // The set file names the pictures in their order and counts them all.
    void jmena_data() { sady(); }
    void jmena() {
        QFETCH(QString, folder);
        QFETCH(QString, base);
        const std::vector<std::string> lines =
            crlfLines(readFile(std::string(CHEMIE_SOURCE_DIR) + "/data/" + base.toStdString() + ".DAT"));
        QVERIFY2(lines.size() >= 2, "the set file is missing or its lines do not end in CR LF");
        const auto sources = obrazky::souboryPortretu(kSources + folder.toStdString());
        QCOMPARE(std::stoi(lines[1]), int(sources.size()));
        std::vector<std::string> names;
        for (std::size_t r = 2; r + 2 < lines.size(); r += 3)
            if (std::stoi(lines[r + 2]) == 10)
                names.push_back(lines[r]);
        QCOMPARE(names.size(), sources.size());
        for (std::size_t k = 0; k < names.size(); ++k) {
            QVERIFY(names[k].size() <= 40);
            QCOMPARE(QByteArray::fromStdString(names[k]),
                     QByteArray::fromStdString(toCp1250(obrazky::nactiPortret(sources[k]).jmeno)));
        }
    }
};

QTEST_APPLESS_MAIN(TestObrazky)
#include "tst_obrazky.moc"
