#pragma once
// TColorPanel: a colour chooser drawn by the program: a saturation and
// brightness square with a hue strip at its right. A click or a drag picks a
// colour (always opaque); ColorChanged follows every change, also one made
// by SetColor, and the linked TColorBox shows it.
// TColorBox: a rectangle filled with one colour.
#include <QFrame>
#include <QRgb>
#include <QWidget>

#include <cstdint>

class TColorBox : public QFrame
{
    Q_OBJECT
public:
    explicit TColorBox(QWidget *AParent = nullptr);

    QRgb Color() const { return FColor; }
    void SetColor(QRgb AValue);

protected:
    void paintEvent(QPaintEvent *AEvent) override;

private:
    QRgb FColor = 0xFF000000;
};

class TColorPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TColorPanel(QWidget *AParent = nullptr);

    // $AARRGGBB; the alpha is kept as given.
    QRgb Color() const { return FColor; }
    void SetColor(QRgb AValue);
    TColorBox *ColorBox() const { return FColorBox; }
    void SetColorBox(TColorBox *AValue);
    // Where a point picks its colour: the square, then the hue strip.
    QRect QuadRect() const;
    QRect HueRect() const;

Q_SIGNALS:
    void ColorChanged();

protected:
    void paintEvent(QPaintEvent *AEvent) override;
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseMoveEvent(QMouseEvent *AEvent) override;
    void mouseReleaseEvent(QMouseEvent *AEvent) override;

private:
    void PickAt(const QPoint &APos, bool AIsPress);
    void ApplyHsv();

    QRgb FColor = 0xFF000000;
    // Kept apart so grey colours keep their hue while the user drags.
    float FHue = 0;
    float FSaturation = 0;
    float FValue = 0;
    enum class TDrag : std::uint8_t { None, Quad, Hue } FDrag = TDrag::None;
    TColorBox *FColorBox = nullptr;
};
