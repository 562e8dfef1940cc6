#include "controllers/changelog/Controller.Changelog.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Json.h"
#include "core/Core.Strings.h"

QString TChangelogEntity::ListPath(const TFilterChangelogs &AFilter)
{
    return AFilter.IsPublic() ? QStringLiteral("/changelog") : QString::fromLatin1(Path);
}

QString TChangelogEntity::ListLocale(const TFilterChangelogs &AFilter, const QString &ATaskLocale)
{
    return AFilter.Locale().isEmpty() ? ATaskLocale : AFilter.Locale();
}

QString TChangelogEntity::Query(const TFilterChangelogs &AFilter, const QString &ALocale)
{
    QString query;
    if (AFilter.Response() == TFilterResponseChangelogs::ComboBoxList) {
        TJsonValue only = TJsonValue::Array();
        const QStringList names{QStringLiteral("id"), QStringLiteral("name_") + ALocale, QStringLiteral("visible")};
        for (const QString &name : names)
            only.Append(TJsonValue::String(name));
        TJsonValue schema = TJsonValue::Object();
        schema.Add(QStringLiteral("only"), std::move(only));
        query += QStringLiteral("&response_schema=") + PercentEncode(QString::fromUtf8(schema.ToJson()));
    }
    query += TFilterListBase::TextToHttpsParam(AFilter.Version(), QStringLiteral("filter_version"))
             + TFilterListBase::DateToHttpsParam(AFilter.Started(), QStringLiteral("filter_begin_date"))
             + TFilterListBase::DateToHttpsParam(AFilter.Ended(), QStringLiteral("filter_end_date"));
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::SortToHttpsParams(
                       {{AFilter.IsSortByVersion(), "version"}, {AFilter.IsSortByCreated(), "released_at"}},
                       AFilter.IsSortAsc());
}

void TChangelogEntity::ReadListItem(TChangelog &AItem, const TJsonValue &AElement, const TFilterChangelogs &AFilter,
                                    const QString &ALocale)
{
    if (!AFilter.IsPublic())
        return;
    TLocaleValue body;
    body.SetValue(ALocale, SafeJsonString(AElement, u"body"));
    AItem.SetDescription(body);
}
