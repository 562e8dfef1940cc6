#include "views/changelogs/View.Changelogs.Public.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "views/base/View.Base.Build.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewChangelogsPublic, TViewBase)

using namespace ViewBuild;

namespace {

const QString ChangelogsPublicListTag = QStringLiteral("#entities_retrieve");
const QString ChangelogsFallbackLocale = QStringLiteral("ru");
constexpr double ChangelogsReloadDays = 1.0 / 24.0;

} // namespace

TViewChangelogsPublic::TViewChangelogsPublic(TBroker *ABroker) : TViewBase(ABroker)
{
    QFrame *panel = MakePanelArea(Container());
    auto *header = MakeChild<QWidget>(panel, "LayoutHeader");
    Place(header, TAlignLayout::Top, QMargins(10, 10, 10, 0), 0, 44);
    LabelHeaderTitle = MakeScreenTitle(header, QStringLiteral("ИСТОРИЯ ИЗМЕНЕНИЙ"));
    Place(LabelHeaderTitle, TAlignLayout::Left, QMargins(), LabelHeaderTitle->sizeHint().width(), 0);
    GridEntities = MakeChild<QTableWidget>(panel, "GridEntities");
    GridEntities->setColumnCount(1);
    GridEntities->horizontalHeader()->hide();
    GridEntities->horizontalHeader()->setStretchLastSection(true);
    GridEntities->verticalHeader()->hide();
    GridEntities->setShowGrid(false);
    GridEntities->setWordWrap(true);
    GridEntities->setSelectionMode(QAbstractItemView::NoSelection);
    GridEntities->setFocusPolicy(Qt::NoFocus);
    GridEntities->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridEntities->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridEntities->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    GridEntities->setTextElideMode(Qt::ElideNone);
    QFont cellFont = GridEntities->font();
    cellFont.setPointSize(12);
    GridEntities->setFont(cellFont);
    Place(GridEntities, TAlignLayout::Client, QMargins(10, 6, 10, 10), 0, 0);
    RealignChildren(panel);
}

QString TViewChangelogsPublic::UserLocale() const
{
    return Broker() ? Broker()->Auth().User().LocaleId() : QString();
}

QString TViewChangelogsPublic::RowText(int ARow) const
{
    if (ARow < 0 || ARow >= FEntities.Count())
        return {};
    const TChangelog &note = FEntities.GetItem(ARow);
    const TLocaleValue description = note.Description();
    const QString locale = UserLocale();
    QString text = description.GetValue(locale);
    if (text.isEmpty() && !SameText(locale, ChangelogsFallbackLocale))
        text = Trim(description.GetValue(ChangelogsFallbackLocale));
    const QString format = TLocaleManager::GetLocaleValue(QStringLiteral("52"), QStringLiteral("dd.mm.yyyy"));
    return text.replace(QStringLiteral("#version#"), note.Version())
        .replace(QStringLiteral("#date#"), FormatDateOrEmpty(format, note.Publication()));
}

// ---- life cycle ----

void TViewChangelogsPublic::InitializeView()
{
    TViewBase::InitializeView();
    FLastEntitiesRetrieve = 0;
    ApplyDefaultValues();
}

void TViewChangelogsPublic::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    ClearEntities();
}

void TViewChangelogsPublic::ClearEntities()
{
    GridEntities->setRowCount(0);
    FEntities.Clear();
}

void TViewChangelogsPublic::BeforeSwitchToView()
{
    TViewBase::BeforeSwitchToView();
    ResetErrors();
    if (IsViewHelp(PrevView()))
        return;
    ClearEntities();
    StartEntitiesRetrieve();
}

void TViewChangelogsPublic::AfterSwitchToView()
{
    TViewBase::AfterSwitchToView();
    if (!IsViewHelp(PrevView()) && GridEntities->rowCount() > 0)
        GridEntities->scrollToTop();
}

void TViewChangelogsPublic::ResizeView()
{
    TViewBase::ResizeView();
    FillGrid();
}

// ---- the list ----

TFilterChangelogs TViewChangelogsPublic::PublicFilter(const QString &ALocale) const
{
    // The published notes up to today, newest first, in ALocale.
    TFilterChangelogs filter;
    filter.SetPage(1);
    filter.SetCount(PageSize);
    filter.SetResponse(TFilterResponseChangelogs::List);
    filter.SetEnded(DateOf(CurrentTime()));
    filter.SetVisible(true);
    filter.SetIsPublic(true);
    filter.SetIsSortByCreated(true);
    filter.SetIsSortAsc(false);
    filter.SetLocale(ALocale);
    return filter;
}

void TViewChangelogsPublic::StartEntitiesRetrieve()
{
    FLastEntitiesRetrieve = CurrentTime();
    if (!Broker())
        return;
    try {
        const TFilterChangelogs filter = PublicFilter(UserLocale());
        FStatusFallbackRetrieve.reset();
        FStatusEntitiesRetrieve = std::make_shared<TStatusChangelogs>();
        ::StartEntitiesRetrieve<TChangelogEntity>(Broker(), FStatusEntitiesRetrieve, &filter);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".StartEntitiesRetrieve"), e);
    }
}

void TViewChangelogsPublic::StartFallbackRetrieve()
{
    const QString locale = UserLocale();
    if (SameText(locale, ChangelogsFallbackLocale))
        return;
    bool isAnyEmpty = false;
    for (int i = 0; i < FEntities.Count() && !isAnyEmpty; ++i)
        isAnyEmpty = FEntities.GetItem(i).Description().GetValue(locale).isEmpty();
    if (!isAnyEmpty)
        return;
    const TFilterChangelogs filter = PublicFilter(ChangelogsFallbackLocale);
    FStatusFallbackRetrieve = std::make_shared<TStatusChangelogs>();
    ::StartEntitiesRetrieve<TChangelogEntity>(Broker(), FStatusFallbackRetrieve, &filter);
}

void TViewChangelogsPublic::ScreenTasks(RViewBase &ANewView)
{
    TViewBase::ScreenTasks(ANewView);
    if (!Broker() || GetWaitState() != 0)
        return;
    try {
        if (CurrentTime() - FLastEntitiesRetrieve > ChangelogsReloadDays) {
            StartEntitiesRetrieve();
            return;
        }
        WaitEntitiesRetrieve();
        WaitFallbackRetrieve();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks.2"), e);
    }
}

void TViewChangelogsPublic::WaitEntitiesRetrieve()
{
    if (!FStatusEntitiesRetrieve)
        return;
    TChangelogs received;
    const TStatusOutcome outcome = WatchStatus(FStatusEntitiesRetrieve.get(), ChangelogsPublicListTag,
                                               [&] { received.Assign(&FStatusEntitiesRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    if (outcome.IsFailed()) {
        FStatusEntitiesRetrieve.reset();
        ClearEntities();
        MakeError(outcome.Errors);
        UpdateWait();
        return;
    }
    FEntities.Assign(&received);
    FillGrid();
    UpdateWait();
    StartFallbackRetrieve();
    FStatusEntitiesRetrieve.reset();
}

void TViewChangelogsPublic::WaitFallbackRetrieve()
{
    if (!FStatusFallbackRetrieve)
        return;
    TChangelogs russian;
    const TStatusOutcome outcome = WatchStatus(FStatusFallbackRetrieve.get(), ChangelogsPublicListTag,
                                               [&] { russian.Assign(&FStatusFallbackRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    FStatusFallbackRetrieve.reset();
    // Without the Russian texts the rows stay as they are.
    if (outcome.IsFailed())
        return;
    for (int i = 0; i < FEntities.Count(); ++i) {
        TChangelog &note = FEntities.GetItem(i);
        const int found = russian.IndexOfById(note.Id(), false);
        if (found < 0)
            continue;
        TLocaleValue description = note.Description();
        description.SetValue(ChangelogsFallbackLocale, russian.GetItem(found).Description().GetValue(ChangelogsFallbackLocale));
        note.SetDescription(description);
    }
    FillGrid();
}

void TViewChangelogsPublic::FillGrid()
{
    const int width = std::max(GridEntities->viewport()->width(), 1);
    const int limit = std::max(GridEntities->viewport()->height(), 1);
    const QFontMetrics metrics(GridEntities->font());
    const int minimum = std::min(GridEntities->verticalHeader()->defaultSectionSize(), limit);
    GridEntities->setUpdatesEnabled(false);
    GridEntities->setRowCount(FEntities.Count());
    for (int row = 0; row < FEntities.Count(); ++row) {
        const QString text = RowText(row);
        auto *item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        GridEntities->setItem(row, 0, item);
        const int measured =
            metrics.boundingRect(QRect(0, 0, std::max(width - 12, 1), 0), Qt::TextWordWrap, text).height() + 12;
        GridEntities->setRowHeight(row, std::clamp(measured, minimum, limit));
    }
    GridEntities->setUpdatesEnabled(true);
}

void TViewChangelogsPublic::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty()) {
        TViewBase::MakeError(AErrorCodes);
        return;
    }
    if (!FinishTaggedError(AErrorCodes, {{ChangelogsPublicListTag, QStringLiteral("Не удается загрузить список историй изменений")}}))
        FinishMakeError(AErrorCodes, QString());
}
