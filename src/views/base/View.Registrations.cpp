#include "views/base/View.Registrations.h"
#include "core/Core.Exceptions.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Placeholder.h"
#include "views/request/View.Request.Base.h"

CORVANTA_DECLARE_EXCEPTION(EViewRegistrationError, Exception)

namespace {

bool ViewRegistrationHelpTrue() { return true; }

} // namespace

bool ViewInheritsFrom(RViewBase AClass, const QString &AClassName)
{
    for (RViewBase c = AClass; c; c = c->ParentClass())
        if (c->ClassName() == AClassName)
            return true;
    return false;
}

bool IsViewClass(RViewBase AClass, const QString &AClassName)
{
    return AClass && AClass->ClassName() == AClassName;
}

TViewRegistrations::TViewRegistrations() = default;
TViewRegistrations::~TViewRegistrations() = default;

std::shared_ptr<TViewRegistrations> TViewRegistrations::Production()
{
    auto registrations = std::make_shared<TViewRegistrations>();
    registrations->AddRows();
    RegisterViewAreas(*registrations);
    return registrations;
}

TViewSwitchProc &TViewRegistrations::Procedure(const QString &AName, const QString &AViewClassName)
{
    if (TViewSwitchProc *found = FProcsByName.value(AName, nullptr))
        return *found;
    auto proc = std::make_unique<TViewSwitchProc>();
    proc->Name = AName;
    proc->ViewClassName = AViewClassName;
    TViewSwitchProc &result = *proc;
    FProcsByName.insert(AName, proc.get());
    FProcs.push_back(std::move(proc));
    return result;
}

void TViewRegistrations::AddRow(const QString &AClassName, TViewSwitchProc &AProc, RViewBase AClass,
                                bool AIsPlaceholder)
{
    if (AClassName.isEmpty() || !AClass)
        throw EViewRegistrationError(QStringLiteral("empty class"));
    if (FIndex.contains(AClassName))
        throw EViewRegistrationError(QStringLiteral("Duplicates not allowed: ") + AClassName);
    FIndex.insert(AClassName, FItems.size());
    FItems.push_back({AClassName, AClass, &AProc, AIsPlaceholder});
}

TViewSwitchProc &TViewRegistrations::Add(RViewBase AClass, TViewSwitchProc AProc)
{
    if (!AClass)
        throw EViewRegistrationError(QStringLiteral("empty class"));
    const QString name = AClass->ClassName();
    if (FIndex.contains(name))
        throw EViewRegistrationError(QStringLiteral("Duplicates not allowed: ") + name);
    if (AProc.Name.isEmpty())
        AProc.Name = QStringLiteral("SwitchTo") + name.mid(name.startsWith(u"TView") ? 5 : 0);
    AProc.ViewClassName = name;
    if (FProcsByName.contains(AProc.Name))
        throw EViewRegistrationError(QStringLiteral("Duplicates not allowed: ") + AProc.Name);
    TViewSwitchProc &proc = Procedure(AProc.Name, name);
    proc = std::move(AProc);
    AddRow(name, proc, AClass, false);
    return proc;
}

void TViewRegistrations::Supply(RViewBase AClass, TViewHandOver AHandOver)
{
    if (!AClass)
        throw EViewRegistrationError(QStringLiteral("empty class"));
    const auto found = FIndex.constFind(AClass->ClassName());
    if (found == FIndex.constEnd())
        throw EViewRegistrationError(QStringLiteral("No view registration for ") + AClass->ClassName());
    TViewRegistration &item = FItems[*found];
    item.Class = AClass;
    item.IsPlaceholder = false;
    if (AHandOver)
        item.Switch->HandOver = std::move(AHandOver);
}

void TViewRegistrations::SupplyService(const QString &AServiceName, RViewBase AClass)
{
    if (AServiceName.isEmpty() || !AClass)
        throw EViewRegistrationError(QStringLiteral("empty service"));
    FServices.emplace_back(AServiceName, AClass);
}

const TViewRegistration *TViewRegistrations::Find(const QString &AClassName) const
{
    const auto found = FIndex.constFind(AClassName);
    return found == FIndex.constEnd() ? nullptr : &FItems[*found];
}

TViewSwitchProc *TViewRegistrations::Switch(const QString &AClassName) const
{
    const TViewRegistration *item = Find(AClassName);
    return item ? item->Switch : nullptr;
}

QStringList TViewRegistrations::Placeholders() const
{
    QStringList result;
    for (const TViewRegistration &item : FItems)
        if (item.IsPlaceholder)
            result << item.ClassName;
    return result;
}

void TViewRegistrations::RegisterWithFactory() const
{
    for (const TViewRegistration &item : FItems) {
        if (item.IsPlaceholder)
            continue;
        if (TViewFactory::GetClass(item.ClassName) != item.Class)
            TViewFactory::ViewRegister(item.Class);
    }
    for (const auto &[name, viewClass] : FServices)
        if (TViewFactory::GetService(name) != viewClass)
            TViewFactory::ServiceRegister(name, viewClass);
}

RViewBase TViewRegistrations::PlaceholderBase(const QString &AClassName)
{
    if (AClassName.isEmpty())
        return TViewPlaceholder::StaticViewClass();
    // The request families descend from the real request card.
    if (AClassName == u"TViewRequestBase")
        return TViewRequestBase::StaticViewClass();
    if (RViewBase found = FPlaceholderBases.value(AClassName, nullptr))
        return found;
    const bool isRequestFamily = AClassName.startsWith(u"TViewRequest");
    RViewBase parent = PlaceholderBase(isRequestFamily ? QStringLiteral("TViewRequestBase") : QString());
    // A base is never created or registered.
    auto base = std::make_unique<TViewClass>(AClassName, parent, TViewClass::TCreate(), &TViewBase::LazyRegisterView,
                                             &TViewBase::RetrieveIsViewHelp, &TViewBase::RetrieveTranslateGroup,
                                             &TViewBase::TranslateTitleItem, &TViewBase::TranslateVideoItem);
    RViewBase result = base.get();
    FPlaceholderClasses.push_back(std::move(base));
    FPlaceholderBases.insert(AClassName, result);
    return result;
}

RViewBase TViewRegistrations::PlaceholderClass(const QString &AClassName, const QString &AParentName,
                                               bool AIsViewHelp)
{
    auto self = std::make_shared<RViewBase>(nullptr);
    TViewClass::TCreate create = [self](QWidget *AParent, TBroker *ABroker) -> TViewBase * {
        return TViewBase::Construct(new TViewPlaceholder(*self, ABroker), AParent);
    };
    auto placeholder = std::make_unique<TViewClass>(
        AClassName, PlaceholderBase(AParentName), std::move(create), &TViewBase::LazyRegisterView,
        AIsViewHelp ? &ViewRegistrationHelpTrue : &TViewBase::RetrieveIsViewHelp, &TViewBase::RetrieveTranslateGroup,
        &TViewBase::TranslateTitleItem, &TViewBase::TranslateVideoItem);
    *self = placeholder.get();
    FPlaceholderClasses.push_back(std::move(placeholder));
    return *self;
}

// --- The table -------------------------------------------------------------------

namespace {

// Every class the window switches to.
const char *const ViewRegistrationClasses[] = {
    "TViewAuth", "TViewBets", "TViewCashBoxes", "TViewCashBoxFunds", "TViewCashBoxFundOperations",
    "TViewCashBoxOperations", "TViewChangelog", "TViewChangelogs", "TViewChangelogsPublic", "TViewClientCompanies",
    "TViewClientCompany", "TViewClientPeople", "TViewClientPeoples", "TViewClientRequest",
    "TViewClientRequestSettings", "TViewClientSystem", "TViewClientSystemOperations", "TViewClientSystems",
    "TViewClientSystemTariffPlan", "TViewClientSystemTemplates", "TViewCompanies", "TViewCompanyProfile",
    "TViewCompanyProfiles", "TViewContractor", "TViewContractors", "TViewDepartments", "TViewDepartmentJobs",
    "TViewDocuments", "TViewDocumentTemplates", "TViewEmailTemplates", "TViewEmployee", "TViewERPStep1",
    "TViewERPStep2", "TViewERPStep3", "TViewERPStep4", "TViewEstimate", "TViewEstimateTemplate",
    "TViewEstimateTemplates", "TViewEstimateTemplateVerify", "TViewFreelancer", "TViewFreelancerPaymentMethods",
    "TViewFreelancerPaymentMethodSettings", "TViewFreelancers", "TViewGrades", "TViewHelp", "TViewIndustries",
    "TViewInquirer", "TViewInquirerTemplate", "TViewInvoices", "TViewJobBrief", "TViewJobs", "TViewLeadsources",
    "TViewLeadways", "TViewMainV2", "TViewOfficeMonth", "TViewOfficeMonthBlockTimePlan", "TViewOfficeMonths",
    "TViewPasswordChange", "TViewPasswordRestoreCode", "TViewPasswordVerifyCode", "TViewPayments", "TViewPayrolls",
    "TViewProductionCalendar", "TViewProducts", "TViewProject", "TViewProjectBlockTimePlan",
    "TViewProjectDuplicate", "TViewProjects", "TViewProjectStatus", "TViewProjectStatuses",
    "TViewReportExpensesWithoutProject", "TViewReportFinanceIndicators", "TViewReportsGroup", "TViewReportsGroups",
    "TViewRequestBonusPinnedClient", "TViewRequestBonusPinnedStructure", "TViewRequestCareerCompany",
    "TViewRequestCareerGrade", "TViewRequestCareerJob", "TViewRequestCareerLeader", "TViewRequestCareerRole",
    "TViewRequestCareerSalary", "TViewRequestCareerStructure", "TViewRequestCareerTypeMotivation",
    "TViewRequestCashBoxFundTransfer", "TViewRequestCashBoxInternalTransfer", "TViewRequestContractorAccreditation",
    "TViewRequestContractorPaymentApprove", "TViewRequestContractorPaymentCancel", "TViewRequestEstimateApprove",
    "TViewRequestEstimateProject", "TViewRequestMissOverProcessing", "TViewRequestMissSickLeave",
    "TViewRequestMissVacation", "TViewRequestMissVacationWithoutPay", "TViewRequestMotivationAdjustment",
    "TViewRequestMotivationAllowance", "TViewRequestMotivationBenefit", "TViewRequestMotivationCashBonus",
    "TViewRequestMotivationCompensation", "TViewRequestMotivationFine", "TViewRequestMotivationRebuke",
    "TViewRequestMotivationRetention", "TViewRequestMotivationThanks", "TViewRequestOfficeMonthFinish",
    "TViewRequestPayment", "TViewRequestPaymentClientConfirmation", "TViewRequestPaymentClientRefund",
    "TViewRequestPaymentInvoiceOrder", "TViewRequestPaymentWithoutProject",
    "TViewRequestPaymentWithoutProjectApprove", "TViewRequestPaymentWithoutProjectCancel",
    "TViewRequestPaymentWithoutProjectClientRefund", "TViewRequestPayrollPrepayment",
    "TViewRequestPayrollPrepaymentCreation", "TViewRequestPayrollSalary", "TViewRequestPayrollSalaryCreation",
    "TViewRequestProjectFinish", "TViewRequestProjectTender", "TViewRequestProjectTransfer",
    "TViewRequestProjectQualityControl", "TViewRequestSupport", "TViewRequests", "TViewRequestsV2",
    "TViewRequestUserFire", "TViewRole", "TViewRoles", "TViewRtfHelp", "TViewStructures", "TViewSubordinates",
    "TViewSystemMessageDeadlineViolation", "TViewSystemMessageDeadlineViolationActions",
    "TViewSystemMessageInvoiceCompletion", "TViewSystemMessagePaymentCancel", "TViewSystemMessagePrepaymentCancel",
    "TViewSystemMessageSalaryCancel", "TViewSystemMessages", "TViewSystemProcess", "TViewSystemProcesses",
    "TViewTimePlanRequest", "TViewTimePlanTemplate", "TViewTimePlanTemplateRequest", "TViewTimePlanTemplates",
    "TViewTranslates", "TViewTypeContracts", "TViewTypeDocuments", "TViewTypeExpenses", "TViewTypeFreelancer",
    "TViewTypeFreelancers", "TViewTypeFreelancerTemplate", "TViewTypeFreelancerTemplates", "TViewTypeInvoices",
    "TViewTypeMotivation", "TViewTypeMotivations", "TViewTypeProjectBonuses", "TViewTypeProjects",
    "TViewTypeProperties", "TViewTypeTaxations", "TViewUser", "TViewUsers", "TViewUsersAdd", "TViewWelcome",
    "TViewWorkInstructions", "TViewWorkProcedureDoc", "TViewWorkProcedures"};

// Classes whose switch marks their own entry, "RectangleMenuItem" + the name without "TView".
const char *const ViewRegistrationOwnEntries[] = {
    "TViewBets", "TViewCashBoxes", "TViewCashBoxFunds", "TViewCashBoxFundOperations", "TViewCashBoxOperations",
    "TViewChangelogs", "TViewClientCompanies", "TViewClientPeoples", "TViewClientRequestSettings",
    "TViewClientSystemOperations", "TViewClientSystems", "TViewClientSystemTariffPlan", "TViewClientSystemTemplates",
    "TViewCompanies", "TViewCompanyProfiles", "TViewContractors", "TViewDepartments", "TViewDepartmentJobs",
    "TViewDocuments", "TViewDocumentTemplates", "TViewEmailTemplates", "TViewFreelancerPaymentMethods",
    "TViewFreelancerPaymentMethodSettings", "TViewFreelancers", "TViewGrades", "TViewIndustries", "TViewInvoices",
    "TViewJobs", "TViewLeadsources", "TViewLeadways", "TViewOfficeMonths", "TViewPayments", "TViewPayrolls",
    "TViewProductionCalendar", "TViewProducts", "TViewProjects", "TViewProjectStatuses",
    "TViewReportExpensesWithoutProject", "TViewReportFinanceIndicators", "TViewReportsGroups",
    "TViewRequestContractorAccreditation", "TViewRequests", "TViewRoles", "TViewStructures", "TViewSystemMessages",
    "TViewSystemProcesses", "TViewTranslates", "TViewTypeContracts", "TViewTypeDocuments", "TViewTypeExpenses",
    "TViewTypeFreelancers", "TViewTypeFreelancerTemplates", "TViewTypeInvoices", "TViewTypeMotivations",
    "TViewTypeProjects", "TViewTypeProperties", "TViewTypeTaxations", "TViewUsers", "TViewWorkInstructions",
    "TViewWorkProcedures"};

// Cards mark the entry of their list.
const std::pair<const char *, const char *> ViewRegistrationOtherEntries[] = {
    {"TViewChangelog", "RectangleMenuItemChangelogs"},
    {"TViewClientCompany", "RectangleMenuItemClientCompanies"},
    {"TViewClientPeople", "RectangleMenuItemClientPeoples"},
    {"TViewClientSystem", "RectangleMenuItemClientSystems"},
    {"TViewContractor", "RectangleMenuItemContractors"},
    {"TViewFreelancer", "RectangleMenuItemFreelancers"},
    {"TViewMainV2", "RectangleMenuItemMain"},
    {"TViewOfficeMonth", "RectangleMenuItemOfficeMonths"},
    {"TViewProject", "RectangleMenuItemProjects"},
    {"TViewReportsGroup", "RectangleMenuItemReportsGroups"},
    {"TViewRequestPaymentWithoutProjectApprove", "RectangleMenuItemRequestPaymentWithoutProject"},
    {"TViewRequestsV2", "RectangleMenuItemRequests"},
    {"TViewRole", "RectangleMenuItemRoles"},
    {"TViewSubordinates", "RectangleMenuItemEmployeesSubordinates"},
    {"TViewSystemProcess", "RectangleMenuItemSystemProcesses"},
    {"TViewTypeFreelancer", "RectangleMenuItemTypeFreelancers"},
    {"TViewTypeFreelancerTemplate", "RectangleMenuItemTypeFreelancerTemplates"},
    {"TViewTypeMotivation", "RectangleMenuItemTypeMotivations"},
    {"TViewUser", "RectangleMenuItemUsers"},
};

// The classes that share the project card's procedure.
const char *const ViewRegistrationProjectClasses[] = {"TViewProject", "TViewProjectBlockTimePlan",
                                                      "TViewOfficeMonthBlockTimePlan"};

// Reset unless help, and unless the previous class is one of these exactly.
// (names separated by spaces)
const std::pair<const char *, const char *> ViewRegistrationKeptFrom[] = {
    {"TViewClientCompanies", "TViewClientCompany"},
    {"TViewEstimateTemplate", "TViewEstimateTemplateVerify"},
    {"TViewPasswordRestoreCode", "TViewPasswordVerifyCode"},
    {"TViewProjectStatuses", "TViewProjectStatus"},
    {"TViewRequestContractorPaymentApprove", "TViewRequestContractorAccreditation"},
    {"TViewRequestPaymentWithoutProjectApprove", "TViewRequestContractorAccreditation"},
    {"TViewRequestContractorPaymentCancel", "TViewRequestContractorPaymentApprove"},
    {"TViewRequestPaymentWithoutProjectCancel", "TViewRequestPaymentWithoutProjectApprove"},
    {"TViewSystemProcesses", "TViewSystemProcess"},
    {"TViewTimePlanTemplate", "TViewTimePlanTemplateRequest"},
    {"TViewTimePlanTemplates", "TViewTimePlanTemplate"},
    {"TViewTypeProjects", "TViewTimePlanTemplates TViewEstimateTemplates"},
    {"TViewUsers", "TViewUser"},
    {"TViewOfficeMonth",
      "TViewClientCompany TViewRequestContractorAccreditation TViewRequestOfficeMonthFinish "
      "TViewRequestPaymentWithoutProjectApprove TViewRequestPaymentWithoutProjectCancel TViewRequestPaymentWithoutProjectClientRefund "
      "TViewTimePlanRequest"},
    {"TViewProject",
      "TViewClientCompany TViewClientPeople TViewTimePlanRequest TViewRequestProjectFinish "
      "TViewRequestProjectTransfer TViewRequestProjectQualityControl TViewUser TViewEstimate "
      "TViewRequestEstimateProject TViewRequestEstimateApprove TViewRequestContractorAccreditation "
      "TViewRequestPayment TViewRequestPaymentClientConfirmation TViewRequestPaymentClientRefund "
      "TViewRequestPaymentInvoiceOrder TViewRequestContractorPaymentApprove TViewRequestContractorPaymentCancel "
      "TViewRequestPayrollSalaryCreation TViewTypeProjects"},
};

// Reset unless help, and unless the previous class descends from this base.
const std::pair<const char *, const char *> ViewRegistrationKeptFromDescendants[] = {
    {"TViewSystemMessageDeadlineViolation", "TViewRequestBase"},
    {"TViewSystemMessageDeadlineViolationActions", "TViewRequestBase"},
    {"TViewSystemMessagePaymentCancel", "TViewRequestBase"},
    {"TViewSystemMessagePrepaymentCancel", "TViewRequestBase"},
    {"TViewSystemMessageSalaryCancel", "TViewRequestBase"},
    {"TViewRequestPayrollSalaryCreation", "TViewRequestMotivationBase"},
};

const char *const ViewRegistrationNeverReset[] = {
    "TViewClientRequest", "TViewFreelancer", "TViewHelp", "TViewProjects", "TViewRequests", "TViewRequestsV2",
    "TViewRequestSupport", "TViewSystemMessages"};

const char *const ViewRegistrationAlwaysReset[] = {"TViewChangelogsPublic", "TViewWelcome"};

// The placeholder's base: the family the built class will descend from.
QString ViewRegistrationFamily(const QString &AClassName)
{
    if (AClassName == u"TViewMainV2")
        return QStringLiteral("TViewBaseWidgets");
    // The password recovery and the sign-up wizard come before sign-in.
    if (AClassName.startsWith(u"TViewERPStep") || AClassName.startsWith(u"TViewPassword"))
        return QStringLiteral("TViewBaseWelcome");
    if (AClassName.startsWith(u"TViewSystemMessage") && AClassName != u"TViewSystemMessages")
        return QStringLiteral("TViewSystemMessageBase");
    if (!AClassName.startsWith(u"TViewRequest") || AClassName == u"TViewRequests" ||
        AClassName == u"TViewRequestsV2")
        return {};
    for (const char *family : {"Bonus", "Career", "Miss", "Motivation", "Payroll"})
        if (AClassName.startsWith(QStringLiteral("TViewRequest") + QLatin1String(family)))
            return QStringLiteral("TViewRequest") + QLatin1String(family) + QStringLiteral("Base");
    return QStringLiteral("TViewRequestBase");
}

QString ViewRegistrationProcName(const QString &AClassName)
{
    for (const char *project : ViewRegistrationProjectClasses)
        if (AClassName == QLatin1String(project))
            return QStringLiteral("SwitchToProject");
    return QStringLiteral("SwitchTo") + AClassName.mid(5);
}

} // namespace

void TViewRegistrations::AddRows()
{
    for (const char *raw : ViewRegistrationClasses) {
        const QString name = QLatin1String(raw);
        const QString procName = ViewRegistrationProcName(name);
        TViewSwitchProc &proc = Procedure(procName, procName == u"SwitchToProject" ? QStringLiteral("TViewProject")
                                                                                      : name);
        const bool isHelp = name == u"TViewHelp" || name == u"TViewChangelogsPublic";
        AddRow(name, proc, PlaceholderClass(name, ViewRegistrationFamily(name), isHelp), true);
    }
    // What departs from the skeleton: the menu mark (cleared unless listed)...
    for (const char *raw : ViewRegistrationOwnEntries) {
        TViewSwitchProc &proc = *Switch(QLatin1String(raw));
        proc.Mark = {TViewMenuMark::TKind::Entry, QStringLiteral("RectangleMenuItem") + proc.ViewClassName.mid(5), {}};
    }
    for (const auto &[name, entry] : ViewRegistrationOtherEntries)
        Switch(QLatin1String(name))->Mark = {TViewMenuMark::TKind::Entry, QLatin1String(entry), {}};
    Switch(QStringLiteral("TViewHelp"))->Mark.Kind = TViewMenuMark::TKind::Unchanged;
    Switch(QStringLiteral("TViewCompanyProfile"))->Mark = {
        TViewMenuMark::TKind::ByPrevious,
        {},
        {{QStringLiteral("TViewCompanies"), QStringLiteral("RectangleMenuItemCompanies")},
         {QStringLiteral("TViewCompanyProfiles"), QStringLiteral("RectangleMenuItemCompanyProfiles")}}};
    // ... the reset rule ...
    for (const auto &[name, kept] : ViewRegistrationKeptFrom)
        Switch(QLatin1String(name))->Defaults.KeptFrom << QString::fromLatin1(kept).split(u' ');
    for (const auto &[name, base] : ViewRegistrationKeptFromDescendants)
        Switch(QLatin1String(name))->Defaults.KeptFromDescendants << QLatin1String(base);
    for (const char *name : ViewRegistrationNeverReset)
        Switch(QLatin1String(name))->Defaults.IsNeverReset = true;
    for (const char *name : ViewRegistrationAlwaysReset)
        Switch(QLatin1String(name))->Defaults.IsHelpKept = false;
    TViewDefaultsRule &rtfHelp = Switch(QStringLiteral("TViewRtfHelp"))->Defaults;
    rtfHelp.IsHelpKept = false;
    rtfHelp.KeptFromDescendants << QStringLiteral("TViewRequestBase");
    TViewDefaultsRule &employee = Switch(QStringLiteral("TViewEmployee"))->Defaults;
    employee.KeptFromDescendants << QStringLiteral("TViewRequestBonusBase") << QStringLiteral("TViewRequestCareerBase")
                                 << QStringLiteral("TViewRequestMissBase")
                                 << QStringLiteral("TViewRequestMotivationBase")
                                 << QStringLiteral("TViewRequestPayrollBase");
    // ... and the procedures of their own.
    Switch(QStringLiteral("TViewHelp"))->Kind = TViewSwitchKind::Help;
    Switch(QStringLiteral("TViewRequestsV2"))->Kind = TViewSwitchKind::RequestsV2;
    Switch(QStringLiteral("TViewMainV2"))->Kind = TViewSwitchKind::MainV2;
    Switch(QStringLiteral("TViewEmployee"))->Kind = TViewSwitchKind::Employee;
}
