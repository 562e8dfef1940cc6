#include "views/base/View.Base.Statuses.h"

#include "forms/Form.Base.Select.h"
#include "views/base/View.Base.Pick.h"
#include "views/base/View.Translate.h"

#include <QLineEdit>

#include <algorithm>

TSelectItems StatusSelectItems(std::span<const TStatusChoice> AChoices, const QString &AFilter)
{
    TSelectItems items;
    for (const TStatusChoice &choice : AChoices)
        items.Add(choice.Id, choice.Text, AFilter.isEmpty() || AFilter.contains(choice.Code), false);
    return items;
}

QString StatusFilterOf(std::span<const TStatusChoice> AChoices, const TSelectItems &ASelected,
                       const QString &ANoneFilter)
{
    QStringList codes;
    for (const TSelectItem &item : ASelected) {
        if (!item.IsSelected)
            continue;
        const auto found = std::find_if(AChoices.begin(), AChoices.end(),
                                        [&item](const TStatusChoice &AChoice) { return AChoice.Id == item.Id; });
        if (found != AChoices.end())
            codes << found->Code;
    }
    if (codes.isEmpty())
        return ANoneFilter;
    if (codes.size() == qsizetype(AChoices.size()))
        return {};
    return codes.join(u',');
}

QString StatusFilterText(const QString &AFilter)
{
    return AFilter.isEmpty() ? TranslateText(QStringLiteral("30"), QStringLiteral("Все"))
                             : TranslateText(QStringLiteral("31"), QStringLiteral("Фильтр"));
}

bool PickStatuses(TViewBase &AView, QLineEdit *AEdit, QWidget *AButton, const QString &ATitle,
                  std::span<const TStatusChoice> AChoices, const QString &ANoneFilter, QString &AFilter)
{
    const TSelectItems items = StatusSelectItems(AChoices, AFilter);
    TFormBaseSelect form(nullptr);
    form.resize(std::max(form.MinClientWidth(), AEdit ? AEdit->width() : 0), form.height());
    const bool isOk = RunPickerForm(AView, form, AButton, [&] {
        return form.StartModal(ATitle, &items, true, true, false, true, nullptr);
    });
    const TSelectItems *selected = isOk ? form.SelectedItems() : nullptr;
    if (!selected)
        return false;
    AFilter = StatusFilterOf(AChoices, *selected, ANoneFilter);
    return true;
}
