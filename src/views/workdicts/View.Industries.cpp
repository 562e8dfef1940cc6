#include "views/workdicts/View.Industries.h"
#include "views/workdicts/View.WorkDicts.Register.h"

CORVANTA_VIEW_CLASS_IMPL(TViewIndustries, TViewBaseRegister)

TViewIndustries::TViewIndustries(TBroker *ABroker)
    : TViewRegisterOf(ABroker,
                      {QStringLiteral("РЕЕСТР ОТРАСЛЕЙ"), QStringLiteral("Не удается добавить новую отрасль"),
                       QStringLiteral("Отрасль используется, удаление невозможно"),
                       QStringLiteral("Не удается удалить отрасль"),
                       QStringLiteral("Не удается сохранить отрасль")},
                      {TitleColumn(QStringLiteral("Название"), 350),
                       CheckColumn(QStringLiteral("Visible"), QStringLiteral("Отображение"), 140,
                                   QStringLiteral("Показывать"), &TIndustry::Visible, &TIndustry::SetVisible)},
                      WorkDictRegisterOptions())
{
}

void TViewIndustries::RegisterHelp()
{
    SetHelp({
                 QStringLiteral("Данный реестр нужен для того, чтобы можно было анализировать клиентов по видам их деятельности."),
                 QString(),
                 QStringLiteral("Созданные на этом экране названия отраслей используются на экране «Профиль клиента-компании»."),
                 QString(),
                 QStringLiteral("Невозможно удалить название отрасли, которое хотя-бы однажды было использовано, но можно убрать название из выбора сняв галочку в чек-боксе.")});
}
