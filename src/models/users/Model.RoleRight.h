#pragma once
// Section rights. A section is one area of the program (a list, a card block,
// a dictionary, a report) named by a short key such as "projects"; a role
// grants each section up to five levels: data access, view, full view,
// extended and admin. The registry (TRoleRightsManager) holds every section
// the program knows, with the levels the role editor offers for it; every
// role read from the service carries a copy of it with its own levels.
#include "core/Model.BaseList.h"

#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ERoleRightError, Exception)
CORVANTA_DECLARE_EXCEPTION(ERoleRightsError, Exception)

// The heading under which the role editor shows a section.
enum class TRoleGroup : std::uint8_t {
    Unknow = 0,
    Common = 1,
    Administration = 2,
    Directories = 3,
    Projects = 4,
    Clients = 5,
    Contractors = 6,
    Employees = 7,
    Freelancers = 8,
    Office = 9,
    Finances = 10,
    Reports = 11,
    MaterialValues = 12,
    Documents = 13,
    Educations = 14
};

struct TRoleGroupHelper
{
    static int ToInteger(TRoleGroup AValue) { return static_cast<int>(AValue); }
    // "common", "admin", ... ; empty for Unknow. The role card builds its
    // translation keys as "role_group_" + this text.
    static QString ToString(TRoleGroup AValue);
    // The group whose text equals AValue, ASCII case ignored; Unknow when none does.
    static TRoleGroup Parse(const QString &AValue);
};

// One section with its levels. A plain value without a lock: a right taken
// from a list is used under the list's lock by its caller.
class TRoleRight
{
public:
    TRoleRight() = default;

    static QString StaticClassName() { return QStringLiteral("TRoleRight"); }

    void Clear();
    // Clears, then copies every stored field (raw values) when ASource is
    // given. 0; -1 or -2 (out of memory) after a failure, which leaves the
    // right cleared and is logged.
    int Assign(const TRoleRight *ASource);
    // Same key (ASCII case ignored), group, special flag and every level and
    // offer flag as the getters read them. False for a null AOther.
    bool IsEquivalent(const TRoleRight *AOther) const;

    // The section key, e.g. "projects".
    QString Id() const { return FId; }
    void SetId(const QString &AValue) { FId = AValue; }
    TRoleGroup Group() const { return FGroup; }
    void SetGroup(TRoleGroup AValue) { FGroup = AValue; }
    // Open to every role: all levels read true and none is offered for editing.
    bool IsSpecial() const { return FIsSpecial; }
    void SetIsSpecial(bool AValue) { FIsSpecial = AValue; }
    // Display texts; the role card fills the title from the key's translation.
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = AValue; }
    QString Description() const { return FDescription; }
    void SetDescription(const QString &AValue) { FDescription = AValue; }

    // The levels: true for a special section, else the stored flag.
    bool IsDataAccess() const { return FIsSpecial || FIsDataAccess; }
    void SetIsDataAccess(bool AValue) { FIsDataAccess = AValue; }
    bool IsView() const { return FIsSpecial || FIsView; }
    void SetIsView(bool AValue) { FIsView = AValue; }
    bool IsFullView() const { return FIsSpecial || FIsFullView; }
    void SetIsFullView(bool AValue) { FIsFullView = AValue; }
    bool IsExtended() const { return FIsSpecial || FIsExtended; }
    void SetIsExtended(bool AValue) { FIsExtended = AValue; }
    bool IsAdmin() const { return FIsSpecial || FIsAdmin; }
    // The admin level as the role stores it: a special section passes every
    // role through IsAdmin, so the gates of its own screens ask this.
    bool IsStoredAdmin() const { return FIsAdmin; }
    void SetIsAdmin(bool AValue) { FIsAdmin = AValue; }

    // Whether the editor offers a level: false for a special section, else the stored flag.
    bool IsDataAccessVisible() const { return !FIsSpecial && FIsDataAccessVisible; }
    void SetIsDataAccessVisible(bool AValue) { FIsDataAccessVisible = AValue; }
    bool IsViewVisible() const { return !FIsSpecial && FIsViewVisible; }
    void SetIsViewVisible(bool AValue) { FIsViewVisible = AValue; }
    bool IsFullViewVisible() const { return !FIsSpecial && FIsFullViewVisible; }
    void SetIsFullViewVisible(bool AValue) { FIsFullViewVisible = AValue; }
    bool IsExtendedVisible() const { return !FIsSpecial && FIsExtendedVisible; }
    void SetIsExtendedVisible(bool AValue) { FIsExtendedVisible = AValue; }
    bool IsAdminVisible() const { return !FIsSpecial && FIsAdminVisible; }
    void SetIsAdminVisible(bool AValue) { FIsAdminVisible = AValue; }

    // On the stored flags: editing inside the section is allowed. A special
    // section without the data-access flag stored is not editable.
    bool IsEditable() const { return (FIsAdmin || FIsExtended || FIsSpecial) && FIsDataAccess; }
    // On the stored flags: the section is shown at all (data access alone is not enough).
    bool IsGranted() const { return FIsView || FIsFullView || FIsExtended || FIsAdmin || FIsSpecial; }

    // Each upper level (full view, extended, admin) the editor does not offer
    // takes the view level; data access is left alone. The role JSON reader
    // and writer apply it to every right.
    void NormalizeLevels();

private:
    QString FId;
    TRoleGroup FGroup = TRoleGroup::Unknow;
    bool FIsSpecial = false;
    QString FTitle;
    QString FDescription;
    bool FIsDataAccessVisible = false;
    bool FIsDataAccess = false;
    bool FIsViewVisible = false;
    bool FIsView = false;
    bool FIsFullViewVisible = false;
    bool FIsFullView = false;
    bool FIsExtendedVisible = false;
    bool FIsExtended = false;
    bool FIsAdminVisible = false;
    bool FIsAdmin = false;
};

// The rights of a role (or of the registry), in registry order.
class TRoleRights : public TBaseListOf<TRoleRight, ERoleRightsError, ERoleRightError>
{
    CORVANTA_DATA_CLASS(TRoleRights)

public:
    using TListOf::Add;
    // Appends a right with that key and everything else reset; no duplicate check.
    int Add(const QString &AId);
    // Position of the first right with that key (ASCII case ignored) or -5.
    // AIsSorted: binary search on a list sorted ascending by that field.
    int IndexOfById(const QString &AId, bool AIsSorted) const;
    int IndexOfByTitle(const QString &ATitle, bool AIsSorted) const;
    void SortById(bool AIsAsc);
    void SortByTitle(bool AIsAsc);

    // The right of that key (ASCII case ignored), null when there is none.
    // Owned by the list: use it under the list's lock from other threads.
    TRoleRight *GetItemById(const QString &AId) const;
    // Copies AValue into the right of that key; ERoleRightsError "Right not
    // found." when there is none.
    void SetItemById(const QString &AId, const TRoleRight &AValue);

    // The level of the section; false when the key is absent (an unknown section is closed).
    bool GetIsAdmin(const QString &AId) const;
    bool GetIsExtended(const QString &AId) const;
    bool GetIsView(const QString &AId) const;
};

// The process-wide registry of sections. Sections are registered by
// RegisterRoleRights at start-up, before the first screen exists; afterwards
// the registry is only read (from the UI thread and the HTTP worker).
class TRoleRightsManager
{
public:
    // Only the hidden instance exists: always raises EInvalidOpException
    // "Invalid singleton constructor call".
    TRoleRightsManager();
    ~TRoleRightsManager();
    TRoleRightsManager(const TRoleRightsManager &) = delete;
    TRoleRightsManager &operator=(const TRoleRightsManager &) = delete;

    // Creates the instance with an empty registry when there is none; null
    // only when that failed (logged; the next call tries again).
    static TRoleRightsManager *Check();
    // The instance, null before the first use.
    static TRoleRightsManager *GetInstance();
    // Frees the instance and its registry (program end; tests).
    static void Free() noexcept;

    // The registry list; null only when the registry could not be created.
    static TRoleRights *GetRights();
    // Appends a section with that key and group and all flags reset, unless
    // the key is registered: the first registration wins. The registered
    // right, null when the registry could not be created.
    static TRoleRight *Register(const QString &AId, TRoleGroup AGroup);

private:
    struct TPrivateTag
    {
    };
    explicit TRoleRightsManager(TPrivateTag);

    TRoleRights FRights;
};

// Registers every section of the program with its group and the levels the
// role editor offers. Called once at start-up, before any screen exists;
// calling it again changes nothing.
void RegisterRoleRights();
