#include "views/base/View.Base.Find.h"
#include "core/Core.StatusWatch.h"

#include "views/base/View.Base.Build.h"
#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "helpers/Helper.Align.h"
#include "helpers/Helper.UpdateBracket.h"
#include "core/Model.RemoteData.h"
#include "views/base/View.Registrations.h"
#include "views/base/View.Translate.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {
constexpr int FindViewWidth = 460;
constexpr int FindViewHeight = 570;
constexpr int FindHeaderHeight = 41;
constexpr int FindBandHeight = 30;
constexpr int FindDescriptionHeight = 120;
constexpr int FindSelectedHeight = 60;
constexpr int FindAutoFocusDelay = 500;
// Seconds of quiet after the last keystroke before the list is fetched.
constexpr TDateTime FindFilterDelay = 1.0 / (24 * 60 * 60);
constexpr QRgb FindContainerStroke = 0xFFD3D3D3;
constexpr QRgb FindCurrentPageStroke = 0xFFA9A9A9;
constexpr QRgb FindFilterUnderline = 0xFF2D7DD2;
constexpr char FindRowProperty[] = "FindRow";

QFrame *MakeFindFrame(QWidget *AParent, const char *AName)
{
    auto *frame = new QFrame(AParent);
    frame->setObjectName(QLatin1String(AName));
    return frame;
}

QPushButton *MakeFindButton(QWidget *AParent, const char *AName, const QString &ACaption, int AWidth)
{
    auto *button = new QPushButton(ACaption, AParent);
    button->setObjectName(QLatin1String(AName));
    button->setFixedWidth(AWidth);
    return button;
}

// A bottom band of buttons in a row.
QHBoxLayout *MakeFindBand(QWidget *AParent, const char *AName, const QMargins &AMargins, int ASpacing, QWidget *&ABand)
{
    ABand = new QWidget(AParent);
    ABand->setObjectName(QLatin1String(AName));
    ABand->setFixedHeight(FindBandHeight);
    SetMargins(ABand, AMargins);
    auto *row = new QHBoxLayout(ABand);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ASpacing);
    return row;
}

void SetFindStroke(QFrame *AFrame, QRgb AColor, const QString &ASides)
{
    AFrame->setStyleSheet(QStringLiteral("QFrame#%1{%2:1px solid %3;}")
                              .arg(AFrame->objectName(), ASides, QColor::fromRgba(AColor).name(QColor::HexArgb)));
}
} // namespace

CORVANTA_VIEW_CLASS_IMPL(TViewBaseFind, TViewBase)

TViewBaseFind::TViewBaseFind(TBroker *ABroker) : TViewBase(ABroker)
{
    resize(FindViewWidth, FindViewHeight);
    QFrame *container = Container();

    LabelTitle = ViewBuild::MakeDialogTitle(container);

    RectangleGridHeader = MakeFindFrame(container, "RectangleGridHeader");
    RectangleGridHeader->setFixedHeight(FindHeaderHeight);
    SetMargins(RectangleGridHeader, QMargins(10, 0, 10, 0));
    SetAlignOrder(RectangleGridHeader, 1);
    SetAlign(RectangleGridHeader, TAlignLayout::Top);
    LayoutGridHeaderRight = new QWidget(RectangleGridHeader);
    LayoutGridHeaderRight->setObjectName(QStringLiteral("LayoutGridHeaderRight"));
    LayoutGridHeaderRight->setFixedWidth(0);
    SetAlign(LayoutGridHeaderRight, TAlignLayout::Right);
    RectangleGridHeaderFilter = MakeFindFrame(RectangleGridHeader, "RectangleGridHeaderFilter");
    SetAlign(RectangleGridHeaderFilter, TAlignLayout::Client);
    ImageGridHeaderFilter = new QLabel(RectangleGridHeaderFilter);
    ImageGridHeaderFilter->setObjectName(QStringLiteral("ImageGridHeaderFilter"));
    ImageGridHeaderFilter->setFixedWidth(30);
    ImageGridHeaderFilter->setText(QStringLiteral("⌕"));
    ImageGridHeaderFilter->setAlignment(Qt::AlignCenter);
    SetHitTest(ImageGridHeaderFilter, false);
    SetAlign(ImageGridHeaderFilter, TAlignLayout::Left);
    ButtonClearFilter = new QToolButton(RectangleGridHeaderFilter);
    ButtonClearFilter->setObjectName(QStringLiteral("ButtonClearFilter"));
    ButtonClearFilter->setText(QStringLiteral("×"));
    ButtonClearFilter->setFixedWidth(30);
    SetAlign(ButtonClearFilter, TAlignLayout::Right);
    EditGridHeaderFilter = new QLineEdit(RectangleGridHeaderFilter);
    EditGridHeaderFilter->setObjectName(QStringLiteral("EditGridHeaderFilter"));
    SetStyleName(EditGridHeaderFilter, QStringLiteral("transparentedit"));
    EditGridHeaderFilter->setFrame(false);
    QFont filterFont = EditGridHeaderFilter->font();
    filterFont.setPixelSize(14);
    EditGridHeaderFilter->setFont(filterFont);
    SetAlign(EditGridHeaderFilter, TAlignLayout::Client);
    connect(EditGridHeaderFilter, &QLineEdit::textChanged, this, [this] { EditFilterTyping(); });
    connect(ButtonClearFilter, &QToolButton::clicked, this, [this] { EditGridHeaderFilter->clear(); });

    // The bottom bands: buttons at the very bottom, the pager above them.
    QHBoxLayout *buttons = MakeFindBand(container, "LayoutButtons", QMargins(10, 5, 10, 10), 5, LayoutButtons);
    ButtonUnselect = MakeFindButton(LayoutButtons, "ButtonUnselect", QString(), 113);
    ButtonCancel = MakeFindButton(LayoutButtons, "ButtonCancel", QString(), 100);
    ButtonOk = MakeFindButton(LayoutButtons, "ButtonOk", QString(), 100);
    // OK at the right edge, cancel directly left of it.
    buttons->addWidget(ButtonUnselect);
    buttons->addStretch(1);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonOk);
    SetAlign(LayoutButtons, TAlignLayout::Bottom);

    QHBoxLayout *pages = MakeFindBand(container, "LayoutPages", QMargins(10, 10, 10, 0), 0, LayoutPages);
    ButtonItemsPerPage = MakeFindButton(LayoutPages, "ButtonItemsPerPage", QString(), 110);
    ButtonFirstPage = MakeFindButton(LayoutPages, "ButtonFirstPage", QStringLiteral("|<"), 50);
    ButtonPrevPage = MakeFindButton(LayoutPages, "ButtonPrevPage", QStringLiteral("<"), 50);
    RectangleCurrentPage = MakeFindFrame(LayoutPages, "RectangleCurrentPage");
    RectangleCurrentPage->setFixedWidth(90);
    SetFindStroke(RectangleCurrentPage, FindCurrentPageStroke, QStringLiteral("border"));
    LabelCurrentPage = new QLabel(RectangleCurrentPage);
    LabelCurrentPage->setObjectName(QStringLiteral("LabelCurrentPage"));
    LabelCurrentPage->setAlignment(Qt::AlignCenter);
    LabelCurrentPage->setFont(LabelTitle->font());
    SetAlign(LabelCurrentPage, TAlignLayout::Client);
    ButtonNextPage = MakeFindButton(LayoutPages, "ButtonNextPage", QStringLiteral(">"), 50);
    ButtonLastPage = MakeFindButton(LayoutPages, "ButtonLastPage", QStringLiteral(">|"), 50);
    pages->addWidget(ButtonItemsPerPage);
    pages->addSpacing(10);
    pages->addWidget(ButtonFirstPage);
    pages->addSpacing(5);
    pages->addWidget(ButtonPrevPage);
    pages->addSpacing(10);
    pages->addWidget(RectangleCurrentPage);
    pages->addSpacing(10);
    pages->addWidget(ButtonNextPage);
    pages->addSpacing(5);
    pages->addWidget(ButtonLastPage);
    pages->addStretch(1);
    LayoutPages->hide();
    SetAlign(LayoutPages, TAlignLayout::Bottom);

    RectangleGridContainer = MakeFindFrame(container, "RectangleGridContainer");
    SetMargins(RectangleGridContainer, QMargins(10, 0, 10, 10));
    SetPadding(RectangleGridContainer, QMargins(1, 1, 1, 1));
    SetFindStroke(RectangleGridContainer, FindContainerStroke, QStringLiteral("border"));
    RectangleGridContainer->setAutoFillBackground(true);
    SetAlign(RectangleGridContainer, TAlignLayout::Client);

    PanelDescription = MakeFindFrame(RectangleGridContainer, "PanelDescription");
    PanelDescription->setFixedHeight(FindDescriptionHeight);
    SetMargins(PanelDescription, QMargins(0, 10, 0, 0));
    LabelDescription = new QLabel(PanelDescription);
    LabelDescription->setObjectName(QStringLiteral("LabelDescription"));
    LabelDescription->setWordWrap(true);
    LabelDescription->setTextFormat(Qt::RichText);
    LabelDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetAlign(LabelDescription, TAlignLayout::Client);
    PanelDescription->hide();
    SetAlign(PanelDescription, TAlignLayout::Bottom);

    PanelSelected = MakeFindFrame(RectangleGridContainer, "PanelSelected");
    PanelSelected->setFixedHeight(FindSelectedHeight);
    SetMargins(PanelSelected, QMargins(0, 10, 0, 0));
    VertScrollBoxSelected = new QScrollArea(PanelSelected);
    VertScrollBoxSelected->setObjectName(QStringLiteral("VertScrollBoxSelected"));
    VertScrollBoxSelected->setFrameShape(QFrame::NoFrame);
    SetAlign(VertScrollBoxSelected, TAlignLayout::Client);
    PanelSelected->hide();
    SetAlign(PanelSelected, TAlignLayout::Bottom);

    RectangleScrollBoxContainer = MakeFindFrame(RectangleGridContainer, "RectangleScrollBoxContainer");
    SetAlign(RectangleScrollBoxContainer, TAlignLayout::Client);
    ScrollBoxGridContainer = new QScrollArea(RectangleScrollBoxContainer);
    ScrollBoxGridContainer->setObjectName(QStringLiteral("ScrollBoxGridContainer"));
    SetStyleName(ScrollBoxGridContainer, QStringLiteral("scrollboxstyle"));
    ScrollBoxGridContainer->setFrameShape(QFrame::NoFrame);
    ScrollBoxGridContainer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxGridContainer->setWidgetResizable(true);
    ScrollBoxGridContainer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetAlign(ScrollBoxGridContainer, TAlignLayout::Client);
    RectangleGrid = MakeFindFrame(nullptr, "RectangleGrid");
    RectangleGrid->setFixedHeight(0);
    ScrollBoxGridContainer->setWidget(RectangleGrid);
    RectangleGridCellTemplate = MakeFindFrame(container, "RectangleGridCellTemplate");
    RectangleGridCellTemplate->hide();
    InitializeGridCell(RectangleGridCellTemplate, 0);

    PopupMenuItemsPerPage = new QMenu(this);
    PopupMenuItemsPerPage->setObjectName(QStringLiteral("PopupMenuItemsPerPage"));
    const auto addSize = [this](const char *AName, int ASize, void (TViewBaseFind::*AClick)()) {
        QAction *item = PopupMenuItemsPerPage->addAction(QString::number(ASize));
        item->setObjectName(QLatin1String(AName));
        connect(item, &QAction::triggered, this, [this, AClick] { (this->*AClick)(); });
        return item;
    };
    MenuItemItemsPerPage10 = addSize("MenuItemItemsPerPage10", 10, &TViewBaseFind::MenuItemItemsPerPage10Click);
    MenuItemItemsPerPage25 = addSize("MenuItemItemsPerPage25", 25, &TViewBaseFind::MenuItemItemsPerPage25Click);
    MenuItemItemsPerPage50 = addSize("MenuItemItemsPerPage50", 50, &TViewBaseFind::MenuItemItemsPerPage50Click);
    MenuItemItemsPerPage100 = addSize("MenuItemItemsPerPage100", 100, &TViewBaseFind::MenuItemItemsPerPage100Click);

    TimerAutoFocus = new QTimer(this);
    TimerAutoFocus->setObjectName(QStringLiteral("TimerAutoFocus"));
    TimerAutoFocus->setSingleShot(true);
    TimerAutoFocus->setInterval(FindAutoFocusDelay);
    connect(TimerAutoFocus, &QTimer::timeout, this, [this] { TimerAutoFocusTimer(); });

    connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] { ButtonItemsPerPageClick(); });
    connect(ButtonFirstPage, &QPushButton::clicked, this, [this] { ButtonFirstPageClick(); });
    connect(ButtonPrevPage, &QPushButton::clicked, this, [this] { ButtonPrevPageClick(); });
    connect(ButtonNextPage, &QPushButton::clicked, this, [this] { ButtonNextPageClick(); });
    connect(ButtonLastPage, &QPushButton::clicked, this, [this] { ButtonLastPageClick(); });
    connect(ButtonUnselect, &QPushButton::clicked, this, [this] { ButtonUnselectClick(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

TViewBaseFind::~TViewBaseFind()
{
    TimerAutoFocus->stop();
    try {
        ClearGridRows();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".FreeInternalMemory"), e);
    }
}

// ---- properties ----

QString TViewBaseFind::Title() const { return LabelTitle->text(); }

void TViewBaseFind::SetTitle(const QString &AValue)
{
    LabelTitle->setText(AValue);
    LabelTitle->setVisible(!AValue.isEmpty());
    RealignChildren(Container());
}

void TViewBaseFind::SetIsMultiSelectEnable(bool AValue)
{
    FIsMultiSelectEnable = AValue;
    PanelSelected->setVisible(AValue);
    RealignChildren(RectangleGridContainer);
}

void TViewBaseFind::SetIsUnselectEnable(bool AValue)
{
    FIsUnselectEnable = AValue;
    UpdateDialogButtons();
}

bool TViewBaseFind::IsDescriptionEnable() const { return !PanelDescription->isHidden(); }

void TViewBaseFind::SetIsDescriptionEnable(bool AValue)
{
    PanelDescription->setVisible(AValue);
    RealignChildren(RectangleGridContainer);
}

void TViewBaseFind::SetItemsPerPage(int AValue) { FItemsPerPage = std::max(1, AValue); }

void TViewBaseFind::SetSelectedItemId(std::int64_t AId)
{
    FSelectedItemId = AId;
    ShowDescriptionOf(AId >= 0 ? QString::number(AId) : QString());
}

void TViewBaseFind::SetSelectedItemCode(const QString &ACode)
{
    FSelectedItemCode = ACode;
    ShowDescriptionOf(ACode);
}

void TViewBaseFind::ShowDescriptionOf(const QString &AKey)
{
    QString description;
    if (IsDescriptionEnable() && !AKey.isEmpty())
        for (int i = 0; i < int(FGridRows.size()); ++i)
            if (TagStringOf(FGridRows[i].RectangleTitle) == AKey) {
                description = GetItemDescription(i);
                break;
            }
    LabelDescription->setText(description);
    UpdateDialogButtons();
}

void TViewBaseFind::UpdateDialogButtons()
{
    HasSelection() ? EnableButton(ButtonUnselect) : DisableButton(ButtonUnselect);
    (FIsUnselectEnable || HasSelection()) ? EnableButton(ButtonOk) : DisableButton(ButtonOk);
}

int TViewBaseFind::RowHeight() const { return std::max(1, RectangleGridCellTemplate->height()); }

int TViewBaseFind::RetrieveRowsThatFit() const
{
    const QMargins margins = MarginsOf(RectangleGridContainer);
    const int available =
        LayoutButtons->y() - RectangleGridContainer->y() - margins.top() - margins.bottom();
    return std::max(0, available) / RowHeight() + 1;
}

QString TViewBaseFind::FilterText() const { return Trim(EditGridHeaderFilter->text()); }

// ---- settings ----

QString TViewBaseFind::Config() const
{
    try {
        TJsonValue config = TJsonValue::Object();
        config.Add(QStringLiteral("ItemsPerPage"), TJsonValue::String(QString::number(FItemsPerPage)));
        TJsonValue root = TJsonValue::Object();
        root.Add(QStringLiteral("Config"), std::move(config));
        return QString::fromUtf8(root.ToJson());
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GetConfig"), e);
        return {};
    }
}

void TViewBaseFind::SetConfig(const QString &AValue)
{
    int size = FItemsPerPage;
    try {
        const TJsonValue root = TJsonValue::Parse(Trim(AValue).toUtf8());
        if (const TJsonValue *config = root.IsObject() ? root.Find(u"Config") : nullptr;
            config && config->IsObject())
            if (const TJsonValue *value = config->Find(u"ItemsPerPage"))
                size = SafeJsonInteger(value, std::int32_t(FItemsPerPage));
    } catch (const std::exception &e) {
        size = FItemsPerPage;
        TLogger::Send(QStringLiteral("[") + ClassName() + QStringLiteral(".SetConfig] exception: ") + ExceptionDetail(e),
                      TLogLevel::Info);
    }
    SetItemsPerPage(size);
    UpdateButtonItemsPerPage();
}

// ---- life cycle ----

void TViewBaseFind::InitializeView()
{
    TViewBase::InitializeView();
    SetItemsPerPage(50);
    FSelectedItemId = -1;
    FSelectedItemCode.clear();
    FIsMultiSelectEnable = false;
    FIsUnselectEnable = false;
    FIsOk = false;
    FIsCancel = false;
    PanelSelected->hide();
    PanelDescription->hide();
    // The filter band is an underline.
    SetFindStroke(RectangleGridHeaderFilter, FindFilterUnderline, QStringLiteral("border-bottom"));
    ButtonClearFilter->hide();
    UpdateButtonItemsPerPage();
    InitializeButton(ButtonItemsPerPage, ButtonItemsPerPage->text(), false);
    InitializeButtonFirstPage(ButtonFirstPage, false);
    InitializeButtonPrevPage(ButtonPrevPage, false);
    InitializeButtonNextPage(ButtonNextPage, false);
    InitializeButtonLastPage(ButtonLastPage, false);
    InitializeButton(ButtonUnselect, TranslateText(QStringLiteral("17"), QStringLiteral("СНЯТЬ ВЫБОР")), false);
    InitializeButton(ButtonOk, TranslateText(QStringLiteral("12"), QStringLiteral("OK")), false);
    InitializeButton(ButtonCancel, TranslateText(QStringLiteral("13"), QStringLiteral("ОТМЕНА")), false);
    LayoutPages->hide();
    RealignChildren(Container());
    ApplyDefaultValues();
    UpdateDialogButtons();
}

void TViewBaseFind::ApplyDefaultValues()
{
    SetTitle(QString());
    ClearEdit(EditGridHeaderFilter);
    ButtonClearFilter->hide();
    ClearGridRows();
}

void TViewBaseFind::ApplyScreenOptions()
{
    TViewBase::ApplyScreenOptions();
    QPalette palette = RectangleGridContainer->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(GetThemeColor(QStringLiteral("area"))));
    RectangleGridContainer->setPalette(palette);
}

void TViewBaseFind::BeforeSwitchToView()
{
    // A second modal start must not close at once on the last answer.
    FIsOk = false;
    FIsCancel = false;
    // Back from help: filter, page and selection stay as they were.
    if (IsViewClass(PrevView(), QStringLiteral("TViewHelp")) || IsViewClass(PrevView(), QStringLiteral("TViewRtfHelp")))
        return;
    TViewBase::BeforeSwitchToView();
    ResetErrors();
    ClearList();
    ClearGridRows();
    StartListRetrieve(1, -1);
}

void TViewBaseFind::AfterSwitchToView()
{
    TViewBase::AfterSwitchToView();
    ScrollBoxGridContainer->verticalScrollBar()->setValue(0);
    TimerAutoFocus->start();
}

void TViewBaseFind::TimerAutoFocusTimer()
{
    TimerAutoFocus->stop();
    EditGridHeaderFilter->setText(QString());
    EditGridHeaderFilter->setFocus();
    UpdateSelection();
}

void TViewBaseFind::ResetEditFocuses()
{
    TViewBase::ResetEditFocuses();
    EditGridHeaderFilter->clearFocus();
}

void TViewBaseFind::MakeError(const QString &AErrorCodes)
{
    TViewBase::MakeError(AErrorCodes);
    QString code;
    QString message;
    if (CheckError(AErrorCodes, QStringLiteral("#list"), code))
        message = BuildErrorText(TranslateText(QStringLiteral("41"), QStringLiteral("Не удается загрузить список.")),
                                 code);
    FinishMakeError(AErrorCodes, message);
}

// ---- the retrieve cycle ----

void TViewBaseFind::ScreenTasks(bool &AIsOk, bool &AIsCancel)
{
    AIsOk = FIsOk;
    AIsCancel = FIsCancel;
    try {
        if (!Broker() || GetWaitState() != 0)
            return;
        if (std::trunc(FLastFilterChanged) < 1)
            WaitListRetrieve();
        else if (CurrentTime() - FLastFilterChanged > FindFilterDelay)
            StartListRetrieve(1, -1);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ScreenTasks"), e);
    }
}

void TViewBaseFind::StartListRetrieve(int APage, int APerPage)
{
    Q_UNUSED(APage) Q_UNUSED(APerPage)
    FLastFilterChanged = 0;
}

void TViewBaseFind::ClearList() { LabelDescription->clear(); }

void TViewBaseFind::WaitListRetrieve()
{
    TRemoteData *status = GetStatusListRetrieve();
    const TStatusOutcome outcome = WatchStatus(status, QStringLiteral("#list"), [this] { AssignListRetrieve(); });
    if (outcome.IsSuccess()) {
        TUpdateBracket bracket(this);
        UpdateGridRows();
        UpdateSelection();
        UpdatePages();
    } else if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        SetSelectedItemId(-1);
        SetSelectedItemCode(QString());
        ClearList();
        TUpdateBracket bracket(this);
        ClearGridRows();
        LayoutPages->hide();
        RealignChildren(Container());
    }
    if (!status || status->State() != TDataState::Waiting) {
        HideWait();
        EnableClicks();
    }
}

// ---- rows ----

QString TViewBaseFind::ItemKey(int AIndex) const
{
    const QString code = GetItemCode(AIndex);
    return code.isEmpty() ? QString::number(GetItemId(AIndex)) : code;
}

QString TViewBaseFind::SelectedKey() const
{
    return FSelectedItemId < 0 ? FSelectedItemCode : QString::number(FSelectedItemId);
}

int TViewBaseFind::RowIndexOf(const QObject *ASender) const
{
    if (!ASender)
        return -1;
    for (int i = 0; i < int(FGridRows.size()); ++i)
        if (FGridRows[i].RectangleTitle == ASender)
            return i;
    return -1;
}

void TViewBaseFind::LogRowFailure(const char *AStep, int AIndex, const std::exception &e) const
{
    TLogger::Send(QStringLiteral("[") + ClassName() + u'.' + QLatin1String(AStep) + QStringLiteral("] index: ")
                      + QString::number(AIndex) + QStringLiteral(", exception: ") + ExceptionDetail(e),
                  TLogLevel::Error);
}

void TViewBaseFind::UpdateGridRows()
{
    const int count = std::max(0, GetItemsCount());
    RectangleGrid->setFixedHeight(count * RowHeight() + (count > 0 ? 1 : 0));
    for (int i = 0; i < count; ++i) {
        if (i < int(FGridRows.size()))
            GridRowUpdate(i);
        else
            GridRowAdd();
    }
    while (int(FGridRows.size()) > count)
        GridRowDelete(int(FGridRows.size()) - 1);
    RealignChildren(RectangleGrid);
    UpdateSelection();
}

void TViewBaseFind::GridRowAdd()
{
    TGridRow row;
    // Rows stack by this order under the grid's top edge.
    const double y = double(FGridRows.size()) * RowHeight();
    row.RectangleTitle = new QFrame(RectangleGrid);
    row.RectangleTitle->setObjectName(QStringLiteral("RectangleTitle%1").arg(FGridRows.size()));
    row.LabelTitle = new QLabel(row.RectangleTitle);
    row.LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    row.LabelAlternateTitle = new QLabel(row.RectangleTitle);
    row.LabelAlternateTitle->setObjectName(QStringLiteral("LabelAlternateTitle"));
    // Names come from the service: shown as written, never as markup.
    row.LabelTitle->setTextFormat(Qt::PlainText);
    row.LabelAlternateTitle->setTextFormat(Qt::PlainText);
    InitializeGridCellLabel(row.RectangleTitle, row.LabelTitle, Qt::AlignLeading, y);
    row.RectangleTitle->resize(RectangleGrid->width(), RowHeight());
    row.RectangleTitle->setProperty(FindRowProperty, true);
    row.RectangleTitle->installEventFilter(this);
    row.LabelAlternateTitle->setFont(row.LabelTitle->font());
    row.LabelAlternateTitle->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    row.LabelAlternateTitle->setWordWrap(false);
    SetMargins(row.LabelAlternateTitle, QMargins(10, 0, 10, 0));
    SetHitTest(row.LabelAlternateTitle, false);
    SetAlign(row.LabelAlternateTitle, TAlignLayout::Right);
    row.RectangleTitle->show();
    FGridRows.push_back(row);
    GridRowUpdate(int(FGridRows.size()) - 1);
    if (FIsRowsClickable) {
        row.RectangleTitle->setCursor(Qt::PointingHandCursor);
    } else {
        row.RectangleTitle->setCursor(Qt::ArrowCursor);
        SetHitTest(row.RectangleTitle, false);
    }
}

void TViewBaseFind::GridRowUpdate(int AIndex)
{
    try {
        if (AIndex < 0 || AIndex >= int(FGridRows.size()))
            return;
        const TGridRow &row = FGridRows[AIndex];
        const std::int64_t id = GetItemId(AIndex);
        const QString code = GetItemCode(AIndex);
        const QString subTitle = GetItemSubTitle(AIndex);
        const bool isSelected =
            (FSelectedItemId >= 0 && id == FSelectedItemId) || (!FSelectedItemCode.isEmpty() && code == FSelectedItemCode);
        const bool isEven = (AIndex + 1) % 2 == 0;
        const QString key = code.isEmpty() ? QString::number(id) : code;
        UpdateText(row.LabelTitle, GetItemTitle(AIndex), key);
        UpdateText(row.LabelAlternateTitle, subTitle, key);
        row.LabelAlternateTitle->adjustSize();
        row.LabelAlternateTitle->setVisible(!subTitle.isEmpty());
        SetTagString(row.RectangleTitle, key);
        UpdateGridCell(row.RectangleTitle, isSelected, isEven);
        RealignChildren(row.RectangleTitle);
    } catch (const std::exception &e) {
        LogRowFailure("GridRowUpdate", AIndex, e);
    }
}

void TViewBaseFind::GridRowDelete(int AIndex)
{
    try {
        if (AIndex < 0 || AIndex >= int(FGridRows.size()))
            return;
        const TGridRow row = FGridRows[AIndex];
        FGridRows.erase(FGridRows.begin() + AIndex);
        delete row.LabelAlternateTitle;
        delete row.LabelTitle;
        delete row.RectangleTitle;
    } catch (const std::exception &e) {
        LogRowFailure("GridRowDelete", AIndex, e);
    }
}

void TViewBaseFind::ClearGridRows()
{
    RectangleGrid->setFixedHeight(0);
    while (!FGridRows.empty())
        GridRowDelete(int(FGridRows.size()) - 1);
}

void TViewBaseFind::SetRowsClickable(bool AValue)
{
    FIsRowsClickable = AValue;
    for (const TGridRow &row : FGridRows) {
        row.RectangleTitle->setCursor(AValue ? Qt::PointingHandCursor : Qt::ArrowCursor);
        SetHitTest(row.RectangleTitle, AValue);
    }
}

bool TViewBaseFind::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    const QEvent::Type type = AEvent->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        && AWatched->property(FindRowProperty).toBool()) {
        if (FIsRowsClickable && static_cast<QMouseEvent *>(AEvent)->button() == Qt::LeftButton) {
            if (type == QEvent::MouseButtonDblClick)
                ItemDblClick(AWatched);
            else
                ItemClick(AWatched);
        }
        return true;
    }
    return TViewBase::eventFilter(AWatched, AEvent);
}

// ---- selection ----

void TViewBaseFind::ItemClick(QObject *ASender)
{
    auto *rectangle = qobject_cast<QFrame *>(ASender);
    if (!rectangle)
        return;
    const QString key = TagStringOf(rectangle);
    const int index = RowIndexOf(rectangle);
    // A code-identified row is chosen by its code even when the code reads as a number.
    const bool isByCode = index >= 0 ? !GetItemCode(index).isEmpty() : SafeInt64(key) < 0;
    if (isByCode) {
        SetSelectedItemId(-1);
        SetSelectedItemCode(key);
    } else {
        SetSelectedItemCode(QString());
        SetSelectedItemId(SafeInt64(key));
    }
    UpdateSelection();
}

void TViewBaseFind::ItemDblClick(QObject *ASender)
{
    ItemClick(ASender);
    if (HasSelection())
        ButtonOkClick();
}

void TViewBaseFind::UpdateSelection()
{
    const QString key = SelectedKey();
    int selected = -1;
    for (int i = 0; i < int(FGridRows.size()); ++i) {
        const bool isSelected = !key.isEmpty() && TagStringOf(FGridRows[i].RectangleTitle) == key;
        if (isSelected && selected < 0)
            selected = i;
        UpdateGridCell(FGridRows[i].RectangleTitle, isSelected, (i + 1) % 2 == 0);
    }
    if (selected < 0) {
        LabelDescription->clear();
        return;
    }
    const int top = selected * RowHeight();
    QScrollBar *bar = ScrollBoxGridContainer->verticalScrollBar();
    const int visible = ScrollBoxGridContainer->viewport()->height();
    if (top < bar->value() || top + RowHeight() > bar->value() + visible)
        bar->setValue(top);
    LabelDescription->setText(GetItemDescription(selected));
}

void TViewBaseFind::ButtonUnselectClick()
{
    SetSelectedItemId(-1);
    SetSelectedItemCode(QString());
    UpdateSelection();
}

void TViewBaseFind::ButtonOkClick() { FIsOk = FIsUnselectEnable || HasSelection(); }

void TViewBaseFind::ButtonCancelClick() { FIsCancel = true; }

void TViewBaseFind::EditFilterTyping()
{
    FLastFilterChanged = CurrentTime();
    ButtonClearFilter->setVisible(!EditGridHeaderFilter->text().isEmpty());
    RealignChildren(RectangleGridHeaderFilter);
}

// ---- pager ----

void TViewBaseFind::UpdatePages()
{
    const int page = GetCurrentPage();
    const int total = GetTotalPages();
    const int count = GetItemsCount();
    const bool isHidden =
        GetIsPagesHidden() || count <= 0 || (total == 1 && page == 1 && count < RetrieveRowsThatFit());
    if (isHidden) {
        LayoutPages->hide();
        RealignChildren(Container());
        return;
    }
    LabelCurrentPage->setText(total > 0 ? QString::number(page) + QStringLiteral(" / ") + QString::number(total)
                                        : QString());
    UpdatePageButtons();
    if (LayoutPages->isHidden()) {
        // Bottom bands stack by position: the pager goes right above the buttons.
        LayoutPages->move(LayoutPages->x(), LayoutButtons->y() - 1);
        LayoutPages->show();
    }
    RealignChildren(Container());
    LayoutPages->update();
    ScrollBoxGridContainer->verticalScrollBar()->setValue(0);
}

void TViewBaseFind::UpdatePageButtons()
{
    const int page = GetCurrentPage();
    const int total = GetTotalPages();
    for (QPushButton *button : {ButtonFirstPage, ButtonPrevPage})
        page >= 2 ? EnableButton(button) : DisableButton(button);
    for (QPushButton *button : {ButtonNextPage, ButtonLastPage})
        page < total ? EnableButton(button) : DisableButton(button);
}

void TViewBaseFind::ButtonFirstPageClick()
{
    if (GetTotalPages() > 1 && GetCurrentPage() > 1)
        StartListRetrieve(1, -1);
}

void TViewBaseFind::ButtonPrevPageClick()
{
    const int page = GetCurrentPage();
    if (GetTotalPages() > 1 && page > 1)
        StartListRetrieve(page - 1, -1);
}

void TViewBaseFind::ButtonNextPageClick()
{
    const int page = GetCurrentPage();
    const int total = GetTotalPages();
    if (total > 1 && page < total)
        StartListRetrieve(page + 1, -1);
}

void TViewBaseFind::ButtonLastPageClick()
{
    const int page = GetCurrentPage();
    const int total = GetTotalPages();
    if (total > 1 && page < total)
        StartListRetrieve(total, -1);
}

void TViewBaseFind::ButtonItemsPerPageClick()
{
    for (QAction *item : PopupMenuItemsPerPage->actions()) {
        item->setCheckable(true);
        item->setChecked(item->text() == QString::number(FItemsPerPage));
    }
    PopupMenuItemsPerPage->popup(QCursor::pos());
}

void TViewBaseFind::ChangeItemsPerPage(int AValue)
{
    try {
        SetItemsPerPage(AValue);
        UpdateButtonItemsPerPage();
        StartListRetrieve(1, -1);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ChangeItemsPerPage"), e);
    }
}

void TViewBaseFind::UpdateButtonItemsPerPage()
{
    ButtonItemsPerPage->setText(TranslateText(QStringLiteral("42"), QStringLiteral("На стр. #count"))
                                    .replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
}

// ---- enabling ----

void TViewBaseFind::DisableClicks()
{
    TViewBase::DisableClicks();
    DisableButton(ButtonUnselect);
    DisableButton(ButtonOk);
    DisableButton(ButtonCancel);
    DisableEdit(EditGridHeaderFilter);
    DisableButton(ButtonClearFilter);
    SetRowsClickable(false);
    for (QPushButton *button : {ButtonItemsPerPage, ButtonFirstPage, ButtonPrevPage, ButtonNextPage, ButtonLastPage})
        DisableButton(button);
}

void TViewBaseFind::EnableClicks()
{
    TViewBase::EnableClicks();
    UpdateDialogButtons();
    EnableButton(ButtonCancel);
    EnableEdit(EditGridHeaderFilter);
    EnableButton(ButtonClearFilter);
    SetRowsClickable(true);
    EnableButton(ButtonItemsPerPage);
    UpdatePageButtons();
}
