#include "models/users/Model.RoleRight.h"

#include "core/Core.Common.Release.h"
#include "core/Core.Singleton.h"
#include "core/Core.Strings.h"

#include <array>

namespace {

constinit TSingletonInstance<TRoleRightsManager> GRoleRightsManagerInstance;

constexpr std::array<const char16_t *, 15> GroupTexts = {
    u"",          u"common",   u"admin",  u"directories", u"project",   u"clients",         u"contractors",
    u"employees", u"freelancers", u"office", u"finance",  u"reporting", u"material_values", u"documents",
    u"education"};

// A level of the right of AId read through AGetter; false when the key is
// absent. A list error is an absent section; anything else is logged.
bool ReadLevel(const TRoleRights &ARights, const QString &AId, bool (TRoleRight::*AGetter)() const,
               const char *ATag) noexcept
{
    try {
        TObjectLock lock(ARights);
        if (!lock)
            return false;
        const TRoleRight *right = ARights.GetItemById(AId);
        return right && (right->*AGetter)();
    } catch (const ERoleRightsError &) {
    } catch (...) {
        LogCurrentException(QLatin1StringView(ATag));
    }
    return false;
}

} // namespace

// --- TRoleGroupHelper --------------------------------------------------------------

QString TRoleGroupHelper::ToString(TRoleGroup AValue)
{
    const auto index = static_cast<std::size_t>(AValue);
    return index < GroupTexts.size() ? QString::fromUtf16(GroupTexts[index]) : QString();
}

TRoleGroup TRoleGroupHelper::Parse(const QString &AValue)
{
    for (std::size_t i = 0; i < GroupTexts.size(); ++i)
        if (SameText(QString::fromUtf16(GroupTexts[i]), AValue))
            return static_cast<TRoleGroup>(i);
    return TRoleGroup::Unknow;
}

// --- TRoleRight -------------------------------------------------------------------

void TRoleRight::Clear()
{
    *this = TRoleRight();
}

int TRoleRight::Assign(const TRoleRight *ASource)
{
    return AssignRecord(*this, ASource, "[TRoleRight.Assign] exception: ");
}

bool TRoleRight::IsEquivalent(const TRoleRight *AOther) const
{
    if (!AOther)
        return false;
    return SameText(Id(), AOther->Id()) && Group() == AOther->Group() && IsSpecial() == AOther->IsSpecial()
           && IsDataAccessVisible() == AOther->IsDataAccessVisible() && IsDataAccess() == AOther->IsDataAccess()
           && IsViewVisible() == AOther->IsViewVisible() && IsView() == AOther->IsView()
           && IsFullViewVisible() == AOther->IsFullViewVisible() && IsFullView() == AOther->IsFullView()
           && IsExtendedVisible() == AOther->IsExtendedVisible() && IsExtended() == AOther->IsExtended()
           && IsAdminVisible() == AOther->IsAdminVisible() && IsAdmin() == AOther->IsAdmin();
}

void TRoleRight::NormalizeLevels()
{
    const bool view = IsView();
    if (!IsFullViewVisible())
        FIsFullView = view;
    if (!IsExtendedVisible())
        FIsExtended = view;
    if (!IsAdminVisible())
        FIsAdmin = view;
}

// --- TRoleRights ------------------------------------------------------------------

int TRoleRights::Add(const QString &AId)
{
    return AddNew([&](TRoleRight &AItem) { AItem.SetId(AId); });
}

int TRoleRights::IndexOfById(const QString &AId, bool AIsSorted) const
{
    return IndexOfByKey(AId, AIsSorted, &TRoleRight::Id);
}

int TRoleRights::IndexOfByTitle(const QString &ATitle, bool AIsSorted) const
{
    return IndexOfByKey(ATitle, AIsSorted, &TRoleRight::Title);
}

void TRoleRights::SortById(bool AIsAsc)
{
    SortByKey(AIsAsc, &TRoleRight::Id);
}

void TRoleRights::SortByTitle(bool AIsAsc)
{
    SortByKey(AIsAsc, &TRoleRight::Title);
}

TRoleRight *TRoleRights::GetItemById(const QString &AId) const
{
    TObjectLock lock(*this);
    if (!lock)
        return nullptr;
    const int index = IndexOfById(AId, false);
    return index >= 0 ? const_cast<TRoleRight *>(&GetItem(index)) : nullptr;
}

void TRoleRights::SetItemById(const QString &AId, const TRoleRight &AValue)
{
    TObjectLock lock(*this);
    if (!lock)
        throw ELockError(QStringLiteral("List lock not entered."));
    const int index = IndexOfById(AId, false);
    if (index < 0)
        throw ERoleRightsError(QStringLiteral("Right not found."));
    SetItem(index, AValue);
}

bool TRoleRights::GetIsAdmin(const QString &AId) const
{
    return ReadLevel(*this, AId, &TRoleRight::IsAdmin, "[TRoleRights.GetIsAdmin] exception: ");
}

bool TRoleRights::GetIsExtended(const QString &AId) const
{
    return ReadLevel(*this, AId, &TRoleRight::IsExtended, "[TRoleRights.GetIsExtended] exception: ");
}

bool TRoleRights::GetIsView(const QString &AId) const
{
    return ReadLevel(*this, AId, &TRoleRight::IsView, "[TRoleRights.GetIsView] exception: ");
}

// --- TRoleRightsManager -------------------------------------------------------------

TRoleRightsManager::TRoleRightsManager()
{
    RaiseInvalidSingletonConstructorCall();
}

TRoleRightsManager::TRoleRightsManager(TPrivateTag) {}

TRoleRightsManager::~TRoleRightsManager() = default;

TRoleRightsManager *TRoleRightsManager::Check()
{
    return GRoleRightsManagerInstance.Check(
        "[TRoleRightsManager.Check] exception: ",
        [] { return std::unique_ptr<TRoleRightsManager>(new TRoleRightsManager(TPrivateTag{})); });
}

TRoleRightsManager *TRoleRightsManager::GetInstance()
{
    return GRoleRightsManagerInstance.Get();
}

void TRoleRightsManager::Free() noexcept
{
    GRoleRightsManagerInstance.Free();
}

TRoleRights *TRoleRightsManager::GetRights()
{
    TRoleRightsManager *const self = Check();
    return self ? &self->FRights : nullptr;
}

TRoleRight *TRoleRightsManager::Register(const QString &AId, TRoleGroup AGroup)
{
    TRoleRights *const rights = GetRights();
    if (!rights)
        return nullptr;
    TObjectLock lock(*rights);
    if (!lock)
        return nullptr;
    if (TRoleRight *known = rights->GetItemById(AId))
        return known;
    TRoleRight right;
    right.SetId(AId);
    right.SetGroup(AGroup);
    if (rights->Add(&right) != 0)
        return nullptr;
    return &rights->GetItem(rights->Count() - 1);
}
