#include "views/workdicts/View.Leadsources.h"
#include "views/workdicts/View.WorkDicts.Register.h"

CORVANTA_VIEW_CLASS_IMPL(TViewLeadsources, TViewBaseRegister)

TViewLeadsources::TViewLeadsources(TBroker *ABroker)
    : TViewRegisterOf(ABroker,
                      {QStringLiteral("РЕЕСТР РЕКЛАМНЫХ ПЛОЩАДОК"), QStringLiteral("Не удается добавить новую рекламная площадка"),
                       QStringLiteral("Рекламная площадка используется, удаление невозможно"),
                       QStringLiteral("Не удается удалить рекламная площадка"),
                       QStringLiteral("Не удается сохранить рекламную площадку")},
                      {TitleColumn(QStringLiteral("Название"), 350),
                       CheckColumn(QStringLiteral("Visible"), QStringLiteral("Отображение"), 140,
                                   QStringLiteral("Показывать"), &TLeadsource::Visible, &TLeadsource::SetVisible)},
                      WorkDictRegisterOptions())
{
}

void TViewLeadsources::RegisterHelp()
{
    SetHelp({
                 QStringLiteral("Данный реестр нужен для того, чтобы создавать и настраивать типы рекламных площадок с которых клиенты приходят в вашу компанию."),
                 QString(),
                 QStringLiteral("Созданные на этом экране типы рекламных площадок используются на экране «Заявка», для того, чтобы в дальнейшем можно было сделать выводы об эффективности каналов продаж. В случае интеграции с внешней CRM системой названия данных полей будут с ней синхронизированы."),
                 QString(),
                 QStringLiteral("Невозможно удалить тип рекламной площадки, который хотя-бы однажды был использован в проекте, но можно убрать название из выбора сняв галочку в чек-боксе.")});
}
