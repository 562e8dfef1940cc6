#include "models/common/Model.Translate.h"

#include "core/Core.Singleton.h"

namespace {
constinit TSingletonInstance<TTranslatesManager> GTranslatesManagerInstance;
} // namespace

// --- TTranslate ------------------------------------------------------------------

std::int64_t TTranslate::Id() const
{
    return LockedRead(FId, std::int64_t{-1});
}

void TTranslate::SetId(std::int64_t AValue)
{
    LockedWrite(FId, AValue);
}

QString TTranslate::Code() const
{
    return LockedRead(FCode);
}

void TTranslate::SetCode(const QString &AValue)
{
    LockedWrite(FCode, AValue);
}

QString TTranslate::Group() const
{
    return LockedRead(FGroup);
}

void TTranslate::SetGroup(const QString &AValue)
{
    LockedWrite(FGroup, AValue);
}

QString TTranslate::DefaultValue() const
{
    return LockedRead(FDefaultValue);
}

void TTranslate::SetDefaultValue(const QString &AValue)
{
    LockedWrite(FDefaultValue, AValue);
}

TLocaleValue TTranslate::Value() const
{
    return LockedRead(FValue);
}

void TTranslate::SetValue(const TLocaleValue &AValue)
{
    TObjectLock lock(*this);
    if (lock)
        FValue.Assign(&AValue);
}

int TTranslate::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    if (auto source = dynamic_cast<const TTranslate *>(&ASource)) {
        FId = source->FId;
        FCode = source->FCode;
        FGroup = source->FGroup;
        FDefaultValue = source->FDefaultValue;
        return FValue.Assign(&source->FValue);
    }
    return 0;
}

void TTranslate::ClearFields()
{
    TRemoteData::ClearFields();
    FId = -1;
    FCode.clear();
    FGroup.clear();
    FDefaultValue.clear();
    FValue.Clear();
}

// --- TTranslates -----------------------------------------------------------------

int TTranslates::Add(const QString &ACode, const QString &AGroup, const QString &ADefaultValue)
{
    return AddNew([&](TTranslate &AItem) {
        AItem.SetCode(ACode);
        AItem.SetGroup(AGroup);
        AItem.SetDefaultValue(ADefaultValue);
    });
}

int TTranslates::Add(const QString &ACode)
{
    return AddNew([&](TTranslate &AItem) { AItem.SetCode(ACode); });
}

int TTranslates::IndexOfByCode(const QString &ACode, bool AIsQuickFind) const
{
    return IndexOfByKey(ACode, AIsQuickFind, &TTranslate::Code);
}

// --- TTranslatesManager ----------------------------------------------------------

TTranslatesManager::TTranslatesManager()
{
    RaiseInvalidSingletonConstructorCall();
}

TTranslatesManager::TTranslatesManager(TPrivateTag) {}

TTranslatesManager::~TTranslatesManager() = default;

TTranslatesManager *TTranslatesManager::Check()
{
    return GTranslatesManagerInstance.Check("[TTranslatesManager.Check] exception: ",
                           [] { return std::unique_ptr<TTranslatesManager>(new TTranslatesManager(TPrivateTag{})); });
}

void TTranslatesManager::Free() noexcept
{
    GTranslatesManagerInstance.Free();
}

void TTranslatesManager::Register(const QString &AGroup)
{
    TTranslatesManager *const self = Check();
    if (self && !self->FGroups.contains(AGroup))
        self->FGroups.append(AGroup);
}

void TTranslatesManager::Register(const QString &AGroup, const QString &ACode, const QString &ADefaultValue)
{
    TTranslatesManager *const self = Check();
    if (!self)
        return;
    TTranslates &translates = self->FTranslates;
    TObjectLock lock(translates);
    if (lock)
        translates.Add(ACode, AGroup, ADefaultValue);
}

QString TTranslatesManager::RetrieveDefaultValue(const QString &ACode)
{
    TTranslatesManager *const self = Check();
    if (!self)
        return {};
    const TTranslates &translates = self->FTranslates;
    TObjectLock lock(translates);
    if (!lock)
        return {};
    const int index = translates.IndexOfByCode(ACode, false);
    return index >= 0 ? translates.GetItem(index).DefaultValue() : QString();
}

QStringList TTranslatesManager::GetGroups()
{
    TTranslatesManager *const self = Check();
    return self ? self->FGroups : QStringList();
}

TTranslates *TTranslatesManager::GetTranslates()
{
    TTranslatesManager *const self = Check();
    return self ? &self->FTranslates : nullptr;
}
