#include "views/templates/View.EmailTemplates.h"

#include "core/Core.LocaleManager.h"
#include "forms/Form.Base.Select.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "views/base/View.Base.Pick.h"

#include <QPushButton>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewEmailTemplates, TViewBaseRegister)

namespace {

constexpr char EmailTemplatesRight[] = "email_message_templates";

TRegisterTexts EmailTemplatesTexts()
{
    TRegisterTexts texts;
    texts.Title = QStringLiteral("ШАБЛОНЫ ПИСЕМ");
    texts.AddFailed = QStringLiteral("Не удается добавить новый шаблон письма");
    texts.DeleteFailed = QStringLiteral("Не удается удалить шаблон письма");
    texts.SaveFailed = QStringLiteral("Не удается обновить шаблон письма");
    texts.ListFailed = QStringLiteral("Не удается загрузить список шаблонов писем");
    texts.DeleteQuestion = QStringLiteral("Вы действительно желаете удалить шаблон письма?");
    texts.ClientSystemCaption = QStringLiteral("Клиент ERP");
    texts.ClientSystemPickTitle = QStringLiteral("Выберите ERP:");
    return texts;
}

TRegisterOptions EmailTemplatesOptions()
{
    TRegisterOptions options;
    options.RightKey = QString::fromLatin1(EmailTemplatesRight);
    options.IsStriped = true;
    options.DeleteWidth = 80;
    // Templates are deleted without asking whether anything uses them.
    options.IsUseChecked = false;
    options.IsClientSystemProgramWide = true;
    return options;
}

} // namespace

TViewEmailTemplates::TViewEmailTemplates(TBroker *ABroker)
    : TViewRegisterEntityOf(
          ABroker, EmailTemplatesTexts(),
          {TitleColumn(QStringLiteral("Название"), 350),
           CheckColumn(QStringLiteral("Visible"), QStringLiteral("Видимость"), 90, QString(), &TEmailTemplate::Visible,
                       &TEmailTemplate::SetVisible),
           LabelColumn(QStringLiteral("Type"), QStringLiteral("Тип шаблона"), 150,
                       [](const TEmailTemplate &) { return QStringLiteral("Тестовое письмо"); }),
           LabelColumn(QStringLiteral("Locale"), QStringLiteral("Язык"), 150,
                       [](const TEmailTemplate &) { return QStringLiteral("Русский"); })
               .WithButton(QStringLiteral("…"),
                           [this](TViewRegisterEntityOf &, TEmailTemplate &ATemplate) {
                               ChooseLocale(ATemplate);
                               return false;
                           }),
           ButtonColumn(QStringLiteral("Options"), QStringLiteral("Настройка"), 80, QStringLiteral("…"),
                        [this](TViewRegisterEntityOf &, TEmailTemplate &ATemplate) {
                            // Nothing opens: the template is only marked for whoever reads it.
                            FSelectedEmailTemplateId = ATemplate.Id();
                            return false;
                        })
               .Viewing()},
          EmailTemplatesOptions())
{
}

const TEmailTemplate *TViewEmailTemplates::SelectedEmailTemplate() const
{
    const int index = FSelectedEmailTemplateId < 0 ? -1 : Items().IndexOfById(FSelectedEmailTemplateId, false);
    return index >= 0 ? &Items().GetItem(index) : nullptr;
}

void TViewEmailTemplates::PrepareNewItem(TEmailTemplate &ATemplate) const
{
    ATemplate.SetVisible(false);
}

bool TViewEmailTemplates::IsVisibleEditable() const
{
    const TRoleRight *right = AuthRole()->Rights().GetItemById(QString::fromLatin1(EmailTemplatesRight));
    return right && right->IsAdmin();
}

bool TViewEmailTemplates::IsItemCellLocked(int AIndex, int AColumn) const
{
    if (AColumn == ColumnIndex(QStringLiteral("Visible")) && !IsVisibleEditable())
        return true;
    return TViewRegisterEntityOf::IsItemCellLocked(AIndex, AColumn);
}

void TViewEmailTemplates::ChooseLocale(const TEmailTemplate &ATemplate)
{
    const int column = ColumnIndex(QStringLiteral("Locale"));
    QPushButton *button = RowSideButton(Items().IndexOfById(ATemplate.Id(), false), column);
    TSelectItems items;
    for (const TLocale &locale : TLocaleManager::GetSortedLocales())
        items.Add(locale.Id.toLongLong(), locale.FullTitle(), false, false);
    TFormBaseSelect form(nullptr);
    form.resize(std::max(form.MinClientWidth(), ColumnWidth(column)), form.height());
    RunPickerForm(*this, form, button, [&] {
        return form.StartModal(QStringLiteral("Выберите язык шаблона письма:"), &items, false, false, false, true,
                               nullptr);
    });
}
