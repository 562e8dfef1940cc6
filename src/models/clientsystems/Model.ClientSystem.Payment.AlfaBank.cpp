#include "models/clientsystems/Model.ClientSystem.Payment.AlfaBank.h"

const TJsonFields<TClientSystemPaymentAlfaBank> &TClientSystemPaymentAlfaBank::Fields()
{
    using F = TJsonFields<TClientSystemPaymentAlfaBank>;
    using T = TClientSystemPaymentAlfaBank;
    static const F fields{
        F::Stored(&T::FClientSystemId),
        F::Stored(&T::FAmount),
        F::Field(u"link", &T::FPaymentUrl, TJsonRead::Text, TJsonWrite::Never),
    };
    return fields;
}
