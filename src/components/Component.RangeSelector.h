#pragma once
// TRangeSelector: picks an integer range [Min, Max] within fixed bounds by
// dragging. The left handle moves the minimum, the right one the maximum and
// a drag between them shifts the whole range; the numbers stand next to the
// handles, outside the range when they fit there and inside it otherwise.
#include <QFrame>
#include <QPointF>

#include <functional>

class QLabel;

using TRangeSelectorValueChanged = std::function<void(QObject *ASender, int AValue)>;

class TRangeSelector : public QFrame
{
    Q_OBJECT
public:
    explicit TRangeSelector(QWidget *AParent = nullptr);
    ~TRangeSelector() override;

    void ApplyTheme(const QString &ATheme);

    // A host setting several values sets Locked first and clears it after,
    // so the control lays out once.
    bool Locked() const { return FLocked; }
    void SetLocked(bool AValue);
    int DiffRestriction() const { return FDiffRestriction; }
    void SetDiffRestriction(int AValue);
    int MinRestriction() const { return FMinRestriction; }
    void SetMinRestriction(int AValue);
    int MaxRestriction() const { return FMaxRestriction; }
    void SetMaxRestriction(int AValue);
    // Set by the program: neither clamped nor announced.
    int Min() const { return FMin; }
    void SetMin(int AValue);
    int Max() const { return FMax; }
    void SetMax(int AValue);
    // Raised by dragging only; a drag of the whole range raises OnMinChanged.
    void SetOnMinChanged(TRangeSelectorValueChanged AValue) { FOnMinChanged = std::move(AValue); }
    void SetOnMaxChanged(TRangeSelectorValueChanged AValue) { FOnMaxChanged = std::move(AValue); }

    void UpdateLayout();
    void UpdateLabels();

    QLabel *LabelMinInner() const { return FLabelMinInner; }
    QLabel *LabelMinOuter() const { return FLabelMinOuter; }
    QLabel *LabelMaxInner() const { return FLabelMaxInner; }
    QLabel *LabelMaxOuter() const { return FLabelMaxOuter; }
    QWidget *RectangleSelector() const { return FRectangleSelector; }

protected:
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseMoveEvent(QMouseEvent *AEvent) override;
    void mouseReleaseEvent(QMouseEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
    void paintEvent(QPaintEvent *AEvent) override;

private:
    void CreateControls();
    void DoMouseDown(double AX, double AY);
    void DoMouseMove(Qt::MouseButtons AButtons, double AX);
    void DoMouseUp();
    void UpdateCursor(double AX);
    void MoveMin(int AValue);
    void MoveMax(int AValue);
    void MoveRange(int AValue);
    // Drawing scale: the pixels of AUnits units of the bounds.
    int OuterWidth(int AUnits) const;
    int LeftOuterWidth(int AValue) const;
    int RightOuterWidth(int AValue) const;
    double PixelsPerUnit() const;
    int ValueAt(double AX) const;
    bool IsOverMinHandle(double AX) const;
    bool IsOverMaxHandle(double AX) const;
    bool IsInsideRange(double AX) const;

    bool FLocked = false;
    QPointF FPressedAt;
    int FPressedValue = 0;
    int FPressedMin = 0;
    int FDiffRestriction = 0;
    int FMinRestriction = 0;
    int FMin = 0;
    bool FIsMinMoved = false;
    TRangeSelectorValueChanged FOnMinChanged;
    int FMaxRestriction = 100;
    int FMax = 100;
    bool FIsMaxMoved = false;
    TRangeSelectorValueChanged FOnMaxChanged;
    bool FIsMinMaxMoved = false;
    QWidget *FRectangleSelector = nullptr;
    QLabel *FLabelMinInner = nullptr;
    QLabel *FLabelMinOuter = nullptr;
    QLabel *FLabelMaxInner = nullptr;
    QLabel *FLabelMaxOuter = nullptr;
    QColor FFillColor;
    QColor FStrokeColor;
    QColor FSelectionColor;
};
