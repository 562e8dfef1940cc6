#pragma once
// The colour themes the user may choose. A theme is known by its code; its
// display name is the locale text of "theme_" + code.
#include "core/Model.BaseList.h"

#include <QStringList>

CORVANTA_DECLARE_EXCEPTION(EThemeError, Exception)
CORVANTA_DECLARE_EXCEPTION(EThemesError, Exception)

class TTheme : public TRemoteData
{
    CORVANTA_DATA_CLASS(TTheme)

public:
    QString Code() const;
    void SetCode(const QString &AValue);
    QString Title() const;
    void SetTitle(const QString &AValue);

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    QString FCode;
    QString FTitle;
};

class TThemes : public TBaseListOf<TTheme, EThemesError>
{
    CORVANTA_DATA_CLASS(TThemes)

public:
    using TListOf::Add;
    using TListOf::GetItem;
    using TListOf::SetItem;
    int Add(const QString &ACode, const QString &ATitle);
    // Codes compare ignoring ASCII case; position or -5.
    int IndexOfByCode(const QString &ACode, bool AIsQuickFind) const;
    // The first theme with that code (ASCII case ignored); EThemesError
    // "Not found." when there is none.
    TTheme &GetItem(const QString &ACode);
    void SetItem(const QString &ACode, const TTheme &AValue);
};

// The process-wide list of registered themes.
class TThemesManager
{
public:
    // Only the hidden instance exists: always raises EInvalidOpException.
    TThemesManager();
    ~TThemesManager();
    TThemesManager(const TThemesManager &) = delete;
    TThemesManager &operator=(const TThemesManager &) = delete;

    // Creates the instance with an empty list when there is none; null only
    // when that failed (logged).
    static TThemesManager *Check();
    // Frees the instance and the list (program end; tests).
    static void Free() noexcept;
    // Adds a theme with this code and an empty title unless one with this
    // code (ASCII case ignored) is registered.
    static void Register(const QString &ACode);
    // The registered codes in order of registration.
    static QStringList ThemeCodesToArray();

private:
    struct TPrivateTag
    {
    };
    explicit TThemesManager(TPrivateTag);

    TThemes FThemes;
};
