#include "views/product/View.Products.h"

CORVANTA_VIEW_CLASS_IMPL(TViewProducts, TViewBaseRegister)

TViewProducts::TViewProducts(TBroker *ABroker)
    : TViewRegisterOf(ABroker,
                      {QStringLiteral("РЕЕСТР ТОВАРОВ И УСЛУГ"), QStringLiteral("Не удается добавить новый товар/услугу"),
                       QStringLiteral("Товар/услуга используется, удаление невозможно"),
                       QStringLiteral("Не удается удалить товар/услугу"),
                       QStringLiteral("Не удается сохранить товар/услугу")},
                      {TitleColumn(QStringLiteral("Название"), 350),
                       CheckColumn(QStringLiteral("Visible"), QStringLiteral("Отображение"), 140,
                                   QStringLiteral("Показывать"), &TProduct::Visible, &TProduct::SetVisible)})
{
}
