#include "models/systemprocess/Model.SystemProcess.h"

TSystemProcess::TSystemProcess() : FConfig(std::make_unique<TSystemProcessConfig>()) {}

TSystemProcess::~TSystemProcess() = default;

void TSystemProcess::SetConfig(const TSystemProcessConfig *AValue)
{
    if (AValue)
        FConfig->Assign(AValue);
    else
        FConfig->Clear();
}

const TJsonFields<TSystemProcess> &TSystemProcess::Fields()
{
    // Read from the nested "system_process" object of a configuration reply.
    using F = TJsonFields<TSystemProcess>;
    using T = TSystemProcess;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Field(u"kind", &T::SystemProcessType, &T::SetSystemProcessType, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"name", &T::Title, &T::SetTitle, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"description", &T::Description, &T::SetDescription, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"comment", &T::Comment, &T::SetComment, TJsonRead::Text, TJsonWrite::Never),
        F::Owned(&T::FConfig),
    };
    return fields;
}
