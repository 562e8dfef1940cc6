#include "views/motivation/View.TypeMotivations.h"

#include "models/users/Model.RoleRight.h"

#include <QLabel>

CORVANTA_VIEW_CLASS_IMPL(TViewTypeMotivations, TViewBaseGridBound)

const QString TViewTypeMotivations::OptionsColumn = QStringLiteral("options");

TViewTypeMotivations::TViewTypeMotivations(TBroker *ABroker)
    : TViewGridTenantOf(
          ABroker,
          {
              {u"title", u"Название", 350, TGridValueKind::Text, Value(&TTypeMotivation::Title), u"name",
               &TFilterTypeMotivations::SetTitle, TGridColumnVisibility::AlwaysVisible},
              {u"options", u"Настройка", 100, TGridValueKind::Button,
               [](const TTypeMotivation &) { return QVariant(QStringLiteral("…")); }, {}, {},
               TGridColumnVisibility::AlwaysVisible, [this](int ARow, bool) { ButtonOptionsClick(ARow); }, true},
              {u"visible", u"Видимость", 100, TGridValueKind::Check, Value(&TTypeMotivation::Visible)},
              {u"delete", u"Удаление", 80, TGridValueKind::Text, {}, {}, {}, TGridColumnVisibility::AlwaysInvisible},
          })
{
    LabelHeaderTitle->setText(ScreenTitleText());
    LabelHeaderTitle->setFixedWidth(LabelHeaderTitle->sizeHint().width());
}

QString TViewTypeMotivations::ScreenTitleText() const { return QStringLiteral("ТИПЫ МОТИВАЦИОННЫХ СИСТЕМ"); }

bool TViewTypeMotivations::IsEditGranted() const
{
    // Data access and view together; a service administrator is no exception.
    const TRoleRight *right = SectionRight();
    return right && right->IsDataAccess() && right->IsView();
}

void TViewTypeMotivations::ApplySort(TFilterTypeMotivations &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortByTitle(AKey == u"name");
    AFilter.SetIsSortAsc(AIsAsc);
}

QString TViewTypeMotivations::ListErrorText() const
{
    return QStringLiteral("Не удается загрузить список типов мотиваций");
}

std::vector<std::pair<QString, QString>> TViewTypeMotivations::ErrorTexts() const
{
    return {{AddTag(), QStringLiteral("Не удается добавить новый тип мотивации")},
            {DeleteTag(), QStringLiteral("Не удается удалить тип мотивации")},
            {QStringLiteral("#type_motivation_retrieve"), QStringLiteral("Не удается загрузить тип мотивации")},
            {UpdateTag(), QStringLiteral("Не удается обновить тип мотивации")}};
}

QString TViewTypeMotivations::DeleteQuestion() const
{
    return QStringLiteral("Вы действительно желаете удалить тип мотивации?");
}

void TViewTypeMotivations::ButtonOptionsClick(int ARow)
{
    try {
        const TTypeMotivation *type = ItemAt(ARow);
        if (!type || !Broker() || GetWaitState() != WaitNone)
            return;
        ResetErrors();
        ResetEditFocuses();
        SetSelectedId(type->Id());
        FStatusRetrieve = std::make_shared<TBrokerTaskStatus<TTypeMotivation>>();
        StartTypeMotivationRetrieve(Broker(), FStatusRetrieve, type);
        SetWaitState(WaitCard);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ButtonOptionsClick"), e);
    }
}

bool TViewTypeMotivations::WaitCardRetrieve()
{
    auto read = std::make_unique<TTypeMotivation>();
    const TStatusOutcome outcome =
        WatchStatus(FStatusRetrieve.get(), QStringLiteral("#type_motivation_retrieve"),
                    [&] { read->Assign(&FStatusRetrieve->Entity()); });
    if (!outcome.IsDone())
        return false;
    SetWaitState(WaitNone);
    UpdateWait();
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        return false;
    }
    // The page may have changed meanwhile: only a type still on it opens.
    const int index = List().IndexOfById(read->Id(), false);
    if (index < 0)
        return false;
    SetSelectedId(read->Id());
    MutableList().SetItem(index, *read);
    return true;
}

void TViewTypeMotivations::ScreenTasks(RViewBase &ANewView)
{
    TViewGridTenantOf::ScreenTasks(ANewView);
    try {
        if (Broker() && GetWaitState() == WaitCard && WaitCardRetrieve())
            if (RViewBase card = FindViewClass(QString::fromLatin1(CardClassName)))
                ANewView = card;
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks"), e);
    }
}
