#include "views/project/View.Projects.Filters.h"

#include "components/Component.Controls.h"
#include "components/Component.FlowLayout.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.SelectItems.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "forms/Form.Base.Select.h"
#include "forms/Form.Calendar.h"
#include "forms/clientcompanies/Form.ClientCompanies.Find.h"
#include "forms/clientpeople/Form.ClientPeoples.Find.h"
#include "forms/companies/Form.Companies.Find.h"
#include "forms/structure/Form.Structures.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/clientcompanies/Model.ClientCompany.h"
#include "models/clientpeople/Model.ClientPeople.h"
#include "models/companies/Model.Company.h"
#include "models/contractors/Model.Contractor.h"
#include "models/reports/Model.Report.FinanceIndicator.h"
#include "models/structure/Model.Structure.h"
#include "models/users/Model.User.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Base.Pick.h"
#include "views/base/View.Base.Statuses.h"
#include "views/base/grid/View.Base.Grid.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

using namespace ViewBuild;

const QString TViewProjectsFilters::ModeStarted = QStringLiteral("started");
const QString TViewProjectsFilters::ModeFinished = QStringLiteral("finished");

namespace {

constexpr TViewTextDefault FilterTexts[] = {
    {"projects_filter_mode", "Вывести проекты"},
    {"projects_filter_mode_started", "По дате старта"},
    {"projects_filter_mode_finished", "По дате завершения"},
    {"projects_filter_started", "с"},
    {"projects_filter_finished", "по"},
    {"projects_filter_structures", "Наша компания"},
    {"projects_filter_companies", "Наше юр. лицо"},
    {"projects_filter_client_companies", "Клиент-компания"},
    {"projects_filter_client_peoples", "Контактное лицо"},
    {"projects_sort_by_finished", "Сортировать по дате завершения"},
    {"projects_sort_by_plan", "Сортировать по плановым показателям"},
    {"projects_hide_extended", "Скрыть дату завершения и плановые показатели"},
    {"projects_my_projects", "Мои проекты"},
    {"projects_collobrate_projects", "Проекты с моим участием"},
    {"projects_subordinate_projects", "Проекты у моих подчиненных"},
    {"projects_user_projects", "#user#, проекты"},
    {"projects_user_collobrate_projects", "#user#, проекты с участием"},
    {"projects_user_subordinate_projects", "#user#, проекты у подчиненных"},
    {"projects_status_request", "Заявка"},
    {"projects_status_working", "В работе"},
    {"projects_status_implemented", "Реализован"},
    {"projects_status_payed", "Оплачен"},
    {"projects_status_completion", "На завершении"},
    {"projects_status_finished", "Завершён"},
    {"projects_status_rejected", "Отменён"},
    {"projects_status_law", "Суд"},
    {"projects_status_restructuring", "Реструктуризация"},
    {"projects_select_mode", "Выберите способ:"},
    {"projects_select_started", "Выберите дату"},
    {"projects_select_finished", "Выберите дату"},
    {"projects_select_structures", "Выберите нашу компанию:"},
    {"projects_select_companies", "Выберите наше юр.лицо:"},
    {"projects_select_client_companies", "Выберите клиента-компанию:"},
    {"projects_select_client_peoples", "Выберите контактное лицо:"},
    {"projects_select_statuses", "Выберите статус:"},
};

const QString StatusColumn = QStringLiteral("status");
constexpr int EditHeight = 30;
// The drop-down button inside an edit is as wide as the edit is high, less its frame.
constexpr int DropDownWidth = EditHeight - 2;
constexpr int RowGap = 5;
// The flow order of the groups (their keys); the splitter opens the chips' row.
constexpr int KeyMode = 1, KeyDates = 2, KeyOur = 2, KeyClients = 4, KeySort = 5, KeyExtended = 6,
              KeySplitter = -7, KeyContractor = 8, KeyFinanceIndicator = 9, KeyUser = 10, KeyReportHash = 11;

// The statuses of the status dialog in its order: entry ids are the
// statuses' ordinals, codes their wire texts.
struct TProjectStatusRow
{
    int Id;
    const char *Key;
    const char *Code;
};
constexpr TProjectStatusRow ProjectStatusRows[] = {
    {1, "projects_status_request", "request"},         {2, "projects_status_working", "in_work"},
    {3, "projects_status_implemented", "implemented"}, {4, "projects_status_payed", "paid"},
    {9, "projects_status_completion", "completion"},   {7, "projects_status_finished", "completed"},
    {8, "projects_status_rejected", "rejected"},       {6, "projects_status_law", "tribunal"},
    {5, "projects_status_restructuring", "restructuring"},
};

int Even(double AValue)
{
    const int value = int(std::lround(AValue));
    return value - value % 2;
}

int TextWidth(const QWidget *AControl, const QString &AText)
{
    return AControl->fontMetrics().horizontalAdvance(AText);
}

QString AllText() { return TranslateText(QStringLiteral("30"), QStringLiteral("Все")); }
QString SeveralText() { return TranslateText(QStringLiteral("31"), QStringLiteral("Фильтр")); }
QString DateFormat() { return TranslateText(QStringLiteral("52"), QStringLiteral("dd.mm.yyyy")); }
QString ChoiceTitle() { return TranslateText(QStringLiteral("select_items"), QStringLiteral("Выбор")); }

QWidget *MakeGroup(QWidget *AParent, const char *AName, int AKey)
{
    auto *group = MakeChild<QWidget>(AParent, AName);
    group->setProperty("Tag", AKey);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(RowGap);
    return group;
}

QLabel *MakeLabel(QWidget *AGroup, const char *AName)
{
    auto *label = MakeChild<QLabel>(AGroup, AName);
    SetStyleName(label, QStringLiteral("labelstyle"));
    label->setTextFormat(Qt::PlainText);
    label->setFixedHeight(EditHeight);
    return label;
}

// A label and its read-only choice edit in row ARow of AGroup.
QLineEdit *MakeChoice(QWidget *AGroup, int ARow, const char *ALabelName, const char *AEditName, QLabel *&ALabel,
                      TDropDownEditButton *&AButton)
{
    ALabel = MakeLabel(AGroup, ALabelName);
    auto *edit = MakeChild<QLineEdit>(AGroup, AEditName);
    edit->setFixedHeight(EditHeight);
    AButton = MakeDropDownChoice(edit);
    auto *grid = static_cast<QGridLayout *>(AGroup->layout());
    grid->addWidget(ALabel, ARow, 0);
    grid->addWidget(edit, ARow, 1);
    return edit;
}

QCheckBox *MakeCheck(QWidget *AGroup, int ARow, const char *ABoxName, const char *ALabelName, QLabel *&ALabel)
{
    auto *box = MakeChild<QCheckBox>(AGroup, ABoxName);
    box->setFixedHeight(EditHeight);
    ALabel = MakeLabel(AGroup, ALabelName);
    auto *grid = static_cast<QGridLayout *>(AGroup->layout());
    grid->addWidget(box, ARow, 0);
    grid->addWidget(ALabel, ARow, 1);
    return box;
}

// A chip: a 30-high panel with its caption and a 16 by 16 close button
// centred in 26 at its right; hidden until a screen hands its filter in.
QFrame *MakeChip(QWidget *AParent, const char *AName, int AKey, const char *ALabelName, QLabel *&ALabel,
                 const char *ACloseName, QToolButton *&AClose)
{
    auto *chip = MakeChild<QFrame>(AParent, AName);
    chip->setProperty("Tag", AKey);
    chip->setStyleSheet(QStringLiteral("QFrame#%1{background-color:#F1F3F6;border:1px solid #D3D3D3;}")
                            .arg(QString::fromLatin1(AName)));
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(5, 0, 5, 0);
    row->setSpacing(0);
    ALabel = MakeChild<QLabel>(chip, ALabelName);
    // Titles and names are shown as they are, never as markup.
    ALabel->setTextFormat(Qt::PlainText);
    row->addWidget(ALabel);
    AClose = MakeChild<QToolButton>(chip, ACloseName);
    AClose->setText(QStringLiteral("✕"));
    AClose->setFixedSize(16, 16);
    row->addSpacing(5);
    row->addWidget(AClose, 0, Qt::AlignVCenter);
    chip->setFixedHeight(EditHeight);
    chip->hide();
    return chip;
}

} // namespace

// ---- making ----

TViewProjectsFilters::TViewProjectsFilters(TViewBaseGrid &AView, QWidget *AParent)
    : QWidget(AParent), FView(AView), FClientCompany(std::make_unique<TClientCompany>()),
      FClientPeople(std::make_unique<TClientPeople>()), FContractor(std::make_unique<TContractor>()),
      FFinanceIndicator(std::make_unique<TReportFinanceIndicator>()), FUser(std::make_unique<TUser>())
{
    setObjectName(QStringLiteral("LayoutFilters"));
    Flow = new TFlowLayout(this, 10, 5);
    Flow->setContentsMargins(0, 0, 0, 0);

    LayoutFilterMode = MakeGroup(this, "LayoutFilterMode", KeyMode);
    EditFilterMode = MakeChoice(LayoutFilterMode, 0, "LabelFilterModeTitle", "EditFilterMode", LabelFilterModeTitle,
                                ButtonFilterMode);
    LayoutFilterDates = MakeGroup(this, "LayoutFilterDates", KeyDates);
    EditFilterStarted = MakeChoice(LayoutFilterDates, 0, "LabelFilterStartedTitle", "EditFilterStarted",
                                   LabelFilterStartedTitle, ButtonFilterStarted);
    EditFilterFinished = MakeChoice(LayoutFilterDates, 1, "LabelFilterFinishedTitle", "EditFilterFinished",
                                    LabelFilterFinishedTitle, ButtonFilterFinished);
    LayoutFilterOur = MakeGroup(this, "LayoutFilterOur", KeyOur);
    EditFilterStructures = MakeChoice(LayoutFilterOur, 0, "LabelFilterStructuresTitle", "EditFilterStructures",
                                      LabelFilterStructuresTitle, ButtonFilterStructures);
    EditFilterCompanies = MakeChoice(LayoutFilterOur, 1, "LabelFilterCompaniesTitle", "EditFilterCompanies",
                                     LabelFilterCompaniesTitle, ButtonFilterCompanies);
    LayoutFilterClients = MakeGroup(this, "LayoutFilterClients", KeyClients);
    EditFilterClientCompanies =
        MakeChoice(LayoutFilterClients, 0, "LabelFilterClientCompaniesTitle", "EditFilterClientCompanies",
                   LabelFilterClientCompaniesTitle, ButtonFilterClientCompanies);
    EditFilterClientPeoples =
        MakeChoice(LayoutFilterClients, 1, "LabelFilterClientPeoplesTitle", "EditFilterClientPeoples",
                   LabelFilterClientPeoplesTitle, ButtonFilterClientPeoples);
    LayoutFilterSort = MakeGroup(this, "LayoutFilterSort", KeySort);
    CheckBoxIsSortByFinished =
        MakeCheck(LayoutFilterSort, 0, "CheckBoxIsSortByFinished", "LabelIsSortByFinished", LabelIsSortByFinished);
    CheckBoxIsSortByPlan = MakeCheck(LayoutFilterSort, 1, "CheckBoxIsSortByPlan", "LabelIsSortByPlan", LabelIsSortByPlan);
    LayoutFilterExtended = MakeGroup(this, "LayoutFilterExtended", KeyExtended);
    CheckBoxIsExtendedHide =
        MakeCheck(LayoutFilterExtended, 0, "CheckBoxIsExtendedHide", "LabelIsExtendedHide", LabelIsExtendedHide);
    CheckBoxIsExtendedHide->setChecked(true);
    LayoutFilterSplitter1 = MakeChild<QWidget>(this, "LayoutFilterSplitter1");
    LayoutFilterSplitter1->setProperty("Tag", KeySplitter);
    LayoutFilterSplitter1->setFixedSize(2, 4);
    LayoutFilterSplitter1->hide();
    PanelFilterContractor = MakeChip(this, "PanelFilterContractor", KeyContractor, "LabelFilterContractor",
                                     LabelFilterContractor, "ButtonFilterContractorClose", ButtonFilterContractorClose);
    PanelFilterFinanceIndicator =
        MakeChip(this, "PanelFilterFinanceIndicator", KeyFinanceIndicator, "LabelFilterFinanceIndicator",
                 LabelFilterFinanceIndicator, "ButtonFilterFinanceIndicatorClose", ButtonFilterFinanceIndicatorClose);
    PanelFilterUser = MakeChip(this, "PanelFilterUser", KeyUser, "LabelFilterUser", LabelFilterUser,
                               "ButtonFilterUserClose", ButtonFilterUserClose);
    PanelFilterReportHash = MakeChip(this, "PanelFilterReportHash", KeyReportHash, "LabelFilterReportHash",
                                     LabelFilterReportHash, "ButtonFilterReportHashClose", ButtonFilterReportHashClose);

    // The flow goes by key: the period before our company (both key 2).
    for (QWidget *group : {LayoutFilterMode, LayoutFilterDates, LayoutFilterOur, LayoutFilterClients,
                           LayoutFilterSort, LayoutFilterExtended, LayoutFilterSplitter1,
                           static_cast<QWidget *>(PanelFilterContractor),
                           static_cast<QWidget *>(PanelFilterFinanceIndicator),
                           static_cast<QWidget *>(PanelFilterUser), static_cast<QWidget *>(PanelFilterReportHash)})
        Flow->addWidget(group);
    Flow->SetOwnLine(LayoutFilterSplitter1);

    // A click on a box's caption works the box.
    for (QLabel *label : {LabelIsSortByFinished, LabelIsSortByPlan, LabelIsExtendedHide})
        label->installEventFilter(this);

    connect(ButtonFilterMode, &QToolButton::clicked, this, [this] { ButtonFilterModeClick(); });
    connect(ButtonFilterStarted, &QToolButton::clicked, this, [this] { ButtonFilterStartedClick(); });
    connect(ButtonFilterFinished, &QToolButton::clicked, this, [this] { ButtonFilterFinishedClick(); });
    connect(ButtonFilterStructures, &QToolButton::clicked, this, [this] { ButtonFilterStructuresClick(); });
    connect(ButtonFilterCompanies, &QToolButton::clicked, this, [this] { ButtonFilterCompaniesClick(); });
    connect(ButtonFilterClientCompanies, &QToolButton::clicked, this, [this] { ButtonFilterClientCompaniesClick(); });
    connect(ButtonFilterClientPeoples, &QToolButton::clicked, this, [this] { ButtonFilterClientPeoplesClick(); });
    connect(CheckBoxIsSortByFinished, &QCheckBox::toggled, this, [this] { CheckBoxSortChange(); });
    connect(CheckBoxIsSortByPlan, &QCheckBox::toggled, this, [this] { CheckBoxSortChange(); });
    connect(CheckBoxIsExtendedHide, &QCheckBox::toggled, this, [this] { CheckBoxIsExtendedHideChange(); });
    connect(ButtonFilterContractorClose, &QToolButton::clicked, this, [this] { ButtonFilterContractorCloseClick(); });
    connect(ButtonFilterFinanceIndicatorClose, &QToolButton::clicked, this,
            [this] { ButtonFilterFinanceIndicatorCloseClick(); });
    connect(ButtonFilterReportHashClose, &QToolButton::clicked, this, [this] { ButtonFilterReportHashCloseClick(); });
    connect(ButtonFilterUserClose, &QToolButton::clicked, this, [this] { ButtonFilterUserCloseClick(); });

    Clear();
    ApplyTexts();
}

TViewProjectsFilters::~TViewProjectsFilters() = default;

std::span<const TViewTextDefault> TViewProjectsFilters::Texts() { return FilterTexts; }

QString TViewProjectsFilters::Text(const char *AKey) const
{
    return TranslateViewText(FilterTexts, QString::fromLatin1(AKey));
}

std::int64_t TViewProjectsFilters::WorkingClientSystemId() const
{
    return FClientSystemSource ? FClientSystemSource() : FView.ClientSystemId();
}

bool TViewProjectsFilters::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(AEvent)->button() == Qt::LeftButton) {
        for (auto [label, box] : {std::pair{LabelIsSortByFinished, CheckBoxIsSortByFinished},
                                  std::pair{LabelIsSortByPlan, CheckBoxIsSortByPlan},
                                  std::pair{LabelIsExtendedHide, CheckBoxIsExtendedHide}})
            if (AWatched == label && box->isEnabled()) {
                box->toggle();
                return true;
            }
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TViewProjectsFilters::resizeEvent(QResizeEvent *AEvent)
{
    QWidget::resizeEvent(AEvent);
    // A new width may wrap the groups differently.
    const int height = Even(HeightAt(width()));
    if (height != this->height()) {
        setFixedHeight(height);
        Q_EMIT LayoutChanged();
    }
}

// ---- texts ----

void TViewProjectsFilters::ApplyTexts()
{
    LabelFilterModeTitle->setText(Text("projects_filter_mode"));
    LabelFilterStartedTitle->setText(Text("projects_filter_started"));
    LabelFilterFinishedTitle->setText(Text("projects_filter_finished"));
    LabelFilterStructuresTitle->setText(Text("projects_filter_structures"));
    LabelFilterCompaniesTitle->setText(Text("projects_filter_companies"));
    LabelFilterClientCompaniesTitle->setText(Text("projects_filter_client_companies"));
    LabelFilterClientPeoplesTitle->setText(Text("projects_filter_client_peoples"));
    LabelIsSortByFinished->setText(Text("projects_sort_by_finished"));
    LabelIsSortByPlan->setText(Text("projects_sort_by_plan"));
    LabelIsExtendedHide->setText(Text("projects_hide_extended"));
    SetFilterMode(FFilterMode);
    SetFilterStarted(FFilterStarted);
    SetFilterFinished(FFilterFinished);
    // A single id keeps the title its picker wrote.
    for (auto [field, edit] : {std::pair{&FFilterStructures, EditFilterStructures},
                               std::pair{&FFilterCompanies, EditFilterCompanies},
                               std::pair{&FFilterClientCompanies, EditFilterClientCompanies},
                               std::pair{&FFilterClientPeoples, EditFilterClientPeoples}})
        if (field->isEmpty() || field->contains(u','))
            edit->setText(field->isEmpty() ? AllText() : SeveralText());
    SetFilterStatuses(FFilterStatuses);
    ApplyContractor();
    ApplyFinanceIndicator();
    ApplyReportHash();
    ApplyUser();
}

// ---- the filter state ----

namespace {

void ShowIdFilter(QLineEdit *AEdit, const QString &AValue)
{
    if (AValue.isEmpty())
        AEdit->setText(AllText());
    else if (AValue.contains(u','))
        AEdit->setText(SeveralText());
}

} // namespace

void TViewProjectsFilters::SetFilterMode(const QString &AValue)
{
    FFilterMode = AValue;
    EditFilterMode->setText(AValue == ModeFinished ? Text("projects_filter_mode_finished")
                                                   : Text("projects_filter_mode_started"));
}

void TViewProjectsFilters::SetFilterStarted(TDate AValue)
{
    FFilterStarted = AValue;
    EditFilterStarted->setText(FormatDateOrEmpty(DateFormat(), AValue));
}

void TViewProjectsFilters::SetFilterFinished(TDate AValue)
{
    FFilterFinished = AValue;
    EditFilterFinished->setText(FormatDateOrEmpty(DateFormat(), AValue));
}

void TViewProjectsFilters::SetFilterStructures(const QString &AValue)
{
    FFilterStructures = AValue;
    ShowIdFilter(EditFilterStructures, AValue);
}

void TViewProjectsFilters::SetFilterCompanies(const QString &AValue)
{
    FFilterCompanies = AValue;
    ShowIdFilter(EditFilterCompanies, AValue);
}

void TViewProjectsFilters::SetFilterClientCompanies(const QString &AValue)
{
    FFilterClientCompanies = AValue;
    ShowIdFilter(EditFilterClientCompanies, AValue);
}

void TViewProjectsFilters::SetFilterClientPeoples(const QString &AValue)
{
    FFilterClientPeoples = AValue;
    ShowIdFilter(EditFilterClientPeoples, AValue);
}

void TViewProjectsFilters::SetFilterStatuses(const QString &AValue)
{
    FFilterStatuses = AValue;
    if (QLineEdit *edit = FView.GetColumnHeaderEdit(StatusColumn))
        edit->setText(StatusFilterText(AValue));
}

bool TViewProjectsFilters::IsSortByFinished() const { return CheckBoxIsSortByFinished->isChecked(); }
void TViewProjectsFilters::SetIsSortByFinished(bool AValue) { CheckBoxIsSortByFinished->setChecked(AValue); }
bool TViewProjectsFilters::IsSortByPlan() const { return CheckBoxIsSortByPlan->isChecked(); }
void TViewProjectsFilters::SetIsSortByPlan(bool AValue) { CheckBoxIsSortByPlan->setChecked(AValue); }
bool TViewProjectsFilters::IsExtendedHide() const { return CheckBoxIsExtendedHide->isChecked(); }
void TViewProjectsFilters::SetIsExtendedHide(bool AValue) { CheckBoxIsExtendedHide->setChecked(AValue); }

void TViewProjectsFilters::Clear()
{
    SetFilterMode(QString());
    SetFilterStarted(0);
    SetFilterFinished(TViewBase::CurrentTime());
    SetFilterStructures(QString());
    SetFilterCompanies(QString());
    SetFilterClientCompanies(QString());
    SetFilterClientPeoples(QString());
    SetFilterStatuses(QString());
    FContractor->Clear();
    FFilterByContractor = false;
    FFinanceIndicator->Clear();
    FFilterByFinanceIndicator = false;
    FReportHash.clear();
    FReportTitle.clear();
    FFilterByReportHash = false;
    FUser->Clear();
    FFilterByUser = TFilterProjectsByUser::None;
    for (QFrame *chip : {PanelFilterContractor, PanelFilterFinanceIndicator, PanelFilterUser, PanelFilterReportHash})
        chip->hide();
    LayoutFilterSplitter1->hide();
}

void TViewProjectsFilters::CopyTo(TFilterProjects &AFilter) const
{
    AFilter.SetIsShowByStart(FFilterMode != ModeFinished);
    // The list starts in 2020 when no start is chosen.
    AFilter.SetStarted(FFilterStarted < 1 ? SafeEncodeDate(2020, 1, 1) : FFilterStarted);
    AFilter.SetFinished(FFilterFinished);
    AFilter.SetStructures(FFilterStructures);
    AFilter.SetCompanies(FFilterCompanies);
    AFilter.SetClientCompanies(FFilterClientCompanies);
    AFilter.SetClientPeoples(FFilterClientPeoples);
    AFilter.SetIsSortByFinished(IsSortByFinished());
    AFilter.SetIsSortByPlan(IsSortByPlan());
    if (FView.IsColumnVisible(StatusColumn))
        AFilter.SetStatuses(FFilterStatuses);
    // One chip filter at most, the first that is on.
    if (FFilterByContractor) {
        AFilter.SetContractorId(FContractor->Id());
        AFilter.SetFilterByContractor(true);
    } else if (FFilterByFinanceIndicator) {
        AFilter.SetFinanceIndicatorId(FFinanceIndicator->Id());
        AFilter.SetFilterByFinanceIndicator(true);
    } else if (FFilterByReportHash) {
        AFilter.SetReportHash(FReportHash);
        AFilter.SetFilterByReportHash(true);
    } else if (FFilterByUser != TFilterProjectsByUser::None) {
        AFilter.SetFilterByUser(FFilterByUser);
    }
}

void TViewProjectsFilters::SetClicksEnabled(bool AValue)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             ButtonFilterMode, ButtonFilterStarted, ButtonFilterFinished, ButtonFilterStructures,
             ButtonFilterCompanies, ButtonFilterClientCompanies, ButtonFilterClientPeoples, CheckBoxIsSortByFinished,
             CheckBoxIsSortByPlan, CheckBoxIsExtendedHide, ButtonFilterContractorClose,
             ButtonFilterFinanceIndicatorClose, ButtonFilterUserClose, ButtonFilterReportHashClose})
        control->setEnabled(AValue);
}

// ---- what other screens hand in ----

void TViewProjectsFilters::SetClientCompany(const TClientCompany *AValue)
{
    FClientCompany->Assign(AValue);
    ApplyClientCompany();
}

void TViewProjectsFilters::SetClientPeople(const TClientPeople *AValue)
{
    FClientPeople->Assign(AValue);
    ApplyClientPeople();
}

void TViewProjectsFilters::SetContractor(const TContractor *AValue)
{
    FContractor->Assign(AValue);
    ApplyContractor();
}

void TViewProjectsFilters::SetFilterByContractor(bool AValue)
{
    FFilterByContractor = AValue;
    ApplyContractor();
}

void TViewProjectsFilters::SetFinanceIndicator(const TReportFinanceIndicator *AValue)
{
    FFinanceIndicator->Assign(AValue);
    ApplyFinanceIndicator();
}

void TViewProjectsFilters::SetFilterByFinanceIndicator(bool AValue)
{
    FFilterByFinanceIndicator = AValue;
    ApplyFinanceIndicator();
}

void TViewProjectsFilters::SetFilterByReportHash(bool AValue)
{
    FFilterByReportHash = AValue;
    ApplyReportHash();
}

void TViewProjectsFilters::SetUser(const TUser *AValue)
{
    FUser->Assign(AValue);
    ApplyUser();
}

void TViewProjectsFilters::SetFilterByUser(TFilterProjectsByUser AValue)
{
    FFilterByUser = AValue;
    ApplyUser();
}

void TViewProjectsFilters::ApplyClientCompany()
{
    if (FClientCompany->Id() < 0) {
        SetFilterClientCompanies(QString());
        return;
    }
    SetFilterClientPeoples(QString());
    FFilterClientCompanies = IdToStr(FClientCompany->Id());
    EditFilterClientCompanies->setText(FClientCompany->Title());
}

void TViewProjectsFilters::ApplyClientPeople()
{
    if (FClientPeople->Id() < 0) {
        SetFilterClientPeoples(QString());
        return;
    }
    SetFilterClientCompanies(QString());
    FFilterClientPeoples = IdToStr(FClientPeople->Id());
    EditFilterClientPeoples->setText(FClientPeople->Title());
}

void TViewProjectsFilters::SwitchOtherChipsOff(const QFrame *AKeep)
{
    if (AKeep != PanelFilterContractor) {
        FContractor->Clear();
        FFilterByContractor = false;
        PanelFilterContractor->hide();
    }
    if (AKeep != PanelFilterFinanceIndicator) {
        FFinanceIndicator->Clear();
        FFilterByFinanceIndicator = false;
        PanelFilterFinanceIndicator->hide();
    }
    if (AKeep != PanelFilterReportHash) {
        FReportHash.clear();
        FReportTitle.clear();
        FFilterByReportHash = false;
        PanelFilterReportHash->hide();
    }
    if (AKeep != PanelFilterUser) {
        FUser->Clear();
        FFilterByUser = TFilterProjectsByUser::None;
        PanelFilterUser->hide();
    }
}

namespace {

// Shows or hides AChip; the splitter shows while some chip does.
void ShowChip(QFrame *AChip, bool AIsShown, QWidget *ASplitter, std::initializer_list<const QFrame *> AChips)
{
    AChip->setVisible(AIsShown);
    ASplitter->setVisible(std::any_of(AChips.begin(), AChips.end(),
                                      [](const QFrame *AEach) { return !AEach->isHidden(); }));
}

} // namespace

void TViewProjectsFilters::ApplyContractor()
{
    LabelFilterContractor->setText(FContractor->Title());
    const bool isOn = FFilterByContractor && FContractor->Id() >= 0;
    if (isOn)
        SwitchOtherChipsOff(PanelFilterContractor);
    ShowChip(PanelFilterContractor, isOn, LayoutFilterSplitter1,
             {PanelFilterContractor, PanelFilterFinanceIndicator, PanelFilterUser, PanelFilterReportHash});
}

void TViewProjectsFilters::ApplyFinanceIndicator()
{
    LabelFilterFinanceIndicator->setText(MonthYearToText(FFinanceIndicator->Month()));
    const bool isOn = FFilterByFinanceIndicator && FFinanceIndicator->Id() >= 0;
    if (isOn) {
        SwitchOtherChipsOff(PanelFilterFinanceIndicator);
        const std::int64_t structure = FFinanceIndicator->StructureId();
        SetFilterStructures(structure < 0 ? QString() : IdToStr(structure));
        if (!FFilterStructures.isEmpty())
            EditFilterStructures->setText(FFinanceIndicator->Structure());
        const std::int64_t company = FFinanceIndicator->CompanyId();
        SetFilterCompanies(company < 0 ? QString() : IdToStr(company));
        if (!FFilterCompanies.isEmpty())
            EditFilterCompanies->setText(FFinanceIndicator->Company());
    }
    ShowChip(PanelFilterFinanceIndicator, isOn, LayoutFilterSplitter1,
             {PanelFilterContractor, PanelFilterFinanceIndicator, PanelFilterUser, PanelFilterReportHash});
}

void TViewProjectsFilters::ApplyReportHash()
{
    const bool isOn = FFilterByReportHash && !FReportHash.isEmpty();
    if (isOn) {
        SwitchOtherChipsOff(PanelFilterReportHash);
        LabelFilterReportHash->setText(FReportTitle);
    }
    ShowChip(PanelFilterReportHash, isOn, LayoutFilterSplitter1,
             {PanelFilterContractor, PanelFilterFinanceIndicator, PanelFilterUser, PanelFilterReportHash});
}

void TViewProjectsFilters::ApplyUser()
{
    TBroker *broker = FView.Broker();
    if (!broker)
        return;
    const bool isOwn = FUser->Id() == broker->Auth().User().Id();
    const char *key = nullptr;
    switch (FFilterByUser) {
    case TFilterProjectsByUser::MyProjects:
        key = isOwn ? "projects_my_projects" : "projects_user_projects";
        break;
    case TFilterProjectsByUser::CollobrateProjects:
        key = isOwn ? "projects_collobrate_projects" : "projects_user_collobrate_projects";
        break;
    case TFilterProjectsByUser::SubordinateProjects:
        key = isOwn ? "projects_subordinate_projects" : "projects_user_subordinate_projects";
        break;
    case TFilterProjectsByUser::None:
        break;
    }
    LabelFilterUser->setText(key ? Text(key).replace(QStringLiteral("#user#"), FUser->Title()) : QString());
    const bool isOn = FUser->Id() >= 0 && FFilterByUser != TFilterProjectsByUser::None;
    if (isOn)
        SwitchOtherChipsOff(PanelFilterUser);
    ShowChip(PanelFilterUser, isOn, LayoutFilterSplitter1,
             {PanelFilterContractor, PanelFilterFinanceIndicator, PanelFilterUser, PanelFilterReportHash});
}

// ---- fitting and flow ----

void TViewProjectsFilters::FitGroups()
{
    const auto fitPairs = [](QLabel *ATop, QLabel *ABottom, QLineEdit *ATopEdit, QLineEdit *ABottomEdit,
                             const std::function<int(const QLineEdit *)> &AEditMeasure) {
        const int labels = Even(std::max(TextWidth(ATop, ATop->text() + u'W'), TextWidth(ABottom, ABottom->text() + u'W')));
        const int button = DropDownWidth;
        const int edits = Even(std::max(AEditMeasure(ATopEdit), AEditMeasure(ABottomEdit)) + button);
        for (QLabel *label : {ATop, ABottom})
            label->setFixedWidth(labels);
        for (QLineEdit *edit : {ATopEdit, ABottomEdit})
            edit->setFixedWidth(edits);
    };
    // Mode: the widest of its title and both choices beside the title.
    {
        const int label = Even(TextWidth(LabelFilterModeTitle, LabelFilterModeTitle->text() + QStringLiteral("WW")));
        const int edit = Even(std::max(TextWidth(EditFilterMode, Text("projects_filter_mode_started") + QStringLiteral("WWW")),
                                       TextWidth(EditFilterMode, Text("projects_filter_mode_finished") + QStringLiteral("WWW")))
                              + DropDownWidth);
        LabelFilterModeTitle->setFixedWidth(label);
        EditFilterMode->setFixedWidth(edit);
    }
    // Dates: an empty edit is as wide as the date format in "W"s.
    const int formatLength = int(DateFormat().size());
    fitPairs(LabelFilterStartedTitle, LabelFilterFinishedTitle, EditFilterStarted, EditFilterFinished,
             [formatLength](const QLineEdit *AEdit) {
                 return AEdit->text().size() < formatLength ? TextWidth(AEdit, QString(formatLength, u'W'))
                                                            : TextWidth(AEdit, AEdit->text() + QStringLiteral("WW"));
             });
    // Pickers: never narrower than fifteen "W".
    const auto pickerMeasure = [](const QLineEdit *AEdit) {
        return AEdit->text().size() > 14 ? TextWidth(AEdit, AEdit->text() + QStringLiteral("WW"))
                                         : TextWidth(AEdit, QString(15, u'W'));
    };
    fitPairs(LabelFilterStructuresTitle, LabelFilterCompaniesTitle, EditFilterStructures, EditFilterCompanies,
             pickerMeasure);
    fitPairs(LabelFilterClientCompaniesTitle, LabelFilterClientPeoplesTitle, EditFilterClientCompanies,
             EditFilterClientPeoples, pickerMeasure);
    // Check boxes: the box, then the wider caption.
    for (auto [box, labels] :
         {std::pair{CheckBoxIsSortByFinished, std::vector<QLabel *>{LabelIsSortByFinished, LabelIsSortByPlan}},
          std::pair{CheckBoxIsExtendedHide, std::vector<QLabel *>{LabelIsExtendedHide}}}) {
        int width = 0;
        for (QLabel *label : labels)
            width = std::max(width, TextWidth(label, label->text() + u'W'));
        for (QLabel *label : labels)
            label->setFixedWidth(Even(width));
        box->setFixedWidth(box->sizeHint().width() + 4);
    }
    for (auto [chip, label] : {std::pair{PanelFilterContractor, LabelFilterContractor},
                               std::pair{PanelFilterFinanceIndicator, LabelFilterFinanceIndicator},
                               std::pair{PanelFilterUser, LabelFilterUser},
                               std::pair{PanelFilterReportHash, LabelFilterReportHash}}) {
        label->setFixedWidth(Even(TextWidth(label, label->text() + u'W')));
        chip->setFixedWidth(Even(chip->layout()->sizeHint().width()));
    }
    for (QWidget *group :
         {LayoutFilterMode, LayoutFilterDates, LayoutFilterOur, LayoutFilterClients, LayoutFilterSort, LayoutFilterExtended})
        group->setFixedSize(group->layout()->sizeHint());
}

int TViewProjectsFilters::HeightAt(int AWidth) const { return Flow->HeightAt(AWidth); }

void TViewProjectsFilters::UpdateFilterButtons(bool AIsKeepSizes)
{
    if (!AIsKeepSizes)
        FitGroups();
    const int height = Even(HeightAt(width()));
    if (height != this->height())
        setFixedHeight(height);
    Flow->invalidate();
    Flow->setGeometry(rect());
    Q_EMIT LayoutChanged();
}

// ---- handlers ----

bool TViewProjectsFilters::FilterClick(const char *AHandler, const std::function<bool()> &AChoose)
{
    try {
        FView.ResetErrors();
        FView.ResetEditFocuses();
        return AChoose();
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TViewProjects.") + QLatin1String(AHandler) + QStringLiteral("] exception: ")
                          + ExceptionDetail(e),
                      TLogLevel::Error);
    }
    return false;
}

void TViewProjectsFilters::ButtonFilterModeClick()
{
    const bool isChanged = FilterClick("ButtonFilterModeClick", [this] {
        TSelectItems items;
        items.Add(1, Text("projects_filter_mode_started"), FFilterMode.isEmpty() || FFilterMode.contains(ModeStarted),
                  false);
        items.Add(2, Text("projects_filter_mode_finished"), FFilterMode.contains(ModeFinished), false);
        TFormBaseSelect form(nullptr);
        const bool isOk = RunPickerForm(FView, form, ButtonFilterMode, [&] {
            form.resize(std::max(form.MinClientWidth(), EditFilterMode->width()), form.height());
            return form.StartModal(Text("projects_select_mode"), &items, false, false, false, false, nullptr);
        });
        const TSelectItems *selected = isOk ? form.SelectedItems() : nullptr;
        if (!selected)
            return false;
        QString mode;
        for (const TSelectItem &item : *selected)
            if (item.IsSelected) {
                mode = item.Id == 1 ? ModeStarted : item.Id == 2 ? ModeFinished : QString();
                break;
            }
        SetFilterMode(mode);
        return true;
    });
    if (isChanged)
        Q_EMIT FilterChanged(true);
}

bool TViewProjectsFilters::ChooseDate(bool AIsStarted)
{
    TDate date = AIsStarted ? FFilterStarted : FFilterFinished;
    // No date yet: the start opens where the list starts, the end on today.
    if (date < 1)
        date = AIsStarted ? SafeEncodeDate(2020, 1, 1) : TViewBase::CurrentTime();
    TFormCalendar form;
    const QString title = Text(AIsStarted ? "projects_select_started" : "projects_select_finished");
    if (!RunPickerForm(FView, form, AIsStarted ? ButtonFilterStarted : ButtonFilterFinished,
                       [&] { return form.StartModal(title, true, date); }))
        return false;
    if (AIsStarted)
        SetFilterStarted(date);
    else
        SetFilterFinished(date);
    // The other end follows when the period would turn round.
    if (FFilterStarted >= 1 && FFilterFinished >= 1 && std::trunc(FFilterStarted) > std::trunc(FFilterFinished)) {
        if (AIsStarted)
            SetFilterFinished(FFilterStarted);
        else
            SetFilterStarted(FFilterFinished);
    }
    return true;
}

void TViewProjectsFilters::ButtonFilterStartedClick()
{
    if (FilterClick("ButtonFilterStartedClick", [this] { return ChooseDate(true); })) {
        UpdateFilterButtons(false);
        Q_EMIT FilterChanged(false);
    }
}

void TViewProjectsFilters::ButtonFilterFinishedClick()
{
    if (FilterClick("ButtonFilterFinishedClick", [this] { return ChooseDate(false); })) {
        UpdateFilterButtons(false);
        Q_EMIT FilterChanged(false);
    }
}

namespace {

// A picked entity's id into AField and ACaption into AEdit; nothing picked
// clears the filter through ASetter.
template <class TItem>
void TakePick(const TItem *APicked, QString &AField, QLineEdit *AEdit, const QString &ACaption,
              const std::function<void(const QString &)> &ASetter)
{
    if (APicked) {
        AField = IdToStr(APicked->Id());
        AEdit->setText(ACaption);
    } else {
        ASetter(QString());
    }
}

} // namespace

void TViewProjectsFilters::ButtonFilterStructuresClick()
{
    const bool isChanged = FilterClick("ButtonFilterStructuresClick", [this] {
        TStructuresFindOptions options;
        options.FIsMultiSelect = false;
        options.FIsUnselect = true;
        options.FTitle = ChoiceTitle();
        options.FSearchTitle = Text("projects_select_structures");
        options.FFilter.SetClientSystemId(WorkingClientSystemId());
        options.FFilter.SetIsSortByTitle(true);
        options.FFilter.SetIsSortAsc(true);
        // The current choice keeps its caption: the picker hands it back as it got it.
        TStructure current;
        current.SetId(SafeInt64(FFilterStructures));
        current.SetTitle(EditFilterStructures->text());
        TFormStructuresFind form(nullptr, FView.Broker());
        if (!RunPickerForm(FView, form, ButtonFilterStructures, [&] { return form.StartModal(&options, &current); }))
            return false;
        const TStructure *picked = form.SelectedItem();
        TakePick(picked, FFilterStructures, EditFilterStructures, picked ? picked->Title() : QString(),
                 [this](const QString &AValue) { SetFilterStructures(AValue); });
        return true;
    });
    if (isChanged) {
        UpdateFilterButtons(false);
        Q_EMIT FilterChanged(false);
    }
}

void TViewProjectsFilters::ButtonFilterCompaniesClick()
{
    const bool isChanged = FilterClick("ButtonFilterCompaniesClick", [this] {
        TCompany current;
        current.SetId(SafeInt64(FFilterCompanies));
        current.SetTitle(EditFilterCompanies->text());
        TFormCompaniesFind form(nullptr, FView.Broker());
        const std::int64_t tenant = WorkingClientSystemId();
        if (!RunPickerForm(FView, form, ButtonFilterCompanies, [&] {
                return form.StartModal(Text("projects_select_companies"), true, tenant, &current);
            }))
            return false;
        const TCompany *picked = form.SelectedItem();
        TakePick(picked, FFilterCompanies, EditFilterCompanies, picked ? picked->Title() : QString(),
                 [this](const QString &AValue) { SetFilterCompanies(AValue); });
        return true;
    });
    if (isChanged) {
        UpdateFilterButtons(false);
        Q_EMIT FilterChanged(false);
    }
}

void TViewProjectsFilters::ButtonFilterClientCompaniesClick()
{
    const bool isChanged = FilterClick("ButtonFilterClientCompaniesClick", [this] {
        TClientCompaniesFindOptions options;
        options.FIsMultiSelect = false;
        options.FIsUnselect = true;
        options.FTitle = ChoiceTitle();
        options.FSearchTitle = Text("projects_select_client_companies");
        options.FFilter.SetClientSystemId(WorkingClientSystemId());
        TClientCompany current;
        current.SetId(SafeInt64(FFilterClientCompanies));
        current.SetClientStructure(EditFilterClientCompanies->text());
        TFormClientCompaniesFind form(nullptr, FView.Broker());
        if (!RunPickerForm(FView, form, ButtonFilterClientCompanies,
                           [&] { return form.StartModal(&options, &current); }))
            return false;
        const TClientCompany *picked = form.SelectedItem();
        TakePick(picked, FFilterClientCompanies, EditFilterClientCompanies, picked ? picked->Title() : QString(),
                 [this](const QString &AValue) { SetFilterClientCompanies(AValue); });
        // The person and the typed client filters belonged to the company before.
        SetFilterClientPeoples(QString());
        FView.ClearGridColumnHeader(QStringLiteral("client_structure"));
        FView.ClearGridColumnHeader(QStringLiteral("client_company"));
        return true;
    });
    if (isChanged) {
        UpdateFilterButtons(false);
        Q_EMIT FilterChanged(false);
    }
}

void TViewProjectsFilters::ButtonFilterClientPeoplesClick()
{
    const bool isChanged = FilterClick("ButtonFilterClientPeoplesClick", [this] {
        // Only the chosen client company's people; everybody without one.
        TFilterClientPeoples filter;
        filter.SetClientSystemId(WorkingClientSystemId());
        filter.SetClientCompanyId(SafeInt64(FFilterClientCompanies));
        TClientPeople current;
        current.SetId(SafeInt64(FFilterClientPeoples));
        current.SetLastName(EditFilterClientPeoples->text());
        TFormClientPeoplesFind form(nullptr, FView.Broker());
        if (!RunPickerForm(FView, form, ButtonFilterClientPeoples, [&] {
                return form.StartModal(Text("projects_select_client_peoples"), true, &filter, &current);
            }))
            return false;
        const TClientPeople *picked = form.SelectedItem();
        TakePick(picked, FFilterClientPeoples, EditFilterClientPeoples, picked ? picked->Title() : QString(),
                 [this](const QString &AValue) { SetFilterClientPeoples(AValue); });
        return true;
    });
    if (isChanged) {
        UpdateFilterButtons(false);
        Q_EMIT FilterChanged(false);
    }
}

void TViewProjectsFilters::CheckBoxSortChange() { Q_EMIT FilterChanged(false); }

void TViewProjectsFilters::CheckBoxIsExtendedHideChange() { Q_EMIT ExtendedHideChanged(IsExtendedHide()); }

void TViewProjectsFilters::ButtonFilterContractorCloseClick()
{
    FView.ResetErrors();
    FView.ResetEditFocuses();
    FContractor->Clear();
    SetFilterByContractor(false);
    UpdateFilterButtons(true);
    Q_EMIT FilterChanged(false);
}

void TViewProjectsFilters::ButtonFilterFinanceIndicatorCloseClick()
{
    FView.ResetErrors();
    FView.ResetEditFocuses();
    // The structure and legal entity the indicator chose stay.
    FFinanceIndicator->Clear();
    SetFilterByFinanceIndicator(false);
    UpdateFilterButtons(true);
    Q_EMIT FilterChanged(false);
}

void TViewProjectsFilters::ButtonFilterReportHashCloseClick()
{
    FView.ResetErrors();
    FView.ResetEditFocuses();
    FReportHash.clear();
    FReportTitle.clear();
    SetFilterByReportHash(false);
    UpdateFilterButtons(true);
    Q_EMIT FilterChanged(false);
}

void TViewProjectsFilters::ButtonFilterUserCloseClick()
{
    FView.ResetErrors();
    FView.ResetEditFocuses();
    FUser->Clear();
    SetFilterByUser(TFilterProjectsByUser::None);
    UpdateFilterButtons(true);
    Q_EMIT FilterChanged(false);
}

void TViewProjectsFilters::GridColumnHeaderStatusesClick()
{
    const bool isChanged = FilterClick("GridColumnHeaderStatusesClick", [this] {
        QLineEdit *edit = FView.GetColumnHeaderEdit(StatusColumn);
        if (!edit)
            return false;
        std::vector<TStatusChoice> choices;
        for (const TProjectStatusRow &row : ProjectStatusRows)
            choices.push_back({row.Id, Text(row.Key), QString::fromLatin1(row.Code)});
        QString filter = FFilterStatuses;
        // None ticked lists every project, as all ticked does.
        if (!PickStatuses(FView, edit, FView.GetColumnHeaderEditButton(StatusColumn), Text("projects_select_statuses"),
                          choices, QString(), filter))
            return false;
        SetFilterStatuses(filter);
        return true;
    });
    if (isChanged)
        Q_EMIT FilterChanged(true);
}
