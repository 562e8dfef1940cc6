// The balance area's records and requests on the stand-in: the two lists and
// the bank top-up, with what each sends and what each leaves in its status
// object. The tenant's tariff state is tested with the tariff tasks.
#include "controllers/clientsystem/operation/Controller.ClientSystem.Payment.AlfaBank.h"
#include "controllers/clientsystem/operation/Controller.ClientSystem.Payment.h"

#include "core/Core.Common.h"
#include "fake_service/FakeService.Balance.h"
#include "support/BrokerServiceFixture.h"
#include "support/JsonHelpers.h"

// --- Records ---------------------------------------------------------------------------

TEST(ClientSystemBalanceRecords, ReadersTakeTheServicesFormsAndNewRecordsAreCleared)
{
    TClientSystemWriteOff blank;
    EXPECT_EQ(blank.Id(), -1);
    EXPECT_EQ(blank.TariffPlanId(), -1);
    EXPECT_EQ(blank.Status(), TClientSystemWriteOffStatus::Unknow);

    TClientSystemPayment payment;
    ASSERT_TRUE(TClientSystemPayment::Fields().Read(payment, Json(R"({"id": 4294967297, "client_system_id": 7,
        "payment_system": "INVOICE", "operation_type": "credit", "operation_datetime": "2026-03-02T09:15:00.000Z",
        "amount": "1500,5", "balance": 12.1, "currency": " rub "})")));
    EXPECT_EQ(payment.Id(), -1); // beyond 32 bits
    EXPECT_EQ(payment.ClientSystemId(), 7);
    EXPECT_EQ(payment.PaymentSystem(), TClientSystemPaymentSystem::Invoice);
    EXPECT_EQ(payment.PaymentType(), TClientSystemPaymentType::Credit);
    EXPECT_DOUBLE_EQ(payment.DateTime(), UtcToLocal(EncodeDateTime(2026, 3, 2, 9, 15, 0, 0)));
    EXPECT_DOUBLE_EQ(payment.Amount(), 1500.5);
    EXPECT_EQ(payment.CurrencyCode(), " rub "); // the currency code is kept as sent

    struct TCase
    {
        const char *Text;
        TClientSystemPaymentType Type;
        TClientSystemWriteOffStatus Status;
    } cases[] = {
        {"", TClientSystemPaymentType::Debit, TClientSystemWriteOffStatus::Unknow},
        {"Paid", TClientSystemPaymentType::Debit, TClientSystemWriteOffStatus::Payed},
        {"CREDIT", TClientSystemPaymentType::Credit, TClientSystemWriteOffStatus::Unknow},
        {"partial_paid", TClientSystemPaymentType::Debit, TClientSystemWriteOffStatus::PartialPayed},
        {"expected_payment ", TClientSystemPaymentType::Debit, TClientSystemWriteOffStatus::Unknow},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TClientSystemPaymentTypeHelper::Parse(QString::fromLatin1(c.Text)), c.Type);
        EXPECT_EQ(TClientSystemWriteOffStatusHelper::Parse(QString::fromLatin1(c.Text)), c.Status);
    }

    TClientSystemWriteOff writeOff;
    ASSERT_TRUE(TClientSystemWriteOff::Fields().Read(writeOff, Json(R"({"tariff_plan": {"id": 3, "name": "  Бизнес "},
        "max_user_count": 10, "fact_user_count": 12, "used_storage_space": 2048, "status_state": "paid"})")));
    EXPECT_EQ(writeOff.TariffPlanId(), 3);
    EXPECT_EQ(writeOff.TariffPlan(), "Бизнес");
    EXPECT_EQ(writeOff.UserCount(), 12);
    EXPECT_EQ(writeOff.Storage(), 2048);
    ASSERT_TRUE(TClientSystemWriteOff::Fields().Read(writeOff, Json(R"({"tariff_plan": "Бизнес"})")));
    EXPECT_EQ(writeOff.TariffPlanId(), -1);
    EXPECT_EQ(writeOff.TariffPlan(), "");
}

TEST(ClientSystemBalanceRecords, SortsCompareToTheMillisecondAndNewestFirstWhenDescending)
{
    TClientSystemPayments payments;
    for (int i = 0; i < 3; ++i)
        payments.Add(std::int64_t{i + 1});
    payments.GetItem(0).SetDateTime(EncodeDateTime(2026, 1, 1, 0, 0, 0, 0));
    payments.GetItem(1).SetDateTime(EncodeDateTime(2026, 3, 1, 0, 0, 0, 0));
    payments.GetItem(2).SetDateTime(EncodeDateTime(2026, 2, 1, 0, 0, 0, 0));
    payments.SortByDateTime(false);
    EXPECT_EQ(payments.GetItem(0).Id(), 2);
    EXPECT_EQ(payments.GetItem(2).Id(), 1);
    EXPECT_EQ(payments.IndexOfById(3, false), 1);
    EXPECT_EQ(payments.IndexOfById(11, false), -5);
    EXPECT_THROW(payments.GetItem(3), EClientSystemPaymentsError);
}

// --- Requests --------------------------------------------------------------------------

namespace {

class ClientSystemBalanceTasks : public BrokerServiceFixture
{
protected:
    ClientSystemBalanceTasks() : FTariffs(AddFakeTariffs(Service)), FBalance(AddFakeBalance(Service))
    {
        SeedFakeBalance(Service, FTariffs, 7, "Фирма");
    }

    FakeTariffs FTariffs;
    FakeBalance FBalance;
};

} // namespace

TEST_F(ClientSystemBalanceTasks, ListsAskForTheTenantNewestFirstAndMergeById)
{
    auto payments = std::make_shared<TBrokerTaskStatus<TClientSystemPayments>>();
    TFilterClientSystemPayments filter;
    EXPECT_EQ(Sent(Task<TBrokerTaskClientSystemPaymentsRetrieve>(payments, &filter)),
              "GET /client_system_operations?locale=ru&page=1&count=50");
    filter.SetClientSystemId(0);
    filter.SetIsSortAsc(false);
    EXPECT_EQ(Sent(Task<TBrokerTaskClientSystemPaymentsRetrieve>(payments, &filter)),
              "GET /client_system_operations?locale=ru&page=1&count=50&filter_client_system=0");
    filter.SetClientSystemId(7);
    filter.SetIsSortByDateTime(true);
    payments->Clear(); // as the start routine does
    EXPECT_EQ(Sent(Task<TBrokerTaskClientSystemPaymentsRetrieve>(payments, &filter)),
              "GET /client_system_operations?locale=ru&page=1&count=50&filter_client_system=7"
              "&order_by=operation_datetime&sort_direction=DESC");
    EXPECT_EQ(payments->State(), TDataState::Success);
    ASSERT_EQ(payments->Entity().Count(), 3);
    EXPECT_EQ(payments->Entity().GetItem(0).PaymentType(), TClientSystemPaymentType::Credit); // April first
    EXPECT_EQ(payments->Entity().CurrentPage(), 1);

    auto writeOffs = std::make_shared<TBrokerTaskStatus<TClientSystemWriteOffs>>();
    TFilterClientSystemWriteOffs writeOffFilter;
    writeOffFilter.SetClientSystemId(7);
    EXPECT_EQ(Sent(Task<TBrokerTaskClientSystemWriteOffsRetrieve>(writeOffs, &writeOffFilter)),
              "GET /client_system_operations/credit_details?locale=ru&page=1&count=50&filter_client_system=7");
    ASSERT_EQ(writeOffs->Entity().Count(), 2);
    EXPECT_EQ(writeOffs->Entity().GetItem(0).TariffPlan(), "Бизнес");

    // Two records of one id collapse into the second; a "data" that is no array is an empty page.
    Service.AddFault("GET", "/client_system_operations", Answer(200, R"({"success":true,"data":[
        {"id":5,"amount":1},{"id":5,"amount":2},{"id":6,"amount":3}]})"), 1);
    payments->Clear();
    Sent(Task<TBrokerTaskClientSystemPaymentsRetrieve>(payments, &filter));
    ASSERT_EQ(payments->Entity().Count(), 2);
    EXPECT_DOUBLE_EQ(payments->Entity().GetItem(0).Amount(), 2);
    Service.AddFault("GET", "/client_system_operations", Answer(200, R"({"success":"TRUE","data":{}})"), 1);
    payments->Clear();
    Sent(Task<TBrokerTaskClientSystemPaymentsRetrieve>(payments, &filter));
    EXPECT_EQ(payments->State(), TDataState::Success);
    EXPECT_EQ(payments->Entity().Count(), 0);
    EXPECT_EQ(payments->Entity().TotalPages(), 0);
}

TEST_F(ClientSystemBalanceTasks, TopUpSendsTheAmountAsTypedAndTakesTheLink)
{
    auto status = std::make_shared<TBrokerTaskStatus<TClientSystemPaymentAlfaBank>>();
    TClientSystemPaymentAlfaBank payment;
    payment.SetClientSystemId(7);
    payment.SetAmount(1500);
    EXPECT_EQ(Sent(Task<TBrokerTaskClientSystemPaymentAlfaBankAdd>(status, &payment)),
              R"(POST /client_systems/7/alfabank_payment?locale=ru {"payment":{"amount":1500}})");
    EXPECT_EQ(status->State(), TDataState::Success);
    EXPECT_EQ(status->Entity().PaymentUrl(), "https://pay.alfabank.test/payment?client_system=7");

    payment.SetAmount(1500.5);
    payment.SetClientSystemId(-1);
    EXPECT_EQ(Sent(Task<TBrokerTaskClientSystemPaymentAlfaBankAdd>(status, &payment)),
              R"(POST /client_systems//alfabank_payment?locale=ru {"payment":{"amount":1500.5}})");

    // "true" without a link succeeds with none; a refusal carries its code.
    payment.SetClientSystemId(7);
    FBalance.SetPaymentLink("null");
    Sent(Task<TBrokerTaskClientSystemPaymentAlfaBankAdd>(status, &payment));
    EXPECT_EQ(status->State(), TDataState::Success);
    EXPECT_EQ(status->Entity().PaymentUrl(), "");
    Service.AddFault("POST", "/client_systems/*/alfabank_payment", FakeFault::Refuse(422), 1);
    Sent(Task<TBrokerTaskClientSystemPaymentAlfaBankAdd>(status, &payment));
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(status->RemoteError(), "422");
    Service.AddFault("POST", "/client_systems/*/alfabank_payment", Answer(200, "[1]"), 1);
    Sent(Task<TBrokerTaskClientSystemPaymentAlfaBankAdd>(status, &payment));
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ParseFailed);
}
