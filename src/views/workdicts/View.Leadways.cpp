#include "views/workdicts/View.Leadways.h"

CORVANTA_VIEW_CLASS_IMPL(TViewLeadways, TViewBaseRegister)

TViewLeadways::TViewLeadways(TBroker *ABroker)
    : TViewRegisterOf(ABroker,
                      {QStringLiteral("РЕЕСТР СПОСОБОВ ОБРАЩЕНИЯ"), QStringLiteral("Не удается добавить новый способ обращения"),
                       QStringLiteral("Способ обращения используется, удаление невозможно"),
                       QStringLiteral("Не удается удалить способ обращения"),
                       QStringLiteral("Не удается сохранить способ обращения")},
                      {{{QStringLiteral("Отображение"), QStringLiteral("Показывать")}, &TLeadway::Visible,
                        &TLeadway::SetVisible}})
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
