#pragma once
// The movements of a tenant's balance: TClientSystemPayment, one operation
// ("debit" tops the balance up, "credit" takes from it) with the balance the
// service reports after it, and TClientSystemPayments, a page of them. Only
// read: the balance screen lists them, the service writes them.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "models/common/Model.EnumText.h"

#include <QString>
#include <array>
#include <cstdint>

// How a top-up was paid.
enum class TClientSystemPaymentSystem : std::uint8_t { Unknow, Invoice };
inline constexpr std::array<QStringView, 2> ClientSystemPaymentSystemTexts = {u"", u"invoice"};
struct TClientSystemPaymentSystemHelper
    : TEnumTextHelper<TClientSystemPaymentSystem, ClientSystemPaymentSystemTexts, false>
{
};

// The side of the balance; an unknown text reads as Debit.
enum class TClientSystemPaymentType : std::uint8_t { Debit, Credit };
inline constexpr std::array<QStringView, 2> ClientSystemPaymentTypeTexts = {u"debit", u"credit"};
struct TClientSystemPaymentTypeHelper : TEnumTextHelper<TClientSystemPaymentType, ClientSystemPaymentTypeTexts, false>
{
};

CORVANTA_DECLARE_EXCEPTION(EClientSystemPaymentError, Exception)
CORVANTA_DECLARE_EXCEPTION(EClientSystemPaymentsError, Exception)

class TClientSystemPayment : public TRecordOf<TClientSystemPayment>
{
    CORVANTA_DATA_CLASS(TClientSystemPayment)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FIELD(TClientSystemPaymentSystem, PaymentSystem, TClientSystemPaymentSystem::Unknow)
    CORVANTA_FIELD(TClientSystemPaymentType, PaymentType, TClientSystemPaymentType::Debit)
    // Local time.
    CORVANTA_FIELD(TDateTime, DateTime, 0)
    CORVANTA_FIELD(double, Amount, 0)
    CORVANTA_FIELD(double, Balance, 0)
    // As the service sends it ("rub"); the key of the currency's texts.
    CORVANTA_FIELD(QString, CurrencyCode, QString())

public:
    // "id", "client_system_id", "payment_system", "operation_type",
    // "operation_datetime" (UTC), "amount", "balance", "currency".
    static const TJsonFields<TClientSystemPayment> &Fields();
};

class TClientSystemPayments
    : public TBaseListOf<TClientSystemPayment, EClientSystemPaymentsError, EClientSystemPaymentsError>
{
    CORVANTA_DATA_CLASS(TClientSystemPayments)

public:
    // Moments equal to the millisecond, and amounts that agree to the same
    // fraction of a day's milliseconds, compare equal; the sort is not stable.
    void SortByDateTime(bool AIsByAsc);
    void SortByAmount(bool AIsByAsc);
};
