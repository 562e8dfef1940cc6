#include "views/systemprocess/View.SystemProcess.Base.h"

#include "components/Component.Controls.h"
#include "components/Component.RichTextEditor.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.SelectItems.h"
#include "core/Core.Common.h"
#include "core/Core.Strings.h"
#include "filters/Filter.Users.h"
#include "forms/Form.Base.Select.h"
#include "forms/users/Form.Users.Find.h"
#include "models/companies/Model.Company.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Pick.h"
#include "views/base/View.Translate.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewSystemProcessBase, TViewBaseAuthRole)
CORVANTA_VIEW_CLASS_IMPL(TViewSystemProcessApproval, TViewSystemProcessBase)
CORVANTA_VIEW_CLASS_IMPL(TViewSystemProcessExecute, TViewSystemProcessBase)
CORVANTA_VIEW_CLASS_IMPL(TViewSystemProcessConfirmation, TViewSystemProcessBase)

namespace {

constexpr TViewTextDefault SystemProcessBaseTexts[] = {
    {"system_process_base_title", "БЛОК СИСТЕМНОГО ПРОЦЕССА"},
    {"system_process_base_video", ""},
    {"system_process_base_algorithm_algorithm_user", "Фиксированный пользователь"},
    {"system_process_base_algorithm_companies", "Фиксированный пользователь в зависимости от юр.лица"},
    {"system_process_base_algorithm_users", "Пользователь из списка"},
    {"system_process_base_algorithm_executor", "Сотрудник, ответственный за проект"},
    {"system_process_base_algorithm_header_leader", "Главный руководитель"},
    {"system_process_base_algorithm_leader", "Непосредственный руководитель"},
    {"system_process_base_algorithm_all_leaders", "Все руководители"},
    {"system_process_base_algorithm_custom_user", "Пользователь, указанный автором в заявке"},
    {"system_process_base_algorithm_cashbox_user", "Ответственный за кассу/счёт"},
    {"system_process_base_algorithm_timeplan_user", "Пользователь, определённый в план-графике в качестве исполнителя"},
    {"system_process_base_algorithm_current_user", "Пользователь текущего профиля"},
    {"system_process_base_conditions_none", "Нет"},
    {"system_process_base_condition_comment", "Комментарий"},
    {"system_process_base_condition_document", "Подгрузка документа"},
    {"system_process_base_permissions_none", "Нет"},
    {"system_process_base_permissions_present", "Указаны"},
    {"system_process_base_permission_total_time", "Редактирование общего времени автором"},
    {"system_process_base_permission_time", "Редактирование общего чистого автором"},
    {"system_process_base_permission_rejectable", "Отклонение задачи"},
    {"system_process_base_permission_editable", "Редактирование заявки"},
    {"system_process_base_permission_file_uploadable", "Загрузка файлов"},
    {"system_process_base_messages_none", "Нет"},
    {"system_process_base_messages_present", "Указаны"},
    {"system_process_base_message_deadline_master", "Уведомление руководителя о нарушении дедлайна"},
    {"system_process_base_message_reject_author", "Уведомление автора об  отклонении заявки"},
    {"system_process_base_select_algorithm", "Выберите алгоритм:"},
    {"system_process_base_select_user", "Выберите исполнителя:"},
    {"system_process_base_select_conditions", "Выберите условия:"},
    {"system_process_base_select_permissions", "Выберите разрешения:"},
    {"system_process_base_select_messages", "Выберите уведомления:"},
    {"system_process_base_delete_user", "Вы действительно желаете удалить выбранного исполнителя?"},
    {"system_process_base_error_total_time_empty", "Пожалуйста укажите значение общего времени"},
    {"system_process_base_error_total_time_wrong", "Пожалуйста укажите корректное значение общего времени"},
    {"system_process_base_error_time_empty", "Пожалуйста укажите значение чистого времени"},
    {"system_process_base_error_time_wrong", "Пожалуйста укажите корректное значение чистого времени"},
    {"system_process_base_error_bonus_start_wrong",
     "Пожалуйста укажите корректное начальное значение диапазона премирования"},
    {"system_process_base_error_bonus_end_wrong",
     "Пожалуйста укажите корректное начальное значение диапазона премирования"},
    {"system_process_base_error_penalty_start_wrong",
     "Пожалуйста укажите корректное начальное значение диапазона дебонусирования"},
    {"system_process_base_error_penalty_end_wrong",
     "Пожалуйста укажите корректное начальное значение диапазона дебонусирования"},
};

constexpr TViewTextDefault SystemProcessApprovalTexts[] = {
    {"system_process_approval_title", "СОГЛАСОВАНИЕ"},
    {"system_process_approval_video", ""},
};
constexpr TViewTextDefault SystemProcessExecuteTexts[] = {
    {"system_process_execute_title", "ИСПОЛНЕНИЕ"},
    {"system_process_execute_video", ""},
};
constexpr TViewTextDefault SystemProcessConfirmationTexts[] = {
    {"system_process_confirmation_title", "ПОДТВЕРЖДЕНИЕ"},
    {"system_process_confirmation_video", ""},
};

using TAlgorithm = TSystemProcessBlockAlgorithm;

// The algorithm choice: the dialog's ids are the rows' order from 1.
struct TAlgorithmRow
{
    TAlgorithm Algorithm;
    const char *Key;
};
constexpr TAlgorithmRow AlgorithmRows[] = {
    {TAlgorithm::User, "system_process_base_algorithm_algorithm_user"},
    {TAlgorithm::Companies, "system_process_base_algorithm_companies"},
    {TAlgorithm::Users, "system_process_base_algorithm_users"},
    {TAlgorithm::Executor, "system_process_base_algorithm_executor"},
    {TAlgorithm::HeaderLeader, "system_process_base_algorithm_header_leader"},
    {TAlgorithm::Leader, "system_process_base_algorithm_leader"},
    {TAlgorithm::AllLeaders, "system_process_base_algorithm_all_leaders"},
    {TAlgorithm::CustomUser, "system_process_base_algorithm_custom_user"},
    {TAlgorithm::CashBoxUser, "system_process_base_algorithm_cashbox_user"},
    {TAlgorithm::TimePlanUser, "system_process_base_algorithm_timeplan_user"},
    {TAlgorithm::CurrentUser, "system_process_base_algorithm_current_user"},
};
// Approval stops before the time-plan executor.
constexpr int ApprovalAlgorithmCount = 9;

constexpr int RowHeight = 34;
constexpr int TitleWidth = 130;
constexpr int ChoiceEditWidth = 480;
constexpr int TimeEditWidth = 100;
constexpr int RangeEditWidth = 80;
constexpr int RangeTitleWidth = 170;
constexpr int GridRowHeight = 26;
constexpr int ManualHeight = 260;

QString BaseText(const char *AKey)
{
    return TranslateViewText(SystemProcessBaseTexts, QString::fromLatin1(AKey));
}

QLabel *MakeLabel(QWidget *AParent, const QString &AText, const char *AStyle = "labelstyle")
{
    auto *label = new QLabel(AText, AParent);
    SetStyleName(label, QString::fromLatin1(AStyle));
    return label;
}

QLineEdit *MakeEdit(QWidget *AParent, const char *AName, int AWidth)
{
    auto *edit = new QLineEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->setFixedWidth(AWidth);
    return edit;
}

// A whole number above 0; an empty text and anything else say which tag.
QString CheckTime(const QString &AText, const char *AWrongTag, const char *AEmptyTag)
{
    if (AText.isEmpty())
        return QString::fromLatin1(AEmptyTag);
    bool isNumber = false;
    const int value = AText.toInt(&isNumber);
    return isNumber && value > 0 ? QString() : QString::fromLatin1(AWrongTag);
}

// A range bound may stay empty; "," or "." separates the decimals.
QString CheckNumber(const QString &AText, const char *AWrongTag)
{
    return AText.isEmpty() || IsValidNumber(AText) ? QString() : QString::fromLatin1(AWrongTag);
}

Nullable<double> ReadNumber(const QString &AText)
{
    return AText.isEmpty() ? Nullable<double>(Null) : Nullable<double>(SafeNumber(AText, 0));
}

QString NumberText(const Nullable<double> &AValue)
{
    return AValue.IsEmpty() ? QString() : AmountToText(AValue.Value(), false);
}

QString IntegerText(const Nullable<std::int32_t> &AValue)
{
    return AValue.IsEmpty() ? QString() : QString::number(AValue.Value());
}

} // namespace

// One entry of a flag dialog: the item's id and title key, the block's flag.
struct TViewSystemProcessBase::TFlagItem
{
    int Id;
    const char *Key;
    bool (TSystemProcessConfigBlock::*Get)() const;
    void (TSystemProcessConfigBlock::*Set)(const bool &);
};

TViewSystemProcessBase::TViewSystemProcessBase(TBroker *ABroker, TSystemProcessBlock ABlockType)
    : TViewBaseAuthRole(ABroker), FBlock(std::make_unique<TSystemProcessConfigBlock>(ABlockType)),
      FCompanies(std::make_unique<TCompanies>())
{
    CreateComponents();
}

TViewSystemProcessBase::~TViewSystemProcessBase() = default;

void TViewSystemProcessBase::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf == StaticViewClass())
        RegisterViewTexts(RetrieveTranslateGroup(), SystemProcessBaseTexts);
}

void TViewSystemProcessApproval::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf == StaticViewClass())
        RegisterViewTexts(RetrieveTranslateGroup(), SystemProcessApprovalTexts);
}

void TViewSystemProcessExecute::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf == StaticViewClass())
        RegisterViewTexts(RetrieveTranslateGroup(), SystemProcessExecuteTexts);
}

void TViewSystemProcessConfirmation::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf == StaticViewClass())
        RegisterViewTexts(RetrieveTranslateGroup(), SystemProcessConfirmationTexts);
}

TSystemProcessBlock TViewSystemProcessBase::BlockType() const { return FBlock->BlockType(); }

QString TViewSystemProcessBase::BlockText(const char *AKey) const { return BaseText(AKey); }

// ---- layout ----

QWidget *TViewSystemProcessBase::AddRow(QWidget *AParent, const QString &ACaption, QWidget *AInput, bool AIsRequired,
                                        const QString &AHint)
{
    auto *row = new QWidget(AParent);
    row->setFixedHeight(RowHeight);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    QLabel *title = MakeLabel(row, ACaption + (AIsRequired ? QStringLiteral(" <span style='color:red'>*</span>") : QString()));
    title->setFixedWidth(TitleWidth);
    FRowTitles << title;
    layout->addWidget(title);
    AInput->setParent(row);
    layout->addWidget(AInput);
    if (!AHint.isEmpty())
        layout->addWidget(MakeLabel(row, AHint));
    layout->addStretch(1);
    AParent->layout()->addWidget(row);
    return row;
}

QLineEdit *TViewSystemProcessBase::MakeChoiceEdit(QWidget *AParent, const char *AName, TDropDownEditButton *&AButton,
                                                  void (TViewSystemProcessBase::*AClick)())
{
    QLineEdit *edit = MakeEdit(AParent, AName, ChoiceEditWidth);
    AButton = MakeDropDownChoice(edit);
    connect(AButton, &QToolButton::clicked, this, [this, AClick] { (this->*AClick)(); });
    return edit;
}

void TViewSystemProcessBase::CreateComponents()
{
    // The block takes the height of what it shows; the card stacks the blocks.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *outer = new QVBoxLayout(Container());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    LayoutIsEnabled = new QWidget(Container());
    LayoutIsEnabled->setObjectName(QStringLiteral("LayoutIsEnabled"));
    LayoutIsEnabled->setFixedHeight(RowHeight);
    auto *switchRow = new QHBoxLayout(LayoutIsEnabled);
    switchRow->setContentsMargins(10, 0, 10, 0);
    CheckBoxIsEnabled = new QCheckBox(LayoutIsEnabled);
    CheckBoxIsEnabled->setObjectName(QStringLiteral("CheckBoxIsEnabled"));
    LabelIsEnabledTitle = MakeLabel(LayoutIsEnabled, QStringLiteral("СТАТУС"), "labelsubtitlestyle");
    LabelIsEnabledTitle->setObjectName(QStringLiteral("LabelIsEnabledTitle"));
    switchRow->addWidget(CheckBoxIsEnabled);
    switchRow->addWidget(LabelIsEnabledTitle);
    switchRow->addStretch(1);
    outer->addWidget(LayoutIsEnabled);

    PanelData = new QWidget(Container());
    PanelData->setObjectName(QStringLiteral("PanelData"));
    auto *rows = new QVBoxLayout(PanelData);
    rows->setContentsMargins(10, 5, 10, 5);
    rows->setSpacing(0);
    outer->addWidget(PanelData);

    EditAlgorithm = MakeChoiceEdit(PanelData, "EditAlgorithm", ButtonAlgorithm, &TViewSystemProcessBase::ButtonAlgorithmClick);
    AddRow(PanelData, QStringLiteral("Алгоритм"), EditAlgorithm, false);

    LayoutAlgorithmDetail = new QWidget(PanelData);
    LayoutAlgorithmDetail->setObjectName(QStringLiteral("LayoutAlgorithmDetail"));
    auto *detail = new QVBoxLayout(LayoutAlgorithmDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(0);
    rows->addWidget(LayoutAlgorithmDetail);
    EditUser = MakeChoiceEdit(LayoutAlgorithmDetail, "EditUser", ButtonUser, &TViewSystemProcessBase::ButtonUserClick);
    LayoutUser = AddRow(LayoutAlgorithmDetail, QStringLiteral("Пользователь"), EditUser, false);
    LayoutUser->setObjectName(QStringLiteral("LayoutUser"));

    // A grid part: a title column (with what it holds at its top), then the grid.
    const auto gridPart = [this, detail](const char *AName, TGrid *&AGrid, const char *AGridName, QWidget *ATitleTop) {
        auto *part = new QWidget(LayoutAlgorithmDetail);
        part->setObjectName(QString::fromLatin1(AName));
        auto *partLayout = new QHBoxLayout(part);
        partLayout->setContentsMargins(0, 0, 0, 4);
        partLayout->setSpacing(5);
        auto *title = new QWidget(part);
        title->setFixedWidth(TitleWidth);
        auto *titleLayout = new QVBoxLayout(title);
        titleLayout->setContentsMargins(0, 0, 0, 0);
        if (ATitleTop) {
            ATitleTop->setParent(title);
            titleLayout->addWidget(ATitleTop, 0, Qt::AlignRight);
        }
        titleLayout->addStretch(1);
        partLayout->addWidget(title);
        AGrid = new TGrid(part);
        AGrid->setObjectName(QString::fromLatin1(AGridName));
        AGrid->SetRowCount(TGrid::FixedRows + 1);
        AGrid->SetDefaultRowHeight(GridRowHeight);
        AGrid->SetOnGetCellReadOnly([](int, int) { return true; });
        AGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        AGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        AGrid->DisableMouseWheel();
        partLayout->addWidget(AGrid);
        partLayout->addStretch(1);
        detail->addWidget(part);
        return part;
    };
    LayoutCompanies = gridPart("LayoutCompanies", GridCompanies, "GridCompanies", nullptr);
    GridCompanies->SetColumnCount(3);
    ButtonUserAdd = new QPushButton(QStringLiteral("+"));
    ButtonUserAdd->setObjectName(QStringLiteral("ButtonUserAdd"));
    ButtonUserAdd->setFixedSize(26, 26);
    LayoutUsers = gridPart("LayoutUsers", GridUsers, "GridUsers", ButtonUserAdd);
    GridUsers->SetColumnCount(3);

    EditConditions = MakeChoiceEdit(PanelData, "EditConditions", ButtonConditions, &TViewSystemProcessBase::ButtonConditionsClick);
    AddRow(PanelData, QStringLiteral("Условия"), EditConditions, false);
    EditPermissions =
        MakeChoiceEdit(PanelData, "EditPermissions", ButtonPermissions, &TViewSystemProcessBase::ButtonPermissionsClick);
    AddRow(PanelData, QStringLiteral("Разрешения"), EditPermissions, false);
    EditMessages = MakeChoiceEdit(PanelData, "EditMessages", ButtonMessages, &TViewSystemProcessBase::ButtonMessagesClick);
    AddRow(PanelData, QStringLiteral("Уведомления"), EditMessages, false);
    EditTotalTime = MakeEdit(PanelData, "EditTotalTime", TimeEditWidth);
    AddRow(PanelData, QStringLiteral("Общее время"), EditTotalTime, true, QStringLiteral("(дни)"));
    EditTime = MakeEdit(PanelData, "EditTime", TimeEditWidth);
    AddRow(PanelData, QStringLiteral("Чистое время"), EditTime, true, QStringLiteral("(мин)"));

    // A box with its caption on a row of its own.
    const auto boxRow = [this, rows](const char *AName, const QString &ACaption) {
        auto *row = new QWidget(PanelData);
        row->setFixedHeight(RowHeight);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *box = new QCheckBox(ACaption, row);
        box->setObjectName(QString::fromLatin1(AName));
        layout->addWidget(box);
        layout->addStretch(1);
        rows->addWidget(row);
        return box;
    };
    CheckBoxIsMotivation = boxRow("CheckBoxIsMotivation", QStringLiteral("Мотивация"));
    LayoutMotivationDetail = new QWidget(PanelData);
    LayoutMotivationDetail->setObjectName(QStringLiteral("LayoutMotivationDetail"));
    auto *ranges = new QVBoxLayout(LayoutMotivationDetail);
    ranges->setContentsMargins(0, 0, 0, 0);
    ranges->setSpacing(0);
    const auto rangeRow = [this, ranges](const QString &ACaption, QLabel *&ATitle, QLineEdit *&AStart, const char *AStartName,
                                         QLineEdit *&AEnd, const char *AEndName) {
        auto *row = new QWidget(LayoutMotivationDetail);
        row->setFixedHeight(RowHeight);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(5);
        ATitle = MakeLabel(row, ACaption);
        ATitle->setFixedWidth(RangeTitleWidth);
        AStart = MakeEdit(row, AStartName, RangeEditWidth);
        AEnd = MakeEdit(row, AEndName, RangeEditWidth);
        layout->addWidget(ATitle);
        layout->addWidget(MakeLabel(row, QStringLiteral("от")));
        layout->addWidget(AStart);
        layout->addSpacing(10);
        layout->addWidget(MakeLabel(row, QStringLiteral("до")));
        layout->addWidget(AEnd);
        layout->addStretch(1);
        ranges->addWidget(row);
    };
    rangeRow(QStringLiteral("Диапазон премирования"), LabelBonusTitle, EditBonusStart, "EditBonusStart", EditBonusEnd,
             "EditBonusEnd");
    rangeRow(QStringLiteral("Диапазон дебонусирования"), LabelPenaltyTitle, EditPenaltyStart, "EditPenaltyStart",
             EditPenaltyEnd, "EditPenaltyEnd");
    rows->addWidget(LayoutMotivationDetail);

    CheckBoxIsManual = boxRow("CheckBoxIsManual", QStringLiteral("Инструкция"));
    LayoutManualDetail = new QWidget(PanelData);
    LayoutManualDetail->setObjectName(QStringLiteral("LayoutManualDetail"));
    LayoutManualDetail->setFixedHeight(ManualHeight);
    auto *manual = new QVBoxLayout(LayoutManualDetail);
    manual->setContentsMargins(0, 0, 0, 0);
    RichEditorManual = new TRichTextEditor(LayoutManualDetail, QStringLiteral("TViewSystemProcessBase"));
    RichEditorManual->setObjectName(QStringLiteral("RichEditorManual"));
    RichEditorManual->RichEditor->setFont(QFont(QStringLiteral("Arial"), 11));
    manual->addWidget(RichEditorManual);
    rows->addWidget(LayoutManualDetail);

    for (QLineEdit *edit : CheckedEdits())
        connect(edit, &QLineEdit::textEdited, this, [this] { NotifyResetErrors(); });
    connect(CheckBoxIsEnabled, &QCheckBox::toggled, this, [this] { CheckBoxIsEnabledChange(); });
    connect(CheckBoxIsMotivation, &QCheckBox::toggled, this, [this] { CheckBoxIsMotivationChange(); });
    connect(CheckBoxIsManual, &QCheckBox::toggled, this, [this] { CheckBoxIsManualChange(); });
    connect(ButtonUserAdd, &QPushButton::clicked, this, [this] { ButtonUserAddClick(); });

    connect(GridCompanies, &TGrid::CellControlClicked, this, [this](int ACol, int ARow) {
        if (ACol == ColumnExecutorButton)
            GridCompaniesExecutorClick(ARow - TGrid::FixedRows);
    });
    connect(GridCompanies, &TGrid::HoveredCellChanged, this, [this](int, int ARow) {
        ShowGridCompaniesButton(ARow >= TGrid::FixedRows ? ARow : FSelectedCompanyRow);
    });
    connect(GridCompanies, &TGrid::SelectedRowChanged, this, [this](int ARow) {
        FSelectedCompanyRow = ARow;
        ShowGridCompaniesButton(ARow);
    });
    connect(GridUsers, &TGrid::CellControlClicked, this, [this](int ACol, int ARow) {
        if (ACol == ColumnDelete)
            GridUsersDeleteClick(ARow - TGrid::FixedRows);
    });
    connect(GridUsers, &TGrid::CellCheckedChanged, this, [this](int ACol, int ARow, bool) {
        if (ACol == ColumnDefault)
            GridUsersDefaultClick(ARow - TGrid::FixedRows);
    });
}

QList<QLineEdit *> TViewSystemProcessBase::CheckedEdits() const
{
    return {EditTotalTime, EditTime, EditBonusStart, EditBonusEnd, EditPenaltyStart, EditPenaltyEnd};
}

// ---- life cycle ----

void TViewSystemProcessBase::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    SetClientSystemId(-1);
    FOnResetErrors = nullptr;
    for (QCheckBox *box : {CheckBoxIsEnabled, CheckBoxIsMotivation, CheckBoxIsManual})
        InitializeCheckBox(box, false);
    for (auto [edit, button] : {std::pair{EditAlgorithm, ButtonAlgorithm}, {EditUser, ButtonUser},
                                {EditConditions, ButtonConditions}, {EditPermissions, ButtonPermissions},
                                {EditMessages, ButtonMessages}})
        InitializeEdit(edit, button, false, false);
    for (QLineEdit *edit : CheckedEdits())
        InitializeEdit(edit, false, false);
    InitializeButtonAdd(ButtonUserAdd, false);
    ButtonUserAdd->setText(QStringLiteral("+"));
    GridCompanies->SetColumnWidths(ColumnCompany, 250);
    GridCompanies->SetColumnWidths(ColumnExecutor, 250);
    GridCompanies->SetColumnWidths(ColumnExecutorButton, 30);
    GridCompanies->SetCells(ColumnCompany, 0, QStringLiteral("Юридическое лицо"));
    GridCompanies->SetCells(ColumnExecutor, 0, QStringLiteral("Исполнитель"));
    GridUsers->SetColumnWidths(ColumnUser, 250);
    GridUsers->SetColumnWidths(ColumnDefault, 120);
    GridUsers->SetColumnWidths(ColumnDelete, 80);
    GridUsers->SetCells(ColumnUser, 0, QStringLiteral("Исполнитель"));
    GridUsers->SetCells(ColumnDefault, 0, QStringLiteral("По умолчанию"));
    GridUsers->SetCells(ColumnDelete, 0, QStringLiteral("Удалить"));
    for (TGrid *grid : {GridCompanies, GridUsers}) {
        double width = 2;
        for (int col = 0; col < grid->ColumnCount(); ++col)
            width += grid->ColumnWidths(col);
        grid->setFixedWidth(int(width));
        grid->SetOnGetCellLayout([this, grid](int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState) {
            ALayout.BorderColor = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_border")));
            ALayout.FontFamily = BaseFontName();
            ALayout.FontSize = BaseFontSize();
            ALayout.FontColor = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_font")));
            const bool isEmpty = grid == GridCompanies ? FBlock->Companies().Count() == 0 : FBlock->Users().Count() == 0;
            if (ARow >= TGrid::FixedRows && isEmpty)
                ALayout.Fill = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_background")));
            ALayout.Alignment = (grid == GridUsers && ACol > ColumnUser ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        });
        grid->SetOnGetCellProperties([](int, int, TGridCellControl &ACell) {
            ACell.Size = QSize(18, 18);
            if (ACell.Kind == TGridCellKind::CheckBox)
                ACell.StyleName = QStringLiteral("checkboxstyle");
        });
    }
    PanelData->hide();
}

void TViewSystemProcessBase::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    SetBlock(nullptr);
}

void TViewSystemProcessBase::ApplyScreenOptions()
{
    try {
        TViewBaseAuthRole::ApplyScreenOptions();
        // A part of the card: the card's panel shows through.
        Container()->setAutoFillBackground(false);
        LabelIsEnabledTitle->setText(TranslateTitle());
        ResizeView();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewSystemProcessBase::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (!IsViewHelp(PrevView()))
        SetIsPeriodicallyDataRetrieveEnabled(false);
}

void TViewSystemProcessBase::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    int width = TitleWidth;
    for (const QLabel *title : FRowTitles)
        width = std::max(width, title->sizeHint().width() + title->fontMetrics().horizontalAdvance(u'W'));
    for (QLabel *title : FRowTitles)
        title->setFixedWidth(width);
    for (QWidget *part : {LayoutCompanies, LayoutUsers})
        part->layout()->itemAt(0)->widget()->setFixedWidth(width);
    const int ranges = std::max(RangeTitleWidth, std::max(LabelBonusTitle->sizeHint().width(), LabelPenaltyTitle->sizeHint().width()));
    LabelBonusTitle->setFixedWidth(ranges);
    LabelPenaltyTitle->setFixedWidth(ranges);
}

void TViewSystemProcessBase::DisableClicks()
{
    TViewBaseAuthRole::DisableClicks();
    SetBlockClicks(false);
}

void TViewSystemProcessBase::EnableClicks()
{
    TViewBaseAuthRole::EnableClicks();
    SetBlockClicks(true);
}

void TViewSystemProcessBase::SetBlockClicks(bool AIsEnabled)
{
    FIsClicksEnabled = AIsEnabled;
    AIsEnabled ? EnableCheckBox(CheckBoxIsEnabled) : DisableCheckBox(CheckBoxIsEnabled);
    for (auto [edit, button] : {std::pair{EditAlgorithm, ButtonAlgorithm}, {EditUser, ButtonUser},
                                {EditConditions, ButtonConditions}, {EditPermissions, ButtonPermissions},
                                {EditMessages, ButtonMessages}})
        AIsEnabled ? EnableEdit(edit, button) : DisableEdit(edit, button);
    AIsEnabled ? EnableButton(ButtonUserAdd) : DisableButton(ButtonUserAdd);
    for (QLineEdit *edit : CheckedEdits())
        AIsEnabled ? EnableEdit(edit) : DisableEdit(edit);
    AIsEnabled ? EnableCheckBox(CheckBoxIsManual) : DisableCheckBox(CheckBoxIsManual);
    RichEditorManual->SetClicksEnabled(AIsEnabled);
    UpdateGridCompanies();
    UpdateGridUsers();
}

// ---- the block ----

void TViewSystemProcessBase::SetBlock(const TSystemProcessConfigBlock *ABlock)
{
    FBlock->Assign(ABlock);
    UpdateView();
}

void TViewSystemProcessBase::UpdateView()
{
    // The boxes are set as the program: their handlers stay quiet.
    FIsUpdating = true;
    try {
        const TSystemProcessConfigBlock &b = *FBlock;
        CheckBoxIsEnabled->setChecked(b.IsEnabled());
        EditUser->setText(b.UserTitle());
        UpdateGridCompanies();
        UpdateGridUsers();
        UpdateAlgorithm();
        UpdateConditions();
        UpdatePermissions();
        UpdateMessages();
        EditTotalTime->setText(IntegerText(b.TotalTime()));
        EditTime->setText(IntegerText(b.Time()));
        CheckBoxIsMotivation->setChecked(b.IsMotivation());
        EditBonusStart->setText(NumberText(b.BonusStart()));
        EditBonusEnd->setText(NumberText(b.BonusEnd()));
        EditPenaltyStart->setText(NumberText(b.PenaltyStart()));
        EditPenaltyEnd->setText(NumberText(b.PenaltyEnd()));
        CheckBoxIsManual->setChecked(b.IsManual());
        SetManual(b.Manual());
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".UpdateView"), e);
    }
    FIsUpdating = false;
    UpdateHeights();
}

void TViewSystemProcessBase::UpdateAlgorithm()
{
    const TAlgorithm algorithm = FBlock->Algorithm();
    for (const TAlgorithmRow &row : AlgorithmRows)
        if (row.Algorithm == algorithm)
            EditAlgorithm->setText(BaseText(row.Key));
    LayoutUser->setVisible(algorithm == TAlgorithm::User);
    LayoutCompanies->setVisible(algorithm == TAlgorithm::Companies);
    LayoutUsers->setVisible(algorithm == TAlgorithm::Users);
    LayoutAlgorithmDetail->setVisible(algorithm == TAlgorithm::User || algorithm == TAlgorithm::Companies
                                      || algorithm == TAlgorithm::Users);
}

void TViewSystemProcessBase::UpdateHeights()
{
    for (TGrid *grid : {GridCompanies, GridUsers}) {
        double height = 2;
        for (int row = 0; row < grid->RowCount(); ++row)
            height += grid->RowHeights(row);
        grid->setFixedHeight(int(height));
    }
    LayoutMotivationDetail->setVisible(CheckBoxIsMotivation->isChecked());
    LayoutManualDetail->setVisible(CheckBoxIsManual->isChecked());
    // Switched off, the block folds to its title row.
    PanelData->setVisible(CheckBoxIsEnabled->isChecked());
    updateGeometry();
}

void TViewSystemProcessBase::NotifyResetErrors()
{
    try {
        if (FOnResetErrors)
            FOnResetErrors(this);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".NotifyResetErrors"), e);
    }
}

// The three boxes fold or unfold their parts.
void TViewSystemProcessBase::CheckBoxIsEnabledChange()
{
    if (FIsUpdating)
        return;
    ResetErrors();
    NotifyResetErrors();
    UpdateHeights();
}

void TViewSystemProcessBase::CheckBoxIsMotivationChange() { CheckBoxIsEnabledChange(); }

void TViewSystemProcessBase::CheckBoxIsManualChange() { CheckBoxIsEnabledChange(); }

// ---- algorithm ----

void TViewSystemProcessBase::ButtonAlgorithmClick()
{
    try {
        if (!FIsClicksEnabled)
            return;
        ResetErrors();
        ResetEditFocuses();
        NotifyResetErrors();
        const int count = BlockType() == TSystemProcessBlock::Approval ? ApprovalAlgorithmCount : int(std::size(AlgorithmRows));
        TSelectItems items;
        for (int i = 0; i < count; ++i)
            items.Add(i + 1, BaseText(AlgorithmRows[i].Key), AlgorithmRows[i].Algorithm == FBlock->Algorithm(), false);
        TFormBaseSelect form(nullptr);
        const bool isOk = RunPickerForm(*this, form, ButtonAlgorithm, [&] {
            return form.StartModal(BaseText("system_process_base_select_algorithm"), &items, false, false, false, true,
                                   nullptr);
        });
        if (!isOk || !form.SelectedItems())
            return;
        for (const TSelectItem &chosen : *form.SelectedItems())
            if (chosen.IsSelected) {
                if (chosen.Id >= 1 && chosen.Id <= count)
                    FBlock->SetAlgorithm(AlgorithmRows[chosen.Id - 1].Algorithm);
                break;
            }
        UpdateAlgorithm();
        UpdateHeights();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ButtonAlgorithmClick"), e);
    }
}

// ---- people ----

bool TViewSystemProcessBase::PickUser(QWidget *AButton, bool AIsUnselect, std::int64_t &AId, QString &ALastName,
                                      QString &AFirstName, QString &AMiddleName)
{
    if (!Broker())
        return false;
    TUsersFindOptions options;
    options.FIsMultiSelect = false;
    options.FIsUnselect = AIsUnselect;
    options.FTitle = TranslateText(QStringLiteral("select_items"), QStringLiteral("Выбор"));
    options.FSearchTitle = BaseText("system_process_base_select_user");
    options.FFilter.SetClientSystemId(ClientSystemId());
    TUser current;
    current.SetId(AId);
    current.SetLastName(ALastName);
    current.SetFirstName(AFirstName);
    current.SetMiddleName(AMiddleName);
    TFormUsersFind form(nullptr, Broker());
    if (!RunPickerForm(*this, form, AButton, [&] { return form.StartModal(&options, &current); }))
        return false;
    // No choice (an unselect) reads as a cleared user.
    TUser chosen;
    chosen.Assign(form.SelectedItem());
    AId = chosen.Id() >= 0 ? chosen.Id() : -1;
    ALastName = AId >= 0 ? chosen.LastName() : QString();
    AFirstName = AId >= 0 ? chosen.FirstName() : QString();
    AMiddleName = AId >= 0 ? chosen.MiddleName() : QString();
    return true;
}

void TViewSystemProcessBase::ButtonUserClick()
{
    try {
        if (!FIsClicksEnabled)
            return;
        ResetErrors();
        ResetEditFocuses();
        NotifyResetErrors();
        std::int64_t id = FBlock->UserId();
        QString lastName = FBlock->UserLastName();
        QString firstName = FBlock->UserFirstName();
        QString middleName = FBlock->UserMiddleName();
        if (!PickUser(ButtonUser, true, id, lastName, firstName, middleName))
            return;
        FBlock->SetUserId(id);
        FBlock->SetUserLastName(lastName);
        FBlock->SetUserFirstName(firstName);
        FBlock->SetUserMiddleName(middleName);
        EditUser->setText(FBlock->UserTitle());
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ButtonUserClick"), e);
    }
}

void TViewSystemProcessBase::SetCompanies(const TCompanies *ACompanies)
{
    FCompanies->Assign(ACompanies);
    if (FCompanies->Count() > 0) {
        TSystemProcessCompanies merged;
        const TSystemProcessCompanies &stored = FBlock->Companies();
        for (int i = 0; i < FCompanies->Count(); ++i) {
            const TCompany &company = FCompanies->GetItem(i);
            TSystemProcessCompany entry;
            entry.SetCompanyId(company.Id());
            entry.SetCompany(company.Title());
            if (const int at = stored.IndexOfByCompanyId(company.Id(), false); at >= 0) {
                const TSystemProcessCompany &old = stored.GetItem(at);
                entry.SetUserId(old.UserId());
                entry.SetUserLastName(old.UserLastName());
                entry.SetUserFirstName(old.UserFirstName());
                entry.SetUserMiddleName(old.UserMiddleName());
            }
            merged.Add(&entry);
        }
        FBlock->SetCompanies(&merged);
    }
    UpdateGridCompanies();
    UpdateHeights();
}

void TViewSystemProcessBase::UpdateGridCompanies()
{
    TSystemProcessCompanies &companies = FBlock->Companies();
    companies.SortByCompany(true);
    GridCompanies->BeginUpdate();
    GridCompanies->SetRowCount(TGrid::FixedRows);
    GridCompanies->SetRowCount(TGrid::FixedRows + std::max(1, companies.Count()));
    for (int i = 0; i < companies.Count(); ++i)
        UpdateGridCompaniesRow(i);
    GridCompanies->EndUpdate();
    if (FSelectedCompanyRow >= GridCompanies->RowCount())
        FSelectedCompanyRow = -1;
    ShowGridCompaniesButton(FSelectedCompanyRow);
}

void TViewSystemProcessBase::UpdateGridCompaniesRow(int AIndex)
{
    const TSystemProcessCompanies &companies = FBlock->Companies();
    if (AIndex < 0 || AIndex >= companies.Count())
        return;
    const TSystemProcessCompany &entry = companies.GetItem(AIndex);
    GridCompanies->SetCells(ColumnCompany, TGrid::FixedRows + AIndex, entry.Company());
    GridCompanies->SetCells(ColumnExecutor, TGrid::FixedRows + AIndex, entry.UserTitle());
}

void TViewSystemProcessBase::ShowGridCompaniesButton(int ARow)
{
    const int count = FBlock->Companies().Count();
    for (int i = 0; i < count; ++i) {
        const int row = TGrid::FixedRows + i;
        const bool isShown = row == ARow && FIsClicksEnabled;
        const bool hasButton = GridCompanies->CellKind(ColumnExecutorButton, row) == TGridCellKind::Button;
        if (isShown && !hasButton)
            GridCompanies->AddButton(ColumnExecutorButton, row, QStringLiteral("…"));
        else if (!isShown && hasButton)
            GridCompanies->RemoveCellControl(ColumnExecutorButton, row);
    }
}

void TViewSystemProcessBase::GridCompaniesExecutorClick(int AIndex)
{
    try {
        TSystemProcessCompanies &companies = FBlock->Companies();
        if (!FIsClicksEnabled || AIndex < 0 || AIndex >= companies.Count())
            return;
        ResetErrors();
        ResetEditFocuses();
        NotifyResetErrors();
        GridCompanies->SelectRow(TGrid::FixedRows + AIndex);
        TSystemProcessCompany &entry = companies.GetItem(AIndex);
        std::int64_t id = entry.UserId();
        QString lastName = entry.UserLastName();
        QString firstName = entry.UserFirstName();
        QString middleName = entry.UserMiddleName();
        if (!PickUser(GridCompanies, true, id, lastName, firstName, middleName))
            return;
        entry.SetUserId(id);
        entry.SetUserLastName(lastName);
        entry.SetUserFirstName(firstName);
        entry.SetUserMiddleName(middleName);
        UpdateGridCompaniesRow(AIndex);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GridCompaniesColumnCustomUserButtonClick"), e);
    }
}

void TViewSystemProcessBase::UpdateGridUsers()
{
    TSystemProcessUsers &users = FBlock->Users();
    users.SortByTitle(true);
    GridUsers->BeginUpdate();
    GridUsers->SetRowCount(TGrid::FixedRows);
    GridUsers->SetRowCount(TGrid::FixedRows + std::max(1, users.Count()));
    for (int i = 0; i < users.Count(); ++i)
        UpdateGridUsersRow(i);
    GridUsers->EndUpdate();
}

void TViewSystemProcessBase::UpdateGridUsersRow(int AIndex)
{
    const TSystemProcessUsers &users = FBlock->Users();
    if (AIndex < 0 || AIndex >= users.Count())
        return;
    const TSystemProcessUser &user = users.GetItem(AIndex);
    const int row = TGrid::FixedRows + AIndex;
    GridUsers->SetCells(ColumnUser, row, user.Title());
    if (GridUsers->CellKind(ColumnDefault, row) != TGridCellKind::CheckBox)
        GridUsers->AddCheckBox(ColumnDefault, row, user.IsDefault());
    else
        GridUsers->SetCellChecked(ColumnDefault, row, user.IsDefault());
    if (GridUsers->CellKind(ColumnDelete, row) != TGridCellKind::Button)
        GridUsers->AddButton(ColumnDelete, row, QStringLiteral("✕"));
    GridUsers->SetCellControlEnabled(ColumnDefault, row, FIsClicksEnabled);
    GridUsers->SetCellControlEnabled(ColumnDelete, row, FIsClicksEnabled);
}

void TViewSystemProcessBase::ButtonUserAddClick()
{
    try {
        if (!FIsClicksEnabled)
            return;
        ResetErrors();
        ResetEditFocuses();
        NotifyResetErrors();
        std::int64_t id = -1;
        QString lastName;
        QString firstName;
        QString middleName;
        if (!PickUser(ButtonUserAdd, false, id, lastName, firstName, middleName) || id < 0)
            return;
        TSystemProcessUsers &users = FBlock->Users();
        if (users.IndexOfById(id, false) >= 0)
            return;
        TSystemProcessUser user;
        user.SetId(id);
        user.SetLastName(lastName);
        user.SetFirstName(firstName);
        user.SetMiddleName(middleName);
        users.Add(&user);
        // The new user stays last until the list is shown again.
        if (users.Count() > 1)
            GridUsers->SetRowCount(GridUsers->RowCount() + 1);
        UpdateGridUsersRow(users.Count() - 1);
        UpdateHeights();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ButtonUserAddClick"), e);
    }
}

void TViewSystemProcessBase::GridUsersDeleteClick(int AIndex)
{
    try {
        if (!FIsClicksEnabled || AIndex < 0 || AIndex >= FBlock->Users().Count())
            return;
        ResetErrors();
        ResetEditFocuses();
        GridUsers->SelectRow(TGrid::FixedRows + AIndex);
        ShowShadow();
        const TModalResult answer = ShowMessageDialog(
            TMsgDlgType::Confirmation, TranslateText(QStringLiteral("warning"), QStringLiteral("Внимание")),
            BaseText("system_process_base_delete_user"), TMsgDlgBtn::Yes | TMsgDlgBtn::No);
        HideShadow();
        if (answer != TModalResult(TMsgDlgBtn::Yes))
            return;
        // The grid finishes the click before its rows change; the user is
        // found again by id, in case the list changed meanwhile.
        const std::int64_t id = FBlock->Users().GetItem(AIndex).Id();
        QMetaObject::invokeMethod(
            this,
            [this, id] {
                TSystemProcessUsers &users = FBlock->Users();
                const int at = users.IndexOfById(id, false);
                if (at < 0)
                    return;
                users.Delete(at);
                UpdateGridUsers();
                UpdateHeights();
            },
            Qt::QueuedConnection);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GridUsersCellButtonClick"), e);
    }
}

void TViewSystemProcessBase::GridUsersDefaultClick(int AIndex)
{
    try {
        if (AIndex < 0 || AIndex >= FBlock->Users().Count())
            return;
        ResetErrors();
        ResetEditFocuses();
        GridUsers->SelectRow(TGrid::FixedRows + AIndex);
        const std::int64_t id = FBlock->Users().GetItem(AIndex).Id();
        const bool isDefault = GridUsers->IsCellChecked(ColumnDefault, TGrid::FixedRows + AIndex);
        // The boxes change after the grid has finished the click. Unticked,
        // the user is no default any more: what is saved is what is shown.
        QMetaObject::invokeMethod(
            this,
            [this, id, isDefault] {
                TSystemProcessUsers &users = FBlock->Users();
                for (int i = 0; i < users.Count(); ++i) {
                    TSystemProcessUser &user = users.GetItem(i);
                    if (user.Id() == id)
                        user.SetIsDefault(isDefault);
                    else if (isDefault)
                        user.SetIsDefault(false);
                }
                GridUsers->BeginUpdate();
                for (int i = 0; i < users.Count(); ++i)
                    UpdateGridUsersRow(i);
                GridUsers->EndUpdate();
            },
            Qt::QueuedConnection);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GridUsersCellCheckBoxClick"), e);
    }
}

// ---- conditions, permissions, notifications ----

// A failure is logged under the name of the button's click.
void TViewSystemProcessBase::ChooseFlags(QWidget *AButton, const char *ATitleKey, std::initializer_list<TFlagItem> AItems)
{
    try {
        ChooseFlagsOrRaise(AButton, ATitleKey, AItems);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + u'.' + AButton->objectName() + QStringLiteral("Click"), e);
    }
}

void TViewSystemProcessBase::ChooseFlagsOrRaise(QWidget *AButton, const char *ATitleKey,
                                                std::initializer_list<TFlagItem> AItems)
{
    if (!FIsClicksEnabled)
        return;
    ResetErrors();
    ResetEditFocuses();
    NotifyResetErrors();
    TSelectItems items;
    for (const TFlagItem &item : AItems)
        items.Add(item.Id, BaseText(item.Key), ((*FBlock).*item.Get)(), false);
    TFormBaseSelect form(nullptr);
    const bool isOk = RunPickerForm(*this, form, AButton, [&] {
        return form.StartModal(BaseText(ATitleKey), &items, true, true, false, true, nullptr);
    });
    if (!isOk || !form.SelectedItems())
        return;
    for (const TFlagItem &item : AItems)
        ((*FBlock).*item.Set)(false);
    for (const TSelectItem &chosen : *form.SelectedItems())
        if (chosen.IsSelected)
            for (const TFlagItem &item : AItems)
                if (item.Id == chosen.Id)
                    ((*FBlock).*item.Set)(true);
    UpdateConditions();
    UpdatePermissions();
    UpdateMessages();
}

void TViewSystemProcessBase::ButtonConditionsClick()
{
    using B = TSystemProcessConfigBlock;
    ChooseFlags(ButtonConditions, "system_process_base_select_conditions",
                {{1, "system_process_base_condition_comment", &B::IsFinishByComment, &B::SetIsFinishByComment},
                 {2, "system_process_base_condition_document", &B::IsFinishByDocument, &B::SetIsFinishByDocument}});
}

void TViewSystemProcessBase::ButtonPermissionsClick()
{
    using B = TSystemProcessConfigBlock;
    ChooseFlags(ButtonPermissions, "system_process_base_select_permissions",
                {{1, "system_process_base_permission_total_time", &B::IsTotalTimeEditable, &B::SetIsTotalTimeEditable},
                 {2, "system_process_base_permission_time", &B::IsTimeEditable, &B::SetIsTimeEditable},
                 {3, "system_process_base_permission_rejectable", &B::IsRejectable, &B::SetIsRejectable},
                 {4, "system_process_base_permission_editable", &B::IsEditable, &B::SetIsEditable},
                 {5, "system_process_base_permission_file_uploadable", &B::IsFileUploadable, &B::SetIsFileUploadable}});
}

void TViewSystemProcessBase::ButtonMessagesClick()
{
    using B = TSystemProcessConfigBlock;
    ChooseFlags(ButtonMessages, "system_process_base_select_messages",
                {{1, "system_process_base_message_deadline_master", &B::IsDeadlineMasterNotify,
                  &B::SetIsDeadlineMasterNotify},
                 {2, "system_process_base_message_reject_author", &B::IsRejectAuthorNotify, &B::SetIsRejectAuthorNotify}});
}

void TViewSystemProcessBase::UpdateConditions()
{
    QStringList set;
    if (FBlock->IsFinishByComment())
        set << BaseText("system_process_base_condition_comment");
    if (FBlock->IsFinishByDocument())
        set << BaseText("system_process_base_condition_document");
    EditConditions->setText(set.isEmpty() ? BaseText("system_process_base_conditions_none") : set.join(QStringLiteral(", ")));
}

void TViewSystemProcessBase::UpdatePermissions()
{
    const TSystemProcessConfigBlock &b = *FBlock;
    const bool isAny = b.IsTotalTimeEditable() || b.IsTimeEditable() || b.IsRejectable() || b.IsEditable()
                       || b.IsFileUploadable();
    EditPermissions->setText(BaseText(isAny ? "system_process_base_permissions_present" : "system_process_base_permissions_none"));
}

void TViewSystemProcessBase::UpdateMessages()
{
    const bool isAny = FBlock->IsDeadlineMasterNotify() || FBlock->IsRejectAuthorNotify();
    EditMessages->setText(BaseText(isAny ? "system_process_base_messages_present" : "system_process_base_messages_none"));
}

// ---- instruction ----

QString TViewSystemProcessBase::GetManual() const
{
    return RichEditorManual->Document();
}

void TViewSystemProcessBase::SetManual(const QString &AValue)
{
    RichEditorManual->SetDocument(AValue);
}

// ---- validation ----

bool TViewSystemProcessBase::Check()
{
    FBlock->SetIsEnabled(CheckBoxIsEnabled->isChecked());
    if (!FBlock->IsEnabled())
        return true;
    const QString totalTime = Trim(EditTotalTime->text());
    const QString time = Trim(EditTime->text());
    const bool isMotivation = CheckBoxIsMotivation->isChecked();
    const QString ranges[] = {Trim(EditBonusStart->text()), Trim(EditBonusEnd->text()), Trim(EditPenaltyStart->text()),
                              Trim(EditPenaltyEnd->text())};
    QStringList tags{CheckTime(totalTime, "#error_total_time_wrong#", "#error_total_time_empty#"),
                     CheckTime(time, "#error_time_wrong#", "#error_time_empty#")};
    if (isMotivation)
        tags << CheckNumber(ranges[0], "#error_bonus_start_wrong#") << CheckNumber(ranges[1], "#error_bonus_end_wrong#")
             << CheckNumber(ranges[2], "#error_penalty_start_wrong#") << CheckNumber(ranges[3], "#error_penalty_end_wrong#");
    tags.removeAll(QString());
    if (!tags.isEmpty()) {
        MakeError(tags.join(u','));
        return false;
    }
    const auto whole = [](const QString &AText) {
        bool isNumber = false;
        const int value = AText.toInt(&isNumber);
        return isNumber ? Nullable<std::int32_t>(value) : Nullable<std::int32_t>(Null);
    };
    FBlock->SetTotalTime(whole(totalTime));
    FBlock->SetTime(whole(time));
    FBlock->SetIsMotivation(isMotivation);
    if (isMotivation) {
        FBlock->SetBonusStart(ReadNumber(ranges[0]));
        FBlock->SetBonusEnd(ReadNumber(ranges[1]));
        FBlock->SetPenaltyStart(ReadNumber(ranges[2]));
        FBlock->SetPenaltyEnd(ReadNumber(ranges[3]));
    }
    FBlock->SetIsManual(CheckBoxIsManual->isChecked());
    if (FBlock->IsManual())
        FBlock->SetManual(GetManual());
    return true;
}

// The error tags of the typed inputs, in the order their messages win; a
// wrong value is not reported beside an empty one.
struct TViewSystemProcessBase::TErrorMark
{
    const char *Tag;
    const char *Unless;
    const char *Key;
    QLineEdit *TViewSystemProcessBase::*Edit;
};

const TViewSystemProcessBase::TErrorMark TViewSystemProcessBase::ErrorMarks[] = {
    {"#error_total_time_empty#", nullptr, "system_process_base_error_total_time_empty", &TViewSystemProcessBase::EditTotalTime},
    {"#error_total_time_wrong#", "#error_total_time_empty#", "system_process_base_error_total_time_wrong",
     &TViewSystemProcessBase::EditTotalTime},
    {"#error_time_empty#", nullptr, "system_process_base_error_time_empty", &TViewSystemProcessBase::EditTime},
    {"#error_time_wrong#", "#error_time_empty#", "system_process_base_error_time_wrong", &TViewSystemProcessBase::EditTime},
    {"#error_bonus_start_wrong#", nullptr, "system_process_base_error_bonus_start_wrong",
     &TViewSystemProcessBase::EditBonusStart},
    {"#error_bonus_end_wrong#", nullptr, "system_process_base_error_bonus_end_wrong", &TViewSystemProcessBase::EditBonusEnd},
    {"#error_penalty_start_wrong#", nullptr, "system_process_base_error_penalty_start_wrong",
     &TViewSystemProcessBase::EditPenaltyStart},
    {"#error_penalty_end_wrong#", nullptr, "system_process_base_error_penalty_end_wrong",
     &TViewSystemProcessBase::EditPenaltyEnd},
};

void TViewSystemProcessBase::MakeError(const QString &AErrorCodes)
{
    // The role's refusal is the base's to show.
    if (CheckError(AErrorCodes, QStringLiteral("#role")))
        return TViewBaseAuthRole::MakeError(AErrorCodes);
    TViewBaseAuthRole::MakeError(QString());
    QString message;
    QList<QLineEdit *> faulty;
    for (const TErrorMark &mark : ErrorMarks) {
        const bool isHidden = mark.Unless && CheckError(AErrorCodes, QString::fromLatin1(mark.Unless));
        if (isHidden || !CheckError(AErrorCodes, QString::fromLatin1(mark.Tag)))
            continue;
        faulty << this->*mark.Edit;
        if (message.isEmpty())
            message = BuildErrorText(BaseText(mark.Key), QString());
    }
    for (QLineEdit *edit : CheckedEdits())
        InitializeEdit(edit, !edit->isEnabled(), faulty.contains(edit));
    if (!AErrorCodes.isEmpty())
        FinishMakeError(AErrorCodes, message);
}
