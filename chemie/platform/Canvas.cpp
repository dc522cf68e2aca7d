#include "platform/Canvas.h"

#include "platform/Cp1250.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

Canvas::Canvas(QImage& image) : image_(image) {}

void Canvas::setPenColour(const QColor& colour) {
    pen_ = colour;
}

void Canvas::setPenWidth(int width) {
    penWidth_ = std::max(1, width);
}

void Canvas::setBrushColour(const QColor& colour) {
    brush_ = colour;
}

void Canvas::setFont(const QFont& font) {
    font_ = font;
}

void Canvas::setFontColour(const QColor& colour) {
    fontColour_ = colour;
}

void Canvas::moveTo(int x, int y) {
    position_ = {x, y};
}

void Canvas::pixel(int x, int y, QRgb rgb) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
}

void Canvas::horizontalRun(int x1, int x2, int y, QRgb rgb) {
    if (y < 0 || y >= image_.height())
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, image_.width() - 1);
    if (x1 > x2)
        return;
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + x1, row + x2 + 1, rgb);
}

void Canvas::fillRect(int left, int top, int right, int bottom, QRgb rgb) {
    for (int y = std::max(top, 0); y <= std::min(bottom, image_.height() - 1); ++y)
        horizontalRun(left, right, y, rgb);
}

void Canvas::lineTo(int x, int y) {
    const QPoint from = position_;
    position_ = {x, y};
    if (from == position_)
        return;
    const QRgb rgb = pen_.rgb();
    if (penWidth_ > 1) {
        // Thick lines are rare (frames only); the painter's round joins are close enough there.
        QPainter painter(&image_);
        painter.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, position_);
        return;
    }
    if (from.y() == y) {
        if (from.x() < x)
            horizontalRun(from.x(), x - 1, y, rgb);
        else
            horizontalRun(x + 1, from.x(), y, rgb);
        return;
    }
    // Bresenham from the start up to, but not including, the end point.
    int cx = from.x(), cy = from.y();
    const int dx = std::abs(x - cx), sx = cx < x ? 1 : -1;
    const int dy = -std::abs(y - cy), sy = cy < y ? 1 : -1;
    int error = dx + dy;
    while (cx != x || cy != y) {
        pixel(cx, cy, rgb);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2), right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2), bottom = std::max(y1, y2) - 1;
    if (left > right || top > bottom)
        return;
    fillRect(left, top, right, bottom, brush_.rgb());
    // The frame is centred on the outline, as a wide pen is.
    const int outward = (penWidth_ - 1) / 2, inward = penWidth_ / 2;
    const QRgb rgb = pen_.rgb();
    fillRect(left - outward, top - outward, right + outward, top + inward, rgb);
    fillRect(left - outward, bottom - inward, right + outward, bottom + outward, rgb);
    fillRect(left - outward, top - outward, left + inward, bottom + outward, rgb);
    fillRect(right - inward, top - outward, right + outward, bottom + outward, rgb);
}

void Canvas::textOut(int x, int y, std::string_view cp1250) {
    const QString text = toQString(cp1250);
    const QFontMetrics metrics(font_);
    fillRect(x, y, x + metrics.horizontalAdvance(text) - 1, y + metrics.height() - 1, brush_.rgb());
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(fontColour_);
    painter.drawText(x, y + metrics.ascent(), text);
    position_ = {x + metrics.horizontalAdvance(text), y};
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::resizeImage(int width, int height, const QColor& fill) {
    QImage sized(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    sized.fill(fill);
    if (!image_.isNull()) {
        QPainter painter(&sized);
        painter.drawImage(0, 0, image_);
    }
    image_ = sized;
    update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}
