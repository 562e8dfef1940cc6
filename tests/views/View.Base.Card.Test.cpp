// The card base, driven like a user on the stand-in through the gadget card:
// load by id, save as add or update with the card's mask, refused saves,
// delete with the in-use check.
#include "core/Core.Json.h"
#include "support/GadgetFamily.h"
#include "support/ScreenFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CardTest : public ScreenFixture
{
protected:
    CardTest() { AddGadgets(FService, 12); }

    // The card of AId (below 0: a new gadget) opened from the list screen.
    TViewGadget *OpenCard(std::int64_t AId)
    {
        return Open<TViewGadget>(TViewGadgets::StaticViewClass(), [AId](TViewGadget *AView) { AView->SetEntityId(AId); });
    }
    // The members of the "gadget" object of the last body sent by AMethod.
    QStringList SentKeys(const std::string &AMethod, const std::string &APath, TJsonValue *AObject = nullptr) const
    {
        const auto sent = FService.Requests(AMethod, APath);
        if (sent.empty())
            return {};
        const TJsonValue body = TJsonValue::Parse(QByteArray::fromStdString(sent.back().Body));
        const TJsonValue &object = body[u"gadget"];
        if (AObject)
            *AObject = object;
        QStringList keys;
        for (const auto &member : object.Members())
            keys << member.Key;
        keys.sort();
        return keys;
    }
    static void Retype(QLineEdit *AEdit, const QString &AText)
    {
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
    }
};

TEST_F(CardTest, OpensTheRecordOfItsIdBehindTheWaitOverlay)
{
    auto *card = OpenCard(7);
    EXPECT_TRUE(card->IsWaitShown());
    Settle();
    EXPECT_FALSE(card->IsWaitShown());
    EXPECT_EQ(Sent("GET", "/gadgets/**"), QStringList{QStringLiteral("GET /gadgets/7")});
    EXPECT_EQ(card->EditTitle->text(), QStringLiteral("Gadget 007"));
    EXPECT_EQ(card->EditCode->text(), QStringLiteral("G-007"));
    EXPECT_EQ(card->EditPrice->text(), QStringLiteral("700.5"));
    EXPECT_TRUE(card->CheckBoxIsActive->isChecked());
    EXPECT_TRUE(card->ButtonDelete->isVisibleTo(card));
    EXPECT_FALSE(card->IsModified());
}

TEST_F(CardTest, SavingANewRecordAddsItAndTheCardHoldsItsId)
{
    auto *card = OpenCard(-1);
    Settle();
    EXPECT_TRUE(Sent("GET", "/gadgets/**").isEmpty()) << "a new record loads nothing";
    EXPECT_FALSE(card->ButtonDelete->isVisibleTo(card));
    QTest::keyClicks(card->EditTitle, QStringLiteral("Lamp"));
    QTest::keyClicks(card->EditCode, QStringLiteral("L-1"));
    QTest::keyClicks(card->EditPrice, QStringLiteral("12,5"));
    EXPECT_TRUE(card->IsModified());
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    EXPECT_TRUE(card->IsWaitShown());
    Settle();

    TJsonValue sent;
    EXPECT_EQ(SentKeys("POST", "/gadgets", &sent),
              QStringList({QStringLiteral("code"), QStringLiteral("is_active"), QStringLiteral("price"),
                           QStringLiteral("title")}));
    EXPECT_EQ(sent[u"title"].Text(), QStringLiteral("Lamp"));
    EXPECT_EQ(sent[u"price"].Text(), QStringLiteral("12.5"));
    EXPECT_EQ(card->EntityId(), 13);
    EXPECT_EQ(card->Record().Title(), QStringLiteral("Lamp"));
    EXPECT_TRUE(card->ButtonDelete->isVisibleTo(card));
    EXPECT_FALSE(card->IsModified());
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

TEST_F(CardTest, SavingALoadedRecordUpdatesTheFieldsOfItsMaskOnly)
{
    auto *card = OpenCard(4);
    Settle();
    Retype(card->EditTitle, QStringLiteral("Gadget four"));
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Sent("POST", "/gadgets").isEmpty());
    EXPECT_EQ(Sent("PUT", "/gadgets/*"), QStringList{QStringLiteral("PUT /gadgets/4")});
    TJsonValue sent;
    EXPECT_EQ(SentKeys("PUT", "/gadgets/*", &sent),
              QStringList({QStringLiteral("code"), QStringLiteral("is_active"), QStringLiteral("price"),
                           QStringLiteral("title")}))
        << "the note is not the card's";
    EXPECT_EQ(sent[u"title"].Text(), QStringLiteral("Gadget four"));
    EXPECT_EQ(card->EntityId(), 4);
    EXPECT_EQ(card->Record().Note(), QStringLiteral("note 004")) << "the stored note stays";
}

TEST_F(CardTest, ARefusedSaveKeepsTheTypingAndSaysWhy)
{
    auto *card = OpenCard(4);
    Settle();
    FService.AddFault("PUT", "/gadgets/*", FakeFault::Refuse(422), 1);
    Retype(card->EditTitle, QStringLiteral("Typed"));
    Retype(card->EditPrice, QStringLiteral("99"));
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не удается сохранить запись (номер ошибки 422).")});
    EXPECT_EQ(card->EditTitle->text(), QStringLiteral("Typed"));
    EXPECT_EQ(card->EditPrice->text(), QStringLiteral("99"));
    EXPECT_EQ(card->Record().Title(), QStringLiteral("Gadget 004")) << "the record is what the service holds";
    EXPECT_TRUE(card->IsModified());
    EXPECT_FALSE(card->IsWaitShown());

    // The card's own check stops a save before anything is sent.
    FHost.Popups.clear();
    card->EditTitle->clear();
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Sent("PUT", "/gadgets/*").size(), 1);
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Укажите название.")});
}

TEST_F(CardTest, DeleteAsksChecksUseAndRefusesAUsedRecord)
{
    auto *card = OpenCard(5);
    Settle();

    FAnswer = TModalResult(TMsgDlgBtn::No);
    QTest::mouseClick(card->ButtonDelete, Qt::LeftButton);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Удалить запись?"));
    EXPECT_TRUE(Sent("GET", "/gadgets/entity_link_check").isEmpty()) << "the user said no";

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    FService.MarkInUse("/gadgets", 5);
    QTest::mouseClick(card->ButtonDelete, Qt::LeftButton);
    EXPECT_EQ(Settle(), TViewGadget::StaticViewClass());
    const auto checks = FService.Requests("GET", "/gadgets/entity_link_check");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].Param("id"), "5");
    EXPECT_TRUE(Sent("DELETE", "/gadgets/*").isEmpty());
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Запись используется, удаление невозможно.")});
    EXPECT_EQ(card->EntityId(), 5);

    FHost.Popups.clear();
    FService.MarkInUse("/gadgets", 5, false);
    QTest::mouseClick(card->ButtonDelete, Qt::LeftButton);
    EXPECT_EQ(Settle(), TViewGadgets::StaticViewClass()) << "back to the list";
    EXPECT_EQ(Sent("DELETE", "/gadgets/*"), QStringList{QStringLiteral("DELETE /gadgets/5")});
    EXPECT_FALSE(FService.Record("/gadgets", 5).has_value());
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

} // namespace
