#include "views/typedicts/View.TypeContracts.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypeContracts, TViewBaseRegister)

TViewTypeContracts::TViewTypeContracts(TBroker *ABroker)
    : TViewRegisterOf(ABroker,
                      {QStringLiteral("ТИПЫ ДОГОВОРОВ С СОТРУДНИКАМИ"),
                       QStringLiteral("Не удается добавить новый тип договора."),
                       QStringLiteral("Тип договора используется, удаление невозможно."),
                       QStringLiteral("Не удается удалить тип договора."),
                       QStringLiteral("Не удается сохранить тип договора.")},
                      {TitleColumn(QStringLiteral("Тип договора"), 250),
                       CheckColumn(QStringLiteral("IsDefault"), QStringLiteral("По умолчанию"), 90, QString(),
                                   &TTypeContract::IsDefault, &TTypeContract::SetIsDefault)
                           .Exclusive(),
                       CheckColumn(QStringLiteral("Visible"), QStringLiteral("Видимость"), 90, QString(),
                                   &TTypeContract::Visible, &TTypeContract::SetVisible)},
                      {QStringLiteral("type_contracts"), false, true, 90})
{
}
