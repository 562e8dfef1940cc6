#include "filters/Filter.ListBase.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"

#include <cmath>
#include <new>

namespace {

QString FilterParamPrefix(const QString &AParamName) { return u'&' + PercentEncode(AParamName) + u'='; }

// One "&name=value" piece per list part whose value is not empty.
template <typename ValueOf>
QString FilterParamRun(const QString &AList, QChar ASeparator, const QString &AParamName, ValueOf AValueOf)
{
    const QString prefix = FilterParamPrefix(AParamName);
    QString result;
    for (const QString &part : AList.split(ASeparator)) {
        const QString value = AValueOf(part);
        if (!value.isEmpty())
            result += prefix + value;
    }
    return result;
}

} // namespace

TFilterListBase::TFilterListBase() { TFilterListBase::Clear(); }

void TFilterListBase::Clear()
{
    FIsPages = true;
    FPage = 1;
    FCount = 50;
}

int TFilterListBase::Assign(const TFilterListBase *ASource)
{
    int result = 0;
    try {
        Clear();
        if (ASource) {
            FIsPages = ASource->FIsPages;
            FPage = ASource->FPage;
            FCount = ASource->FCount;
        }
    } catch (const std::exception &e) {
        result = dynamic_cast<const std::bad_alloc *>(&e) || dynamic_cast<const EOutOfMemory *>(&e) ? -2 : -1;
        try {
            Clear();
        } catch (...) {
        }
        TLogger::Send(QStringLiteral("[TFilterListBase.Assign] exception: ") + ExceptionDetail(e), TLogLevel::Error);
    }
    return result;
}

QString TFilterListBase::DateToHttpsParam(TDate ADate, const QString &AParamName)
{
    return IsEmptyDate(ADate) ? QString() : FilterParamPrefix(AParamName) + DateToText(ADate);
}

QString TFilterListBase::DatesToHttpsParams(const QString &ADates, const QString &AParamName)
{
    return FilterParamRun(ADates, u',', AParamName, [](const QString &APart) {
        const double serial = SafeNumber(Trim(APart), 0);
        return std::trunc(serial) > 0 ? DateToText(serial) : QString();
    });
}

QString TFilterListBase::EnumsToHttpsParams(const QString &AEnums, const QString &AParamName)
{
    return FilterParamRun(AEnums, u'|', AParamName, [](const QString &APart) {
        QString tag = Trim(APart);
        if (tag.contains(u'#'))
            tag = tag.size() >= 2 ? tag.mid(1, tag.size() - 2) : QString();
        // A tag of nothing but marks is no tag (and "#" would end the URL).
        return tag.count(u'#') == tag.size() ? QString() : PercentEncode(tag);
    });
}

QString TFilterListBase::IDsToHttpsParams(const QString &AIDs, const QString &AParamName)
{
    return FilterParamRun(AIDs, u',', AParamName, [](const QString &APart) { return PercentEncode(Trim(APart)); });
}

QString TFilterListBase::PartsToHttpsParams(const QString &AList, const QString &AParamName)
{
    const QString list = Trim(AList);
    if (list.isEmpty())
        return {};
    const QString prefix = FilterParamPrefix(AParamName);
    QString result;
    for (const QString &part : list.split(u','))
        result += prefix + PercentEncode(part);
    return result;
}

QString TFilterListBase::TextToHttpsParam(const QString &AText, const QString &AParamName)
{
    const QString value = Trim(AText);
    return value.isEmpty() ? QString() : FilterParamPrefix(AParamName) + PercentEncode(value);
}

QString TFilterListBase::SortToHttpsParams(std::initializer_list<std::pair<bool, const char *>> AFlags, bool AIsAsc)
{
    for (const auto &[isSet, field] : AFlags)
        if (isSet)
            return QStringLiteral("&order_by=") + PercentEncode(QString::fromLatin1(field)) +
                   QStringLiteral("&sort_direction=") + (AIsAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    return {};
}

QString TFilterListBase::PagingToHttpsParams() const
{
    if (!FIsPages)
        return QStringLiteral("&skip_pagination=true");
    return QStringLiteral("&page=%1&count=%2").arg(FPage).arg(FCount);
}
