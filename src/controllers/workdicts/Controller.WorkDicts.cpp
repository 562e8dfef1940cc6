#include "controllers/workdicts/Controller.WorkDicts.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

namespace WorkDictQuery {

QString HeldList(const TFilterDictionaries &AFilter, bool AHasSignUp)
{
    const QString opening =
        AHasSignUp && AFilter.IsRegistration()
            ? QStringLiteral("?page=%1&count=%2&country_id=%3")
                  .arg(AFilter.Page())
                  .arg(AFilter.Count())
                  .arg(AFilter.RegistrationCountryId())
            : TypeDictQuery::HeldOpening(AFilter.ClientSystemId(), AFilter);
    return opening + TypeDictQuery::HeldSearchParams(AFilter.Title(), AFilter.Visible(), AFilter.IsSortById(),
                                                     AFilter.IsSortByTitle(), AFilter.IsSortAsc());
}

} // namespace WorkDictQuery

QString WorkDictListPath(const TFilterDictionaries &AFilter, const char *APath, const char *ASignUpPath)
{
    return QString::fromLatin1(AFilter.IsRegistration() ? ASignUpPath : APath);
}
