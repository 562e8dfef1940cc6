// The base view's grid cells: frames stacked in a column that copy their look
// from the cell templates, the clearing of a grid's cell controls and the
// header sort arrow.
#include "views/base/View.Base.h"

#include "helpers/Helper.Align.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace {
struct TCellLook
{
    QRgb Fill;
    QRgb Stroke;
    int StrokeThickness;
};
// The cell templates: plain, even row, selected.
constexpr int CellHeight = 30;
constexpr int CellPadding = 2;
constexpr TCellLook CellLook{0xFFFFFFFF, 0xFFFFFFFF, 1};
constexpr TCellLook CellEvenRowLook{0xFFF1F3F6, 0xFFFFFFFF, 2};
constexpr TCellLook CellSelectedLook{0xFFCFE9F7, 0xFFFFFFFF, 2};
// Inner templates.
constexpr int ButtonCellMarginTop = 5, ButtonCellMarginBottom = 5;
constexpr int ButtonCellImageMargin = 4;
constexpr QMargins EditCellMargins(10, 0, 10, 0);
constexpr QMargins CheckBoxCellMargins(10, 4, 10, 4);
constexpr int ImageCellMargin = 2;
constexpr QRgb ImageCellStroke = 0xFFAEBDC2;
constexpr int CellFontSize = 14;

QFont CellFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(CellFontSize);
    return font;
}

void ApplyCellLook(QFrame *ACell, const TCellLook &ALook)
{
    const QColor fill = QColor::fromRgba(ALook.Fill);
    ACell->setProperty("FillColor", fill);
    ACell->setProperty("StrokeColor", QColor::fromRgba(ALook.Stroke));
    ACell->setProperty("StrokeThickness", ALook.StrokeThickness);
    // No sides: the stroke is not drawn.
    ACell->setStyleSheet(
        QStringLiteral("QFrame#%1{background-color:%2;border:none;}").arg(ACell->objectName(), fill.name(QColor::HexArgb)));
}

// The width a details button gets for its height: 1.3 times, rounded
// half to even, then down to even.
int DetailsWidth(int AHeight)
{
    const int w = int(std::nearbyint(AHeight * 1.3));
    return w / 2 * 2;
}

void PlaceCellButton(QWidget *AButton, int AWidth, int AHeight)
{
    AButton->resize(AWidth, AHeight);
    SetAlign(AButton, TAlignLayout::Center);
}
} // namespace

void TViewBase::InitializeGridCell(QFrame *ACell, double AY)
{
    if (!ACell)
        return;
    if (ACell->objectName().isEmpty())
        ACell->setObjectName(QStringLiteral("RectangleGridCell"));
    ACell->move(ACell->x(), int(std::lround(AY)));
    SetAlignOrder(ACell, AY);
    ACell->resize(ACell->width(), CellHeight);
    ApplyCellLook(ACell, CellLook);
    SetHitTest(ACell, true);
    SetMargins(ACell, QMargins());
    SetPadding(ACell, QMargins(CellPadding, CellPadding, CellPadding, CellPadding));
    SetAlign(ACell, TAlignLayout::Top);
}

void TViewBase::InitializeGridCellDelete(QFrame *ACell, QPushButton *AButton, double AY)
{
    InitializeGridCellToolButton(ACell, AButton, AY, &TViewBase::InitializeButtonDelete, false);
}

void TViewBase::InitializeGridCellDetail(QFrame *ACell, QPushButton *AButton, double AY)
{
    InitializeGridCellToolButton(ACell, AButton, AY, &TViewBase::InitializeButtonDetail, false);
}

void TViewBase::InitializeGridCellDetails(QFrame *ACell, QPushButton *AButton, double AY)
{
    InitializeGridCellToolButton(ACell, AButton, AY, &TViewBase::InitializeButtonDetails, true);
}

void TViewBase::InitializeGridCellToolButton(QFrame *ACell, QPushButton *AButton, double AY,
                                             void (TViewBase::*AStyle)(QPushButton *, bool), bool AIsWide)
{
    InitializeGridCell(ACell, AY);
    if (!AButton)
        return;
    (this->*AStyle)(AButton, false);
    const int height = CellHeight - 12;
    PlaceCellButton(AButton, AIsWide ? DetailsWidth(height) : height, height);
}

void TViewBase::InitializeGridCellButton(QFrame *ACell, QFrame *AButton, QLabel *AImage, double AY)
{
    InitializeGridCell(ACell, AY);
    if (AButton) {
        const int side = CellHeight - ButtonCellMarginTop - ButtonCellMarginBottom;
        AButton->setCursor(Qt::PointingHandCursor);
        SetMargins(AButton, QMargins(0, ButtonCellMarginTop, 0, ButtonCellMarginBottom));
        PlaceCellButton(AButton, side, side);
    }
    if (AImage) {
        SetMargins(AImage, QMargins(ButtonCellImageMargin, ButtonCellImageMargin, ButtonCellImageMargin,
                                    ButtonCellImageMargin));
        SetHitTest(AImage, false);
        AImage->setScaledContents(true);
        SetAlign(AImage, TAlignLayout::Client);
    }
}

void TViewBase::InitializeGridCellCheckBox(QFrame *ACell, QCheckBox *ACheckBox, QLabel *ALabel,
                                           const QString &ACaption, double AY)
{
    InitializeGridCell(ACell, AY);
    if (!ACheckBox)
        return;
    ACheckBox->setCursor(Qt::PointingHandCursor);
    SetMargins(ACheckBox, CheckBoxCellMargins);
    const int side = std::max(0, CellHeight - 2 * CellPadding - CheckBoxCellMargins.top() - CheckBoxCellMargins.bottom());
    ACheckBox->resize(side, side);
    SetAlign(ACheckBox, TAlignLayout::Left);
    if (!ALabel)
        return;
    ALabel->move(ACheckBox->x() + 1, ALabel->y());
    SetHitTest(ALabel, false);
    ALabel->setFont(CellFont());
    ALabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ALabel->setText(ACaption);
    SetAlign(ALabel, TAlignLayout::Client);
}

void TViewBase::InitializeGridCellEdit(QFrame *ACell, QLineEdit *AEdit, double AY)
{
    InitializeGridCell(ACell, AY);
    if (!AEdit)
        return;
    // Return leaves the edit, as a cell edit should.
    if (!AEdit->property("IsKillFocusByReturn").toBool()) {
        QObject::connect(AEdit, &QLineEdit::returnPressed, AEdit, [AEdit] { AEdit->clearFocus(); });
        AEdit->setProperty("IsKillFocusByReturn", true);
    }
    AEdit->setFocusPolicy(Qt::StrongFocus);
    AEdit->setReadOnly(false);
    SetStyleName(AEdit, QStringLiteral("transparentedit"));
    AEdit->setFont(CellFont());
    AEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AEdit->setProperty("ShowHint", true);
    SetMargins(AEdit, EditCellMargins);
    SetAlign(AEdit, TAlignLayout::Client);
}

void TViewBase::InitializeGridCellImage(QFrame *ACell, QLabel *APicture, int AAlign, double AY)
{
    InitializeGridCell(ACell, AY);
    if (!APicture)
        return;
    APicture->setProperty("FillKind", QStringLiteral("bitmap"));
    APicture->setScaledContents(true);
    APicture->setStyleSheet(
        QStringLiteral("border:1px solid %1;").arg(QColor::fromRgba(ImageCellStroke).name(QColor::HexArgb)));
    SetMargins(APicture, QMargins(ImageCellMargin, ImageCellMargin, ImageCellMargin, ImageCellMargin));
    const int side = CellHeight - 2 * ImageCellMargin;
    APicture->resize(side, side);
    SetAlign(APicture, TAlignLayout(AAlign));
}

void TViewBase::InitializeGridCellLabel(QLabel *ALabel, Qt::Alignment AHorzAlign)
{
    if (!ALabel)
        return;
    SetHitTest(ALabel, false);
    ALabel->setFont(CellFont());
    ALabel->setWordWrap(false);
    ALabel->setAlignment((AHorzAlign & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    ALabel->setText(QString());
    SetMargins(ALabel, EditCellMargins);
    SetAlign(ALabel, TAlignLayout::Client);
}

void TViewBase::InitializeGridCellLabel(QFrame *ACell, QLabel *ALabel, Qt::Alignment AHorzAlign, double AY)
{
    InitializeGridCell(ACell, AY);
    InitializeGridCellLabel(ALabel, AHorzAlign);
}

void TViewBase::UpdateGridCell(QFrame *ACell, bool AIsSelected, bool AIsEvenRow)
{
    if (!ACell)
        return;
    ApplyCellLook(ACell, AIsSelected ? CellSelectedLook : (AIsEvenRow ? CellEvenRowLook : CellLook));
}

void TViewBase::RemoveGridCellControls(QTableWidget *AGrid)
{
    if (!AGrid)
        return;
    try {
        const int fixedRows = std::max(0, AGrid->property("FixedRows").toInt());
        // The kinds a cell may hold, in the order they are looked for.
        const auto isImage = [](QWidget *w) { auto *l = qobject_cast<QLabel *>(w); return l && !l->pixmap().isNull(); };
        const auto isButton = [](QWidget *w) {
            return qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w);
        };
        const auto isCheckBox = [](QWidget *w) { return qobject_cast<QCheckBox *>(w) != nullptr; };
        const auto isRadio = [](QWidget *w) { return qobject_cast<QRadioButton *>(w) != nullptr; };
        const std::function<bool(QWidget *)> kinds[] = {isImage, isButton, isCheckBox, isRadio};
        for (int row = fixedRows; row < AGrid->rowCount(); ++row) {
            for (int column = 0; column < AGrid->columnCount(); ++column) {
                QWidget *cell = AGrid->cellWidget(row, column);
                if (!cell)
                    continue;
                for (const auto &isKind : kinds) {
                    if (isKind(cell)) {
                        AGrid->removeCellWidget(row, column);
                        break;
                    }
                    QWidget *inner = nullptr;
                    for (QObject *child : cell->children())
                        if (auto *w = qobject_cast<QWidget *>(child); w && isKind(w)) {
                            inner = w;
                            break;
                        }
                    if (inner) {
                        delete inner;
                        break;
                    }
                }
            }
        }
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".RemoveGridCellControls"), e);
    }
}

void TViewBase::UpdateGridSortImage(bool AIsActive, QLabel *AImage, QObject *ASortComponent)
{
    if (!AImage)
        return;
    if (!AIsActive || !ASortComponent) {
        AImage->setVisible(false);
        return;
    }
    if (!AImage->isHidden()) {
        const int tag = -TagOf(ASortComponent);
        SetTag(ASortComponent, tag);
        LoadImageResource(AImage, tag > 0 ? QStringLiteral("res_sort_asc_black_48x48")
                                          : QStringLiteral("res_sort_desc_black_48x48"),
                          TagStringOf(AImage));
    } else {
        LoadImageResource(AImage, QStringLiteral("res_sort_asc_black_48x48"), TagStringOf(AImage));
        AImage->setVisible(true);
        SetTag(ASortComponent, std::abs(TagOf(ASortComponent)));
    }
}
