/*
 * Lets the user edit the four percentage bounds of the grading scale in a modal dialog that is
 * built for one use and then deleted. Showing it loads the scale into four scroll bars. A move by
 * the user passes through ScrollBarScroll, which holds the bar between its neighbours, and each
 * changed value then reaches its percent label through ScrollBarChange. The OK button alone copies
 * the bars back into Stupnice and saves them, so closing the window in another way drops the
 * edits.
 */
#include "flow/Znamstu.h"

#include "model/Stupnice.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

QPointer<TZnamkovaciStupnice> ZnamkovaciStupnice;

// The examination goes on with the recommended scale, so the teacher gets a notice, not an error.
Stupnice StupniceKZobrazeni() {
    return StupniceKHodnoceni(
        [](const std::string& zprava) { ShowNoticeBox(QString::fromStdString(zprava)); });
}

TZnamkovaciStupnice::TZnamkovaciStupnice(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ZnamkovaciStupnice"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Známkovací stupnice"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setClientSize(this, 241, 177);

    Label5 = place(new QLabel(QStringLiteral("Dolní hranice pro dosažení známky:"), this), "Label5", 8, 8,
                   225, 28);
    Label5->setWordWrap(true);
    QFont tucne = font();
    tucne.setBold(true);
    Label5->setFont(tucne);

    // Row i belongs to grade i + 1: for i = 2 it lies at y = 92 and holds Label8, ScrollBar3 and
    // Label3.
    for (int i = 0; i < 4; ++i) {
        const int y = 44 + 24 * i;
        const QByteArray cislo = QByteArray::number(i + 1);
        auto* znamka = place(new QLabel(QString::number(i + 1), this),
                             ("Label" + QByteArray::number(i + 6)).constData(), 8, y, 16, 17);
        znamka->setFont(tucne);
        setPaletteColour(znamka, QPalette::WindowText, Colors::Red);

        ScrollBar[i] =
            place(new QScrollBar(Qt::Horizontal, this), ("ScrollBar" + cislo).constData(), 28, y, 153, 17);
        ScrollBar[i]->setRange(1, 100);
        ScrollBar[i]->setPageStep(3);
        ScrollBar[i]->setValue(1);
        ScrollBar[i]->setFocusPolicy(Qt::StrongFocus);
        ScrollBar[i]->installEventFilter(this);
        Label[i] = place(new QLabel(QString::number(80 - 20 * i) + QLatin1Char('%'), this),
                         ("Label" + cislo).constData(), 185, y, 48, 17);
        Label[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        // setValue raises valueChanged but not actionTriggered, so bounds set by the program
        // update their label without the neighbour check.
        connect(ScrollBar[i], &QScrollBar::actionTriggered, this, guarded([this, i] { ScrollBarScroll(i); }));
        connect(ScrollBar[i], &QScrollBar::valueChanged, this, guarded([this, i] { ScrollBarChange(i); }));
        // The value was set before the signals were connected, so the label is refreshed by hand:
        // "80%" in the first row becomes "1%".
        ScrollBarChange(i);
    }

    BitBtn1 = place(new QPushButton(QStringLiteral("&OK"), this), "BitBtn1", 8, 140, 65, 29);
    BitBtn2 =
        place(new QPushButton(QStringLiteral("&Doporučená stupnice"), this), "BitBtn2", 80, 140, 153, 29);
    connect(BitBtn1, &QPushButton::clicked, this, guarded(this, &TZnamkovaciStupnice::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, guarded(this, &TZnamkovaciStupnice::BitBtn2Click));
}

void TZnamkovaciStupnice::FormShow() {
    Stupnice = StupniceKZobrazeni();
    // The bars pull a value outside 1 .. 100 to the nearer end.
    for (int i = 0; i < 4; ++i)
        ScrollBar[i]->setValue(Stupnice[i]);
}

// Runs while the user moves a bar, before the new position takes effect: the slider position is the proposal.
void TZnamkovaciStupnice::ScrollBarScroll(int i) {
    QScrollBar* bar = ScrollBar[i];
    int p = bar->sliderPosition();
    const bool vyse = i > 0;
    const bool nize = i < 3;
    // With bars at 80, 60, 40 and 20, moving the second to 30 gives 41, and moving it to 85 gives
    // 79. The two flags keep the outer bars from indexing past the array.
    if (nize && ScrollBar[i + 1]->value() >= p)
        p = ScrollBar[i + 1]->value() + 1;
    else if (vyse && ScrollBar[i - 1]->value() <= p)
        p = ScrollBar[i - 1]->value() - 1;
    // Qt takes the new value from the slider position once this signal has been handled, so the
    // correction lands before valueChanged is raised.
    bar->setSliderPosition(p);
}

void TZnamkovaciStupnice::ScrollBarChange(int i) {
    Label[i]->setText(QString::number(ScrollBar[i]->value()) + QLatin1Char('%'));
}

void TZnamkovaciStupnice::BitBtn1Click() {
    for (int i = 0; i < 4; ++i)
        Stupnice[i] = static_cast<std::int16_t>(ScrollBar[i]->value());
    // Saving comes before accept(): an exception thrown here skips the closing and leaves the bars
    // as the user set them.
    UlozStupnici(Stupnice);
    accept();
}

void TZnamkovaciStupnice::BitBtn2Click() {
    // Moves the bars alone; Stupnice and the file keep the old bounds until OK is pressed.
    for (int i = 0; i < 4; ++i)
        ScrollBar[i]->setValue(kDoporucenaStupnice[static_cast<std::size_t>(i)]);
}

bool TZnamkovaciStupnice::eventFilter(QObject* watched, QEvent* event) {
    for (QScrollBar* bar : ScrollBar)
        if (watched == bar && stepScrollBarByKey(bar, event))
            return true;
    return QDialog::eventFilter(watched, event);
}

void TZnamkovaciStupnice::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window; loading again then would overwrite unsaved edits.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

void ZaregistrujSpoustecStupnice() {
    ZaregistrujSpoustec(Spoustec::ZnamkovaciStupnice, [] {
        ZnamkovaciStupnice = new TZnamkovaciStupnice(HlavniOkno());
        ZnamkovaciStupnice->exec();
        // exec() returns only after the dialog has closed, so it can be deleted here; the QPointer
        // then becomes null by itself.
        delete ZnamkovaciStupnice.data();
    });
}
