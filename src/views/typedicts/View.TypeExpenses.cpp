#include "views/typedicts/View.TypeExpenses.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypeExpenses, TViewBaseRegister)

TViewTypeExpenses::TViewTypeExpenses(TBroker *ABroker)
    : TViewRegisterOf(ABroker,
                      {QStringLiteral("РЕЕСТР ТИПОВ РАСХОДОВ"), QStringLiteral("Не удается добавить новый тип расходов"),
                       QStringLiteral("Тип расходов используется, удаление невозможно"),
                       QStringLiteral("Не удается удалить тип расходов"),
                       QStringLiteral("Не удается сохранить тип расходов")},
                      {TitleColumn(QStringLiteral("Тип расходов"), 350).LockedWhen(&TTypeExpense::IsMandatory),
                       CheckColumn(QStringLiteral("Project"), QStringLiteral("Проектный"), 140,
                                   QStringLiteral("Проектный"), &TTypeExpense::IsProject, &TTypeExpense::SetIsProject),
                       CheckColumn(QStringLiteral("Office"), QStringLiteral("Офисный"), 140, QStringLiteral("Офисный"),
                                   &TTypeExpense::IsOffice, &TTypeExpense::SetIsOffice),
                       CheckColumn(QStringLiteral("Visible"), QStringLiteral("Отображение"), 140,
                                   QStringLiteral("Показывать"), &TTypeExpense::Visible, &TTypeExpense::SetVisible)},
                      {QString(), true})
{
}

void TViewTypeExpenses::RegisterHelp()
{
    SetHelp({
        QStringLiteral("Данный реестр нужен для того, чтобы можно было неся расходы определённых типов использовать "
                       "уникальные алгоритмы их оплаты."),
        QString(),
        QStringLiteral("Созданные на этом экране названия типов расходов используются на экране «Проект/расходы» и в "
                       "разделе «Офисные расходы»."),
        QString(),
        QStringLiteral("Ряд расходов невозможно удалить, но можно скрыть. К ним относятся:"),
        QStringLiteral("· Оплата подрядчику"),
        QStringLiteral("· Оплата физ.лицу по трудовому договору"),
        QStringLiteral("· Оплата физ.лицу по договору оказания услуг"),
        QStringLiteral("· Оплата самозанятому по договору оказания услуг"),
        QStringLiteral("· Оплата налогов"),
        QStringLiteral("· Аренда офиса"),
        QString(),
        QStringLiteral("Также невозможно удалить название не входящий в этот список, но которое хотя-бы однажды было "
                       "использовано. Однако его также можно скрыть."),
        QString(),
        QStringLiteral("Галочки в чекбоксах столбоцов Проектный и Офисный позволяют настроить видимость типов расходов "
                       "отдельно для расходов создаваемых в рамках проектов и расходов создаваемых в рамках офисных "
                       "непроектных затрат."),
        QString(),
        QStringLiteral("Обратите внимание, что в стандартных типах расходов отсутствует деление на расходы по типу "
                       "налогообложения подрядчика (УСН/НДС). Это связано с тем, что тип налогообложения каждого "
                       "подрядчика является частью его настройки (в профиле пользователя-подрядчика), поэтому эта "
                       "деталь в данном реестре в настройке не нуждается."),
    });
}
