#include "accessories/Ikona.h"

#include "platform/Colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Both icons are drawn on a 64 x 64 grid and scaled, so every size is drawn sharp rather than resampled.
void pripravKresbu(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(Colors::Navy, 2));
    p.setBrush(Colors::Teal);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 11, 11);
}

QPainterPath banka() {
    QPainterPath obrys;
    obrys.moveTo(27, 13);
    obrys.lineTo(27, 26);
    obrys.lineTo(12.5, 49);
    obrys.quadTo(10, 55, 17, 55);
    obrys.lineTo(47, 55);
    obrys.quadTo(54, 55, 51.5, 49);
    obrys.lineTo(37, 26);
    obrys.lineTo(37, 13);
    obrys.closeSubpath();
    return obrys;
}

QImage obrazekHudby(int size) {
    QImage obrazek(size, size, QImage::Format_ARGB32_Premultiplied);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    pripravKresbu(p, size);
    p.setPen(Qt::NoPen);
    p.setBrush(Colors::White);
    // Note heads, tilted as printed notes are.
    for (const QPointF stred : {QPointF(20, 46), QPointF(42, 41)}) {
        p.save();
        p.translate(stred);
        p.rotate(-20);
        p.drawEllipse(QRectF(-7, -5, 14, 10));
        p.restore();
    }
    // Stems and the double beam.
    p.drawRect(QRectF(24.5, 16, 3.5, 29));
    p.drawRect(QRectF(46.5, 11, 3.5, 29));
    QPolygonF paprsek;
    paprsek << QPointF(24.5, 16) << QPointF(50, 11) << QPointF(50, 18) << QPointF(24.5, 23);
    p.drawPolygon(paprsek);
    paprsek.translate(0, 10);
    p.drawPolygon(paprsek);
    return obrazek;
}

// The sizes window managers show in title bars and task switchers. Every size is drawn and sent to the
// display when a window is made, so a larger one would cost each start; the installed package brings its
// own icon files for the launchers.
QIcon ikonaZ(QImage (*kresba)(int)) {
    QIcon ikona;
    for (int size : {16, 24, 32, 48, 64, 128})
        ikona.addPixmap(QPixmap::fromImage(kresba(size)));
    return ikona;
}

} // namespace

QImage ObrazekIkony(int size) {
    QImage obrazek(size, size, QImage::Format_ARGB32_Premultiplied);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    pripravKresbu(p, size);

    const QPainterPath obrys = banka();
    // The liquid fills the flask up to a level in its cone.
    QPainterPath hladina;
    hladina.addRect(QRectF(0, 36, 64, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 230, 60));
    p.drawPath(obrys.intersected(hladina));
    // Bubbles rising from the liquid.
    p.setBrush(Colors::White);
    p.drawEllipse(QRectF(24, 44, 5, 5));
    p.drawEllipse(QRectF(35, 39, 4, 4));
    p.drawEllipse(QRectF(30, 18, 4, 4));
    p.drawEllipse(QRectF(33, 5, 3, 3));
    // The glass and the rim of the neck.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Colors::White, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(obrys);
    p.drawLine(QPointF(24, 12), QPointF(40, 12));
    return obrazek;
}

QIcon IkonaProgramu() {
    return ikonaZ(&ObrazekIkony);
}

QIcon IkonaHudby() {
    return ikonaZ(&obrazekHudby);
}
