#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>
#include <string_view>

// Draws on an image with the state the drawing code relies on: pen colour and width, brush colour, font and
// the current position. Lines leave out their end point; rectangles put their right and bottom edges one
// pixel inside; text is written opaquely on the brush colour. Thin lines and fills are written straight into
// the pixels, clipped to the image, so no coordinate can reach outside it and a long line costs no more than
// its visible part. The image is kept in a 32-bit format (another format is converted on first use).
class Canvas {
public:
    explicit Canvas(QImage& image);

    QImage& image() { return image_; }

    void setPenColour(const QColor& colour);
    void setPenWidth(int width);
    void setBrushColour(const QColor& colour);
    void setFont(const QFont& font);
    void setFontColour(const QColor& colour);
    const QColor& penColour() const { return pen_; }
    int penWidth() const { return penWidth_; }
    const QColor& brushColour() const { return brush_; }
    const QFont& font() const { return font_; }
    const QColor& fontColour() const { return fontColour_; }
    QPoint position() const { return position_; }

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    // Writes code page 1250 text with its top-left corner at (x, y) on a cell of the brush colour as high as
    // the font and as wide as the text's advance. Returns the area it may have changed, for repainting.
    QRect textOut(int x, int y, std::string_view cp1250);
    void pixel(int x, int y, QRgb rgb);

private:
    bool writable(); // the image has pixels, in a format of 32 bits a pixel
    void horizontalRun(int x1, int x2, int y, QRgb rgb);               // x1 .. x2 inclusive, clipped
    void fillRect(int left, int top, int right, int bottom, QRgb rgb); // inclusive, clipped
    void thinLine(int x0, int y0, int x1, int y1, QRgb rgb);           // end point left out, clipped
    const QFontMetrics& metrics();

    QImage& image_;
    QColor pen_ = Qt::black;
    int penWidth_ = 1;
    QColor brush_ = Qt::white;
    QFont font_;
    QColor fontColour_ = Qt::black;
    QPoint position_;
    std::optional<QFontMetrics> metrics_; // of font_ on the image, measured once per font
    int metricsDpm_ = 0;
};

// An image control: shows its image and repaints on request. Its canvas keeps its pen, brush and font between
// drawings, as the one canvas of an image does.
class ImageControl : public QWidget {
public:
    explicit ImageControl(QWidget* parent = nullptr);
    QImage& picture() { return image_; }
    Canvas& canvas() { return canvas_; }
    // Makes the image the control's size, keeping what is drawn where it fits.
    void resizeImage(int width, int height, const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    Canvas canvas_{image_};
};
