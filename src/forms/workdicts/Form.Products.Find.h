#pragma once
// The modal product picker. Besides the options of every second-generation
// picker (TFormFindV2Of) it takes a heading and a tenant, or a heading and a
// whole filter, for a single choice captioned "Выбор"; on true SelectedItem
// / SelectedList hold the choice (nothing chosen: the caller clears its
// value), to be copied before the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/workdicts/View.Products.Find.h"

#include <cstdint>

class TFormProductsFind : public TFormFindV2Of<TViewProductsFind>
{
public:
    using TFormFindV2Of::TFormFindV2Of;
    using TFormFindV2Of::StartModal;

    bool StartModal(const QString &ATitle, bool AIsUnselect, std::int64_t AClientSystemId, const TProduct *ASelected)
    {
        TFilterProducts filter;
        filter.SetClientSystemId(AClientSystemId);
        return StartModal(ATitle, AIsUnselect, &filter, ASelected);
    }
    bool StartModal(const QString &ATitle, std::int64_t AClientSystemId, const TProduct *ASelected)
    {
        return StartModal(ATitle, false, AClientSystemId, ASelected);
    }
    // AFilter null: the defaults.
    bool StartModal(const QString &ATitle, bool AIsUnselect, const TFilterProducts *AFilter, const TProduct *ASelected)
    {
        TProductsFindOptions options;
        options.FTitle = QStringLiteral("Выбор");
        options.FSearchTitle = ATitle;
        options.FIsUnselect = AIsUnselect;
        if (AFilter)
            options.FFilter = *AFilter;
        return StartModal(&options, ASelected);
    }
    bool StartModal(const QString &ATitle, const TFilterProducts *AFilter, const TProduct *ASelected)
    {
        return StartModal(ATitle, false, AFilter, ASelected);
    }
};
