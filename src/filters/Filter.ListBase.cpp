#include "Filter.ListBase.h"
#include "Core.Common.h"
#include "Core.Exceptions.h"
#include "Core.Logging.h"
#include "Core.Strings.h"

#include <cmath>
#include <new>

namespace {
QString ParamPrefix(const QString &AParamName) { return u'&' + PercentEncode(AParamName) + u'='; }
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
    return IsEmptyDate(ADate) ? QString() : ParamPrefix(AParamName) + DateToText(ADate);
}

QString TFilterListBase::DatesToHttpsParams(const QString &ADates, const QString &AParamName)
{
    const QString prefix = ParamPrefix(AParamName);
    QString result;
    for (const QString &part : ADates.split(u',')) {
        const double serial = SafeNumber(Trim(part), 0);
        if (std::trunc(serial) > 0)
            result += prefix + DateToText(serial);
    }
    return result;
}

QString TFilterListBase::EnumsToHttpsParams(const QString &AEnums, const QString &AParamName)
{
    const QString prefix = ParamPrefix(AParamName);
    QString result;
    for (const QString &part : AEnums.split(u'|')) {
        QString tag = Trim(part);
        if (tag.contains(u'#'))
            tag = tag.size() >= 2 ? tag.mid(1, tag.size() - 2) : QString();
        // A tag of nothing but marks is no tag (and "#" would end the URL).
        if (!tag.isEmpty() && tag.count(u'#') != tag.size())
            result += prefix + PercentEncode(tag);
    }
    return result;
}

QString TFilterListBase::IDsToHttpsParams(const QString &AIDs, const QString &AParamName)
{
    const QString prefix = ParamPrefix(AParamName);
    QString result;
    for (const QString &part : AIDs.split(u',')) {
        const QString id = Trim(part);
        if (!id.isEmpty())
            result += prefix + PercentEncode(id);
    }
    return result;
}
