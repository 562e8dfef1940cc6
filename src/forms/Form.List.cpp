#include "forms/Form.List.h"

#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "forms/Form.Dialog.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace {
constexpr QRgb ButtonColor = 0xFF0A266E;
constexpr QRgb ButtonPressedColor = 0xFF103EB6;
constexpr double ButtonRestOpacity = 0.8;
constexpr int ClickDuration = 150; // each way

// One line per row in the filter's font, bold in the selected row.
class TFormListCellPainter : public QStyledItemDelegate
{
public:
    TFormListCellPainter(QLineEdit *AFontSource, QObject *AParent)
        : QStyledItemDelegate(AParent), FFontSource(AFontSource)
    {
    }

    void paint(QPainter *APainter, const QStyleOptionViewItem &AOption, const QModelIndex &AIndex) const override
    {
        const QRect rect = AOption.rect.adjusted(1, 0, 0, -1);
        APainter->save();
        APainter->fillRect(rect, Qt::transparent);
        QFont font = FFontSource->font();
        font.setBold(AOption.state.testAnyFlags(QStyle::State_Selected | QStyle::State_HasFocus));
        APainter->setFont(font);
        APainter->setPen(FFontSource->palette().color(QPalette::Text));
        const QString text = AIndex.data(Qt::DisplayRole).toString();
        APainter->drawText(rect, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                           QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
        APainter->restore();
    }

private:
    QLineEdit *FFontSource;
};

QFrame *MakeButton(QWidget *AParent, const QString &AName, const QString &ACaption, QLabel *&ALabel,
                   QVariantAnimation *&AOpacity, QVariantAnimation *&AColor)
{
    auto *button = new QFrame(AParent);
    button->setObjectName(AName);
    button->setFixedSize(100, 30);
    button->setCursor(Qt::PointingHandCursor);
    const auto applyColor = [button](const QColor &AColor) {
        button->setStyleSheet(QStringLiteral("QFrame#%1{background-color:%2;border:none;border-radius:5px;}")
                                  .arg(button->objectName(), AColor.name()));
    };
    applyColor(QColor::fromRgba(ButtonColor));
    auto *effect = new QGraphicsOpacityEffect(button);
    effect->setOpacity(ButtonRestOpacity);
    button->setGraphicsEffect(effect);
    auto *layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    ALabel = new QLabel(ACaption, button);
    ALabel->setAlignment(Qt::AlignCenter);
    ALabel->setStyleSheet(QStringLiteral("color:#FFFFFF;background:transparent;"));
    ALabel->setFont(QFont(QStringLiteral("Arial")));
    ALabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(ALabel);
    // Hover: fully opaque under the mouse, 0.8 at rest.
    AOpacity = new QVariantAnimation(button);
    AOpacity->setStartValue(1.0);
    AOpacity->setEndValue(ButtonRestOpacity);
    AOpacity->setDuration(200);
    QObject::connect(AOpacity, &QVariantAnimation::valueChanged, effect,
                     [effect](const QVariant &AValue) { effect->setOpacity(AValue.toDouble()); });
    // Click: to the pressed colour and back; the action runs at the end.
    AColor = new QVariantAnimation(button);
    AColor->setDuration(2 * ClickDuration);
    AColor->setStartValue(QColor::fromRgba(ButtonColor));
    AColor->setKeyValueAt(0.5, QColor::fromRgba(ButtonPressedColor));
    AColor->setEndValue(QColor::fromRgba(ButtonColor));
    QObject::connect(AColor, &QVariantAnimation::valueChanged, button,
                     [applyColor](const QVariant &AValue) { applyColor(AValue.value<QColor>()); });
    return button;
}

void LogFailure(const QString &ATag, const std::exception &e, TLogLevel ALevel)
{
    TLogger::Send(QStringLiteral("[TFormList.") + ATag + QStringLiteral("] exception: ") + ExceptionDetail(e), ALevel);
}
} // namespace

TFormList::TFormList(QWidget *AParent) : QDialog(AParent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    RectangleBackground =
        InitializeDialogFrame(this, QStringLiteral("FormList"), QStringLiteral("Выберите элемент"), 360, 431);
    auto *layout = new QVBoxLayout(RectangleBackground);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);

    RectangleEditFilter = new QFrame(RectangleBackground);
    RectangleEditFilter->setObjectName(QStringLiteral("RectangleEditFilter"));
    RectangleEditFilter->setFixedHeight(30);
    RectangleEditFilter->setStyleSheet(QStringLiteral(
        "QFrame#RectangleEditFilter{background-color:#EDF6F9;border:1px solid #8DE0F5;border-radius:5px;}"));
    auto *filterLayout = new QHBoxLayout(RectangleEditFilter);
    filterLayout->setContentsMargins(2, 2, 2, 2);
    filterLayout->setSpacing(0);
    ImageIcon = new QLabel(RectangleEditFilter);
    ImageIcon->setObjectName(QStringLiteral("ImageIcon"));
    ImageIcon->setFixedSize(26, 26);
    ImageIcon->setScaledContents(true);
    filterLayout->addWidget(ImageIcon);
    EditFilter = new QLineEdit(RectangleEditFilter);
    EditFilter->setObjectName(QStringLiteral("EditFilter"));
    EditFilter->setProperty("StyleName", QStringLiteral("transparentedit"));
    EditFilter->setFrame(false);
    EditFilter->setStyleSheet(QStringLiteral("background:transparent;"));
    EditFilter->setFont(QFont(QStringLiteral("Arial")));
    filterLayout->addSpacing(5);
    filterLayout->addWidget(EditFilter, 1);
    filterLayout->addSpacing(5);
    layout->addWidget(RectangleEditFilter);

    GridItems = new QTableWidget(0, 1, RectangleBackground);
    GridItems->setObjectName(QStringLiteral("GridItems"));
    GridItems->horizontalHeader()->hide();
    GridItems->verticalHeader()->hide();
    GridItems->setShowGrid(true);
    GridItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItems->setSelectionMode(QAbstractItemView::SingleSelection);
    GridItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItems->setTabKeyNavigation(true);
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPixelSize(14);
    GridItems->setFont(gridFont);
    GridItems->setItemDelegate(new TFormListCellPainter(EditFilter, GridItems));
    layout->addWidget(GridItems, 1);

    LayoutButtons = new QWidget(RectangleBackground);
    LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
    LayoutButtons->setFixedHeight(30);
    auto *buttons = new QHBoxLayout(LayoutButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(5);
    buttons->addStretch(1);
    RectangleButtonOk = MakeButton(LayoutButtons, QStringLiteral("RectangleButtonOk"), QStringLiteral("OK"),
                                   LabelButtonOk, AnimationButtonCloseOpacity, AnimationButtonCloseColor);
    RectangleButtonCancel = MakeButton(LayoutButtons, QStringLiteral("RectangleButtonCancel"),
                                       QStringLiteral("ОТМЕНА"), LabelButtonCancel, AnimationButtonCancelOpacity,
                                       AnimationButtonCancelColor);
    buttons->addWidget(RectangleButtonOk);
    buttons->addWidget(RectangleButtonCancel);
    layout->addWidget(LayoutButtons);

    RectangleButtonOk->installEventFilter(this);
    RectangleButtonCancel->installEventFilter(this);
    // The grid gets its size from the layout only once the form shows, after
    // the form's own resize: the column follows the grid itself.
    GridItems->installEventFilter(this);
    connect(EditFilter, &QLineEdit::textChanged, this, [this] { EditFilterChange(); });
    connect(GridItems, &QTableWidget::cellDoubleClicked, this, [this] { GridItemsCellDblClick(); });
    connect(AnimationButtonCloseColor, &QAbstractAnimation::finished, this, [this] { AnimationButtonCloseColorFinish(); });
    connect(AnimationButtonCancelColor, &QAbstractAnimation::finished, this,
            [this] { AnimationButtonCancelColorFinish(); });
}

TFormList::~TFormList()
{
    try {
        if (FOnDoneEvent)
            FOnDoneEvent(this, FIsPicked ? SelectedIndex() : -1);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("FormDestroy"), e, TLogLevel::Info);
    }
    FItems.clear();
    FFilteredItems.clear();
    FFilteredIndexes.clear();
}

void TFormList::StartModal(TFormListDoneEvent ADoneEvent, const QString &ATitle, const QStringList &AItems,
                           int ASelectedIndex)
{
    setWindowTitle(ATitle);
    EditFilter->setFocus();
    FItems = AItems;
    ApplyFilter(QString());
    if (SelectedRow() != ASelectedIndex)
        SelectRow(ASelectedIndex);
    FormResize();
    GridItems->viewport()->update();
    FOnDoneEvent = std::move(ADoneEvent);
    MoveDialogToActiveWindow(this);
    exec();
}

void TFormList::ApplyFilter(const QString &AFilter)
{
    try {
        FFilteredItems.clear();
        FFilteredIndexes.clear();
        if (!FItems.isEmpty()) {
            const QLocale locale;
            const QString key = locale.toUpper(Trim(AFilter));
            for (int i = 0; i < FItems.size(); ++i) {
                if (key.isEmpty() || locale.toUpper(FItems[i]).contains(key)) {
                    FFilteredItems.append(FItems[i]);
                    FFilteredIndexes.append(i);
                }
            }
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("ApplyFilter.1"), e, TLogLevel::Error);
    }
    try {
        GridItems->setUpdatesEnabled(false);
        if (GridItems->rowCount() != FFilteredItems.size())
            GridItems->setRowCount(int(FFilteredItems.size()));
        for (int row = 0; row < FFilteredItems.size(); ++row) {
            if (QTableWidgetItem *item = GridItems->item(row, 0))
                item->setText(FFilteredItems[row]);
            else
                GridItems->setItem(row, 0, new QTableWidgetItem(FFilteredItems[row]));
        }
        GridItems->setUpdatesEnabled(true);
    } catch (const std::exception &e) {
        GridItems->setUpdatesEnabled(true);
        LogFailure(QStringLiteral("ApplyFilter.2"), e, TLogLevel::Error);
    }
}

int TFormList::SelectedRow() const
{
    const QModelIndexList rows = GridItems->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TFormList::SelectRow(int ARow)
{
    if (ARow < 0 || ARow >= GridItems->rowCount()) {
        GridItems->clearSelection();
        return;
    }
    GridItems->selectRow(ARow);
    GridItems->scrollToItem(GridItems->item(ARow, 0));
}

int TFormList::SelectedIndex() const
{
    const int row = SelectedRow();
    return row >= 0 && row < FFilteredIndexes.size() ? FFilteredIndexes[row] : -1;
}

void TFormList::FormResize() { GridItems->setColumnWidth(0, std::max(0, GridItems->width() - 10)); }

void TFormList::resizeEvent(QResizeEvent *AEvent)
{
    QDialog::resizeEvent(AEvent);
    FormResize();
}

void TFormList::EditFilterChange() { ApplyFilter(Trim(EditFilter->text())); }

void TFormList::GridItemsCellDblClick()
{
    if (FOnDoneEvent && SelectedIndex() >= 0) {
        FIsPicked = true;
        close();
    }
}

bool TFormList::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AWatched == GridItems && AEvent->type() == QEvent::Resize)
        FormResize();
    const bool isOk = AWatched == RectangleButtonOk;
    if (isOk || AWatched == RectangleButtonCancel) {
        QVariantAnimation *hover = isOk ? AnimationButtonCloseOpacity : AnimationButtonCancelOpacity;
        switch (AEvent->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
            hover->stop();
            hover->setDirection(AEvent->type() == QEvent::Enter ? QAbstractAnimation::Backward
                                                                : QAbstractAnimation::Forward);
            hover->start();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(AEvent)->button() == Qt::LeftButton) {
                isOk ? RectangleButtonOkClick() : RectangleButtonCancelClick();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(AWatched, AEvent);
}

void TFormList::RectangleButtonOkClick()
{
    if (AnimationButtonCloseColor->state() != QAbstractAnimation::Running)
        AnimationButtonCloseColor->start();
}

void TFormList::RectangleButtonCancelClick()
{
    if (AnimationButtonCancelColor->state() != QAbstractAnimation::Running)
        AnimationButtonCancelColor->start();
}

void TFormList::AnimationButtonCloseColorFinish()
{
    if (SelectedRow() < 0)
        return;
    FIsPicked = true;
    close();
}

void TFormList::AnimationButtonCancelColorFinish()
{
    GridItems->clearSelection();
    FIsPicked = false;
    close();
}
