// Every kind's card opened on a new request: it asks for its kind's process
// configuration in the user's tenant, shows "Новая" with the save group
// alone, presets the times the configuration lets the author set, and says
// why when the configuration cannot be had. One row per kind.
#include "models/requests/Model.Request.h"
#include "models/systemprocess/Model.SystemProcess.Config.h"
#include "support/RequestCardFixture.h"
#include "views/request/View.Request.Support.h"
#include "views/request/View.Request.UserFire.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class RequestKindsTest : public RequestCardFixture
{
protected:
    struct TKindRow
    {
        std::string Code;
        std::function<TViewRequestBase *(RequestKindsTest &)> Open;
    };
    template <class TCard>
    static TViewRequestBase *OpenNew(RequestKindsTest &AFixture)
    {
        return AFixture.OpenCard<TCard>(nullptr);
    }
    // The kinds whose cards are built.
    static std::vector<TKindRow> Kinds()
    {
        return {
            {"sample", &OpenNew<TViewRequestSampleCard>},
            {"dismiss", &OpenNew<TViewRequestUserFire>},
            {"technical_support", &OpenNew<TViewRequestSupport>},
        };
    }
    static QStringList ShownTimeRows(const TViewRequestBase *ACard)
    {
        QStringList rows;
        for (const char *name : {"ApprovalTotalTime", "ApprovalTime", "ExecuteTotalTime", "ExecuteTime",
                                 "ConfirmationTotalTime", "ConfirmationTime"})
            if (auto *row = ACard->findChild<QWidget *>(QStringLiteral("Layout") + QLatin1String(name));
                row && row->isVisibleTo(ACard) && ACard->LayoutTimes->isVisibleTo(ACard))
                rows << QLatin1String(name);
        return rows;
    }
};

TEST_F(RequestKindsTest, ANewCardAsksForItsKindsConfigurationAndPresetsTheTimesItAllows)
{
    for (const TKindRow &kind : Kinds()) {
        SCOPED_TRACE(kind.Code);
        FService.ClearJournal();
        AddProcess(kind.Code, Block(true, false, "3", "90"), R"({"enabled":false})");
        TViewRequestBase *card = kind.Open(*this);

        const std::vector<FakeJournalEntry> asked = FService.Requests("GET", "/setup_processes/by_kind");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.front().QueryString, "locale=ru&kind=" + kind.Code + "&client_system_id=7");
        EXPECT_EQ(card->LabelStatus->text(), QStringLiteral("Новая"));
        EXPECT_FALSE(card->LayoutHeaderNumber->isVisibleTo(card));
        EXPECT_TRUE(card->LayoutRequestAdd->isVisibleTo(card));
        EXPECT_FALSE(card->LayoutButtonsRequest->isVisibleTo(card));
        EXPECT_EQ(card->Request()->Times().ApprovalTotalTime(), Nullable<std::int32_t>(3));
        EXPECT_EQ(card->Request()->Times().ApprovalTime(), Nullable<std::int32_t>(90)) << "preset, though not shown";
        EXPECT_EQ(ShownTimeRows(card), QStringList{QStringLiteral("ApprovalTotalTime")});
        EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("LabelApprovalTotalTimeTitle"))->text()
                      + QStringLiteral(" ")
                      + card->findChild<QLabel *>(QStringLiteral("LabelApprovalTotalTimeDecription"))->text(),
                  QStringLiteral("Общее время на согласование задачи (дни)"));
        EXPECT_EQ(card->EditApprovalTotalTime->text(), QStringLiteral("3"));
        EXPECT_TRUE(FHost.Popups.isEmpty()) << FHost.Popups.join(u'|').toStdString();
    }
}

TEST_F(RequestKindsTest, ARefusedConfigurationIsShownWithItsCodeAndHidesTheTimes)
{
    for (const TKindRow &kind : Kinds()) {
        SCOPED_TRACE(kind.Code);
        FHost.Popups.clear();
        FService.AddFault("GET", "/setup_processes/by_kind", FakeFault::Refuse(404), 1);
        TViewRequestBase *card = kind.Open(*this);
        EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не удается загрузить конфигурацию заявки (номер ошибки 404).")});
        EXPECT_EQ(card->GetWaitState(), 0);
        EXPECT_TRUE(ShownTimeRows(card).isEmpty());
        EXPECT_TRUE(card->ButtonRequestAdd->isEnabled()) << "the card stays usable";
    }
}

} // namespace
