/*
 * Reads the application's palette at each call, so palette changes show.
 */
#include "platform/Colors.h"

#include <QApplication>
#include <QPalette>

QColor Colors::buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}
