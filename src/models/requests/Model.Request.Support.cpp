#include "models/requests/Model.Request.Support.h"

#include "core/Core.Common.Json.h"

QString TRequestSupportTypeHelper::ToTitle(TRequestSupportType AValue)
{
    switch (AValue) {
    case TRequestSupportType::Consultation:
        return QStringLiteral("Получение консультации");
    case TRequestSupportType::BugReport:
        return QStringLiteral("Информирование об ошибке программы");
    case TRequestSupportType::DataCorrecting:
        return QStringLiteral("Исправление некорректно совершённых действий пользователей");
    case TRequestSupportType::AppModification:
        return QStringLiteral("Заявка на доработку программы");
    case TRequestSupportType::Unknow:
        break;
    }
    return {};
}

const TJsonFields<TRequestSupport> &TRequestSupport::Fields()
{
    using F = TJsonFields<TRequestSupport>;
    using T = TRequestSupport;
    static const F fields{
        F::Nested(u"type", &T::FSupportType, &JsonEnumText<TRequestSupportTypeHelper>,
                  [](TJsonValue &AObject, const QString &AKey, const TRequestSupportType &AValue) {
                      AddJsonString(AObject, AKey, TRequestSupportTypeHelper::ToString(AValue),
                                    AValue == TRequestSupportType::Unknow);
                  }),
        F::Field(u"client_system_name", &T::FClientSystem, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"tariff_plan_name", &T::FTariffPlan, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"description", &T::FDescription, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"agree", &T::FIsRemoteConnectionAgree, TJsonRead::JsonBoolean),
    };
    return fields;
}
