#include "views/changelogs/View.Changelogs.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "forms/Form.Calendar.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "views/base/View.Base.Pick.h"
#include "views/changelogs/View.Changelog.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <utility>

CORVANTA_VIEW_CLASS_IMPL(TViewChangelogs, TViewBaseGridBound)

const QString TViewChangelogs::VersionColumn = QStringLiteral("version");
const QString TViewChangelogs::PublicationColumn = QStringLiteral("publication");
const QString TViewChangelogs::DescriptionColumn = QStringLiteral("description");

namespace {

const QString ChangelogsSection = QStringLiteral("changelogs");
const QString ChangelogsRetrieveTag = QStringLiteral("#entity_retrieve");

QString ChangelogDateText(TDate ADate)
{
    return FormatDateOrEmpty(TLocaleManager::GetLocaleValue(QStringLiteral("52"), QStringLiteral("dd.mm.yyyy")),
                             ADate);
}

} // namespace

bool IsChangelogsEditor(const TRole &ARole, bool AIsUserAdmin)
{
    if (AIsUserAdmin)
        return true;
    const TRoleRight *right = ARole.Rights().GetItemById(ChangelogsSection);
    return right && right->IsStoredAdmin();
}

TViewChangelogs::TViewChangelogs(TBroker *ABroker)
    : TViewGridTenantOf(
          ABroker,
          {
              {u"version", u"Версия", 110, TGridValueKind::Text, Value(&TChangelog::Version), u"version",
               &TFilterChangelogs::SetVersion, TGridColumnVisibility::AlwaysVisible},
              {u"publication", u"Дата публикации", 150, TGridValueKind::Button,
               [](const TChangelog &AItem) { return QVariant(ChangelogDateText(AItem.Publication())); },
               u"released_at", {}, TGridColumnVisibility::AlwaysVisible},
              {u"visible", u"Видимость публикации", 110, TGridValueKind::Check, Value(&TChangelog::Visible)},
              {u"description", u"Описание", 90, TGridValueKind::Button,
               [](const TChangelog &) { return QVariant(QStringLiteral("…")); }},
              {u"delete", u"Удаление", 80, TGridValueKind::Text, {}, {}, {}, TGridColumnVisibility::AlwaysInvisible},
          })
{
    LabelHeaderTitle->setText(ScreenTitleText());
    LabelHeaderTitle->setFixedWidth(LabelHeaderTitle->sizeHint().width());
    BaseFilter().SetResponse(TFilterResponseChangelogs::List);
    BaseFilter().SetIsPublic(false);
    // Every retrieve sorts by the one sorted column, or not at all.
    BaseFilter().SetIsSortByCreated(false);
    // Notes change seldom: the page is read again every quarter of an hour.
    SetPeriodicallyDataRetrieveInterval(15.0 / (24 * 60));
}

QString TViewChangelogs::ScreenTitleText() const { return QStringLiteral("ИСТОРИЯ ИЗМЕНЕНИЙ"); }

QString TViewChangelogs::ListErrorText() const { return QStringLiteral("Не удается загрузить список историй изменений"); }

std::vector<std::pair<QString, QString>> TViewChangelogs::ErrorTexts() const
{
    return {{AddTag(), QStringLiteral("Не удается добавить новую историю изменения")},
            {DeleteTag(), QStringLiteral("Не удается удалить историю изменения")},
            {ChangelogsRetrieveTag, QStringLiteral("Не удается загрузить историю изменения")},
            {UpdateTag(), QStringLiteral("Не удается обновить историю изменения")}};
}

QString TViewChangelogs::DeleteQuestion() const
{
    return QStringLiteral("Вы действительно желаете удалить историю изменения?");
}

bool TViewChangelogs::IsEditGranted() const { return IsChangelogsEditor(*AuthRole(), IsUserAdmin()); }

bool TViewChangelogs::IsGridCellEnabled(int ACol, int ARow) const
{
    if (ACol == GetColumnOrder(PublicationColumn))
        return IsEditGranted();
    return TViewGridTenantOf::IsGridCellEnabled(ACol, ARow);
}

std::vector<std::pair<QString, QString>> TViewChangelogs::ConfigKeys() const
{
    // The width keys the screen has always kept.
    return {{VersionColumn, QStringLiteral("VersionWidth")},
            {PublicationColumn, QStringLiteral("PublicationWidth")},
            {VisibleColumn, QStringLiteral("VisibleWidth")},
            {DescriptionColumn, QStringLiteral("DescriptionWidth")},
            {DeleteColumn, QStringLiteral("DeleteWidth")}};
}

// ---- columns, filters and sort ----

void TViewChangelogs::RegisterGridColumns()
{
    TViewGridTenantOf::RegisterGridColumns();
    for (const QString &code : {PublicationColumn, VisibleColumn, DescriptionColumn, DeleteColumn})
        if (TGridColumn *column = GetColumn(code))
            if (QLabel *title = column->HeaderTitle()) {
                title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                title->setWordWrap(true);
            }
    // The day filter is chosen in the calendar, never typed.
    if (TGridColumn *publication = GetColumn(PublicationColumn)) {
        publication->AddEditReadOnly(Qt::AlignLeft)
            ->AddEditButton([this](QObject *) { ButtonPublicationFilterClick(); })
            ->AddFilter();
        publication->SetSort(TGridColumnSort::Desc);
    }
}

void TViewChangelogs::SetPublicationFilter(TDate ADay)
{
    FPublicationFilter = IsEmptyDate(ADay) ? 0 : DateOf(ADay);
    if (QLineEdit *edit = GetColumnHeaderEdit(PublicationColumn))
        edit->setText(ChangelogDateText(FPublicationFilter));
}

void TViewChangelogs::ButtonPublicationFilterClick()
{
    try {
        ResetErrors();
        ResetEditFocuses();
        TFormCalendar form(nullptr);
        TDate day = FPublicationFilter;
        if (!RunPickerForm(*this, form, GetColumnHeaderEditButton(PublicationColumn),
                           [&] { return form.StartModal(QStringLiteral("Выберите дату"), true, day); }))
            return;
        SetPublicationFilter(day);
        GridColumnHeaderEditTyping(GetColumnHeaderEdit(PublicationColumn));
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ButtonPublicationFilterClick"), e);
    }
}

void TViewChangelogs::ClearFilters()
{
    FPublicationFilter = 0;
    TViewGridTenantOf::ClearFilters();
}

TFilterChangelogs TViewChangelogs::BuildFilter() const
{
    TFilterChangelogs filter = TViewGridTenantOf::BuildFilter();
    // One day: the first and the last publication day at once.
    filter.SetStarted(FPublicationFilter);
    filter.SetEnded(FPublicationFilter);
    return filter;
}

void TViewChangelogs::ApplySort(TFilterChangelogs &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortByVersion(AKey == u"version");
    AFilter.SetIsSortByCreated(AKey == u"released_at");
    AFilter.SetIsSortAsc(AIsAsc);
}

// ---- rows ----

void TViewChangelogs::PrepareNew(TChangelog &AEntity) const
{
    AEntity.SetVersion(FormatApplicationVersion(QStringLiteral("%0:d.%1:d.%3:d")));
    AEntity.SetPublication(DateOf(CurrentTime()));
    AEntity.SetVisible(false);
}

QString TViewChangelogs::ApplyTyped(const QString &ACode, TChangelog &AEntity, const QString &AText) const
{
    if (ACode != VersionColumn)
        return {};
    AEntity.SetVersion(AText);
    return ChangelogRowMask;
}

void TViewChangelogs::CellButtonClicked(int ACol, int ARow)
{
    if (ACol == GetColumnOrder(PublicationColumn))
        ButtonPublicationClick(ARow);
    else if (ACol == GetColumnOrder(DescriptionColumn))
        StartDescriptionRetrieve(ARow);
}

void TViewChangelogs::ButtonPublicationClick(int ARow)
{
    ResetErrors();
    ResetEditFocuses();
    const TChangelog *shown = EntityAt(ARow);
    if (!shown || !IsEditGranted() || !Broker())
        return;
    const std::int64_t id = shown->Id();
    TFormCalendar form(nullptr);
    TDate day = shown->Publication();
    if (!RunPickerForm(*this, form, nullptr, [&] { return form.StartModal(QStringLiteral("Выберите дату"), false, day); }))
        return;
    // The page may have changed while the calendar was open.
    const int index = List().IndexOfById(id, false);
    if (index < 0 || IsEmptyDate(day))
        return;
    TChangelog &entity = MutableList().GetItem(index);
    entity.SetPublication(DateOf(day));
    FillGrid(true);
    StartUpdate(entity, ChangelogRowMask);
}

void TViewChangelogs::StartDescriptionRetrieve(int ARow)
{
    ResetErrors();
    ResetEditFocuses();
    const TChangelog *shown = EntityAt(ARow);
    if (!shown || !Broker() || GetWaitState() != WaitNone)
        return;
    FStatusEntityRetrieve = std::make_shared<TStatusChangelog>();
    StartEntityRetrieve<TChangelogEntity>(Broker(), FStatusEntityRetrieve, shown->Id());
    SetWaitState(WaitEntityRetrieve);
    UpdateWait();
}

void TViewChangelogs::ScreenTasks(RViewBase &ANewView)
{
    TViewGridTenantOf::ScreenTasks(ANewView);
    if (!Broker() || GetWaitState() != WaitEntityRetrieve)
        return;
    try {
        WaitEntityRetrieveTask(ANewView);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks.2"), e);
    }
}

void TViewChangelogs::WaitEntityRetrieveTask(RViewBase &ANewView)
{
    TChangelog fetched;
    if (!EndSaveWait(FStatusEntityRetrieve.get(), ChangelogsRetrieveTag, QString(),
                     [&] { fetched.Assign(&FStatusEntityRetrieve->Entity()); }))
        return;
    UpdateWait();
    // Nothing read (a failure, shown), or the page was read again meanwhile without the note.
    const int index = fetched.Id() < 0 ? -1 : List().IndexOfById(fetched.Id(), false);
    if (index < 0)
        return;
    MutableList().GetItem(index).Assign(&fetched);
    SetSelectedId(fetched.Id());
    ANewView = TViewChangelog::StaticViewClass();
}
