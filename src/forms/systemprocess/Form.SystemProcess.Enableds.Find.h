#pragma once
// The modal enabled kinds picker. Besides the options and a chosen list it
// takes one chosen code (blank: none); on true SelectedEnabled is the first
// chosen code and SelectedList every chosen kind.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/systemprocess/View.SystemProcess.Enableds.Find.h"

class TFormSystemProcessEnabledsFind : public TFormFindV2Of<TViewSystemProcessEnabledsFind>
{
public:
    using TFormFindV2Of::TFormFindV2Of;
    using TFormFindV2Of::StartModal;

    bool StartModal(const TOptions *AOptions, const QString &ASelectedEnabled)
    {
        TSystemProcessEnableds selected;
        if (const QString code = Trim(ASelectedEnabled); !code.isEmpty() && selected.Add(code) != 0)
            return false;
        return StartModal(AOptions, &selected);
    }
    QString SelectedEnabled() const
    {
        const TList *selected = SelectedList();
        return selected && selected->Count() > 0 ? selected->Kind(0) : QString();
    }
};
