#pragma once
// TFormFindV2Of<TView>: the host form of an entity picker built on
// TViewFindV2Of. The caller's options and current selection go to the view
// before the modal start; the choice is read back from the form.
//
//   using TFormUsersFind = TFormFindV2Of<TViewUsersFind>;
//   TFormUsersFind form(nullptr, broker);
//   form.ApplyTheme(styleBook, theme, fontName, fontSize, locale);
//   TUsersFindOptions options;  options.FIsMultiSelect = true;  options.FTitle = ...;
//   if (form.StartModal(&options, &current)) ... form.SelectedList() ...
//
// Its log lines name it after the view: TViewUsersFind's form is TFormUsersFind.
#include "filters/Filter.ListBase.h"
#include "forms/Form.Base.FindV2.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

template <class TView>
class TFormFindV2Of : public TFormBaseFindV2
{
public:
    using TOptions = typename TView::TOptions;
    using TList = typename TView::TList;
    using TItem = typename TView::TItem;

    TFormFindV2Of(QWidget *AOwner, TBroker *ABroker) : TFormBaseFindV2(AOwner, TView::StaticViewClass(), ABroker) {}

    QString ClassName() const override
    {
        QString name = TView::StaticClassName();
        if (name.startsWith(QStringLiteral("TView")))
            name.replace(0, 5, QStringLiteral("TForm"));
        return name;
    }

    TView *View() const { return static_cast<TView *>(TFormBaseFindV2::View()); }

    // AOptions null: the defaults (single choice, no empty choice). ASelected
    // null: nothing chosen yet. The caption is the options' title when it has one.
    bool StartModal(const TOptions *AOptions, const TList *ASelected)
    {
        if (TView *view = View()) {
            view->SetOptions(AOptions);
            view->SetSelectedList(ASelected);
            if (AOptions && !AOptions->FTitle.isEmpty())
                setWindowTitle(AOptions->FTitle);
        }
        return TFormBaseFindV2::StartModal();
    }
    // The caller's one current item; none, or one without an id (below 0), chooses nothing.
    bool StartModal(const TOptions *AOptions, const TItem *ASelected)
    {
        TList selected;
        if (ASelected && ASelected->Id() >= 0 && selected.Add(ASelected) != 0)
            return false;
        return StartModal(AOptions, &selected);
    }
    bool StartModal(const TOptions *AOptions, std::nullptr_t) { return StartModal(AOptions, static_cast<const TList *>(nullptr)); }

    // The short form of the pickers of a tenant's records: one choice among
    // the visible records of AClientSystemId, captioned "Выбор" under the
    // heading ATitle, ASelected chosen when it has an id; AIsUnselect lets OK
    // confirm no choice.
    bool StartModal(const QString &ATitle, bool AIsUnselect, std::int64_t AClientSystemId, const TItem *ASelected)
        requires requires(TOptions &AOptions) { AOptions.FFilter.SetClientSystemId(std::int64_t{}); }
    {
        TOptions options;
        options.FTitle = QStringLiteral("Выбор");
        options.FSearchTitle = ATitle;
        options.FIsMultiSelect = false;
        options.FIsUnselect = AIsUnselect;
        options.FFilter.SetClientSystemId(AClientSystemId);
        return StartModal(&options, ASelected);
    }
    // The same without an empty choice.
    bool StartModal(const QString &ATitle, std::int64_t AClientSystemId, const TItem *ASelected)
        requires requires(TOptions &AOptions) { AOptions.FFilter.SetClientSystemId(std::int64_t{}); }
    {
        return StartModal(ATitle, false, AClientSystemId, ASelected);
    }

    // The short form with the caller's filter (null: the defaults), one choice
    // at a time, captioned "Выбор" under the heading ATitle; ASelected is the
    // current item (none, or one without an id, chooses nothing) or items.
    template <class TFilterArg, class TSelected>
        requires std::derived_from<TFilterArg, TFilterListBase> &&
                 requires(TOptions &AOptions, const TFilterArg &AFilter) { AOptions.FFilter = AFilter; } &&
                 (std::same_as<TSelected, TItem> || std::same_as<TSelected, TList>)
    bool StartModal(const QString &ATitle, bool AIsUnselect, const TFilterArg *AFilter, const TSelected *ASelected)
    {
        TOptions options;
        options.FTitle = QStringLiteral("Выбор");
        options.FSearchTitle = ATitle;
        options.FIsMultiSelect = false;
        options.FIsUnselect = AIsUnselect;
        if (AFilter)
            options.FFilter = *AFilter;
        return StartModal(&options, ASelected);
    }
    // The same without an empty choice.
    template <class TFilterArg, class TSelected>
        requires std::derived_from<TFilterArg, TFilterListBase> &&
                 requires(TOptions &AOptions, const TFilterArg &AFilter) { AOptions.FFilter = AFilter; } &&
                 (std::same_as<TSelected, TItem> || std::same_as<TSelected, TList>)
    bool StartModal(const QString &ATitle, const TFilterArg *AFilter, const TSelected *ASelected)
    {
        return StartModal(ATitle, false, AFilter, ASelected);
    }

    // Null without a view.
    const TList *SelectedList() const { return View() ? &View()->SelectedList() : nullptr; }
    const TItem *SelectedItem() const { return View() ? View()->SelectedItem() : nullptr; }
};
