#include "controllers/Controller.Broker.Task.Url.h"

#include "core/Core.Common.h"
#include "filters/Filter.ListBase.h"

#include <algorithm>

namespace {

bool IsNameChar(QChar AChar)
{
    const char16_t c = AChar.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

TBrokerUrl::TBrokerUrl(QString AUrlBase, QString ATemplate)
    : FUrlBase(std::move(AUrlBase)), FTemplate(std::move(ATemplate))
{
}

TBrokerUrl &TBrokerUrl::Set(const QString &AName, QString AText)
{
    for (auto &[name, text] : FValues)
        if (name == AName) {
            text = std::move(AText);
            return *this;
        }
    FValues.emplace_back(AName, std::move(AText));
    return *this;
}

TBrokerUrl &TBrokerUrl::SetText(const QString &AName, const QString &APrefix, const QString &AValue)
{
    return Set(AName, APrefix + PercentEncode(AValue));
}

TBrokerUrl &TBrokerUrl::SetNumber(const QString &AName, const QString &APrefix, std::int64_t AValue)
{
    return Set(AName, APrefix + QString::number(AValue));
}

TBrokerUrl &TBrokerUrl::SetId(const QString &AName, std::int64_t AId)
{
    return Set(AName, IdToStr(AId));
}

TBrokerUrl &TBrokerUrl::SetLocale(const QString &ALocale)
{
    return SetText(QStringLiteral("locale"), QStringLiteral("locale="), ALocale);
}

TBrokerUrl &TBrokerUrl::SetPaging(const TFilterListBase &AFilter)
{
    if (AFilter.IsPages())
        SetNumber(QStringLiteral("page"), QStringLiteral("page="), AFilter.Page());
    else
        Set(QStringLiteral("page"), QStringLiteral("skip_pagination=true"));
    return SetNumber(QStringLiteral("count"), QStringLiteral("count="), AFilter.Count());
}

TBrokerUrl &TBrokerUrl::Append(const QString &AQuery)
{
    FAppended += AQuery;
    return *this;
}

QString TBrokerUrl::Text() const
{
    return FUrlBase + Expand(FTemplate, FValues) + FAppended;
}

// One pass from left to right: a "#" followed by a known name is replaced
// together with its closing "#" when there is one. Values never hold a "#"
// (it is encoded), so the result equals replacing each placeholder in turn.
QString TBrokerUrl::Expand(const QString &ATemplate, const std::vector<std::pair<QString, QString>> &AValues)
{
    QString result;
    result.reserve(ATemplate.size() + 32);
    const qsizetype length = ATemplate.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = ATemplate.at(i);
        if (c != u'#') {
            result += c;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < length && IsNameChar(ATemplate.at(end)))
            ++end;
        const QStringView name = QStringView(ATemplate).mid(i + 1, end - i - 1);
        const auto value = std::find_if(AValues.begin(), AValues.end(),
                                        [&](const auto &AValue) { return !name.isEmpty() && AValue.first == name; });
        if (value == AValues.end()) {
            result += c;
            ++i;
            continue;
        }
        result += value->second;
        i = end < length && ATemplate.at(end) == u'#' ? end + 1 : end;
    }
    return result;
}
