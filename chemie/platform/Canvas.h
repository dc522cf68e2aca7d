#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <string_view>

// Draws on an image with the state the drawing code relies on: pen colour and width, brush colour, font and
// the current position. Lines leave out their end point; rectangles put their right and bottom edges one
// pixel inside; text is written opaquely on the brush colour.
class Canvas {
public:
    explicit Canvas(QImage& image);

    QImage& image() { return image_; }

    void setPenColour(const QColor& colour);
    void setPenWidth(int width);
    void setBrushColour(const QColor& colour);
    void setFont(const QFont& font);
    void setFontColour(const QColor& colour);
    const QColor& brushColour() const { return brush_; }
    const QFont& font() const { return font_; }

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    // Writes code page 1250 text with its top-left corner at (x, y) on a cell of the brush colour.
    void textOut(int x, int y, std::string_view cp1250);
    void pixel(int x, int y, QRgb rgb);

private:
    void horizontalRun(int x1, int x2, int y, QRgb rgb); // x1 .. x2 inclusive, clipped
    void fillRect(int left, int top, int right, int bottom, QRgb rgb); // inclusive, clipped

    QImage& image_;
    QColor pen_ = Qt::black;
    int penWidth_ = 1;
    QColor brush_ = Qt::white;
    QFont font_;
    QColor fontColour_ = Qt::black;
    QPoint position_;
};

// An image control: shows its image and repaints on request.
class ImageControl : public QWidget {
public:
    explicit ImageControl(QWidget* parent = nullptr);
    QImage& picture() { return image_; }
    // Makes the image the control's size, keeping what is drawn where it fits.
    void resizeImage(int width, int height, const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
