#include "models/common/Model.Theme.h"

#include "core/Core.Singleton.h"

namespace {
constinit TSingletonInstance<TThemesManager> GThemesManagerInstance;
} // namespace

// --- TTheme ----------------------------------------------------------------------

QString TTheme::Code() const
{
    return LockedRead(FCode);
}

void TTheme::SetCode(const QString &AValue)
{
    LockedWrite(FCode, AValue);
}

QString TTheme::Title() const
{
    return LockedRead(FTitle);
}

void TTheme::SetTitle(const QString &AValue)
{
    LockedWrite(FTitle, AValue);
}

int TTheme::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    if (auto source = dynamic_cast<const TTheme *>(&ASource)) {
        FCode = source->FCode;
        FTitle = source->FTitle;
    }
    return 0;
}

void TTheme::ClearFields()
{
    TRemoteData::ClearFields();
    FCode.clear();
    FTitle.clear();
}

// --- TThemes ---------------------------------------------------------------------

int TThemes::Add(const QString &ACode, const QString &ATitle)
{
    return AddNew([&](TTheme &AItem) {
        AItem.SetCode(ACode);
        AItem.SetTitle(ATitle);
    });
}

int TThemes::IndexOfByCode(const QString &ACode, bool AIsQuickFind) const
{
    return IndexOfByKey(ACode, AIsQuickFind, &TTheme::Code);
}

TTheme &TThemes::GetItem(const QString &ACode)
{
    TObjectLock lock(*this);
    const int index = lock ? IndexOfByCode(ACode, false) : -5;
    if (index < 0)
        throw EThemesError(QStringLiteral("Not found."));
    return GetItem(index);
}

void TThemes::SetItem(const QString &ACode, const TTheme &AValue)
{
    GetItem(ACode).Assign(&AValue);
}

// --- TThemesManager --------------------------------------------------------------

TThemesManager::TThemesManager()
{
    RaiseInvalidSingletonConstructorCall();
}

TThemesManager::TThemesManager(TPrivateTag) {}

TThemesManager::~TThemesManager() = default;

TThemesManager *TThemesManager::Check()
{
    return GThemesManagerInstance.Check("[TThemesManager.Check] exception: ",
                           [] { return std::unique_ptr<TThemesManager>(new TThemesManager(TPrivateTag{})); });
}

void TThemesManager::Free() noexcept
{
    GThemesManagerInstance.Free();
}

void TThemesManager::Register(const QString &ACode)
{
    TThemesManager *const self = Check();
    if (!self)
        return;
    TThemes &themes = self->FThemes;
    TObjectLock lock(themes);
    if (lock && themes.IndexOfByCode(ACode, false) < 0)
        themes.Add(ACode, QString());
}

QStringList TThemesManager::ThemeCodesToArray()
{
    TThemesManager *const self = Check();
    QStringList result;
    if (!self)
        return result;
    const TThemes &themes = self->FThemes;
    TObjectLock lock(themes);
    if (!lock)
        return result;
    for (const TTheme *theme : themes.ToArray())
        result.append(theme->Code());
    return result;
}
