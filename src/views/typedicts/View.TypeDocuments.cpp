#include "views/typedicts/View.TypeDocuments.h"

#include "core/Core.Common.SelectItems.h"
#include "forms/Form.Base.Select.h"

#include <memory>

CORVANTA_VIEW_CLASS_IMPL(TViewTypeDocuments, TViewBaseRegister)

TViewTypeDocuments::TViewTypeDocuments(TBroker *ABroker)
    : TViewRegisterOf(ABroker,
                      {QStringLiteral("ТИПЫ ДОКУМЕНТОВ"), QStringLiteral("Не удается добавить новый тип документа."),
                       QStringLiteral("Тип документа используется, удаление невозможно."),
                       QStringLiteral("Не удается удалить тип документа."),
                       QStringLiteral("Не удается сохранить тип документа.")},
                      {TitleColumn(QStringLiteral("Тип документа"), 250),
                       CheckColumn(QStringLiteral("Mandatory"), QStringLiteral("Обязательный"), 120, QString(),
                                   &TTypeDocument::IsMandatory, &TTypeDocument::SetIsMandatory),
                       CheckColumn(QStringLiteral("Visible"), QStringLiteral("Отображение"), 120, QString(),
                                   &TTypeDocument::Visible, &TTypeDocument::SetVisible),
                       ButtonColumn(QStringLiteral("Options"), QStringLiteral("Настройка"), 120, QStringLiteral("›"),
                                    [](TViewRegisterOf &AView, TTypeDocument &AType) {
                                        return static_cast<TViewTypeDocuments &>(AView).ChooseOptions(AType);
                                    })},
                      {QStringLiteral("type_documents"), false, true, 90})
{
}

const std::vector<TViewTypeDocuments::TOption> &TViewTypeDocuments::Options()
{
    using T = TTypeDocument;
    static const std::vector<TOption> options{
        {u"Создание бухгалтерией по запросу", &T::IsCreateByAccountant, &T::SetIsCreateByAccountant},
        {u"Создание юристом по запросу", &T::IsCreateByLawyer, &T::SetIsCreateByLawyer},
        {u"Создание произвольным пользователем по запросу", &T::IsCreateByUser, &T::SetIsCreateByUser},
        {u"Утверждение бухгалтерией", &T::IsApproveByAccountant, &T::SetIsApproveByAccountant},
        {u"Утверждение юристом", &T::IsApproveByLawyer, &T::SetIsApproveByLawyer},
        {u"Контроль процесса подписания оригинала внутри компании", &T::IsControlDocumentSign,
         &T::SetIsControlDocumentSign},
        {u"Контроль передачи контрагенту", &T::IsControlPartnerDocumentSend, &T::SetIsControlPartnerDocumentSend},
        {u"Контроль получения контрагентом", &T::IsControlPartnerDocumentReceive,
         &T::SetIsControlPartnerDocumentReceive},
        {u"Контроль получения оригинала от контрагента", &T::IsControlPartnerDocumentReturn,
         &T::SetIsControlPartnerDocumentReturn},
        {u"Контроль возврата подписанного оригинала контрагенту", &T::IsControlPartnerDocumentSignSend,
         &T::SetIsControlPartnerDocumentSignSend},
        {u"Контроль передачи оригинала в бухгалтерию", &T::IsControlAccountantSend, &T::SetIsControlAccountantSend},
        {u"Контроль получения оригинала бухгалтерией", &T::IsControlAccountantReceive,
         &T::SetIsControlAccountantReceive},
    };
    return options;
}

bool TViewTypeDocuments::ChooseOptions(TTypeDocument &AType)
{
    const std::vector<TOption> &options = Options();
    TSelectItems items;
    for (int i = 0; i < int(options.size()); ++i)
        items.Add(i + 1, QString::fromUtf16(options[i].Caption), (AType.*options[i].Get)(), false);
    auto form = std::make_unique<TFormBaseSelect>(nullptr, nullptr);
    form->ApplyTheme(window()->styleSheet(), Theme(), BaseFontName(), BaseFontSize(), Locale());
    form->resize(form->MinClientWidth(), form->height());
    DialogMoveToCenter(form.get());
    ShowShadow();
    bool isOk = false;
    try {
        isOk = form->StartModal(QStringLiteral("Параметры типа документов:"), &items, true, true, false, true, nullptr);
    } catch (...) {
        HideShadow();
        throw;
    }
    HideShadow();
    const TSelectItems *chosen = isOk ? form->SelectedItems() : nullptr;
    if (!chosen)
        return false;
    // What the dialog does not list as chosen is off.
    for (const TOption &option : options)
        (AType.*option.Set)(false);
    for (const TSelectItem &item : *chosen)
        if (item.Id >= 1 && item.Id <= std::int64_t(options.size()))
            (AType.*options[item.Id - 1].Set)(item.IsSelected);
    return true;
}

void TViewTypeDocuments::RegisterHelp()
{
    SetHelp({
        QStringLiteral("Данный реестр нужен для того, чтобы автоматически создавать и настраивать типы документов, "
                       "которые используются в компании."),
        QString(),
        QStringLiteral("С помощью этого экрана вы можете добавить новые типы документов, которые станут доступны в "
                       "выборе на экране «Проект/документы»."),
        QString(),
        QStringLiteral("Невозможно удалить тип документа, который хотя-бы однажды был использован в проекте, но можно "
                       "убрать документ из выбора сняв галочку в чек-боксе."),
    });
}
