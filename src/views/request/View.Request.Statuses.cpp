#include "views/request/View.Request.Statuses.h"

#include "forms/Form.Base.Select.h"
#include "views/base/View.Base.Pick.h"
#include "views/base/View.Translate.h"

#include <QLineEdit>

#include <algorithm>
#include <iterator>

namespace {

struct TRequestStatusEntry
{
    int Id;
    const char *Text;
    const char *Code;
};

constexpr TRequestStatusEntry RequestStatusEntries[] = {
    {2, "На согласовании", "on_approved"}, {3, "На исполнении", "executed"}, {4, "На проверке", "verified"},
    {5, "Выполнена", "completed"},         {6, "Отклонена", "rejected"},     {7, "Удалённая", "removed"},
};

const TRequestStatusEntry *EntryOf(std::int64_t AId)
{
    const auto found = std::find_if(std::begin(RequestStatusEntries), std::end(RequestStatusEntries),
                                    [AId](const TRequestStatusEntry &AEntry) { return AEntry.Id == AId; });
    return found == std::end(RequestStatusEntries) ? nullptr : found;
}

} // namespace

TSelectItems RequestStatusSelectItems(const QString &AFilter)
{
    TSelectItems items;
    for (const TRequestStatusEntry &entry : RequestStatusEntries)
        items.Add(entry.Id, QString::fromUtf8(entry.Text),
                  AFilter.isEmpty() || AFilter.contains(QLatin1StringView(entry.Code)), false);
    return items;
}

QString RequestStatusFilter(const TSelectItems &ASelected)
{
    QStringList codes;
    for (const TSelectItem &item : ASelected)
        if (const TRequestStatusEntry *entry = item.IsSelected ? EntryOf(item.Id) : nullptr)
            codes << QString::fromLatin1(entry->Code);
    if (codes.isEmpty())
        return QStringLiteral("none");
    if (codes.size() == int(std::size(RequestStatusEntries)))
        return {};
    return codes.join(u',');
}

QString RequestStatusFilterText(const QString &AFilter)
{
    return AFilter.isEmpty() ? TranslateText(QStringLiteral("30"), QStringLiteral("Все"))
                             : TranslateText(QStringLiteral("31"), QStringLiteral("Фильтр"));
}

bool PickRequestStatuses(TViewBase &AView, QLineEdit *AEdit, QWidget *AButton, QString &AFilter)
{
    const TSelectItems items = RequestStatusSelectItems(AFilter);
    TFormBaseSelect form(nullptr);
    form.resize(std::max(form.MinClientWidth(), AEdit ? AEdit->width() : 0), form.height());
    const bool isOk = RunPickerForm(AView, form, AButton, [&] {
        return form.StartModal(QStringLiteral("Выберите статус:"), &items, true, true, false, true, nullptr);
    });
    const TSelectItems *selected = isOk ? form.SelectedItems() : nullptr;
    if (!selected)
        return false;
    AFilter = RequestStatusFilter(*selected);
    return true;
}
