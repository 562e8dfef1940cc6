#include "views/systemprocess/View.SystemProcesses.h"

#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "platform/Platform.Grid.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Translate.h"

#include <QLabel>

CORVANTA_VIEW_CLASS_IMPL(TViewSystemProcesses, TViewBaseGridBound)

const QString TViewSystemProcesses::ConfigColumn = QStringLiteral("config");
const QString TViewSystemProcesses::StatusColumn = QStringLiteral("status");

namespace {

constexpr TViewTextDefault SystemProcessesTexts[] = {
    {"system_processes_title", "СИСТЕМНЫЕ ПРОЦЕССЫ"},
    {"system_processes_video", ""},
    {"system_processes_grid_column_select", ""},
    {"system_processes_grid_column_select_button_1", "ВЫБРАТЬ ВСЁ"},
    {"system_processes_grid_column_select_button_2", "УБРАТЬ ВСЁ"},
    {"system_processes_grid_column_config", "Настройка"},
    {"system_processes_grid_column_title", "Название системного процесса"},
    {"system_processes_grid_column_description", "Краткое описание"},
    {"system_processes_grid_column_comment", "Комментарий"},
    {"system_processes_grid_column_status", "Статус"},
    {"system_processes_grid_column_status_true", "включен"},
    {"system_processes_grid_column_status_false", "выключен"},
    {"system_processes_error_export_processes_retrieve",
     "Не удается загрузить список системных процессов для экспорта в Excel"},
    {"system_processes_error_processes_retrieve", "Не удается загрузить список системных процессов"},
    {"system_processes_total_items", "НАЙДЕНО:"},
};

QString ProcessesText(const char *AKey) { return TranslateViewText(SystemProcessesTexts, QString::fromLatin1(AKey)); }

QString ProcessStatusText(const TSystemProcess &AProcess)
{
    return ProcessesText(AProcess.Config().IsEnabled() ? "system_processes_grid_column_status_true"
                                                       : "system_processes_grid_column_status_false");
}

} // namespace

TViewSystemProcesses::TViewSystemProcesses(TBroker *ABroker)
    : TViewGridTenantOf(
          ABroker,
          {
              {u"select", u"", 100, TGridValueKind::Check, [](const TSystemProcess &) { return QVariant(false); }},
              {u"config", u"Настройка", 100, TGridValueKind::Button,
               [](const TSystemProcess &) { return QVariant(QStringLiteral("…")); }},
              {u"title", u"Название системного процесса", 350, TGridValueKind::Text, Value(&TSystemProcess::Title),
               u"name", &TFilterSystemProcesses::SetTitle, TGridColumnVisibility::AlwaysVisible},
              {u"description", u"Краткое описание", 400, TGridValueKind::Text, Value(&TSystemProcess::Description)},
              {u"comment", u"Комментарий", 300, TGridValueKind::Text, Value(&TSystemProcess::Comment)},
              {u"status", u"Статус", 110, TGridValueKind::Text,
               [](const TSystemProcess &AItem) { return QVariant(ProcessStatusText(AItem)); }},
          })
{
}

void TViewSystemProcesses::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), SystemProcessesTexts);
}

RViewBase TViewSystemProcesses::CardClass() { return TViewFactory::GetClass(QStringLiteral("TViewSystemProcess")); }

QString TViewSystemProcesses::BookmarkTitle() const { return ProcessesText("system_processes_title"); }

QString TViewSystemProcesses::ScreenTitleText() const { return ProcessesText("system_processes_title"); }

QString TViewSystemProcesses::ListErrorText() const { return ProcessesText("system_processes_error_processes_retrieve"); }

void TViewSystemProcesses::ApplyScreenOptions()
{
    TViewGridTenantOf::ApplyScreenOptions();
    try {
        for (const char *code : {"config", "title", "description", "comment", "status"}) {
            const QByteArray key = QByteArray("system_processes_grid_column_") + code;
            SetColumnHeaderTitle(QString::fromLatin1(code), ProcessesText(key.constData()));
        }
        SetColumnHeaderButton1Text(SelectColumn, ProcessesText("system_processes_grid_column_select_button_1"));
        SetColumnHeaderButton2Text(SelectColumn, ProcessesText("system_processes_grid_column_select_button_2"));
        SetTotalTitle(ProcessesText("system_processes_total_items"));
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewSystemProcesses::RegisterGridColumns()
{
    TViewGridTenantOf::RegisterGridColumns();
    // Every column shows at first; the title starts sorted ascending.
    if (TGridColumn *select = GetColumn(SelectColumn))
        select->SetVisible(true);
    if (TGridColumn *title = GetColumn(TitleColumn))
        title->SetSort(TGridColumnSort::Asc);
    if (TGridColumn *config = GetColumn(ConfigColumn))
        config->SetIsExportToExcel(false);
}

void TViewSystemProcesses::InitializeGridCellLayout(int ACol, int ARow, TGridCellLayout &ALayout,
                                                    TGridCellState AState)
{
    TViewGridTenantOf::InitializeGridCellLayout(ACol, ARow, ALayout, AState);
    if (ACol != GetColumnOrder(StatusColumn))
        return;
    if (const TSystemProcess *process = ItemAt(ARow - TGrid::FixedRows); process && process->Config().IsEnabled())
        ALayout.FontColor = QColor::fromRgba(GetThemeColor(QStringLiteral("font_green")));
}

void TViewSystemProcesses::ApplySort(TFilterSystemProcesses &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortByTitle(AKey == u"name");
    AFilter.SetIsSortAsc(AIsAsc);
}

// The admin level of the section counts wherever it is set.
bool TViewSystemProcesses::IsExportGranted() const
{
    if (IsUserAdmin())
        return true;
    const TRoleRight *right = SectionRight();
    return right && right->IsAdmin();
}

std::vector<std::pair<QString, QString>> TViewSystemProcesses::ErrorTexts() const
{
    return {{ExportTag(), ProcessesText("system_processes_error_export_processes_retrieve")},
            {QStringLiteral("#error_processes_retrieve#"), ProcessesText("system_processes_error_processes_retrieve")}};
}

QString TViewSystemProcesses::ExportText(const QString &ACode, const TSystemProcess &AProcess) const
{
    if (ACode == TitleColumn)
        return AProcess.Title();
    if (ACode == u"description")
        return AProcess.Description();
    if (ACode == u"comment")
        return AProcess.Comment();
    if (ACode == StatusColumn)
        return ProcessStatusText(AProcess);
    return {};
}

// ---- the card ----

void TViewSystemProcesses::CellButtonClicked(int ACol, int ARow)
{
    Q_UNUSED(ARow)
    if (ACol != GetColumnOrder(ConfigColumn) || GetWaitState() != WaitNone)
        return;
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(WaitOpenCard);
}

void TViewSystemProcesses::ScreenTasks(RViewBase &ANewView)
{
    TViewGridTenantOf::ScreenTasks(ANewView);
    if (GetWaitState() != WaitOpenCard)
        return;
    SetWaitState(WaitNone);
    UpdateWait();
    if (RViewBase card = CardClass())
        ANewView = card;
}
