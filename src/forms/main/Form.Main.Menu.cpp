#include "forms/main/Form.Main.Menu.h"
#include "core/Core.Strings.h"
#include "models/users/Model.RoleRight.h"
#include "platform/Platform.TextMeasure.h"
#include "views/base/View.Base.h"

#include <QEnterEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

using G = TMainMenuGroup;
using C = TMainMenuCheck;

const TMainMenuGroupInfo GroupTable[] = {
    {G::Add, "Add", "RectangleMenuItemAdd", "ДОБАВИТЬ", false},
    {G::Employees, "Employees", "RectangleMenuItemEmployees", "Подчиненные", false},
    {G::Office, "Office", "RectangleMenuItemOffice", "Офис", false},
    {G::Contractors, "Contractors", "RectangleMenuItemContractorsHeader", "Подрядчики", false},
    {G::Clients, "Clients", "RectangleMenuItemClients", "Клиенты", false},
    {G::Finance, "Finance", "RectangleMenuItemFinance", "Финансы", false},
    {G::MaterialValues, "MaterialValues", "RectangleMenuItemMaterialValues", "Мат. ценности", true},
    {G::FieldStaff, "FieldStaff", "RectangleMenuItemFieldStaff", "Полевой персонал", true},
    {G::Dictionaries, "Dictionaries", "RectangleMenuItemDictionaries", "Справочники", false},
    {G::Salary, "Salary", "RectangleMenuItemSalary", "Зарплата", true},
    {G::Reports, "Reports", "RectangleMenuItemReports", "Отчёты", false},
    {G::Admin, "Admin", "RectangleMenuItemAdmin", "Администрирование", false},
    {G::SuperAdmin, "SuperAdmin", "RectangleMenuItemSuperAdmin", "Суперадминистратор", false},
};

// Top to bottom; a group's entries follow where the group stands.
const TMainMenuEntry EntryTable[] = {
    {"RectangleMenuItemClientRequestAdd", G::Add, "Новая заявка", "TViewClientRequest", "client_requests", C::View},
    {"RectangleMenuItemUsersAdd", G::Add, "Пользователи", "TViewUsers", "users", C::View},
    {"RectangleMenuItemClientCompanyAdd", G::Add, "Клиент", "TViewClientCompanies", "client_companies", C::Admin},
    {"RectangleMenuItemClientPeopleAdd", G::Add, "Контактное лицо", "TViewClientPeoples", "client_people", C::Admin},
    {"RectangleMenuItemContractorAdd", G::Add, "Подрядчик", "TViewRequestContractorAccreditation", "contractors", C::View},
    {"RectangleMenuItemMain", G::Top, "Главная", "TViewMainV2", "", C::Always},
    {"RectangleMenuItemEmployeesSubordinates", G::Employees, "Подчиненные", "TViewSubordinates", "subordinates", C::View},
    {"RectangleMenuItemEmployeesStructure", G::Employees, "Структура подчиненности", "", "", C::Never},
    {"RectangleMenuItemEmployeesAll", G::Employees, "Общий список", "", "", C::Never},
    {"RectangleMenuItemPayrolls", G::Employees, "Зарплатные ведомости", "TViewPayrolls", "payrolls", C::View},
    {"RectangleMenuItemSystemMessages", G::Top, "Уведомления", "TViewSystemMessages", "system_messages", C::View},
    {"RectangleMenuItemRequests", G::Top, "Задачи", "TViewRequests", "requests", C::View},
    {"RectangleMenuItemTime", G::Top, "Время", "", "", C::Never},
    {"RectangleMenuItemRequestPaymentWithoutProject", G::Office, "Непроектный расход", "TViewRequestPaymentWithoutProjectApprove", "payment_without_project", C::View},
    {"RectangleMenuItemOfficeMonths", G::Office, "Ежемесячный учет", "TViewOfficeMonths", "office_months", C::View},
    {"RectangleMenuItemReportExpensesWithoutProject", G::Office, "Статистика непроектных расходов", "TViewReportExpensesWithoutProject", "office_statistics", C::View},
    {"RectangleMenuItemRequestContractorAccreditation", G::Office, "Новый подрядчик", "TViewRequestContractorAccreditation", "contractor_accreditation", C::View},
    {"RectangleMenuItemContractors", G::Contractors, "Подрядчики", "TViewContractors", "contractors", C::View},
    {"RectangleMenuItemFreelancers", G::Contractors, "Фрилансеры", "TViewFreelancers", "freelancer_users", C::View},
    {"RectangleMenuItemProjects", G::Top, "Проекты", "TViewProjects", "projects", C::View},
    {"RectangleMenuItemClientCompanies", G::Clients, "Клиенты", "TViewClientCompanies", "client_companies", C::View},
    {"RectangleMenuItemClientPeoples", G::Clients, "Контактные лица", "TViewClientPeoples", "client_people", C::View},
    {"RectangleMenuItemDocuments", G::Top, "Документы", "TViewDocuments", "document_flows", C::View},
    {"RectangleMenuItemPayments", G::Finance, "Оплаты контрагентам", "TViewPayments", "payments", C::View},
    {"RectangleMenuItemInvoices", G::Finance, "Счета клиентам", "TViewInvoices", "invoices", C::View},
    {"RectangleMenuItemCashBoxes", G::Finance, "Счета и кассы", "TViewCashBoxes", "cash_boxes", C::View},
    {"RectangleMenuItemCashBoxOperations", G::Finance, "Движение денежных средств", "TViewCashBoxOperations", "cash_box_operations", C::View},
    {"RectangleMenuItemCashBoxFunds", G::Finance, "Фонды", "TViewCashBoxFunds", "cash_box_funds", C::View},
    {"RectangleMenuItemCashBoxFundOperations", G::Finance, "Движение денежных средств фондов", "TViewCashBoxFundOperations", "cash_box_fund_operations", C::View},
    {"RectangleMenuItemMaterialValuesPurchases", G::MaterialValues, "Реестр закупок МЦ", "", "", C::Never},
    {"RectangleMenuItemMaterialValuesStores", G::MaterialValues, "Склады", "", "", C::Never},
    {"RectangleMenuItemFieldStaffForms", G::FieldStaff, "Анкеты", "", "", C::Never},
    {"RectangleMenuItemFieldStaffLists", G::FieldStaff, "Списки", "", "", C::Never},
    {"RectangleMenuItemFieldStaffListTypes", G::FieldStaff, "Типы списков", "", "", C::Never},
    {"RectangleMenuItemFieldStaffGroups", G::FieldStaff, "Справочник групп", "", "", C::Never},
    {"RectangleMenuItemFieldStaffRequests", G::FieldStaff, "Реестр заявок на персонал", "", "", C::Never},
    {"RectangleMenuItemWorkInstructions", G::Dictionaries, "Должностные инструкции", "TViewWorkInstructions", "jobs", C::View},
    {"RectangleMenuItemWorkProcedures", G::Dictionaries, "Регламенты работ", "TViewWorkProcedures", "work_procedures", C::View},
    {"RectangleMenuItemDocumentTemplates", G::Dictionaries, "Шаблоны документов", "TViewDocumentTemplates", "document_templates", C::View},
    {"RectangleMenuItemProductionCalendar", G::Dictionaries, "Рабочий календарь", "TViewProductionCalendar", "production_calendar", C::View},
    {"RectangleMenuItemDictionariesBonuses", G::Dictionaries, "Таблица бонусов", "", "", C::Never},
    {"RectangleMenuItemDictionariesContracts", G::Dictionaries, "Типовые договора", "", "", C::Never},
    {"RectangleMenuItemSalaryRegionIndexes", G::Salary, "Региональные индексы", "", "", C::Never},
    {"RectangleMenuItemSalaryBonuses", G::Salary, "Таблица бонусов", "", "", C::Never},
    {"RectangleMenuItemSalaryLists", G::Salary, "Ведомости", "", "", C::Never},
    {"RectangleMenuItemSalaryPayroll", G::Salary, "Зарплатная ведомость", "", "", C::Never},
    {"RectangleMenuItemSalaryCards", G::Salary, "Оплата на карты", "", "", C::Never},
    {"RectangleMenuItemSalaryCash", G::Salary, "Оплата наличными", "", "", C::Never},
    {"RectangleMenuItemSalaryFines", G::Salary, "Штрафы", "", "", C::Never},
    {"RectangleMenuItemSalaryLoans", G::Salary, "Займы", "", "", C::Never},
    {"RectangleMenuItemSalaryReturns", G::Salary, "Возврат/довыдача", "", "", C::Never},
    {"RectangleMenuItemSalaryUnreported", G::Salary, "Неотчитанные расходы", "", "", C::Never},
    {"RectangleMenuItemReportsGroups", G::Reports, "Отчёты", "TViewReportsGroups", "fast_report_groups", C::View},
    {"RectangleMenuItemReportFinanceIndicators", G::Reports, "Общие финансовые показатели", "TViewReportFinanceIndicators", "reports_finance_indicators", C::View},
    {"RectangleMenuItemClientSystemTariffPlan", G::Admin, "Тарифы", "TViewClientSystemTariffPlan", "tariff_plans", C::View, 1},
    {"RectangleMenuItemClientSystemOperations", G::Admin, "Платежи за ERP", "TViewClientSystemOperations", "client_system_operations", C::View, 1},
    {"RectangleMenuItemUsers", G::Admin, "Пользователи", "TViewUsers", "users", C::View, 1},
    {"RectangleMenuItemRoles", G::Admin, "Типы ролей", "TViewRoles", "roles", C::View, 1},
    {"RectangleMenuItemJobs", G::Admin, "Должности", "TViewJobs", "jobs", C::View, 1},
    {"RectangleMenuItemCompanies", G::Admin, "Юридические лица", "TViewCompanies", "companies", C::View, 1},
    {"RectangleMenuItemStructures", G::Admin, "Компании", "TViewStructures", "structures", C::View, 1},
    {"RectangleMenuItemCompanyProfiles", G::Admin, "Внешние карточки компаний", "TViewCompanyProfiles", "company_profiles", C::View, 1},
    {"RectangleMenuItemDepartments", G::Admin, "Отделы", "TViewDepartments", "departments", C::View, 1},
    {"RectangleMenuItemTypeProjects", G::Admin, "Типы проектов", "TViewTypeProjects", "type_projects", C::View, 1},
    {"RectangleMenuItemTypeMotivations", G::Admin, "Типы мотивационных систем", "TViewTypeMotivations", "type_motivations", C::View, 1},
    {"RectangleMenuItemBets", G::Admin, "Ставки", "TViewBets", "bets", C::View, 1},
    {"RectangleMenuItemSystemProcesses", G::Admin, "Системные процессы", "TViewSystemProcesses", "process", C::View, 1},
    {"RectangleMenuItemTypeExpenses", G::Admin, "Типы расходов", "TViewTypeExpenses", "type_expenses", C::View, 1},
    {"RectangleMenuItemTypeInvoices", G::Admin, "Типы платежей", "TViewTypeInvoices", "type_invoices", C::View, 1},
    {"RectangleMenuItemClientRequestSettings", G::Admin, "Настройка новой заявки", "TViewClientRequestSettings", "client_request_settings", C::View, 1},
    {"RectangleMenuItemTypeDocuments", G::Admin, "Типы документов", "TViewTypeDocuments", "type_documents", C::View, 2},
    {"RectangleMenuItemIndustries", G::Admin, "Отрасли", "TViewIndustries", "industries", C::View, 2},
    {"RectangleMenuItemTypeProperties", G::Admin, "Типы юридического статуса", "TViewTypeProperties", "type_properties", C::View, 2},
    {"RectangleMenuItemProjectStatuses", G::Admin, "Статусы проектов", "TViewProjectStatuses", "project_statuses", C::View, 2},
    {"RectangleMenuItemTypeTaxations", G::Admin, "Типы налогообложения", "TViewTypeTaxations", "type_taxations", C::View, 2},
    {"RectangleMenuItemLeadways", G::Admin, "Способы обращения", "TViewLeadways", "leadways", C::View, 2},
    {"RectangleMenuItemLeadsources", G::Admin, "Рекламные площадки", "TViewLeadsources", "leadsources", C::View, 2},
    {"RectangleMenuItemTypeContracts", G::Admin, "Типы договоров с сотрудниками", "TViewTypeContracts", "type_contracts", C::View, 2},
    {"RectangleMenuItemProducts", G::Admin, "Товары и услуги", "TViewProducts", "products", C::View, 2},
    {"RectangleMenuItemDepartmentJobs", G::Admin, "Отделы и должности клиентов-людей", "TViewDepartmentJobs", "clientsdeparts", C::View, 2, 60},
    {"RectangleMenuItemGrades", G::Admin, "Грейды", "TViewGrades", "grades", C::View, 2},
    {"RectangleMenuItemEmailTemplates", G::Admin, "Шаблоны писем", "TViewEmailTemplates", "email_message_templates", C::View, 2},
    {"RectangleMenuItemTypeFreelancers", G::Admin, "Типы фрилансеров", "TViewTypeFreelancers", "type_freelancers", C::View, 2},
    {"RectangleMenuItemFreelancerPaymentMethods", G::Admin, "Способы оплаты фрилансерам", "TViewFreelancerPaymentMethods", "freelancer_payment_methods", C::View, 2},
    {"RectangleMenuItemFreelancerPaymentMethodSettings", G::Admin, "Юр. статус фрилансера и оплата", "TViewFreelancerPaymentMethodSettings", "freelancer_payment_method_settings", C::View, 2},
    {"RectangleMenuItemClientSystems", G::SuperAdmin, "Клиенты ERP", "TViewClientSystems", "client_systems", C::AdminSuper},
    {"RectangleMenuItemClientSystemTemplates", G::SuperAdmin, "Шаблоны ERP", "TViewClientSystemTemplates", "client_systems", C::AdminSuper},
    {"RectangleMenuItemTypeFreelancerTemplates", G::SuperAdmin, "Типы фрилансеров", "TViewTypeFreelancerTemplates", "type_freelancer_templates", C::AdminSuper},
    {"RectangleMenuItemChangelogs", G::SuperAdmin, "История изменений", "TViewChangelogs", "changelogs", C::AdminSuper},
    {"RectangleMenuItemTranslates", G::SuperAdmin, "Локализация", "TViewTranslates", "system_locales", C::AdminSuper},
};

constexpr char ItemStyle[] = "labelmenuitemstyle";
constexpr char ItemAlternateStyle[] = "labelmenuitemalternatestyle";

// Stacks its visible children top-down at their fixed heights, full width.
class TMenuStack : public QFrame
{
public:
    using QFrame::QFrame;

    void Append(QWidget *AWidget) { FChildren.push_back(AWidget); }
    void Relayout()
    {
        int y = 0;
        for (QWidget *child : FChildren) {
            if (child->isHidden())
                continue;
            child->setGeometry(0, y, width(), child->maximumHeight());
            y += child->maximumHeight();
        }
    }

protected:
    void resizeEvent(QResizeEvent *AEvent) override
    {
        QFrame::resizeEvent(AEvent);
        Relayout();
    }

private:
    std::vector<QWidget *> FChildren;
};

void SetFixedHeightShown(QWidget *AWidget, int AHeight)
{
    AWidget->setFixedHeight(AHeight);
    AWidget->setVisible(AHeight > 0);
}

} // namespace

std::span<const TMainMenuEntry> MainMenuEntries() { return EntryTable; }

std::span<const TMainMenuGroupInfo> MainMenuGroups() { return GroupTable; }

const TMainMenuEntry *FindMainMenuEntry(const QString &AName)
{
    for (const TMainMenuEntry &entry : EntryTable)
        if (AName == QLatin1String(entry.Name))
            return &entry;
    return nullptr;
}

bool IsMainMenuEntryGranted(const TMainMenuEntry &AEntry, const TRoleRights &ARights, bool AIsUserAdmin)
{
    const QString key = QString::fromLatin1(AEntry.Right);
    switch (AEntry.Check) {
    case TMainMenuCheck::Always:
        return true;
    case TMainMenuCheck::Never:
        return false;
    case TMainMenuCheck::View:
        return ARights.GetIsView(key);
    case TMainMenuCheck::Admin:
        return ARights.GetIsAdmin(key);
    case TMainMenuCheck::AdminSuper:
        return AIsUserAdmin && ARights.GetIsAdmin(key);
    }
    return false;
}

QStringList MainMenuGrantedEntries(const TRoleRights &ARights, bool AIsUserAdmin)
{
    QStringList result;
    for (const TMainMenuEntry &entry : EntryTable)
        if (entry.Check != TMainMenuCheck::Always && IsMainMenuEntryGranted(entry, ARights, AIsUserAdmin))
            result.append(QLatin1String(entry.Name));
    return result;
}

void ResizeButtonToText(QAbstractButton *AButton, const QString &ASuffix)
{
    if (!AButton)
        return;
    const QString text = AButton->text();
    const qsizetype lineBreak = text.indexOf(u'\n');
    TTextSettings settings;
    settings.Font = AButton->font();
    const double width = MeasureTextWidth((lineBreak < 0 ? text : text.left(lineBreak)) + ASuffix, &settings, 0);
    AButton->setFixedWidth(qRound(width) / 2 * 2);
}

// --- TMainMenuArrow ------------------------------------------------------------------

TMainMenuArrow::TMainMenuArrow(QWidget *AParent) : QWidget(AParent)
{
    setFixedSize(16, 16);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMainMenuArrow::SetAngle(double AValue)
{
    FAngle = AValue;
    update();
}

void TMainMenuArrow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(FAngle);
    QPainterPath chevron;
    chevron.moveTo(-4, -2);
    chevron.lineTo(0, 2);
    chevron.lineTo(4, -2);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.5));
    painter.drawPath(chevron);
}

// --- TMainMenuItem -------------------------------------------------------------------

// --- TMainMenuIcon -------------------------------------------------------------------

TMainMenuIcon::TMainMenuIcon(const QString &ACaption, QWidget *AParent)
    : QWidget(AParent), FLetter(ACaption.left(1).toUpper())
{
    setFixedSize(Size, Size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMainMenuIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0A, 0x26, 0x6E));
    painter.drawRoundedRect(rect(), 5, 5);
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(Size * 6 / 11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, FLetter);
}

namespace {

// The icon sits at the entry's indent, its caption beside it.
QHBoxLayout *MainMenuIconRow(QWidget *AOwner, int AIndent)
{
    auto *layout = new QHBoxLayout(AOwner);
    layout->setContentsMargins(AIndent, 0, 0, 0);
    layout->setSpacing(8);
    return layout;
}

// "RectangleMenuItemClients" -> APrefix + "MenuItemClients".
QString MainMenuPartName(const QString &APrefix, const char *AEntryName)
{
    return APrefix + QLatin1String(AEntryName).mid(int(sizeof("Rectangle")) - 1);
}

// A button shown in the collapsed panel only: as wide as the panel, not as
// its text with the usual room around it (a style of its own keeps the
// window from sizing it to its text).
void MainMenuFitToNarrowPanel(QPushButton *AButton)
{
    SetStyleName(AButton, QStringLiteral("menunarrowbuttonstyle"));
    AButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    AButton->setMinimumWidth(1);
}

} // namespace

// --- TMainMenuItem -------------------------------------------------------------------

TMainMenuItem::TMainMenuItem(const TMainMenuEntry &AEntry, QWidget *AParent) : QFrame(AParent), FEntry(AEntry)
{
    setObjectName(QLatin1String(AEntry.Name));
    setCursor(Qt::PointingHandCursor);
    QHBoxLayout *layout = MainMenuIconRow(this, AEntry.Group == TMainMenuGroup::Top ? 10 : 30);
    const QString caption = QString::fromUtf8(AEntry.Caption);
    FIcon = new TMainMenuIcon(caption, this);
    FIcon->setObjectName(MainMenuPartName(QStringLiteral("Layout"), AEntry.Name));
    FLabel = new QLabel(caption, this);
    FLabel->setObjectName(MainMenuPartName(QStringLiteral("Label"), AEntry.Name));
    FLabel->setWordWrap(true);
    FLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetStyleName(FLabel, QLatin1String(ItemStyle));
    layout->addWidget(FIcon, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(FLabel, 1);
    setFixedHeight(AEntry.Height);
}

void TMainMenuItem::mouseReleaseEvent(QMouseEvent *AEvent)
{
    QFrame::mouseReleaseEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()) && OnClick)
        OnClick(this);
}

void TMainMenuItem::enterEvent(QEnterEvent *AEvent)
{
    QFrame::enterEvent(AEvent);
    if (FLabel->property(ViewStyleNameProperty).toString() == QLatin1String(ItemStyle))
        SetStyleName(FLabel, QLatin1String(ItemAlternateStyle));
}

void TMainMenuItem::leaveEvent(QEvent *AEvent)
{
    QFrame::leaveEvent(AEvent);
    // The highlighted entry keeps its mark.
    if (!FLabel->font().bold())
        SetStyleName(FLabel, QLatin1String(ItemStyle));
}

// --- TMainMenu -----------------------------------------------------------------------

TMainMenu::TMainMenu(QWidget *AParent) : QScrollArea(AParent)
{
    setObjectName(QStringLiteral("VertScrollBoxMenuInner"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FInner = new QWidget;
    auto *layout = new QVBoxLayout(FInner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FGroups.reserve(std::size(GroupTable));
    std::vector<TMainMenuGroup> built;
    for (const TMainMenuEntry &entry : EntryTable) {
        if (entry.Group == TMainMenuGroup::Top) {
            layout->addWidget(AddItem(entry, FInner));
        } else if (std::find(built.begin(), built.end(), entry.Group) == built.end()) {
            built.push_back(entry.Group);
            for (const TMainMenuGroupInfo &info : GroupTable)
                if (info.Group == entry.Group)
                    BuildGroup(info, FInner);
            layout->addWidget(FGroups.back().Container);
        }
    }
    layout->addStretch();
    setWidget(FInner);
    // The panel's own colour shows through (setWidget fills the widget with
    // the window colour, which the dark theme's white captions do not read on).
    FInner->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    InitializeMenu();
    // Until a role arrives only the entries open to everyone show.
    ApplyRights(TRoleRights(), false);
}

TMainMenuItem *TMainMenu::AddItem(const TMainMenuEntry &AEntry, QWidget *AParent)
{
    auto *item = new TMainMenuItem(AEntry, AParent);
    item->OnClick = [this](TMainMenuItem *AItem) {
        if (OnItemClick && AItem->Entry().View[0] != '\0')
            OnItemClick(AItem);
    };
    FItems.push_back(item);
    return item;
}

void TMainMenu::BuildGroup(const TMainMenuGroupInfo &AInfo, QWidget *AInner)
{
    TGroupPanel &group = FGroups.emplace_back();
    group.Info = &AInfo;
    auto *container = new TMenuStack(AInner);
    group.Container = container;
    container->setObjectName(QStringLiteral("RectangleMenuContainer") + QLatin1String(AInfo.Name));
    if (AInfo.Group == TMainMenuGroup::Add) {
        auto *header = new QFrame(container);
        auto *layout = new QHBoxLayout(header);
        layout->setContentsMargins(10, 5, 10, 5);
        auto *add1 = new QPushButton(QStringLiteral("ДОБАВИТЬ"), header);
        add1->setObjectName(QStringLiteral("ButtonMenuItemAdd1"));
        auto *add2 = new QPushButton(QStringLiteral(". . ."), header);
        add2->setObjectName(QStringLiteral("ButtonMenuItemAdd2"));
        MainMenuFitToNarrowPanel(add2);
        add2->hide();
        for (QPushButton *button : {add1, add2}) {
            layout->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this] { ToggleMenuGroup(TMainMenuGroup::Add); });
        }
        group.Header = header;
    } else {
        // The button takes the clicks; its icon, caption and arrow are laid
        // out in it like an entry's. A style of its own keeps the window from
        // sizing the header to a text.
        auto *header = new QPushButton(container);
        header->setFlat(true);
        SetStyleName(header, QStringLiteral("menuheaderstyle"));
        header->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
        header->setCursor(Qt::PointingHandCursor);
        const TMainMenuGroup which = AInfo.Group;
        connect(header, &QPushButton::clicked, this, [this, which] { ToggleMenuGroup(which); });
        group.Header = header;
        QHBoxLayout *headerLayout = MainMenuIconRow(header, 10);
        headerLayout->setContentsMargins(10, 0, 10, 0);
        const QString caption = QString::fromUtf8(AInfo.Caption);
        auto *icon = new TMainMenuIcon(caption, header);
        icon->setObjectName(MainMenuPartName(QStringLiteral("Layout"), AInfo.Header));
        headerLayout->addWidget(icon, 0, Qt::AlignLeft | Qt::AlignVCenter);
        group.Caption = new QLabel(caption, header);
        group.Caption->setObjectName(MainMenuPartName(QStringLiteral("Label"), AInfo.Header));
        group.Caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        headerLayout->addWidget(group.Caption, 1);
        group.Arrow = new TMainMenuArrow(header);
        group.Arrow->setObjectName(QStringLiteral("ImageMenuItem") + QLatin1String(AInfo.Name) + QStringLiteral("UpDown"));
        headerLayout->addWidget(group.Arrow);
        group.ArrowAnimation = new QVariantAnimation(container);
        group.ArrowAnimation->setObjectName(QStringLiteral("AnimationMenuItem") + QLatin1String(AInfo.Name) +
                                            QStringLiteral("UpDownRotate"));
        group.ArrowAnimation->setDuration(AnimationDuration);
        group.ArrowAnimation->setStartValue(0.0);
        group.ArrowAnimation->setEndValue(double(ArrowExpandedAngle));
        TMainMenuArrow *arrow = group.Arrow;
        connect(group.ArrowAnimation, &QVariantAnimation::valueChanged, arrow,
                [arrow](const QVariant &AValue) { arrow->SetAngle(AValue.toDouble()); });
    }
    group.Header->setObjectName(QLatin1String(AInfo.Header));
    group.Header->setFixedHeight(HeaderHeight);
    container->Append(group.Header);
    if (AInfo.Group == TMainMenuGroup::Admin) {
        auto *part1 = new TMenuStack(container);
        part1->setObjectName(QStringLiteral("LayoutMenuContainerAdmin1"));
        auto *more = new QFrame(container);
        more->setObjectName(QStringLiteral("LayoutMenuContainerAdminMore"));
        auto *moreLayout = new QHBoxLayout(more);
        moreLayout->setContentsMargins(30, 0, 0, 0);
        group.MoreButton = new QPushButton(QStringLiteral("ЕЩЕ"), more);
        group.MoreButton->setObjectName(QStringLiteral("ButtonAdminMore"));
        moreLayout->addWidget(group.MoreButton);
        moreLayout->addStretch();
        connect(group.MoreButton, &QPushButton::clicked, this, [this] { ButtonAdminMoreClick(); });
        more->setFixedHeight(MoreRowHeight);
        auto *part2 = new TMenuStack(container);
        part2->setObjectName(QStringLiteral("LayoutMenuContainerAdmin2"));
        group.Part1 = part1;
        group.MoreRow = more;
        group.Part2 = part2;
        for (auto *part : {part1, part2}) {
            const int index = part == part1 ? 1 : 2;
            for (const TMainMenuEntry &entry : EntryTable)
                if (entry.Group == TMainMenuGroup::Admin && entry.AdminPart == index) {
                    TMainMenuItem *item = AddItem(entry, part);
                    part->Append(item);
                    group.Items.push_back(item);
                }
        }
        container->Append(part1);
        container->Append(more);
        container->Append(part2);
    } else {
        for (const TMainMenuEntry &entry : EntryTable)
            if (entry.Group == AInfo.Group) {
                TMainMenuItem *item = AddItem(entry, container);
                container->Append(item);
                group.Items.push_back(item);
            }
    }
    group.Animation = new QVariantAnimation(container);
    group.Animation->setObjectName(QStringLiteral("AnimationMenuContainer") + QLatin1String(AInfo.Name) +
                                   QStringLiteral("Height"));
    group.Animation->setDuration(AnimationDuration);
    TGroupPanel *panel = &group;
    connect(group.Animation, &QVariantAnimation::valueChanged, this,
            [this, panel](const QVariant &AValue) { SetContainerHeight(*panel, AValue.toInt()); });
    connect(group.Animation, &QVariantAnimation::finished, this, [this, panel] { ensureWidgetVisible(panel->Container, 0, 0); });
}

TMainMenu::TGroupPanel *TMainMenu::Group(TMainMenuGroup AGroup)
{
    for (TGroupPanel &group : FGroups)
        if (group.Info->Group == AGroup)
            return &group;
    return nullptr;
}

TMainMenuItem *TMainMenu::Item(const QString &AName) const
{
    for (TMainMenuItem *item : FItems)
        if (item->objectName() == AName)
            return item;
    return nullptr;
}

void TMainMenu::SetContainerHeight(TGroupPanel &AGroup, int AHeight)
{
    SetFixedHeightShown(AGroup.Container, AHeight);
    static_cast<TMenuStack *>(AGroup.Container)->Relayout();
}

void TMainMenu::SetItemHeight(TMainMenuItem *AItem, int AHeight)
{
    SetFixedHeightShown(AItem, AHeight);
}

void TMainMenu::SetArrow(TGroupPanel &AGroup, bool AIsExpanded)
{
    if (!AGroup.Arrow)
        return;
    AGroup.ArrowAnimation->stop();
    AGroup.Arrow->SetAngle(AIsExpanded ? ArrowExpandedAngle : 0);
}

void TMainMenu::RunAnimation(TGroupPanel &AGroup, bool AIsExpanding, bool AIsWithArrow)
{
    AGroup.Animation->stop();
    AGroup.Animation->setStartValue(AGroup.StartHeight);
    AGroup.Animation->setEndValue(AGroup.StopHeight);
    const bool isArrowTurning = AIsWithArrow && AGroup.Arrow;
    if (!FIsAnimated) {
        SetContainerHeight(AGroup, AIsExpanding ? AGroup.StopHeight : AGroup.StartHeight);
        if (isArrowTurning)
            SetArrow(AGroup, AIsExpanding);
        return;
    }
    const auto direction = AIsExpanding ? QAbstractAnimation::Forward : QAbstractAnimation::Backward;
    AGroup.Animation->setDirection(direction);
    AGroup.Animation->start();
    if (isArrowTurning) {
        AGroup.ArrowAnimation->stop();
        AGroup.ArrowAnimation->setDirection(direction);
        AGroup.ArrowAnimation->start();
    }
}

void TMainMenu::InitializeMenu()
{
    for (TGroupPanel &group : FGroups) {
        const TMainMenuGroup which = group.Info->Group;
        if (which == TMainMenuGroup::Finance || which == TMainMenuGroup::Contractors)
            continue;
        group.Animation->stop();
        group.IsCollapsed = true;
        SetContainerHeight(group, group.StartHeight);
        SetArrow(group, false);
    }
    HighlightMenuItem(QString());
}

void TMainMenu::ToggleMenuGroup(TMainMenuGroup AGroup)
{
    TGroupPanel *group = Group(AGroup);
    if (!group || group->StopHeight <= 0)
        return;
    if (AGroup == TMainMenuGroup::Admin) {
        group->StartHeight = HeaderHeight;
        group->StopHeight = HeaderHeight + group->Part1->maximumHeight() +
                            (group->MoreRow->isHidden() ? 0 : MoreRowHeight);
    }
    group->IsCollapsed = !group->IsCollapsed;
    if (AGroup == TMainMenuGroup::Admin && !group->IsCollapsed) {
        group->IsMoreShown = false;
        group->MoreButton->setText(QStringLiteral("ЕЩЕ"));
        ResizeButtonToText(group->MoreButton, QStringLiteral("WW"));
        group->Part2->hide();
        static_cast<TMenuStack *>(group->Container)->Relayout();
    }
    RunAnimation(*group, !group->IsCollapsed);
}

void TMainMenu::ButtonAdminMoreClick()
{
    TGroupPanel *group = Group(TMainMenuGroup::Admin);
    if (!group)
        return;
    group->StartHeight = HeaderHeight + group->Part1->maximumHeight() + MoreRowHeight;
    group->StopHeight = group->StartHeight + group->Part2->maximumHeight();
    group->IsMoreShown = !group->IsMoreShown;
    group->MoreButton->setText(group->IsMoreShown ? QStringLiteral("СКРЫТЬ") : QStringLiteral("ЕЩЕ"));
    ResizeButtonToText(group->MoreButton, QStringLiteral("WW"));
    group->Part2->setVisible(group->IsMoreShown);
    static_cast<TMenuStack *>(group->Container)->Relayout();
    RunAnimation(*group, group->IsMoreShown, false);
}

int TMainMenu::StackItems(QWidget *AParent, const std::vector<TMainMenuItem *> &AItems, int APart)
{
    int y = 0;
    for (TMainMenuItem *item : AItems)
        if (item->Entry().AdminPart == APart && item->isVisibleTo(AParent))
            y += item->maximumHeight();
    SetFixedHeightShown(AParent, y);
    static_cast<TMenuStack *>(AParent)->Relayout();
    return y;
}

void TMainMenu::ApplyRights(const TRoleRights &ARights, bool AIsUserAdmin)
{
    setUpdatesEnabled(false);
    for (TMainMenuItem *item : FItems)
        SetItemHeight(item, IsMainMenuEntryGranted(item->Entry(), ARights, AIsUserAdmin) ? item->Entry().Height : 0);
    for (TGroupPanel &group : FGroups) {
        if (group.Info->IsInert) {
            group.Animation->stop();
            group.StartHeight = group.StopHeight = 0;
            SetContainerHeight(group, 0);
            continue;
        }
        int full = 0;
        if (group.Info->Group == TMainMenuGroup::Admin) {
            const int part1 = StackItems(group.Part1, group.Items, 1);
            const int part2 = StackItems(group.Part2, group.Items, 2);
            group.MoreRow->setVisible(part2 > 0);
            group.Part2->setVisible(part2 > 0 && group.IsMoreShown);
            full = part2 > 0 ? part1 + MoreRowHeight + (group.IsMoreShown ? part2 : 0) : part1;
        } else {
            for (TMainMenuItem *item : group.Items)
                full += item->isHidden() ? 0 : item->maximumHeight();
        }
        if (full <= 1) {
            group.Animation->stop();
            group.StartHeight = group.StopHeight = 0;
            group.IsCollapsed = true;
            SetContainerHeight(group, 0);
            SetArrow(group, false);
            continue;
        }
        full += HeaderHeight;
        if (group.Container->maximumHeight() == full && !group.Container->isHidden()) {
            group.StopHeight = full;
            static_cast<TMenuStack *>(group.Container)->Relayout();
            continue;
        }
        group.Animation->stop();
        group.StartHeight = HeaderHeight;
        group.StopHeight = full;
        // The Admin group keeps its state; the others show collapsed.
        if (group.Info->Group != TMainMenuGroup::Admin)
            group.IsCollapsed = true;
        SetContainerHeight(group, group.IsCollapsed ? HeaderHeight : full);
        SetArrow(group, !group.IsCollapsed);
    }
    setUpdatesEnabled(true);
}

void TMainMenu::HighlightMenuItem(const QString &AEntryName)
{
    const TMainMenuEntry *marked = AEntryName.isEmpty() ? nullptr : FindMainMenuEntry(AEntryName);
    const QString key = marked ? QString::fromLatin1(marked->View) : QString();
    for (TMainMenuItem *item : FItems) {
        const QString view = item->ViewClassName();
        if (view.isEmpty())
            continue;
        const bool isMarked = !key.isEmpty() && SameText(view, key);
        QFont font = item->Label()->font();
        font.setBold(isMarked);
        item->Label()->setFont(font);
        SetStyleName(item->Label(), QLatin1String(isMarked ? ItemAlternateStyle : ItemStyle));
    }
}

QStringList TMainMenu::HighlightedItems() const
{
    QStringList result;
    for (TMainMenuItem *item : FItems)
        if (item->Label()->font().bold())
            result.append(item->objectName());
    return result;
}

void TMainMenu::UpdateMenuItemsIndent(bool AIsExpanded)
{
    for (TMainMenuItem *item : FItems)
        if (item->Entry().Group != TMainMenuGroup::Top)
            item->layout()->setContentsMargins(AIsExpanded ? 30 : 10, 0, 0, 0);
    if (TGroupPanel *admin = Group(TMainMenuGroup::Admin))
        admin->MoreRow->layout()->setContentsMargins(AIsExpanded ? 30 : 10, 0, 0, 0);
}

void TMainMenu::SetCaptionsShown(bool AValue)
{
    for (TMainMenuItem *item : FItems)
        item->Label()->setVisible(AValue);
    for (TGroupPanel &group : FGroups) {
        if (group.Caption)
            group.Caption->setVisible(AValue);
        if (group.Arrow)
            group.Arrow->setVisible(AValue);
        if (group.MoreButton)
            group.MoreButton->setVisible(AValue);
        // Collapsed, the icon alone at its indent; the Add button fills the row.
        if (group.Info->Group == TMainMenuGroup::Add)
            group.Header->layout()->setContentsMargins(AValue ? 10 : 4, 5, AValue ? 10 : 4, 5);
        else
            group.Header->layout()->setContentsMargins(10, 0, AValue ? 10 : 0, 0);
    }
    // A bar would take most of the narrow panel; the wheel still scrolls it.
    setVerticalScrollBarPolicy(AValue ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// --- The main window's side ------------------------------------------------------------

#include "controllers/Controller.Broker.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "forms/main/Form.Main.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"

void TFormMain::BuildMenu(QVBoxLayout *AMenuLayout)
{
    FMenu = new TMainMenu(FRectangleMenu);
    FMenu->OnItemClick = [this](TMainMenuItem *AItem) { MenuItemClick(AItem); };
    AMenuLayout->addWidget(FMenu, 1);
    auto *collapse = new QPushButton(QStringLiteral("Свернуть меню"), FRectangleMenu);
    collapse->setObjectName(QStringLiteral("RectangleMenuButtonCollapse"));
    collapse->setFlat(true);
    connect(collapse, &QPushButton::clicked, this, [this] { ButtonMenuCollapseClick(); });
    auto *restore = new QPushButton(QStringLiteral(">>"), FRectangleMenu);
    restore->setObjectName(QStringLiteral("RectangleMenuButtonRestore"));
    restore->setFlat(true);
    MainMenuFitToNarrowPanel(restore);
    restore->hide();
    connect(restore, &QPushButton::clicked, this, [this] { ButtonMenuRestoreClick(); });
    AMenuLayout->addWidget(collapse);
    AMenuLayout->addWidget(restore);
    FRectangleMenuButtonCollapse = collapse;
    FRectangleMenuButtonRestore = restore;
    FAnimationMenuOuter = new QVariantAnimation(FRectangleMenu);
    FAnimationMenuOuter->setObjectName(QStringLiteral("AnimationMenuOuter"));
    FAnimationMenuOuter->setDuration(TMainMenu::AnimationDuration);
    connect(FAnimationMenuOuter, &QVariantAnimation::valueChanged, FRectangleMenu,
            [this](const QVariant &AValue) { FRectangleMenu->setFixedWidth(AValue.toInt()); });
    connect(FAnimationMenuOuter, &QVariantAnimation::finished, this, [this] { AnimationMenuOuterFinish(); });
}

void TFormMain::MenuItemClick(TMainMenuItem *AItem)
{
    try {
        const QString name = AItem->objectName();
        if (name == u"RectangleMenuItemUsersAdd")
            ButtonMenuItemUsersAddClick();
        else if (name == u"RectangleMenuItemClientCompanyAdd")
            ButtonMenuItemClientCompanyAddClick();
        else if (name == u"RectangleMenuItemClientPeopleAdd")
            ButtonMenuItemClientPeopleAddClick();
        else
            ButtonMenuItemClick(AItem->ViewClassName(), 0);
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.LabelMenuItemClick] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

void TFormMain::AddAfterSwitch(const QString &AClassName)
{
    const RViewBase viewClass = ViewClassByName(AClassName);
    if (!viewClass || CurrentRView() != viewClass)
        return;
    if (TViewBase *view = FBookmarks->GetView(viewClass))
        view->setProperty("IsAddAfterSwitchToView", true);
}

void TFormMain::ButtonMenuItemUsersAddClick()
{
    const QString users = QStringLiteral("TViewUsers");
    // Already on the list: switch to it again so that it adds.
    if (const RViewBase current = CurrentRView(); current && current->ClassName() == users)
        FBookmarks->SetCurrentRView(nullptr);
    ButtonMenuItemClick(users, 0);
    AddAfterSwitch(users);
}

void TFormMain::ButtonMenuItemClientCompanyAddClick()
{
    ButtonMenuItemClick(QStringLiteral("TViewClientCompanies"), 0);
    AddAfterSwitch(QStringLiteral("TViewClientCompanies"));
}

void TFormMain::ButtonMenuItemClientPeopleAddClick()
{
    ButtonMenuItemClick(QStringLiteral("TViewClientPeoples"), 0);
    AddAfterSwitch(QStringLiteral("TViewClientPeoples"));
}

void TFormMain::ApplyMenuCollapsed(bool AValue, bool AIsAnimated)
{
    FIsMenuCollapsed = AValue;
    if (FMenu) {
        FRectangleMenuButtonCollapse->setVisible(!AValue);
        FRectangleMenuButtonRestore->setVisible(AValue);
        if (auto *add1 = FMenu->findChild<QWidget *>(QStringLiteral("ButtonMenuItemAdd1")))
            add1->setVisible(!AValue);
        if (auto *add2 = FMenu->findChild<QWidget *>(QStringLiteral("ButtonMenuItemAdd2")))
            add2->setVisible(AValue);
    }
    // The narrow panel has room for the first logo word only, centred, and
    // for no caption: those go as the panel starts to narrow and come back
    // once it is wide again (AnimationMenuOuterFinish).
    if (FLabelLogo2)
        FLabelLogo2->setVisible(!AValue);
    if (FLabelLogo1) {
        FLabelLogo1->setAlignment(AValue ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        FLabelLogo1->setSizePolicy(AValue ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                                   QSizePolicy::Preferred);
    }
    if (FMenu && AValue)
        FMenu->SetCaptionsShown(false);
    if (QLayout *panel = FRectangleMenu ? FRectangleMenu->layout() : nullptr) {
        QMargins margins = panel->contentsMargins();
        margins.setLeft(AValue ? 0 : 9);
        margins.setRight(AValue ? 0 : 9);
        panel->setContentsMargins(margins);
    }
    if (!FRectangleMenu || !FAnimationMenuOuter)
        return;
    // The window's zoom may have changed since the last run.
    FAnimationMenuOuter->stop();
    FAnimationMenuOuter->setStartValue(Scaled(MenuExpandedWidth));
    FAnimationMenuOuter->setEndValue(Scaled(MenuCollapsedWidth));
    FAnimationMenuOuter->setDirection(AValue ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    if (AIsAnimated) {
        FAnimationMenuOuter->start();
    } else {
        FRectangleMenu->setFixedWidth(Scaled(AValue ? MenuCollapsedWidth : MenuExpandedWidth));
        AnimationMenuOuterFinish();
    }
}

void TFormMain::AnimationMenuOuterFinish()
{
    // The animation ran inverse: the panel is expanded.
    if (FMenu && FAnimationMenuOuter) {
        const bool isExpanded = FAnimationMenuOuter->direction() == QAbstractAnimation::Backward;
        FMenu->UpdateMenuItemsIndent(isExpanded);
        FMenu->SetCaptionsShown(isExpanded);
    }
}

void TFormMain::ButtonMenuCollapseClick() { ApplyMenuCollapsed(true); }

void TFormMain::ButtonMenuRestoreClick() { ApplyMenuCollapsed(false); }

void TFormMain::CollapseMenu()
{
    if (!FIsMenuCollapsed)
        ApplyMenuCollapsed(true);
}

void TFormMain::HighlightMenuItem(const QString &AMenuItem)
{
    FHighlightedMenuItem = AMenuItem;
    if (FMenu)
        FMenu->HighlightMenuItem(AMenuItem);
}

void TFormMain::InitializeMenu(bool AIsCollapsed)
{
    Q_UNUSED(AIsCollapsed)
    if (FMenu)
        FMenu->InitializeMenu();
    HighlightMenuItem(QString());
}

void TFormMain::ApplyRightsToMenu(const TRoleRights &ARights)
{
    // The super-administrator entries need the user's own flag as well.
    const bool isUserAdmin = FBroker && FBroker->Auth().User().IsAdmin();
    FMenuRights = MainMenuGrantedEntries(ARights, isUserAdmin);
    if (FMenu)
        FMenu->ApplyRights(ARights, isUserAdmin);
}

void TFormMain::ApplyRole(TRole *ARole)
{
    try {
        TRoleRights rights;
        if (ARole) {
            TObjectLock lock(ARole->Rights());
            if (!lock)
                return;
            rights.Assign(&ARole->Rights());
        }
        ApplyRightsToMenu(rights);
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.ApplyRole] exception: ") + ExceptionDetail(e), TLogLevel::Error);
    }
}

void TFormMain::ApplyRoleRights()
{
    try {
        if (!FBroker)
            return;
        TRole &role = FBroker->Role();
        TRoleRights rights;
        {
            TObjectLock lock(role);
            if (!lock)
                return;
            const TDataState state = role.State();
            if (state != TDataState::Idle && state != TDataState::Success)
                return;
            rights.Assign(&role.Rights());
        }
        ApplyRightsToMenu(rights);
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.ApplyRoleRights] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}
