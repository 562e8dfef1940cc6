#pragma once
// Translation keys and their groups. Every text a screen shows has a key and
// a default text written into the program (in Russian); screens register
// them by group, the translate step falls back to a key's registered default
// when the current locale's table has no text for it, and the translation
// administration lists every key by group.
#include "core/Core.LocaleManager.h"
#include "core/Model.BaseList.h"

#include <QStringList>

CORVANTA_DECLARE_EXCEPTION(ETranslateError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETranslatesError, Exception)

// One translation key with its texts per locale.
class TTranslate : public TRemoteData
{
    CORVANTA_DATA_CLASS(TTranslate)

public:
    // The record's id on the service; -1 when not stored there.
    std::int64_t Id() const;
    void SetId(std::int64_t AValue);
    // The key, e.g. "base_grid_title".
    QString Code() const;
    void SetCode(const QString &AValue);
    // The translation group, e.g. "base_grid".
    QString Group() const;
    void SetGroup(const QString &AValue);
    // The text built into the program.
    QString DefaultValue() const;
    void SetDefaultValue(const QString &AValue);
    // A copy of the texts per locale code; writing copies AValue in.
    TLocaleValue Value() const;
    void SetValue(const TLocaleValue &AValue);

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    std::int64_t FId = -1;
    QString FCode;
    QString FGroup;
    QString FDefaultValue;
    TLocaleValue FValue;
};

class TTranslates : public TBaseListOf<TTranslate, ETranslatesError, ETranslatesError>
{
    CORVANTA_DATA_CLASS(TTranslates)

public:
    using TListOf::Add;
    // Appends a record with these fields (Id -1, no texts): 0, -1 or -2.
    int Add(const QString &ACode, const QString &AGroup, const QString &ADefaultValue);
    int Add(const QString &ACode);
    // Position or -5. AIsQuickFind: binary search on a list sorted by the
    // code (ASCII-case-insensitive order).
    int IndexOfByCode(const QString &ACode, bool AIsQuickFind) const;
};

// The process-wide registry of translation groups and keys with their defaults.
class TTranslatesManager
{
public:
    // Only the hidden instance exists: always raises EInvalidOpException.
    TTranslatesManager();
    ~TTranslatesManager();
    TTranslatesManager(const TTranslatesManager &) = delete;
    TTranslatesManager &operator=(const TTranslatesManager &) = delete;

    // Creates the instance with empty registries when there is none; null
    // only when that failed (logged).
    static TTranslatesManager *Check();
    // Frees the instance and the registries (program end; tests).
    static void Free() noexcept;

    // Adds the group name unless it is registered (exact comparison).
    static void Register(const QString &AGroup);
    // Appends a key to the registry; the group name is not added by this
    // form (register the group first). No check for an existing key.
    static void Register(const QString &AGroup, const QString &ACode, const QString &ADefaultValue);
    // The default of the first registration of the key, ASCII case ignored;
    // empty when nobody registered it.
    static QString RetrieveDefaultValue(const QString &ACode);
    // A copy of the group names in order of registration.
    static QStringList GetGroups();
    // The live registry, for the administration screen to read; null only
    // when the registry could not be created.
    static TTranslates *GetTranslates();

private:
    struct TPrivateTag
    {
    };
    explicit TTranslatesManager(TPrivateTag);

    QStringList FGroups;
    TTranslates FTranslates;
};
