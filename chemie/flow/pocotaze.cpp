/*
 * Asks how many questions to examine, from 1 to a given maximum, and returns the choice. The
 * scroll bar and the edit box mirror each other: text from the keypad, the arrows or the keyboard
 * goes into the box, SpinEdit1Change passes a valid number to the bar, and ScrollBar1Change stores
 * it in ZvolenyPocet and rewrites the sentence. The loop ends because Qt raises no change signal
 * for an equal value or text. NastavMaximum has to run before each showing, as ZvolPocetOtazek
 * does, since it sets the limits and arms PrepsatPole.
 */
#include "flow/pocotaze.h"

#include "base/Pocty.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Spoustece.h"
#include "shell/Stav.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

LazyWindow<TVolbaPoctuOtazekForm> VolbaPoctuOtazekForm;

namespace {

// A panel with a label of its own, centred across it.
QLabel* popisNaPanelu(Panel* panel, const char* jmeno, const QString& text, int y, int vyska) {
    // The width is read from the panel, so the panel must have its size before the label is made.
    auto* label = place(new QLabel(text, panel), jmeno, 1, y, panel->width() - 2, vyska);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QToolButton* klavesa(QWidget* rodic, int cislo, const QString& popis, int tag, int x, int y, int sirka) {
    const QByteArray jmeno = "SpeedButton" + QByteArray::number(cislo);
    auto* tlacitko = place(new QToolButton(rodic), jmeno.constData(), x, y, sirka, 22);
    tlacitko->setText(popis);
    // The click handler reads this property back to learn which key was pressed.
    tlacitko->setProperty("Tag", tag);
    // The keypad must leave the focus where the typed keys go.
    tlacitko->setFocusPolicy(Qt::NoFocus);
    return tlacitko;
}

QToolButton* sipka(QWidget* rodic, const char* jmeno, Qt::ArrowType smer, int y) {
    auto* tlacitko = place(new QToolButton(rodic), jmeno, 0, y, 20, 11);
    tlacitko->setArrowType(smer);
    // Holding the arrow down repeats clicked, so the count keeps running.
    tlacitko->setAutoRepeat(true);
    tlacitko->setFocusPolicy(Qt::NoFocus);
    return tlacitko;
}
} // namespace

QString VetaVolby(std::int32_t n) {
    const std::string sloveso = SlovoProPocet(n, "Zvolena", "Zvoleny", "Zvoleno");
    return QString::fromUtf8(sloveso + " " + PocetSlovem(n, "otázka", "otázky", "otázek"));
}

TVolbaPoctuOtazekForm::TVolbaPoctuOtazekForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VolbaPoctuOtazekForm"));
    applyWindowStyle(this, WindowStyle::Dialog);
    setModal(true);
    // There is no cancel: the dialog always returns with a count.
    closeOnlyFromProgram(this);
    setWindowTitle(QStringLiteral("Volba počtu otázek"));
    setFont(designFont(QStringLiteral("System"), 11, true));
    setClientSize(this, 394, 289);

    auto* Panel1 = place(new Panel(this), "Panel1", 8, 7, 377, 28);
    Label1 = popisNaPanelu(Panel1, "Label1", QStringLiteral("Maximální možný počet otázek:"), 1, 26);

    auto* Panel3 = place(new Panel(this), "Panel3", 8, 40, 377, 73);
    Label2 = popisNaPanelu(Panel3, "Label2", QStringLiteral("Zvolte si počet otázek k prozkoušení."), 8, 18);
    Label4 = place(new QLabel(QStringLiteral("Zvoleno 10 otázek"), Panel3), "Label4", 8, 32, 361, 32);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(designFont(QStringLiteral("System"), 27, true));

    auto* Panel4 = place(new Panel(this), "Panel4", 8, 120, 377, 105);
    Label5 = place(new QLabel(QStringLiteral("1"), Panel4), "Label5", 8, 9, 40, 18);
    Label6 = place(new QLabel(QStringLiteral("10"), Panel4), "Label6", 224, 9, 41, 18);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ScrollBar1 = place(new QScrollBar(Qt::Horizontal, Panel4), "ScrollBar1", 32, 32, 233, 17);
    // Range, value and texts up to here are placeholders that NastavMaximum replaces; they are set
    // before the signals are connected, so no handler runs for them.
    ScrollBar1->setRange(1, 10000);
    ScrollBar1->setValue(1);
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    SpinEdit1 = place(new QLineEdit(QStringLiteral("10000"), Panel4), "SpinEdit1", 166, 64, 81, 24);
    SpinButton1 = place(new QWidget(Panel4), "SpinButton1", 246, 65, 20, 22);
    auto* nahoru = sipka(SpinButton1, "UpButton", Qt::UpArrow, 0);
    auto* dolu = sipka(SpinButton1, "DownButton", Qt::DownArrow, 11);

    // Digits fill a three by three grid from the top left: 5 has i = 4 and lands at x = 320, y =
    // 30.
    for (int i = 0; i < 9; ++i)
        SpeedButtons << klavesa(Panel4, i + 1, QString::number(i + 1), i + 1, 296 + 24 * (i % 3),
                                8 + 22 * (i / 3), 23);
    SpeedButtons << klavesa(Panel4, 10, QStringLiteral("0"), 0, 296, 74, 23);
    SpeedButtons << klavesa(Panel4, 11, QStringLiteral("<----"), -1, 320, 74, 47);

    auto* Panel2 = place(new Panel(this), "Panel2", 8, 232, 377, 49);
    BitBtn1 = place(new QPushButton(QStringLiteral("&Začít zkoušení"), Panel2), "BitBtn1", 128, 10, 121, 28);

    connect(ScrollBar1, &QScrollBar::valueChanged, this,
            guarded(this, &TVolbaPoctuOtazekForm::ScrollBar1Change));
    connect(SpinEdit1, &QLineEdit::textChanged, this, guarded(this, &TVolbaPoctuOtazekForm::SpinEdit1Change));
    connect(nahoru, &QToolButton::clicked, this, guarded(this, &TVolbaPoctuOtazekForm::SpinButton1UpClick));
    connect(dolu, &QToolButton::clicked, this, guarded(this, &TVolbaPoctuOtazekForm::SpinButton1DownClick));
    for (QToolButton* tlacitko : SpeedButtons)
        connect(tlacitko, &QToolButton::clicked, this,
                guarded([this, tlacitko] { KlavesaKlik(tlacitko->property("Tag").toInt()); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TVolbaPoctuOtazekForm::BitBtn1Click));
    // The button and the bar take no text themselves, so the filter passes characters typed there
    // to ZpracujZnak.
    BitBtn1->installEventFilter(this);
    ScrollBar1->installEventFilter(this);
}

void TVolbaPoctuOtazekForm::NastavMaximum(std::int32_t max) {
    // Checked before the first assignment, so a refused maximum leaves the earlier choice and
    // limits in place.
    if (max < 1)
        throw ZadnaOtazka();
    MaximalniPocet = max;
    // The choice is lowered but not raised: from the initial 10000 a maximum of 37 gives 37, and a
    // later maximum of 50 still offers 37.
    if (max < ZvolenyPocet)
        ZvolenyPocet = max;
    Label1->setText(QStringLiteral("Maximální možný počet otázek: ") + QString::number(max));
    PopisVolby();
    Label5->setText(QStringLiteral("1"));
    Label6->setText(QString::number(max));
    ScrollBar1->setMinimum(1);
    ScrollBar1->setMaximum(max);
    ScrollBar1->setValue(ZvolenyPocet);
    // Needed when the bar already stands at this value and raises no signal: the box may still
    // hold empty or out-of-range text from the last showing.
    ZobrazPocet(ZvolenyPocet);
    // Arms the overwrite, so the first key replaces the offered count instead of being appended to
    // it.
    PrepsatPole = true;
}

void TVolbaPoctuOtazekForm::ZobrazPocet(std::int32_t n) {
    SpinEdit1->setText(QString::number(n));
}

std::int32_t TVolbaPoctuOtazekForm::PrectiPocet() const {
    bool cislo = false;
    const int v = SpinEdit1->text().toInt(&cislo, 10);
    // toInt gives 0 on failure, so the flag is what tells unreadable text from a typed 0.
    return cislo ? v : -1;
}

void TVolbaPoctuOtazekForm::PopisVolby() {
    Label4->setText(VetaVolby(ZvolenyPocet));
}

void TVolbaPoctuOtazekForm::ZpracujZnak(char znak) {
    // With 37 offered as the maximum, typing 1 and 2 replaces "37" by "1" and then "12", and the
    // bar follows. A further 5 makes "125", which stays in the box while the bar and ZvolenyPocet
    // remain at 12.
    if (PrepsatPole) {
        SpinEdit1->clear();
        PrepsatPole = false;
    }
    QString text = SpinEdit1->text();
    if (znak == '\b') {
        if (!text.isEmpty()) {
            text.chop(1);
            SpinEdit1->setText(text);
        }
    } else if (znak >= '0' && znak <= '9') {
        SpinEdit1->setText(text + QLatin1Char(znak));
    }
}

void TVolbaPoctuOtazekForm::ScrollBar1Change() {
    // Apart from the lowering in NastavMaximum, the class changes ZvolenyPocet only here, so a
    // choice counts once the bar has taken it.
    ZvolenyPocet = ScrollBar1->value();
    PopisVolby();
    ZobrazPocet(ZvolenyPocet);
}

void TVolbaPoctuOtazekForm::SpinEdit1Change() {
    // An empty box is a passing state while a number is typed over; the last valid count stays in
    // force.
    if (SpinEdit1->text().isEmpty())
        return;
    const std::int32_t v = PrectiPocet();
    // Without this test setValue would pull a number out of range to the nearer end, and
    // ScrollBar1Change would rewrite the box during typing.
    if (v >= 1 && v <= MaximalniPocet)
        ScrollBar1->setValue(v);
}

void TVolbaPoctuOtazekForm::SpinButton1UpClick() {
    const std::int32_t v = PrectiPocet();
    if (v < MaximalniPocet)
        ZobrazPocet(v + 1);
}

void TVolbaPoctuOtazekForm::SpinButton1DownClick() {
    const std::int32_t v = PrectiPocet();
    // The test also covers the -1 of an unreadable box, for which the click does nothing.
    if (v > 1)
        ZobrazPocet(v - 1);
}

void TVolbaPoctuOtazekForm::KlavesaKlik(int tag) {
    // Shares PrepsatPole with ZpracujZnak, so keypad clicks and typed characters can be mixed
    // within one number.
    if (PrepsatPole) {
        SpinEdit1->clear();
        PrepsatPole = false;
    }
    QString text = SpinEdit1->text();
    if (tag == -1) {
        if (!text.isEmpty()) {
            text.chop(1);
            SpinEdit1->setText(text);
        }
    } else {
        SpinEdit1->setText(text + QString::number(tag));
    }
}

void TVolbaPoctuOtazekForm::BitBtn1Click() {
    // The box is not read again: ZvolenyPocet already holds the last valid count, even if the box
    // is now empty.
    accept();
}

bool TVolbaPoctuOtazekForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == BitBtn1 || watched == ScrollBar1)) {
        // Arrow and paging keys carry no text, so they skip ZpracujZnak and reach only the
        // stepping of the bar. On the button the event always goes on, so Enter and Space keep
        // their usual effect.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1 && text[0].unicode() < 0x80)
            runGuarded([&] { ZpracujZnak(static_cast<char>(text[0].unicode())); });
        if (watched == ScrollBar1 && stepScrollBarByKey(ScrollBar1, event))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TVolbaPoctuOtazekForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog object is reused, so the focus is put back at each showing; from the button,
    // digits reach the box through the filter.
    BitBtn1->setFocus();
}

std::int16_t ZvolPocetOtazek(std::int32_t nejvice) {
    VolbaPoctuOtazekForm->NastavMaximum(nejvice);
    VolbaPoctuOtazekForm->exec();
    // The result of exec() is not needed, as there is no cancel. The count keeps its value in 16
    // bits for nejvice up to 32767.
    return static_cast<std::int16_t>(VolbaPoctuOtazekForm->ZvolenyPocet);
}
