#pragma once
// The enabled process kinds picker: request kinds whose process is on for
// the caller's tenant, one or several, each shown under its translated name
// (its code where the locale has none). A kind has no numeric id: the picker
// works on codes. The search asks the service only for the kinds whose
// translated name holds the longest leading part of the typed words; text
// that names no kind lists them all. Its form is TFormSystemProcessEnabledsFind
// (forms/systemprocess/Form.SystemProcess.Enableds.Find.h).
#include "controllers/systemprocess/Controller.SystemProcess.Enabled.h"
#include "views/base/View.Base.FindV2.Of.h"

// OK may return an empty choice unless the caller says otherwise.
using TSystemProcessEnabledsFindOptions = TFindV2UnselectOptions<TFilterSystemProcessEnableds>;

// The codes, joined by ",", of the request kinds (the "request:" services of
// the view factory) whose translated name holds the longest leading run of
// AText's words, upper case ignored; empty when not even the first word is found.
QString SystemProcessSearchKinds(const QString &AText);

struct TSystemProcessEnabledsFindDecl
{
    using TList = TSystemProcessEnableds;
    using TFilter = TFilterSystemProcessEnableds;
    using TOptions = TSystemProcessEnabledsFindOptions;
    static QString ItemTitle(const TSystemProcessKind &AItem);
    static QString ItemCode(const TSystemProcessKind &AItem) { return AItem.Code(); }
    static void SetFilterTitle(TFilterSystemProcessEnableds &AFilter, const QString &AText)
    {
        AFilter.SetTypes(SystemProcessSearchKinds(AText));
    }
    static void StartListRetrieve(TBroker *ABroker, const TSystemProcessEnabledsStatusPtr &AStatus,
                                  const TFilterSystemProcessEnableds *AFilter)
    {
        StartSystemProcessEnabledsRetrieve(ABroker, AStatus, AFilter);
    }
};

class TViewSystemProcessEnabledsFind : public TViewFindV2Of<TSystemProcessEnabledsFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewSystemProcessEnabledsFind)

public:
    using TViewFindV2Of::TViewFindV2Of;
};
