#include "platform/Canvas.h"

#include "base/Cp1250.h"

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
    metrics_.reset();
}

void Canvas::setFontColour(const QColor& colour) {
    fontColour_ = colour;
}

void Canvas::moveTo(int x, int y) {
    position_ = {x, y};
}

bool Canvas::writable() {
    if (image_.isNull())
        return false;
    // The pixel writers below address the rows as 32-bit values.
    if (image_.depth() != 32)
        image_.convertTo(QImage::Format_RGB32);
    return true;
}

void Canvas::pixel(int x, int y, QRgb rgb) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height() && writable())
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
    if (from == position_ || !writable())
        return;
    if (penWidth_ > 1) {
        // Thick lines are rare (frames only); the painter's flat-capped line is close enough there.
        QPainter painter(&image_);
        painter.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, position_);
        return;
    }
    if (from.y() == y) {
        if (from.x() < x)
            horizontalRun(from.x(), x - 1, y, pen_.rgb());
        else
            horizontalRun(x + 1, from.x(), y, pen_.rgb());
        return;
    }
    thinLine(from.x(), from.y(), x, y, pen_.rgb());
}

// Pixel t of the n steps along the longer axis lies at minor offset round(t * d / n), halves away from the
// start, so any pixel can be found without walking to it: only the steps inside the image are visited.
void Canvas::thinLine(int x0, int y0, int x1, int y1, QRgb rgb) {
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = std::llabs(static_cast<long long>(y1) - y0);
    const bool steep = dy > dx;
    const long long n = steep ? dy : dx, d = steep ? dx : dy;
    const long long major0 = steep ? y0 : x0, minor0 = steep ? x0 : y0;
    const int majorStep = (steep ? y0 < y1 : x0 < x1) ? 1 : -1;
    const int minorStep = (steep ? x0 < x1 : y0 < y1) ? 1 : -1;
    const long long majorLimit = steep ? image_.height() : image_.width();
    const long long minorLimit = steep ? image_.width() : image_.height();

    // Steps whose major coordinate lies inside the image.
    long long first = 0, last = n - 1;
    if (majorStep > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorLimit - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorLimit - 1));
        last = std::min(last, major0);
    }
    if (first > last)
        return;

    auto* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    // Coordinates far outside the image can make the first product exceed 64 bits.
    const __int128 numerator = static_cast<__int128>(2 * first) * d + n;
    long long minor = static_cast<long long>(numerator / (2 * n));
    long long rest = static_cast<long long>(numerator % (2 * n));
    for (long long t = first; t <= last; ++t) {
        const long long m = minor0 + minorStep * minor;
        if (m >= 0 && m < minorLimit) {
            const long long major = major0 + majorStep * t;
            const long long px = steep ? m : major, py = steep ? major : m;
            reinterpret_cast<QRgb*>(bits + py * stride)[px] = rgb;
        }
        rest += 2 * d;
        if (rest >= 2 * n) {
            rest -= 2 * n;
            ++minor;
        }
    }
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2), right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2), bottom = std::max(y1, y2) - 1;
    if (left > right || top > bottom || !writable())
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

const QFontMetrics& Canvas::metrics() {
    // Measured on the image, as the painter lays the text out for the image's resolution.
    if (!metrics_ || metricsDpm_ != image_.dotsPerMeterY()) {
        metrics_.emplace(font_, &image_);
        metricsDpm_ = image_.dotsPerMeterY();
    }
    return *metrics_;
}

QRect Canvas::textOut(int x, int y, std::string_view cp1250) {
    const QString text = toQString(cp1250);
    const QFontMetrics& m = metrics();
    const QRect cell(x, y, m.horizontalAdvance(text), m.height());
    position_ = {x + cell.width(), y};
    if (text.isEmpty() || !writable())
        return cell;
    fillRect(cell.left(), cell.top(), cell.right(), cell.bottom(), brush_.rgb());
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(fontColour_);
    painter.drawText(x, y + m.ascent(), text);
    // Glyphs may reach a little out of their cell (overhangs, accents).
    const int margin = m.height() / 4;
    return cell.adjusted(-margin, -margin, margin, margin);
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::resizeImage(int width, int height, const QColor& fill) {
    if (image_.size() == QSize(width, height))
        return;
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
    // Part by part: the background's formulas leave hundreds of small parts scattered over the screen, and
    // their bounding rectangle is the whole image.
    for (const QRect& part : event->region()) {
        const QRect shown = part & image_.rect();
        if (!shown.isEmpty())
            painter.drawImage(shown.topLeft(), image_, shown);
    }
    // The control is opaque, so whatever the image does not cover is painted too.
    const QRegion rest = event->region() - QRegion(image_.rect());
    for (const QRect& part : rest)
        painter.fillRect(part, palette().window());
}
