#include "views/request/View.Request.Activities.h"

#include "core/Core.Common.h"
#include "core/Core.Strings.h"
#include "forms/request/Form.Request.Activity.Comment.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.DownloadedImage.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Base.Pick.h"
#include "views/base/View.Translate.h"

#include <QLabel>
#include <QPixmap>

CORVANTA_VIEW_CLASS_IMPL(TViewRequestActivities, TViewBase)

namespace {

constexpr TViewTextDefault RequestActivitiesTexts[] = {
    {"request_activities_title", "ДЕЙСТВИЯ ЗАЯВКИ"},
    {"request_activities_video", ""},
    {"request_activities_grid_column_planned_signer_ta", "Подписант"},
    {"request_activities_grid_column_planned_signer_te", "Исполнитель"},
    {"request_activities_grid_column_planned_signer_tc", "Подписант"},
    {"request_activities_grid_column_signer", "Подпись"},
    {"request_activities_grid_column_status", "Статус"},
    {"request_activities_grid_column_deadline", "Дедлайн"},
    {"request_activities_grid_column_status_changed", "Дата подписи"},
    {"request_activities_grid_column_comment", "Комментарий"},
    {"request_activities_title_approval", "СОГЛАСОВАНИЕ"},
    {"request_activities_title_execute", "ИСПОЛНЕНИЕ"},
    {"request_activities_title_confirmation", "ПОДТВЕРЖДЕНИЕ"},
    {"request_activities_status_waiting_queue", "Ожидание"},
    {"request_activities_status_waiting_action_ta", "На согласовании"},
    {"request_activities_status_waiting_action_te", "На исполнении"},
    {"request_activities_status_waiting_action_tc", "На подтверждении"},
    {"request_activities_status_action_ta", "На согласовании"},
    {"request_activities_status_action_te", "На исполнении"},
    {"request_activities_status_action_tc", "На подтверждении"},
    {"request_activities_status_signed_ta", "Согласовано"},
    {"request_activities_status_signed_te", "Выполнено"},
    {"request_activities_status_signed_tc", "Подтверждено"},
    {"request_activities_status_rejected", "Отклонено"},
};

constexpr int HeaderHeight = 30;
constexpr int GridMarginTop = 10;
constexpr int GridMarginBottom = 10;
constexpr int RowHeight = 52;
constexpr int AvatarSize = 42;
constexpr int ColumnWidths[TViewRequestActivities::ColumnCount] = {250, 249, 120, 120, 120, 110};

const QString EmptyPhoto = QStringLiteral("res_empty_photo_75x75");
const QString EditMessage = QStringLiteral("res_edit_message_normal_18x18");
const QString ReadMessage = QStringLiteral("res_message_normal_18x18");

// The suffix of a kind's keys ("ta", "te", "tc"); empty for Other.
QString KindSuffix(TRequestActivityType AType)
{
    switch (AType) {
    case TRequestActivityType::Approval:
        return QStringLiteral("ta");
    case TRequestActivityType::Execute:
        return QStringLiteral("te");
    case TRequestActivityType::Confirmation:
        return QStringLiteral("tc");
    default:
        return {};
    }
}

} // namespace

TViewRequestActivities::TViewRequestActivities(TBroker *ABroker)
    : TViewBase(ABroker), FActivities(std::make_unique<TRequestActivities>())
{
    using namespace ViewBuild;
    PanelArea = MakeChild<QFrame>(Container(), "PanelArea");
    SetStyleName(PanelArea, QStringLiteral("panelembeddedstyle"));
    Place(PanelArea, TAlignLayout::Client, QMargins(), 0, 0);
    LayoutArea = MakeChild<QWidget>(PanelArea, "LayoutArea");
    Place(LayoutArea, TAlignLayout::Client, QMargins(), 0, 0);
    LayoutHeader = MakeChild<QWidget>(LayoutArea, "LayoutHeader");
    Place(LayoutHeader, TAlignLayout::Top, QMargins(), 0, HeaderHeight);
    LabelHeaderTitle = MakeChild<QLabel>(LayoutHeader, "LabelHeaderTitle");
    SetStyleName(LabelHeaderTitle, QStringLiteral("labelsubtitlestyle"));
    LabelHeaderTitle->setTextFormat(Qt::PlainText);
    LabelHeaderTitle->setWordWrap(false);
    Place(LabelHeaderTitle, TAlignLayout::Client, QMargins(0, 1, 0, 2), 0, 0);
    GridEntities = MakeChild<TGrid>(LayoutArea, "GridEntities");
    Place(GridEntities, TAlignLayout::Client, QMargins(0, GridMarginTop, 0, GridMarginBottom), 0, 0);
    GridEntities->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridEntities->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridEntities->setFocusPolicy(Qt::NoFocus);
    GridEntities->SetOnGetCellReadOnly([](int, int) { return true; });
    GridEntities->SetOnGetCellLayout(
        [this](int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState) {
            ALayout.BorderColor = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_border")));
            ALayout.FontFamily = BaseFontName();
            ALayout.FontSize = BaseFontSize();
            ALayout.FontColor = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_font")));
            ALayout.Alignment = Qt::AlignVCenter
                                | (ACol == ColumnPlannedSigner || ACol == ColumnSigner ? Qt::AlignLeft : Qt::AlignHCenter);
            ALayout.Fill = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_background")));
            const int index = ARow - TGrid::FixedRows;
            if (ACol != ColumnStatus || index < 0 || index >= FActivities->Count())
                return;
            const TRequestActivityStatus status = FActivities->GetItem(index).Status();
            if (status == TRequestActivityStatus::Signed)
                ALayout.FontColor = QColor::fromRgba(GetThemeColor(QStringLiteral("font_green")));
            else if (status == TRequestActivityStatus::Rejected)
                ALayout.FontColor = QColor::fromRgba(GetThemeColor(QStringLiteral("font_red")));
        });
    // Avatars sit before the name and do nothing; the comment picture is centred and opens the dialog.
    GridEntities->SetOnGetCellProperties([](int ACol, int, TGridCellControl &ACell) {
        if (ACell.Kind != TGridCellKind::Bitmap)
            return;
        const bool isComment = ACol == ColumnComment;
        ACell.Alignment = isComment ? Qt::AlignCenter : Qt::AlignLeft;
        ACell.IsClickable = isComment;
    });
    connect(GridEntities, &TGrid::CellControlClicked, this,
            [this](int ACol, int ARow) { GridEntitiesCellBitmapClick(ACol, ARow); });
}

TViewRequestActivities::~TViewRequestActivities() = default;

void TViewRequestActivities::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), RequestActivitiesTexts);
}

QString TViewRequestActivities::Text(const char *AKey) const
{
    return TranslateViewText(RequestActivitiesTexts, QString::fromLatin1(AKey));
}

// ---- life cycle ----

void TViewRequestActivities::InitializeView()
{
    TViewBase::InitializeView();
    FOnHeightChange = nullptr;
    FOnResetErrors = nullptr;
    SetMargins(PanelArea, QMargins());
    SetMargins(LayoutArea, QMargins());
    InitializeGridEntities();
    SetIsPeriodicallyDataRetrieveEnabled(false);
    ApplyDefaultValues();
}

void TViewRequestActivities::InitializeGridEntities()
{
    InitializeGrid(GridEntities, false);
    GridEntities->BeginUpdate();
    GridEntities->SetColumnCount(ColumnCount);
    GridEntities->SetRowCount(TGrid::FixedRows);
    GridEntities->SetDefaultRowHeight(RowHeight);
    GridEntities->SetRowHeights(0, RowHeight);
    for (int col = 0; col < ColumnCount; ++col) {
        GridEntities->SetColumnWidths(col, ColumnWidths[col]);
        GridEntities->SetCells(col, 0, QString());
    }
    GridEntities->EndUpdate();
    GridEntities->DisableMouseWheel();
}

void TViewRequestActivities::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    SetActivities(nullptr);
}

void TViewRequestActivities::ApplyScreenOptions()
{
    try {
        TViewBase::ApplyScreenOptions();
        LabelHeaderTitle->setText(TranslateTitle());
        GridEntities->BeginUpdate();
        const QString suffix = KindSuffix(RetrieveActivityType());
        GridEntities->SetCells(ColumnPlannedSigner, 0,
                               suffix.isEmpty() ? QString()
                                                : Text(("request_activities_grid_column_planned_signer_" + suffix)
                                                           .toLatin1()
                                                           .constData()));
        GridEntities->SetCells(ColumnSigner, 0, Text("request_activities_grid_column_signer"));
        GridEntities->SetCells(ColumnStatus, 0, Text("request_activities_grid_column_status"));
        GridEntities->SetCells(ColumnDeadline, 0, Text("request_activities_grid_column_deadline"));
        GridEntities->SetCells(ColumnStatusChanged, 0, Text("request_activities_grid_column_status_changed"));
        GridEntities->SetCells(ColumnComment, 0, Text("request_activities_grid_column_comment"));
        FillGrid(false);
        GridEntities->EndUpdate();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

QString TViewRequestActivities::TranslateTitle() const
{
    switch (RetrieveActivityType()) {
    case TRequestActivityType::Approval:
        return Text("request_activities_title_approval");
    case TRequestActivityType::Execute:
        return Text("request_activities_title_execute");
    case TRequestActivityType::Confirmation:
        return Text("request_activities_title_confirmation");
    default:
        return {};
    }
}

double TViewRequestActivities::RetrieveHeight() const
{
    double height = HeaderHeight + GridMarginTop + 1;
    for (int row = 0; row < GridEntities->RowCount(); ++row)
        height += GridEntities->RowHeights(row);
    return height + GridMarginBottom;
}

void TViewRequestActivities::ScreenTasks(RViewBase &ANewView)
{
    TViewBase::ScreenTasks(ANewView);
    try {
        if (Broker() && GetWaitState() == 0)
            UpdatePhotos();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks.2"), e);
    }
}

// ---- steps ----

void TViewRequestActivities::SetActivities(const TRequestActivities *AValue)
{
    FActivities->Assign(AValue);
    ApplyScreenOptions();
}

TRequestActivityType TViewRequestActivities::RetrieveActivityType() const
{
    return FActivities->Count() > 0 ? FActivities->GetItem(0).ActivityType() : TRequestActivityType::Other;
}

QString TViewRequestActivities::RetrieveStatusText(TRequestActivityStatus AStatus) const
{
    const QString suffix = KindSuffix(RetrieveActivityType());
    QString key;
    switch (AStatus) {
    case TRequestActivityStatus::WaitingQueue:
        key = QStringLiteral("request_activities_status_waiting_queue");
        break;
    case TRequestActivityStatus::Rejected:
        key = QStringLiteral("request_activities_status_rejected");
        break;
    case TRequestActivityStatus::WaitingAction:
        key = suffix.isEmpty() ? QString() : QStringLiteral("request_activities_status_waiting_action_") + suffix;
        break;
    case TRequestActivityStatus::Action:
        key = suffix.isEmpty() ? QString() : QStringLiteral("request_activities_status_action_") + suffix;
        break;
    case TRequestActivityStatus::Signed:
        key = suffix.isEmpty() ? QString() : QStringLiteral("request_activities_status_signed_") + suffix;
        break;
    default:
        break;
    }
    return key.isEmpty() ? QString() : TranslateViewText(RequestActivitiesTexts, key);
}

bool TViewRequestActivities::IsActivityCurrent(const TRequestActivity &AActivity)
{
    return AActivity.Status() == TRequestActivityStatus::New || AActivity.Status() == TRequestActivityStatus::Action;
}

bool TViewRequestActivities::TryGetCurrentComment(QString &AComment) const
{
    for (int i = 0; i < FActivities->Count(); ++i)
        if (IsActivityCurrent(FActivities->GetItem(i))) {
            AComment = FActivities->GetItem(i).Comment();
            return true;
        }
    AComment.clear();
    return false;
}

// ---- grid ----

void TViewRequestActivities::FillGrid(bool AIsBeginUpdate)
{
    if (AIsBeginUpdate)
        GridEntities->BeginUpdate();
    GridEntities->SetRowCount(TGrid::FixedRows);
    GridEntities->SetRowCount(TGrid::FixedRows + FActivities->Count());
    FActivitiesPhotos.clear();
    for (int i = 0; i < FActivities->Count(); ++i)
        FillRow(TGrid::FixedRows + i, FActivities->GetItem(i));
    if (FActivities->Count() > 0)
        GridEntities->SelectRow(TGrid::FixedRows);
    if (AIsBeginUpdate)
        GridEntities->EndUpdate();
    UpdateHeight();
}

bool TViewRequestActivities::UpdatePersonPicture(int ACol, int ARow, const QString &AUrl)
{
    QImage image;
    if (!AUrl.isEmpty())
        RetrieveDownloadedImage(Broker(), AUrl, image);
    const bool isLoaded = !image.isNull();
    if (!isLoaded)
        image = RetrieveImageResource(EmptyPhoto);
    GridEntities->RemoveCellControl(ACol, ARow);
    GridEntities->AddBitmap(ACol, ARow, QPixmap::fromImage(MakeRoundBitmap(&image, AvatarSize)));
    return isLoaded;
}

void TViewRequestActivities::FillRow(int ARow, const TRequestActivity &AActivity)
{
    if (ARow < TGrid::FixedRows || ARow >= GridEntities->RowCount())
        return;
    const QString format = TranslateText(QStringLiteral("datetime"), QStringLiteral("dd.mm.yyyy hh:nn"));
    // A person's cell; the URL still to load, when there is one.
    const auto person = [&](int ACol, std::int64_t AId, const QString &ATitle, const QString &AUrl) {
        GridEntities->RemoveCellControl(ACol, ARow);
        if (AId < 0) {
            GridEntities->SetCells(ACol, ARow, QString());
            return QString();
        }
        GridEntities->SetCells(ACol, ARow, ATitle);
        return UpdatePersonPicture(ACol, ARow, AUrl) ? QString() : AUrl;
    };
    const QString plannedSignerUrl = person(ColumnPlannedSigner, AActivity.PlannedSignerId(),
                                            AActivity.PlannedSignerTitle(), AActivity.PlannedSignerPhoto());
    const QString signerUrl =
        person(ColumnSigner, AActivity.SignerId(), AActivity.SignerTitle(), AActivity.SignerPhoto());
    GridEntities->SetCells(ColumnStatus, ARow, RetrieveStatusText(AActivity.Status()));
    GridEntities->SetCells(ColumnDeadline, ARow, FormatDateTimeOrEmpty(format, AActivity.Deadline()));
    GridEntities->SetCells(ColumnStatusChanged, ARow, FormatDateTimeOrEmpty(format, AActivity.StatusChanged()));
    // The current step offers writing, another commented one reading.
    if (IsActivityCurrent(AActivity))
        UpdateCommentPicture(ARow, EditMessage);
    else
        UpdateCommentPicture(ARow, AActivity.Comment().isEmpty() ? QString() : ReadMessage);
    if (!plannedSignerUrl.isEmpty() || !signerUrl.isEmpty())
        FActivitiesPhotos.push_back({ARow, plannedSignerUrl, signerUrl});
}

void TViewRequestActivities::UpdateCommentPicture(int ARow, const QString &AResourceName)
{
    GridEntities->RemoveCellControl(ColumnComment, ARow);
    if (!AResourceName.isEmpty())
        GridEntities->AddBitmap(ColumnComment, ARow, QPixmap::fromImage(RetrieveImageResource(AResourceName)));
}

void TViewRequestActivities::UpdatePhotos()
{
    if (FActivitiesPhotos.empty())
        return;
    GridEntities->BeginUpdate();
    for (TActivityPhotos &entry : FActivitiesPhotos) {
        if (!entry.PlannedSignerUrl.isEmpty() && UpdatePersonPicture(ColumnPlannedSigner, entry.RowIndex,
                                                                     entry.PlannedSignerUrl))
            entry.PlannedSignerUrl.clear();
        if (!entry.SignerUrl.isEmpty() && UpdatePersonPicture(ColumnSigner, entry.RowIndex, entry.SignerUrl))
            entry.SignerUrl.clear();
    }
    GridEntities->EndUpdate();
    std::erase_if(FActivitiesPhotos, [](const TActivityPhotos &AEntry) {
        return AEntry.PlannedSignerUrl.isEmpty() && AEntry.SignerUrl.isEmpty();
    });
}

// ---- height and notifications ----

void TViewRequestActivities::UpdateHeight()
{
    try {
        const int before = FHeight;
        FHeight = int(RetrieveHeight());
        setFixedHeight(FHeight);
        if (FHeight != before)
            NotifyHeightChange();
        update();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".UpdateHeight"), e);
    }
}

void TViewRequestActivities::NotifyHeightChange()
{
    try {
        if (FOnHeightChange)
            FOnHeightChange(this);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".NotifyHeightChange"), e);
    }
}

void TViewRequestActivities::NotifyResetErrors()
{
    try {
        if (FOnResetErrors)
            FOnResetErrors(this);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".NotifyResetErrors"), e);
    }
}

// ---- the comment ----

void TViewRequestActivities::GridEntitiesCellBitmapClick(int ACol, int ARow)
{
    try {
        ResetErrors();
        ResetEditFocuses();
        NotifyResetErrors();
        const int index = ARow - TGrid::FixedRows;
        if (ACol != ColumnComment || index < 0 || index >= FActivities->Count())
            return;
        TRequestActivity &activity = FActivities->GetItem(index);
        const bool isCurrent = IsActivityCurrent(activity);
        const bool wasEmpty = Trim(activity.Comment()).isEmpty();
        // The dialog talks to no service: it gets no broker.
        TFormRequestActivityComment form(nullptr, nullptr);
        if (!RunPickerForm(*this, form, nullptr, [&] { return form.StartModal(activity.Comment(), !isCurrent); }))
            return;
        activity.SetComment(form.Comment());
        if (wasEmpty != Trim(activity.Comment()).isEmpty())
            UpdateCommentPicture(ARow, Trim(activity.Comment()).isEmpty() ? EditMessage : ReadMessage);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".GridEntitiesCellBitmapClick] col: %1, row: %2")
                       .arg(ACol)
                       .arg(ARow),
                   e);
    }
}
