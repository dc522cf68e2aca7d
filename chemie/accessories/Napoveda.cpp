#include "accessories/Napoveda.h"

#include "platform/Fonts.h"
#include "shell/Nabidka.h"
#include "shell/Spoustece.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

QPointer<TNapovedaForm> NapovedaForm;

namespace {
// The manual is built into the program (see chemie/CMakeLists.txt), so a folder installation brought up to
// date by the updater has the one that fits its program.
QString textPrirucky() {
    QFile prirucka(QStringLiteral(":/prirucka.md"));
    prirucka.open(QIODevice::ReadOnly);
    return QString::fromUtf8(prirucka.readAll());
}
} // namespace

// It stays on top as the exercise windows do, so that F1 pressed in an exercise shows it in front of them.
TNapovedaForm::TNapovedaForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("NapovedaForm"));
    setWindowTitle(QStringLiteral("Prvkovna – nápověda"));
    Prirucka = new QTextBrowser(this);
    Prirucka->setObjectName(QStringLiteral("Prirucka"));
    Prirucka->setFont(designFont(QStringLiteral("DejaVu Sans"), 14));
    Prirucka->setOpenExternalLinks(true);
    Prirucka->setMarkdown(textPrirucky());
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->addWidget(Prirucka);
    resize(720, 560);
}

// "&Nápověda", F1 from any window of the program.
void ZaregistrujSpoustecNapovedy() {
    ZaregistrujSpoustec(Spoustec::Napoveda, [] {
        if (!NapovedaForm)
            NapovedaForm = new TNapovedaForm(HlavniOkno());
        NapovedaForm->show();
        NapovedaForm->raise();
        NapovedaForm->activateWindow();
    });
}
