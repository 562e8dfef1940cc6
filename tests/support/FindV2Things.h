#pragma once
// A picker over an in-memory catalogue of things: its "task" answers at once
// with the page the filter asks for (titles containing the search text) and
// journals every start, so screen tests can count retrieves and step time.
#include "controllers/Controller.Broker.h"
#include "views/base/View.Base.FindV2.Of.h"
#include "support/ThingEntity.h"

#include <QStringList>
#include <QWidget>

#include <memory>

struct TFindThingsCatalogue
{
    struct TStart
    {
        int Page = 0;
        int Count = 0;
        QString Title;
    };
    // "Thing 001" ... with ids 101 ...
    static void Fill(int ACount)
    {
        Titles().clear();
        IsDeferred() = false;
        Pending().reset();
        for (int i = 1; i <= ACount; ++i)
            Titles() << QStringLiteral("Thing %1").arg(i, 3, 10, QLatin1Char('0'));
        Starts().clear();
    }
    static QStringList &Titles()
    {
        static QStringList titles;
        return titles;
    }
    static std::vector<TStart> &Starts()
    {
        static std::vector<TStart> starts;
        return starts;
    }
    // While set, a start leaves its status Waiting; Answer() completes it.
    static bool &IsDeferred()
    {
        static bool value = false;
        return value;
    }
    static std::shared_ptr<TBrokerTaskStatus<TThings>> &Pending()
    {
        static std::shared_ptr<TBrokerTaskStatus<TThings>> status;
        return status;
    }
    static TFilterThings &PendingFilter()
    {
        static TFilterThings filter;
        return filter;
    }
    static void Answer();
};

struct TThingsFindDecl
{
    using TList = TThings;
    using TFilter = TFilterThings;

    static QString ItemTitle(const TThing &AItem) { return AItem.Title(); }
    static void StartListRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TThings>> &AStatus,
                                  const TFilterThings *AFilter)
    {
        Q_UNUSED(ABroker)
        TFindThingsCatalogue::Starts().push_back({AFilter->Page(), AFilter->Count(), AFilter->Title()});
        if (TFindThingsCatalogue::IsDeferred()) {
            AStatus->SetState(TDataState::Waiting);
            TFindThingsCatalogue::Pending() = AStatus;
            TFindThingsCatalogue::PendingFilter() = *AFilter;
            return;
        }
        Answer(AStatus, AFilter);
    }
    static void Answer(const std::shared_ptr<TBrokerTaskStatus<TThings>> &AStatus, const TFilterThings *AFilter)
    {
        std::vector<int> matches;
        const QStringList &titles = TFindThingsCatalogue::Titles();
        for (int i = 0; i < titles.size(); ++i)
            if (titles[i].contains(AFilter->Title()))
                matches.push_back(i);
        const int count = std::max(1, AFilter->Count());
        const int pages = (int(matches.size()) + count - 1) / count;
        TThings &page = AStatus->Entity();
        for (int i = (AFilter->Page() - 1) * count; i >= 0 && i < int(matches.size()) && i < AFilter->Page() * count;
             ++i) {
            TThing thing;
            thing.SetId(101 + matches[size_t(i)]);
            thing.SetTitle(titles[matches[size_t(i)]]);
            page.Add(&thing);
        }
        page.SetTotalPages(pages);
        page.SetTotalItems(int(matches.size()));
        page.SetCurrentPage(pages > 0 ? AFilter->Page() : 0);
        AStatus->SetRemoteState(TRemoteDataState::Success);
        AStatus->SetState(TDataState::Success);
    }
};

inline void TFindThingsCatalogue::Answer()
{
    if (Pending())
        TThingsFindDecl::Answer(Pending(), &PendingFilter());
    Pending().reset();
}

class TViewThingsFind : public TViewFindV2Of<TThingsFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewThingsFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};

// The main window's side of a picker: the pop-up messages it was asked to show.
class TFindHost : public QWidget, public TViewHost
{
public:
    void StartPopupMessage(const QString &AText, const QString &, TPopupMessageType) override { Popups.append(AText); }
    QStringList Popups;
};
