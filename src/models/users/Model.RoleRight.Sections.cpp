// The sections of the program: the group each is registered under, the
// levels the role editor offers for it, and the sections open to every role.
#include "models/users/Model.RoleRight.h"

#include "core/Core.Common.Release.h"

#include <initializer_list>

namespace {

// The levels the role editor offers.
enum TOffer : unsigned { D = 1, V = 2, F = 4, E = 8, A = 16 };

struct TSectionGroup
{
    TRoleGroup Group;
    std::initializer_list<const char16_t *> Keys;
};

struct TSectionOffers
{
    unsigned Offers;
    std::initializer_list<const char16_t *> Keys;
};

void SetOffers(TRoleRight &ARight, unsigned AOffers)
{
    ARight.SetIsSpecial(false);
    ARight.SetIsDataAccessVisible(AOffers & D);
    ARight.SetIsViewVisible(AOffers & V);
    ARight.SetIsFullViewVisible(AOffers & F);
    ARight.SetIsExtendedVisible(AOffers & E);
    ARight.SetIsAdminVisible(AOffers & A);
}

void RegisterSections()
{
    // "project_block_сharges" is written with the Cyrillic letter es (U+0441)
    // for the Latin c: that is the key the service stores and sends.
    // Sections by the group of their first registration, in registration order.
    const TSectionGroup SectionGroups[] = {
        {TRoleGroup::Common,
         {
            u"client_requests", u"requests", u"system_messages", u"fast_report_groups",
         }},
        {TRoleGroup::Administration,
         {
            u"roles", u"users", u"bets", u"client_systems", u"type_taxations", u"companies", u"clientsdeparts",
            u"grades", u"industries", u"jobs", u"leadsources", u"leadways", u"products", u"cities",
            u"type_documents", u"process", u"structures", u"type_contracts", u"type_expenses", u"type_properties",
            u"system_locales", u"changelogs", u"client_request_settings", u"client_system_operations",
            u"company_profiles", u"departments", u"type_freelancers", u"freelancer_payment_methods",
            u"freelancer_payment_method_settings", u"project_statuses", u"tariff_plans",
            u"type_freelancer_templates", u"type_invoices", u"type_motivations", u"type_projects",
            u"estimate_templates", u"time_plan_templates",
         }},
        {TRoleGroup::Directories,
         {
            u"document_templates", u"work_procedures", u"email_message_templates", u"production_calendar",
         }},
        {TRoleGroup::Projects,
         {
            u"projects", u"project_block_bonuses", u"project_block_сharges", u"project_block_client_request",
            u"project_document_flows", u"project_block_estimates", u"project_block_finance",
            u"project_block_freelancers", u"project_block_inquirer", u"project_block_staff",
            u"project_block_teams", u"project_block_tenders", u"time_plans", u"estimates",
            u"project_block_finish",
         }},
        {TRoleGroup::Clients,
         {
            u"place_works", u"client_people", u"client_people_profile", u"client_companies",
            u"client_company_profile", u"freelancer_users",
         }},
        {TRoleGroup::Contractors,
         {
            u"contractors", u"specializations",
         }},
        {TRoleGroup::Employees,
         {
            u"employee", u"subordinates", u"employee_block_pinned_client", u"employee_block_pinned_structure",
            u"career_change_structure",
         }},
        {TRoleGroup::Office,
         {
            u"payment_without_project", u"office_month_block_payments", u"office_month_block_document_flows",
            u"office_month_block_estimates", u"office_month_block_finances", u"office_month_block_tenders",
            u"office_month_block_time_plan", u"office_months", u"payrolls", u"contractor_accreditation",
         }},
        {TRoleGroup::Finances,
         {
            u"cash_boxes", u"cash_box_operations", u"cash_box_funds", u"cash_box_fund_operations", u"invoices",
            u"payments",
         }},
        {TRoleGroup::Reports,
         {
            u"fast_report_reports", u"office_statistics", u"reports_finance_indicators",
         }},
        {TRoleGroup::Documents,
         {
            u"document_flows",
         }},
    };
    const TSectionOffers SectionOffers[] = {
        {D | V,
         {
            u"roles", u"users", u"bets", u"place_works", u"type_taxations", u"companies", u"clientsdeparts",
            u"grades", u"industries", u"jobs", u"leadsources", u"leadways", u"products",
            u"payment_without_project", u"type_documents", u"structures", u"type_contracts", u"type_expenses",
            u"type_properties", u"client_system_operations", u"company_profiles", u"departments",
            u"type_freelancers", u"freelancer_payment_methods", u"freelancer_payment_method_settings",
            u"project_statuses", u"fast_report_reports", u"fast_report_groups", u"contractor_accreditation",
            u"tariff_plans", u"type_invoices", u"type_motivations", u"type_projects", u"estimate_templates",
            u"time_plan_templates",
         }},
        {D | V | F | A,
         {
            u"client_people", u"document_templates", u"requests", u"project_block_bonuses",
            u"project_block_сharges", u"project_block_client_request", u"project_document_flows",
            u"project_block_estimates", u"project_block_finance", u"project_block_freelancers",
            u"project_block_inquirer", u"project_block_staff", u"project_block_teams", u"project_block_tenders",
            u"time_plans", u"cash_boxes", u"work_procedures", u"cash_box_funds", u"invoices",
            u"office_month_block_payments", u"office_month_block_document_flows", u"office_month_block_estimates",
            u"office_month_block_finances", u"office_month_block_tenders", u"office_month_block_time_plan",
            u"payrolls", u"system_messages", u"estimates", u"project_block_finish",
         }},
        {D | V | A,
         {
            u"employee", u"client_request_settings", u"document_flows", u"email_message_templates",
            u"office_months", u"production_calendar", u"specializations",
         }},
        {D | V | F,
         {
            u"client_requests", u"office_statistics", u"reports_finance_indicators", u"subordinates",
         }},
        {D | V | F | E | A,
         {
            u"projects", u"cash_box_operations", u"cash_box_fund_operations",
         }},
        {D | V | E | A,
         {
            u"freelancer_users",
         }},
        {V | F | A,
         {
            u"client_people_profile", u"client_company_profile",
         }},
        {0,
         {
            u"client_companies", u"contractors", u"process", u"payments", u"employee_block_pinned_client",
            u"employee_block_pinned_structure", u"career_change_structure",
         }},
    };

    for (const TSectionGroup &group : SectionGroups)
        for (const char16_t *key : group.Keys)
            TRoleRightsManager::Register(QString::fromUtf16(key), group.Group);

    TRoleRights *const rights = TRoleRightsManager::GetRights();
    if (!rights)
        return;
    TObjectLock lock(*rights);
    if (!lock)
        return;
    for (const TSectionOffers &row : SectionOffers)
        for (const char16_t *key : row.Keys)
            if (TRoleRight *right = rights->GetItemById(QString::fromUtf16(key)))
                SetOffers(*right, row.Offers);
    // Open to every role; the last three keep the offers their screens set,
    // which the getters hide while the section is special.
    for (const char16_t *key : {u"client_systems", u"cities"})
        if (TRoleRight *right = rights->GetItemById(QString::fromUtf16(key)))
            right->SetIsSpecial(true);
    for (const char16_t *key : {u"system_locales", u"changelogs", u"type_freelancer_templates"})
        if (TRoleRight *right = rights->GetItemById(QString::fromUtf16(key))) {
            SetOffers(*right, D | V | A);
            right->SetIsSpecial(true);
        }
}

} // namespace

void RegisterRoleRights()
{
    try {
        RegisterSections();
    } catch (const std::exception &e) {
        // Start-up goes on; an unregistered section reads as closed.
        CoreRelease::LogFailure("[RegisterRoleRights] exception: ", &e);
    }
}
