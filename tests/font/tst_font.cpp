// Checks the generated chemical font: its family name, the special glyphs at the bytes that formula
// texts use (under their code page 1250 and code page 1252 characters), and that the letters and
// digits around them are still DejaVu Sans.

#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Used both to ask Qt for the font and as the expected name, so a font registered under another
// name fails registersOneFamilyUnderItsOwnName.
const QString kFamily = QStringLiteral("Chemical font2");
constexpr int kEm = 2048; // pixel size = units per em, so pixels are font units
constexpr double kTol = 2.5;
// Reference height for judging where a glyph sits: subscripts must end below 0.55 of it (836),
// superscripts must start above 0.45 of it (684), and half of it (760) serves as the middle line
// for bar and dot.
constexpr double kDigitTop = 1520; // DejaVu Sans digits reach 1493 .. 1520

enum Kind { SubDigit, SupDigit, Roman, Plus, Minus, Bar, Dot };

// One row per byte. The same glyph must answer to both characters, and yLow and yHigh are heights
// above the baseline in font units. For digits they are the edges of the whole band, for Roman
// numerals, plus and minus the exact extent of the glyph; bar and dot leave them at 0, unused.
struct Special {
    int byte;
    char16_t cp1250;
    char16_t cp1252;
    Kind kind;
    int value;      // digit, or number of letters of a Roman numeral
    int advanceMin; // -1: no fixed advance
    int advanceMax;
    int yLow;
    int yHigh;
};

// clang-format off
const Special kSpecials[] = {
    {0xA5, 0x0104, 0x00A5, SupDigit, 0, 857, 872, 730, 1773},
    {0xA6, 0x00A6, 0x00A6, SupDigit, 1, 857, 872, 730, 1773},
    {0xA7, 0x00A7, 0x00A7, SupDigit, 2, 857, 872, 730, 1773},
    {0xA8, 0x00A8, 0x00A8, SupDigit, 3, 857, 872, 730, 1773},
    {0xA9, 0x00A9, 0x00A9, SupDigit, 4, 857, 872, 730, 1773},
    {0xAA, 0x015E, 0x00AA, SupDigit, 5, 857, 872, 730, 1773},
    {0xAB, 0x00AB, 0x00AB, SupDigit, 6, 857, 872, 730, 1773},
    {0xAC, 0x00AC, 0x00AC, SupDigit, 7, 857, 872, 730, 1773},
    {0xAD, 0x00AD, 0x00AD, Bar,      0,  -1,  -1,   0,    0},
    {0xAE, 0x00AE, 0x00AE, SupDigit, 8, 857, 872, 730, 1773},
    {0xB0, 0x00B0, 0x00B0, SupDigit, 9, 857, 872, 730, 1773},
    {0xB1, 0x00B1, 0x00B1, SubDigit, 0, 857, 872, -220, 776},
    {0xB2, 0x02DB, 0x00B2, SubDigit, 1, 857, 872, -220, 776},
    {0xB3, 0x0142, 0x00B3, SubDigit, 2, 857, 872, -220, 776},
    {0xB4, 0x00B4, 0x00B4, SubDigit, 3, 857, 872, -220, 776},
    {0xB5, 0x00B5, 0x00B5, SubDigit, 4, 857, 872, -220, 776},
    {0xB6, 0x00B6, 0x00B6, SubDigit, 5, 857, 872, -220, 776},
    {0xB7, 0x00B7, 0x00B7, SubDigit, 6, 857, 872, -220, 776},
    {0xB8, 0x00B8, 0x00B8, SubDigit, 6, 857, 872, -220, 776},
    {0xB9, 0x0105, 0x00B9, SubDigit, 7, 857, 872, -220, 776},
    {0xBA, 0x015F, 0x00BA, SubDigit, 8, 857, 872, -220, 776},
    {0xBB, 0x00BB, 0x00BB, SubDigit, 9, 857, 872, -220, 776},
    {0xBC, 0x013D, 0x00BC, Roman,    1,  563,  563, 812, 1719},
    {0xBD, 0x02DD, 0x00BD, Roman,    2,  563,  563, 812, 1719},
    {0xBE, 0x013E, 0x00BE, Roman,    3,  821,  821, 812, 1719},
    {0xBF, 0x017C, 0x00BF, Roman,    2,  868,  868, 812, 1719},
    {0xC0, 0x0154, 0x00C0, Roman,    1,  661,  661, 812, 1719},
    {0xC2, 0x00C2, 0x00C2, Roman,    2,  882,  882, 812, 1719},
    {0xC3, 0x0102, 0x00C3, Roman,    3, 1173, 1173, 812, 1719},
    {0xC4, 0x00C4, 0x00C4, Roman,    4, 1454, 1454, 812, 1719},
    {0xC5, 0x0139, 0x00C5, Dot,      0,  -1,  -1,   0,    0},
    {0xC6, 0x0106, 0x00C6, Plus,     0,  444,  444, 1068, 1499},
    {0xC7, 0x00C7, 0x00C7, Minus,    0,  326,  326, 1217, 1308},
};
// clang-format on

const Special& special(int byte) {
    // The byte must be in the table: the search result is dereferenced without a test for the end.
    return *std::find_if(std::begin(kSpecials), std::end(kSpecials),
                         [byte](const Special& s) { return s.byte == byte; });
}

// Returns 0, the index of the missing glyph, also when the character does not yield exactly one
// glyph, so callers can test for 0 alone.
quint32 glyphOf(const QRawFont& font, QChar ch) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(ch));
    return glyphs.size() == 1 ? glyphs.front() : 0;
}

double advanceOf(const QRawFont& font, quint32 glyph) {
    return font.advancesForGlyphIndexes(QList<quint32>{glyph}).front().x();
}

// Each closed outline starts with one move, so counting moves counts contours. Holes would count
// too, but the strokes of I, V and X have none.
int contourCount(const QPainterPath& path) {
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).isMoveTo() ? 1 : 0;
    return n;
}

// True when b is a uniformly scaled and shifted copy of a: the outlines' points, measured from the
// corner of the ink box in units of the box height, agree. This tells one digit from another.
bool sameShape(const QPainterPath& a, const QPainterPath& b) {
    // Two blank outlines count as different, so an empty glyph cannot pass for a digit.
    if (a.elementCount() != b.elementCount() || a.isEmpty())
        return false;
    const QRectF ra = a.boundingRect();
    const QRectF rb = b.boundingRect();
    for (int i = 0; i < a.elementCount(); ++i) {
        // Both coordinates are divided by the height, so a copy stretched only sideways does not
        // match. A point 300 below the top of a 1500 high digit gives 0.2, as does one 180 below
        // the top of a 900 high copy.
        const QPointF pa = (QPointF(a.elementAt(i)) - ra.topLeft()) / ra.height();
        const QPointF pb = (QPointF(b.elementAt(i)) - rb.topLeft()) / rb.height();
        if (a.elementAt(i).type != b.elementAt(i).type || (pa - pb).manhattanLength() > 0.005)
            return false;
    }
    return true;
}

} // namespace

class TestFont : public QObject {
    Q_OBJECT

    int fontId = -1;
    QRawFont chem;
    QRawFont dejavu;

    // Shared by the raw font and the text layout, so the glyph indexes they give can be compared.
    // Hinting is off because it could move outline points away from their design positions.
    QFont chemFont() const {
        QFont font(kFamily);
        font.setPixelSize(kEm);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    // Ink extent upwards from the baseline (paths from QRawFont grow downwards).
    QRectF inkOf(quint32 glyph) const { return chem.pathForGlyph(glyph).boundingRect(); }

private slots:
    // QtTest runs this before the other cases and skips them all if a check here fails, so they
    // can rely on fontId, chem and dejavu being set.
    void initTestCase() {
        fontId = QFontDatabase::addApplicationFont(QStringLiteral(CHEMIE_RUNTIME_DIR "/Chemical.ttf"));
        QVERIFY2(fontId >= 0, "Chemical.ttf cannot be loaded from the runtime folder");
        // The lookup goes by family name, so it has to follow the registration above.
        chem = QRawFont::fromFont(chemFont());
        QVERIFY(chem.isValid());
        // Read straight from its file, so the comparison does not depend on which fonts the system
        // has installed.
        dejavu = QRawFont(QStringLiteral(DEJAVU_SANS_TTF), kEm, QFont::PreferNoHinting);
        QVERIFY(dejavu.isValid());
    }

    void registersOneFamilyUnderItsOwnName() {
        QCOMPARE(QFontDatabase::applicationFontFamilies(fontId), QStringList{kFamily});
        QCOMPARE(chem.familyName(), kFamily);
        QCOMPARE(chem.styleName(), QStringLiteral("Regular"));
        // QFontInfo reports the font really matched, so a silent substitute would show its own
        // name here.
        QCOMPARE(QFontInfo(chemFont()).family(), kFamily);
    }

    void specialGlyph_data() {
        QTest::addColumn<int>("byte");
        for (const Special& s : kSpecials)
            QTest::addRow("0x%X", s.byte) << s.byte;
    }

    void specialGlyph() {
        QFETCH(int, byte);
        const Special& s = special(byte);

        // One new glyph under both code page meanings of the byte.
        const quint32 glyph = glyphOf(chem, QChar(s.cp1250));
        QVERIFY(glyph != 0);
        // Byte 0xA5, for example, is U+0104 in one code page and U+00A5 in the other; text decoded
        // either way has to show the same superscript 0.
        QCOMPARE(glyphOf(chem, QChar(s.cp1252)), glyph);
        // Indexes of the two fonts are comparable because ordinary characters keep their DejaVu
        // index, which ordinaryGlyph checks. A match here would mean the character still leads to
        // the DejaVu glyph.
        QVERIFY(glyph != glyphOf(dejavu, QChar(s.cp1250)));
        QVERIFY(glyph != glyphOf(dejavu, QChar(s.cp1252)));

        const QPainterPath path = chem.pathForGlyph(glyph);
        const QRectF ink = path.boundingRect();
        // The sign is flipped to measure upwards: ink that reaches 220 below the baseline has
        // bottom() 220 and so yMin -220.
        const double yMin = -ink.bottom();
        const double yMax = -ink.top();
        const double advance = advanceOf(chem, glyph);

        // The ink stays inside its own cell, so neighbours never collide.
        QVERIFY2(ink.left() >= -kTol && ink.right() <= advance + kTol,
                 qPrintable(
                     QStringLiteral("ink %1..%2, advance %3").arg(ink.left()).arg(ink.right()).arg(advance)));
        if (s.advanceMin >= 0)
            QVERIFY2(advance >= s.advanceMin - 0.5 && advance <= s.advanceMax + 0.5,
                     qPrintable(QString::number(advance)));

        switch (s.kind) {
        case SubDigit:
        case SupDigit: {
            // A single digit need only stay inside the band, since digits differ a little in
            // height; digitBandsAreFilled checks that the edges are reached.
            QVERIFY2(yMin >= s.yLow - kTol && yMax <= s.yHigh + kTol,
                     qPrintable(QStringLiteral("%1..%2").arg(yMin).arg(yMax)));
            // Rules out a digit scaled too small: the subscript band is 996 high, so each must
            // span at least 896.4.
            QVERIFY(yMax - yMin >= 0.9 * (s.yHigh - s.yLow));
            const quint32 digit = glyphOf(dejavu, QChar(u'0' + s.value));
            QVERIFY2(sameShape(dejavu.pathForGlyph(digit), path), "not the shape of its digit");
            if (s.kind == SubDigit) {
                QVERIFY(yMin < 0);
                QVERIFY(yMax < 0.55 * kDigitTop);
            } else {
                QVERIFY(yMin > 0.45 * kDigitTop);
                QVERIFY(yMax > kDigitTop);
            }
            break;
        }
        case Roman:
        case Plus:
        case Minus:
            QVERIFY2(std::abs(yMin - s.yLow) <= kTol && std::abs(yMax - s.yHigh) <= kTol,
                     qPrintable(QStringLiteral("%1..%2").arg(yMin).arg(yMax)));
            // Letters must stay separate outlines: the row for 0xC4 has value 4, one contour for V
            // and three for I. Merged or overlapping letters drawn as one outline would fail.
            QCOMPARE(contourCount(path), s.kind == Roman ? s.value : 1);
            // Arms of equal length: with a height of 431 the width may differ by less than about
            // 21.5.
            if (s.kind == Plus)
                QVERIFY(std::abs(ink.width() - ink.height()) < 0.05 * ink.height());
            if (s.kind == Minus)
                QVERIFY(ink.width() > 2 * ink.height());
            break;
        case Bar:
            // The bar crosses the middle of the digits, is thin, and fills at least nine tenths of
            // its cell, so that bars in a row leave only small gaps.
            QVERIFY(yMin < kDigitTop / 2 && yMax > kDigitTop / 2);
            QVERIFY(yMax - yMin < 150);
            QVERIFY(ink.width() >= 0.9 * advance);
            break;
        case Dot:
            QVERIFY(yMin > kDigitTop / 2);
            QVERIFY(ink.width() < 250 && ink.height() < 250);
            QCOMPARE(contourCount(path), 1);
            break;
        }
    }

    void digitBandsAreFilled_data() {
        QTest::addColumn<int>("firstDigitByte");
        QTest::addRow("subscripts") << 0xB1;
        QTest::addRow("superscripts") << 0xA5;
    }

    // Together the ten digits of a band reach both of its edges.
    void digitBandsAreFilled() {
        QFETCH(int, firstDigitByte);
        // The first digit's row stands for its whole band: its kind selects the glyphs, and its
        // yLow and yHigh are the edges expected of them together.
        const Kind kind = special(firstDigitByte).kind;
        double low = 1e9, high = -1e9;
        for (const Special& s : kSpecials) {
            // Subscript 6 has two rows, 0xB7 and 0xB8; measuring it twice does not change the
            // extremes.
            if (s.kind != kind)
                continue;
            const QRectF ink = inkOf(glyphOf(chem, QChar(s.cp1250)));
            low = std::min(low, -ink.bottom());
            high = std::max(high, -ink.top());
        }
        QVERIFY2(std::abs(low - special(firstDigitByte).yLow) <= kTol, qPrintable(QString::number(low)));
        QVERIFY2(std::abs(high - special(firstDigitByte).yHigh) <= kTol, qPrintable(QString::number(high)));
    }

    void romanNumeralsWidenWithTheirLetters() {
        // Ink width is compared rather than advance, because 0xBC and 0xBD share the advance 563
        // and would look equal.
        const auto width = [this](int byte) {
            return inkOf(glyphOf(chem, QChar(special(byte).cp1250))).width();
        };
        QVERIFY(width(0xBC) < width(0xBD)); // I < II
        QVERIFY(width(0xBD) < width(0xBE)); // II < III
        // Byte order is not numeric order here: 0xBF holds IV and 0xC0 holds V.
        QVERIFY(width(0xC0) < width(0xBF)); // V < IV
        QVERIFY(width(0xC0) < width(0xC2)); // V < VI
        QVERIFY(width(0xC2) < width(0xC3)); // VI < VII
        QVERIFY(width(0xC3) < width(0xC4)); // VII < VIII
    }

    void ordinaryGlyph_data() {
        QTest::addColumn<QString>("ch");
        // No character here may be a code point from kSpecials, as those must differ from DejaVu.
        // Á, U+00C1, sits in the gap the table leaves between 0xC0 and 0xC2.
        const QString ordinary = QStringLiteral("0123456789aAčČďěéíňóřŘšťúůŮýžŽÁÉ€ßÔ");
        for (const QChar ch : ordinary)
            QTest::newRow(QString(ch).toUtf8().constData()) << QString(ch);
    }

    void ordinaryGlyph() {
        QFETCH(QString, ch);
        const quint32 glyph = glyphOf(chem, ch.front());
        QVERIFY(glyph != 0);
        // The same index in both fonts is what lets the next checks use one glyph number for both,
        // and what specialGlyph's comparisons rest on.
        QCOMPARE(glyph, glyphOf(dejavu, ch.front()));
        QCOMPARE(advanceOf(chem, glyph), advanceOf(dejavu, glyph));
        QVERIFY(chem.pathForGlyph(glyph) == dejavu.pathForGlyph(glyph));
    }

    // Shaping must not swap the special characters for anything else (such as decomposing Ä).
    // The soft hyphen is left out: text layout hides it in the middle of a line.
    void shapedTextUsesTheSpecialGlyphs() {
        QString text;
        for (const Special& s : kSpecials) {
            if (s.cp1250 == 0x00AD)
                continue;
            text += QChar(s.cp1250);
            text += QChar(s.cp1252);
        }
        QTextLayout layout(text, chemFont());
        layout.beginLayout();
        // No width is set, so this one line takes the whole text and the glyph runs cover all of
        // it.
        layout.createLine();
        layout.endLayout();
        QList<quint32> shaped;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // A run in another family would mean that Qt fell back to a different font for some
            // character.
            QCOMPARE(run.rawFont().familyName(), kFamily);
            shaped += run.glyphIndexes();
        }
        // The expected side maps characters to glyphs one by one without shaping, so a ligature,
        // decomposition or reordering shows up as a difference.
        QCOMPARE(shaped, chem.glyphIndexesForString(text));
    }
};

QTEST_MAIN(TestFont)
#include "tst_font.moc"
