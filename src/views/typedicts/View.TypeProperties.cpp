#include "views/typedicts/View.TypeProperties.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypeProperties, TViewBaseRegister)

TViewTypeProperties::TViewTypeProperties(TBroker *ABroker)
    : TViewRegisterOf(ABroker,
                      {QStringLiteral("РЕЕСТР ТИПОВ ЮРИДИЧЕСКОГО СТАТУСА"),
                       QStringLiteral("Не удается добавить новый тип юридического статуса"),
                       QStringLiteral("Тип юридического статуса используется, удаление невозможно"),
                       QStringLiteral("Не удается удалить тип юридического статуса"),
                       QStringLiteral("Не удается сохранить тип юридического статуса")},
                      {TitleColumn(QStringLiteral("Название статуса"), 350),
                       CheckColumn(QStringLiteral("Visible"), QStringLiteral("Отображение"), 140,
                                   QStringLiteral("Показывать"), &TTypeProperty::Visible, &TTypeProperty::SetVisible)},
                      {QString(), true})
{
}

void TViewTypeProperties::RegisterHelp()
{
    SetHelp({
        QStringLiteral("Данный реестр нужен для того, чтобы стандартизировать названия юридических статусов в системе."),
        QString(),
        QStringLiteral("С помощью этого экрана вы можете добавить новые типы юридического статуса, которые станут "
                       "доступны в выборе на экране «Профиль пользователя», «Профиль клиента-компании», «Новая заявка»."),
        QString(),
        QStringLiteral("В любой момент вы можете поменять название юридического статуса. Но будьте осторожны с этой "
                       "возможностью, так как в этом случае это название поменяется у всех пользователей которые его "
                       "используют."),
        QString(),
        QStringLiteral("Если вы хотите удалить название юридического статуса, убедитесь, что он не используется ни одним "
                       "пользователем или клиентом-компании системы. Сделать это можно на экране «Профиль "
                       "пользователя» и в «Реестре компаний-клиентов». Для того, чтобы исключить позицию из выбора "
                       "достаточно снять галочку «Показывать»."),
    });
}
