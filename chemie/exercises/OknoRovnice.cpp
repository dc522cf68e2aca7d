/*
 * Holds the equation windows' shared behaviour in two layers: free functions that build, measure
 * and place labels and panels, and the base window that links a round of questions to the
 * examination. A derived window picks its question count through zvolPocet, reports each answer
 * with ohlasOdpoved while the verdict phase lasts, and then calls ukonciVerdikt, which moves the
 * round on. Overlay labels get their left edge from ZacatekUseku and are then shown by
 * UkazPopisekNa.
 */
#include "exercises/OknoRovnice.h"

#include "base/Cp1250.h"
#include "exercises/Cviceni.h"
#include "flow/Zkouseni.h"
#include "flow/pocotaze.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "shell/Spoustece.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>

OknoRovnice::OknoRovnice(QWidget* vlastnik, const char* jmeno, int sirka, int vyska)
    : QDialog(vlastnik), zkouseni_(ZkouseniOkna()) {
    setObjectName(QString::fromLatin1(jmeno));
    applyWindowStyle(this, WindowStyle::StaysOnTopDialog);
    setClientSize(this, sirka, vyska);
    setBackground(this, Colors::Teal);
}

void OknoRovnice::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Escape; other keys still reach it, so Enter keeps pressing the
    // default button.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void OknoRovnice::closeEvent(QCloseEvent* event) {
    if (refuseCloseFromFrame(event))
        return;
    QDialog::closeEvent(event);
}

void OknoRovnice::ukonciVerdikt(KoloZkouseni& kolo, Panel* spravne, Panel* spatne,
                                QPushButton* zapamatujiSi) {
    // Read before poVerdiktu, so that the branches go by the verdict just shown even if that call
    // changes the phase.
    const Faze verdikt = kolo.faze();
    kolo.poVerdiktu();
    if (verdikt == Faze::Spravne) {
        spravne->hide();
        ukazOtazku();
    } else if (verdikt == Faze::Spatne) {
        spatne->hide();
        zapamatujiSi->setEnabled(true);
        zapamatujiSi->setFocus();
    }
}

QLabel* PopisekRovnice(QWidget* rodic, const char* jmeno, const QFont& pismo) {
    auto* label = new QLabel(rodic);
    label->setObjectName(QString::fromLatin1(jmeno));
    // Without this Qt guesses the format, and text that looks like markup would be rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(pismo);
    return label;
}

void NastavBarvuTextu(QWidget* w, const QColor& barva) {
    setPaletteColour(w, QPalette::WindowText, barva);
}

Panel* PanelSNapisem(QWidget* rodic, const char* jmeno, const char* text, const QColor& barva, int vyska,
                     const QRect& misto) {
    return verdictPanel(rodic, jmeno, QString::fromUtf8(text), misto,
                        designFont(QStringLiteral("MS Sans Serif"), vyska, true), Colors::White, barva);
}

void NastavSipku(QLabel* sipka, const QString& text, int sirka) {
    QFont pismo = sipka->font();
    // The label's font may still carry the squeeze of an earlier arrow, so each fit starts from
    // zero spacing.
    pismo.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    // Four pixels stay free at either end, so that the arrow does not touch the formulas. The ink is
    // measured, not the advance: the head of the last dash reaches out past its advance once squeezed.
    const int delka = sirka - 8;
    // Spacing shrinks by a quarter pixel until the ink fits. With sirka 60 the limit is 52; with
    // an average character width of 7 the tightest spacing set is -6.75, and text still too wide
    // then stays so.
    for (qreal mezera = 0; !text.isEmpty() && QFontMetrics(pismo).boundingRect(text).width() > delka &&
                           mezera > -QFontMetrics(pismo).averageCharWidth();
         mezera -= 0.25)
        pismo.setLetterSpacing(QFont::AbsoluteSpacing, mezera);
    sipka->setFont(pismo);
    sipka->setAlignment(Qt::AlignCenter);
    sipka->setText(text);
    sipka->resize(sirka, sipka->height());
}

namespace {

// The advance of the text, trailing blanks included, as the next character would be placed after it.
int sirkaTextu(QLabel* meridlo, const std::string& text) {
    meridlo->setText(toQString(text));
    const int sirka = text.empty() ? 0 : QFontMetrics(meridlo->font()).horizontalAdvance(meridlo->text());
    meridlo->resize(sirka, meridlo->height());
    return sirka;
}

} // namespace

int ZacatekUseku(const QLabel* strana, QLabel* meridlo, const std::string& text, std::size_t od) {
    // A right-aligned label at x 10, 200 wide, with 50 pixels of text from od on gives 210 - 50 =
    // 160. A left-aligned one at x 300 with 40 pixels before od gives 340.
    if (strana->alignment() & Qt::AlignRight)
        return strana->x() + strana->width() - sirkaTextu(meridlo, text.substr(od));
    return strana->x() + sirkaTextu(meridlo, text.substr(0, od));
}

void UkazPopisekNa(QLabel* label, const std::string& text, int left) {
    label->setText(toQString(text));
    // A pixel to spare for the overhang of the bold glyphs.
    label->setGeometry(left, label->y(), QFontMetrics(label->font()).horizontalAdvance(label->text()) + 1,
                       label->height());
    label->show();
    label->raise();
}

void OknoRovnice::zvolPocet(KoloZkouseni& kolo, int zpusobilych) {
    UkazPocitadla(zkouseni_, kolo.pocitadla());
    // A repeat returns before the zpusobilych check, so it neither opens the dialog nor throws
    // when that count is zero.
    if (const std::vector<int> opakovat = OtazkyKOpakovani(zkouseni_); !opakovat.empty()) {
        kolo.omezNa(opakovat);
        return;
    }
    if (zpusobilych <= 0)
        throw ZadnaOtazka();
    kolo.zvolPocet(ZvolPocetOtazek(zpusobilych));
}

void OknoRovnice::ohlasOdpoved(const KoloZkouseni& kolo, const std::string& klic,
                               const RadekRekapitulace& radek, int otazka) {
    const Faze faze = kolo.faze();
    // Any phase other than the two verdicts is reported as Zadny.
    const Verdikt verdikt = faze == Faze::Spravne  ? Verdikt::Spravne
                            : faze == Faze::Spatne ? Verdikt::Spatne
                                                   : Verdikt::Zadny;
    OhlasOdpoved(zkouseni_, kolo.pocitadla(), klic, verdikt, radek, otazka);
}
