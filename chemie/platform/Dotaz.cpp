/*
 * Asks a yes-or-no question in a modal box and waits for the answer.
 */
#include "platform/Dotaz.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>

bool ZeptejSeAnoNe(QWidget* vlastnik, const QString& otazka, const QString& jmeno) {
    QMessageBox dotaz(QMessageBox::Question, QStringLiteral("Prvkovna"), otazka,
                      QMessageBox::Yes | QMessageBox::No, vlastnik);
    dotaz.setObjectName(jmeno);
    // The standard buttons exist from the constructor on, so both can be looked up here and
    // relabelled.
    dotaz.button(QMessageBox::Yes)->setText(QStringLiteral("&Ano"));
    dotaz.button(QMessageBox::No)->setText(QStringLiteral("&Ne"));
    dotaz.setDefaultButton(QMessageBox::Yes);
    dotaz.setEscapeButton(QMessageBox::No);
    return dotaz.exec() == QMessageBox::Yes;
}
