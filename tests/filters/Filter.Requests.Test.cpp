#include "filters/Filter.Requests.h"

#include "core/Core.DateTime.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QString Today10() { return FormatDateTime(QStringLiteral("yyyy-mm-dd"), Today()); }

// What every query of a filter for tenant 7 starts with.
QString Head(const QString &ADisplay = QStringLiteral("start_date"), const QString &AStart = "1899-12-30")
{
    return "&filter_client_system=7&page=1&count=50&filter_display_task=" + ADisplay + "&filter_start_date=" + AStart +
           "&filter_end_date=" + Today10();
}

const QString DefaultSort = QStringLiteral("&order_by=activation_date&sort_direction=DESC");

} // namespace

TEST(FilterRequests, QueryFollowsTheFilter)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TFilterRequests &)> Set;
        QString Query;
    } cases[] = {
        {"cleared", [](TFilterRequests &) {}, Head() + DefaultSort},
        {"project requests only",
         [](TFilterRequests &F) { F.SetIsShowMonthRequests(false); },
         "&filter_client_system=7&page=1&count=50&filter_type_task=project&filter_display_task=start_date"
         "&filter_start_date=1899-12-30&filter_end_date=" + Today10() + DefaultSort},
        {"month requests only, by execution, a range",
         [](TFilterRequests &F) {
             F.SetIsShowProjectRequests(false);
             F.SetIsShowByStart(false);
             F.SetStarted(EncodeDate(2026, 1, 5));
             F.SetFinished(EncodeDateTime(2026, 2, 1, 13, 0, 0, 0));
         },
         "&filter_client_system=7&page=1&count=50&filter_type_task=system&filter_display_task=date_execution"
         "&filter_start_date=2026-01-05&filter_end_date=2026-02-01" + DefaultSort},
        {"neither family: no family parameter",
         [](TFilterRequests &F) {
             F.SetIsShowProjectRequests(false);
             F.SetIsShowMonthRequests(false);
         },
         Head() + DefaultSort},
        {"two kinds", [](TFilterRequests &F) { F.SetRequestType(" payment,invoice_order "); },
         Head() + "&filter_kinds%5b%5d=payment&filter_kinds%5b%5d=invoice_order" + DefaultSort},
        {"one kind", [](TFilterRequests &F) { F.SetRequestType("payment"); },
         Head() + "&filter_kind=payment" + DefaultSort},
        {"one kind holding an ampersand is encoded", [](TFilterRequests &F) { F.SetRequestType("a&b"); },
         Head() + "&filter_kind=a%26b" + DefaultSort},
        {"rejected of user 12",
         [](TFilterRequests &F) {
             F.SetUserId(12);
             F.SetFilterByUser(TFilterRequestsByUser::Rejected);
         },
         Head() + "&filter_author_id=12&filter_recently_rejected=true" + DefaultSort},
        {"today of user 12",
         [](TFilterRequests &F) {
             F.SetUserId(12);
             F.SetFilterByUser(TFilterRequestsByUser::Today);
         },
         Head() + "&filter_user=12&filter_today=true" + DefaultSort},
        {"a quick filter without a user sends nothing",
         [](TFilterRequests &F) { F.SetFilterByUser(TFilterRequestsByUser::Expired); }, Head() + DefaultSort},
        {"texts trimmed and encoded, blanks only left out, structures and companies as titles",
         [](TFilterRequests &F) {
             F.SetStructures(" Студия ");
             F.SetCompanies("ООО Корванта");
             F.SetTenderId(0);
             F.SetNumber("   ");
             F.SetTitle("a#b");
             F.SetStatuses("new");
             F.SetPartnerStructure("x");
             F.SetPartnerCompany("y");
             F.SetProjectTitle("p");
             F.SetAuthor(" Иванов & Ко ");
             F.SetExecutor("e");
             F.SetSigner("s");
         },
         Head() + "&filter_structure=Студия&filter_company=ООО%20Корванта&filter_tender_id=0&filter_name=a%23b"
                  "&filter_status%5b%5d=new&filter_structure_contractor=x&filter_company_contractor=y"
                  "&filter_project=p&filter_author_fio=Иванов%20%26%20Ко&filter_executor_fio=e"
                  "&filter_current_signer_fio=s" + DefaultSort},
        {"two statuses, an empty part kept", [](TFilterRequests &F) { F.SetStatuses("new,,rejected"); },
         Head() + "&filter_status%5b%5d=new&filter_status%5b%5d=&filter_status%5b%5d=rejected" + DefaultSort},
        {"number sort without clearing the activation date",
         [](TFilterRequests &F) { F.SetIsSortByNumber(true); }, Head() + DefaultSort},
        {"the last flag set wins",
         [](TFilterRequests &F) {
             F.SetIsSortByActivated(false);
             F.SetIsSortByNumber(true);
             F.SetIsSortByAuthor(true);
             F.SetIsSortAsc(true);
         },
         Head() + "&order_by=author&sort_direction=ASC"},
        {"partner columns keep the service's crossed codes",
         [](TFilterRequests &F) {
             F.SetIsSortByActivated(false);
             F.SetIsSortByPartnerStructure(true);
         },
         Head() + "&order_by=law_company&sort_direction=DESC"},
        {"no sort flag: no order", [](TFilterRequests &F) { F.SetIsSortByActivated(false); }, Head()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TFilterRequests filter;
        filter.SetClientSystemId(7);
        c.Set(filter);
        EXPECT_EQ(filter.Query(), c.Query);

        TFilterRequests copy;
        copy.SetTitle("stale");
        ASSERT_EQ(copy.Assign(&filter), 0);
        EXPECT_EQ(copy.Query(), c.Query);
    }
}

TEST(FilterRequests, WithoutTenderOrTenantSendsTheTenantEmpty)
{
    TFilterRequests filter;
    filter.SetPage(3);
    filter.SetCount(10);
    filter.SetIsPages(false);
    EXPECT_TRUE(filter.Query().startsWith("&filter_client_system=&page=3&count=10&filter_display_task="));
    filter.Clear();
    EXPECT_EQ(filter.Page(), 1);
    EXPECT_TRUE(filter.IsSortByActivated());
}
