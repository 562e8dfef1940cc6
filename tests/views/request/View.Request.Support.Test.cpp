// The support ticket's card: the type picker, the description's lines, the
// one file (forgotten when removed, opened where it lies while picked), the
// checks of a save, clearing, and what staff see of a ticket under way.
#include "components/Component.Controls.h"
#include "core/Core.Common.SelectItems.h"
#include "forms/Form.Base.Select.h"
#include "support/DesktopStandIns.h"
#include "support/ModalRun.h"
#include "support/RequestCardFixture.h"
#include "views/base/View.Base.Select.h"
#include "views/request/View.Request.Support.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RequestSupportTest : public RequestCardFixture
{
protected:
    RequestSupportTest() { RegisterRequestKind<TRequestSupport>(); }

    // Picks the type at AIndex (in the order offered) in the type dialog.
    QStringList PickType(TViewRequestSupport *ACard, int AIndex)
    {
        QStringList offered;
        WhenModalOpen<TFormBaseSelect>([&offered, AIndex](TFormBaseSelect &AForm) {
            for (const TSelectItem &item : AForm.View()->OrderedItems())
                offered << item.Title;
            QTest::mouseClick(AForm.View()->MarkAt(AIndex), Qt::LeftButton);
            QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
            AForm.TimerTasksTimer();
        });
        ACard->ButtonSupportType->click();
        return offered;
    }
    QJsonObject LastPosted() const
    {
        const QStringList bodies = Bodies("POST", "/requests");
        return bodies.isEmpty() ? QJsonObject()
                                : QJsonDocument::fromJson(bodies.last().toUtf8()).object().value("request").toObject();
    }
};

TEST_F(RequestSupportTest, ATicketWithoutTypeOrDescriptionIsRefusedByItsTypeAlone)
{
    AddProcess("technical_support", R"({"enabled":false})");
    auto *card = OpenCard<TViewRequestSupport>(nullptr);
    EXPECT_FALSE(card->LayoutAuthor->isVisibleTo(card)) << "the author writes it";
    EXPECT_FALSE(card->LayoutClientSystemId->isVisibleTo(card));
    EXPECT_TRUE(card->EditSupportType->isVisibleTo(card));
    QTest::mouseClick(card->ButtonRequestAdd, Qt::LeftButton);
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не указан тип заявки.")});
    FHost.Popups.clear();
    card->MemoDescription->setPlainText(QStringLiteral("  \n "));
    PickType(card, 0);
    QTest::mouseClick(card->ButtonRequestAdd, Qt::LeftButton);
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Не заполнено описание заявки.")});
    EXPECT_TRUE(Sent("POST", "/requests").isEmpty());
}

TEST_F(RequestSupportTest, ABugReportIsSentWithItsLinesAndConsentAndNoFileThatWasRemoved)
{
    AddProcess("technical_support", R"({"enabled":false})");
    auto *card = OpenCard<TViewRequestSupport>(nullptr);
    EXPECT_EQ(PickType(card, 1), (QStringList{QStringLiteral("Получение консультации"),
                                             QStringLiteral("Информирование об ошибке программы"),
                                             QStringLiteral("Исправление некорректно совершённых действий пользователей"),
                                             QStringLiteral("Заявка на доработку программы")}));
    EXPECT_EQ(card->EditSupportType->text(), QStringLiteral("Информирование об ошибке программы"));
    card->MemoDescription->setPlainText(QStringLiteral("a\nb"));
    card->CheckBoxIsRemoteConnectionAgree->setChecked(true);

    // A picked file: "view" opens that file; "x" forgets it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png bytes");
    file.close();
    TDesktopStandIns desktop;
    desktop.Picked = path;
    QTest::mouseClick(card->ButtonAttachmentSelect, Qt::LeftButton);
    EXPECT_EQ(desktop.ChooserCalls, QStringList{QStringLiteral("Выберите файл|Все файлы|*.*")});
    EXPECT_TRUE(card->ButtonAttachmentDelete->isVisibleTo(card));
    EXPECT_FALSE(card->ButtonAttachmentSelect->isVisibleTo(card));
    QTest::mouseClick(card->ButtonAttachmentView, Qt::LeftButton);
    EXPECT_EQ(desktop.Opened, QStringList{path});
    EXPECT_TRUE(FDialogs.empty());
    QTest::mouseClick(card->ButtonAttachmentDelete, Qt::LeftButton);
    EXPECT_TRUE(card->ButtonAttachmentSelect->isVisibleTo(card));

    QTest::mouseClick(card->ButtonRequestAdd, Qt::LeftButton);
    Settle();
    const QJsonObject posted = LastPosted();
    EXPECT_EQ(posted.value("name").toString(), QStringLiteral("Информирование об ошибке программы"));
    EXPECT_EQ(posted.value("client_system_id").toInt(), 7);
    EXPECT_EQ(QJsonDocument(posted.value("data").toObject()).toJson(QJsonDocument::Compact),
              R"({"agree":true,"description":"a<br>b","type":"bug_report"})");
    EXPECT_FALSE(posted.contains("file_attachments")) << "the removed file stays here";
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Заявка сохранена успешно.")});
}

TEST_F(RequestSupportTest, ClearingAsksFirstAndKeepsTheTicketsTenant)
{
    AddProcess("technical_support", R"({"enabled":false})");
    auto *card = OpenCard<TViewRequestSupport>(nullptr);
    card->MemoDescription->setPlainText(QStringLiteral("текст"));
    FAnswer = TModalResult(TMsgDlgBtn::No);
    QTest::mouseClick(card->ButtonRequestClear, Qt::LeftButton);
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs.back().Content, QStringLiteral("Очистить данные?"));
    EXPECT_EQ(card->MemoDescription->toPlainText(), QStringLiteral("текст"));
    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    QTest::mouseClick(card->ButtonRequestClear, Qt::LeftButton);
    EXPECT_TRUE(card->MemoDescription->toPlainText().isEmpty());
    EXPECT_EQ(card->Request()->ClientSystemId(), Tenant);
}

TEST_F(RequestSupportTest, StaffSeeTheTenantOfATicketUnderWayButNotOfOneTheyWrite)
{
    FBroker.Auth().User().SetIsSupport(true);
    const std::int64_t id = FRequests.Add(
        R"({"client_system_id":9,"kind":"technical_support","number":"Т-1","name":"Ошибка","status_state":"on_approved",)"
        R"("author_id":31,"author":{"surname":"Петров","name":"Пётр"},)"
        R"("data":{"type":"CONSULTATION","description":"первая<br><br>третья","agree":true,)"
        R"("client_system_name":"Ромашка <b>ООО</b>","tariff_plan_name":"Бизнес"}})",
        {R"({"kind":"coordinator","user_id":30,"status_state":"waiting"})"});
    auto request = std::make_unique<TRequestSupport>();
    request->Assign(Fetch(id).get());
    auto *card = OpenCard<TViewRequestSupport>(request.get());
    EXPECT_TRUE(card->LayoutClientSystemId->isVisibleTo(card));
    EXPECT_EQ(card->LabelClientSystemId->text(), QStringLiteral("9"));
    EXPECT_EQ(card->LabelClientSystem->text(), QStringLiteral("Ромашка <b>ООО</b>"));
    EXPECT_EQ(card->LabelClientSystem->textFormat(), Qt::PlainText) << "the service's texts are no markup";
    EXPECT_EQ(card->LabelTariffPlan->text(), QStringLiteral("Бизнес"));
    EXPECT_TRUE(card->LayoutAuthor->isVisibleTo(card));
    EXPECT_EQ(card->LabelSupportType->text(), QStringLiteral("Получение консультации"));
    EXPECT_FALSE(card->EditSupportType->isVisibleTo(card));
    EXPECT_EQ(card->MemoDescription->toPlainText(), QStringLiteral("первая\n\nтретья"));
    EXPECT_TRUE(card->LabelAttachmentNone->isVisibleTo(card));

    auto *fresh = OpenCard<TViewRequestSupport>(nullptr);
    EXPECT_FALSE(fresh->LayoutClientSystemId->isVisibleTo(fresh));
}

} // namespace
