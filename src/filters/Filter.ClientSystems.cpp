#include "filters/Filter.ClientSystems.h"

#include "core/Core.Common.h"
#include "core/Core.Json.h"

#include <initializer_list>

namespace {

TJsonValue Names(std::initializer_list<const char *> ANames)
{
    TJsonValue names = TJsonValue::Array();
    for (const char *name : ANames)
        names.Append(TJsonValue::String(QString::fromLatin1(name)));
    return names;
}

// "&response_schema=" and the members the service is to send; nothing for the full record.
QString ResponseSchema(TFilterResponseClientSystems AResponse)
{
    TJsonValue schema = TJsonValue::Object();
    switch (AResponse) {
    case TFilterResponseClientSystems::List:
        return {};
    case TFilterResponseClientSystems::ComboBoxList:
        schema.Add(QStringLiteral("only"), Names({"id", "name", "visible", "accreditation_duration",
                                                  "begin_date_salary_calculation"}));
        break;
    case TFilterResponseClientSystems::TemplateList: {
        schema.Add(QStringLiteral("only"), Names({"id", "name", "visible", "country_id"}));
        TJsonValue country = TJsonValue::Object();
        country.Add(QStringLiteral("only"), Names({"name", "name_ru", "name_en"}));
        TJsonValue include = TJsonValue::Object();
        include.Add(QStringLiteral("country"), std::move(country));
        schema.Add(QStringLiteral("include"), std::move(include));
        break;
    }
    }
    return QStringLiteral("&response_schema=") + PercentEncode(QString::fromUtf8(schema.ToJson()));
}

} // namespace

QString TFilterClientSystems::Query() const
{
    QString query = QStringLiteral("page=%1&count=%2").arg(FPage).arg(FCount);
    if (FIsRegistration) {
        // The sign-up list takes a country and no schema.
        if (FCountryId >= 0)
            query += QStringLiteral("&filter_country_id=") + QString::number(FCountryId);
    } else {
        query += ResponseSchema(FResponse);
    }
    if (FVisible)
        query += QStringLiteral("&filter_visible=true");
    query += FIsTemplate ? QStringLiteral("&filter_template=true") : QStringLiteral("&filter_template=false");
    query += TextToHttpsParam(FNumber, QStringLiteral("filter_id"));
    query += TextToHttpsParam(FTitle, QStringLiteral("filter_name"));
    QString order;
    if (FIsSortByNumber)
        order += QStringLiteral("&order_by=id");
    if (FIsSortByTitle)
        order += QStringLiteral("&order_by=name");
    if (!order.isEmpty())
        query += order + QStringLiteral("&sort_direction=") + (FIsSortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    return query;
}
