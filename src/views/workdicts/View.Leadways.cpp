#include "views/workdicts/View.Leadways.h"
#include "views/workdicts/View.WorkDicts.Register.h"

CORVANTA_VIEW_CLASS_IMPL(TViewLeadways, TViewBaseRegister)

TViewLeadways::TViewLeadways(TBroker *ABroker)
    : TViewRegisterOf(ABroker,
                      {QStringLiteral("РЕЕСТР СПОСОБОВ ОБРАЩЕНИЯ"), QStringLiteral("Не удается добавить новый способ обращения"),
                       QStringLiteral("Способ обращения используется, удаление невозможно"),
                       QStringLiteral("Не удается удалить способ обращения"),
                       QStringLiteral("Не удается сохранить способ обращения")},
                      {TitleColumn(QStringLiteral("Название способа"), 350),
                       CheckColumn(QStringLiteral("Visible"), QStringLiteral("Отображение"), 140,
                                   QStringLiteral("Показывать"), &TLeadway::Visible, &TLeadway::SetVisible)},
                      WorkDictRegisterOptions())
{
}

void TViewLeadways::RegisterHelp()
{
    SetHelp({
                 QStringLiteral("Данный реестр нужен для того, чтобы создавать и настраивать типы способов обращения в компанию."),
                 QString(),
                 QStringLiteral("Созданные на этом экране типы способов обращения используются на экране «Заявка», для того, чтобы в дальнейшем можно было сделать выводы о том, какой канал обращения является более нагруженным. В случае интеграции с внешней CRM системой названия данных полей будут с ней синхронизированы."),
                 QString(),
                 QStringLiteral("Невозможно удалить тип способа обращения, который хотя-бы однажды был использован, но можно убрать название из выбора сняв галочку в чек-боксе.")});
}
