// The system process card on the stand-in: loading the process and every
// page of the tenant's companies, the checks of the three blocks before a
// save, what the save sends, the primary process's switch, and the
// instruction's round trip.
#include "components/Component.RichTextEditor.h"
#include "fake_service/FakeService.Companies.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.SystemProcesses.h"
#include "models/auth/Model.Auth.h"
#include "models/systemprocess/Model.SystemProcess.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/ScreenFixture.h"
#include "views/systemprocess/View.SystemProcess.Base.h"
#include "views/systemprocess/View.SystemProcess.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

constexpr char ValidBlock[] = R"({"enabled":true,"logic":"leader","total_time":2,"time":120})";

class SystemProcessCardTest : public ScreenFixture
{
protected:
    SystemProcessCardTest()
    {
        AddFakeSystemProcesses(FService);
        AddFakeCompanies(FService);
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":1,"name":"Администратор"})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(15);
        user.SetClientSystemId(1);
    }

    std::int64_t AddProcess(const std::string &AApproval, const std::string &AExecute, const std::string &AReview,
                            bool AIsBasic = false, const std::string &AName = "Оплата подрядчику")
    {
        return AddFakeSystemProcess(FService, {-1, 1, 2, "payment", AName, "Согласование платежа", "Проверяет бухгалтерия",
                                               AIsBasic, true, AApproval, AExecute, AReview});
    }

    // The card opened from the list with the process of that configuration, loaded.
    TViewSystemProcess *OpenCard(std::int64_t AConfigId)
    {
        auto *card = Open<TViewSystemProcess>(nullptr, [AConfigId](TViewSystemProcess *AView) {
            TSystemProcess process;
            process.SetId(2);
            process.Config().SetId(AConfigId);
            AView->SetSystemProcess(&process);
        });
        Settle();
        return card;
    }

    // The blocks of the last update, by their keys.
    QJsonObject LastUpdate() const
    {
        const auto puts = FService.Requests("PUT", "/setup_processes/*");
        if (puts.empty())
            return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(puts.back().Body)).object().value("setup_process").toObject();
    }
    std::size_t UpdateCount() const { return FService.Requests("PUT", "/setup_processes/*").size(); }

    void Save(TViewSystemProcess *ACard)
    {
        FHost.Popups.clear();
        ACard->ButtonSave->click();
        Settle();
    }
};

TEST_F(SystemProcessCardTest, EveryCompanyPageIsFetchedAndAStoredExecutorOfALaterPageIsSaved)
{
    std::vector<std::int64_t> ids;
    for (int n = 1; n <= 120; ++n)
        ids.push_back(FService.AddRecord("/companies", R"({"client_system_id":1,"visible":true,"name":"Компания )" +
                                                           QString::number(n).rightJustified(3, u'0').toStdString() + "\"}"));
    FService.AddRecord("/companies", R"({"client_system_id":2,"visible":true,"name":"Чужая"})");
    const std::string companies = R"({"enabled":true,"logic":"user_on_company","total_time":2,"time":120,)"
                                  R"("user_on_company":[{"company_id":)" + std::to_string(ids[100]) +
                                  R"(,"company_name":"Компания 101","user_id":55,"user_surname":"Сидоров",)"
                                  R"("user_name":"Пётр","user_patronymic":""}]})";
    TViewSystemProcess *card = OpenCard(AddProcess(ValidBlock, companies, ValidBlock));

    const auto pages = FService.Requests("GET", "/companies");
    ASSERT_EQ(pages.size(), 3u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].Param("filter_client_system_id"), "1");
        EXPECT_EQ(pages[i].Param("page"), std::to_string(i + 1));
        EXPECT_EQ(pages[i].Param("order_by"), "name");
    }
    EXPECT_EQ(card->BlockViews(1)->GridCompanies->RowCount(), TGrid::FixedRows + 120);

    Save(card);
    ASSERT_EQ(UpdateCount(), 1u);
    const QJsonArray sent = LastUpdate().value("execute_settings").toObject().value("user_on_company").toArray();
    EXPECT_EQ(sent.size(), 120);
    int executors = 0;
    for (const QJsonValue &entry : sent)
        if (entry.toObject().value("user_id").toInt(-1) == 55) {
            ++executors;
            EXPECT_EQ(entry.toObject().value("company_id").toInteger(), ids[100]);
        }
    EXPECT_EQ(executors, 1);
}

TEST_F(SystemProcessCardTest, AWrongTotalTimeInAnyBlockStopsTheSave)
{
    TViewSystemProcess *card = OpenCard(AddProcess(ValidBlock, ValidBlock, ValidBlock));
    for (int block = 0; block < 3; ++block)
        for (const char *text : {"0", "-3", "1.5"}) {
            TViewSystemProcessBase *view = card->BlockViews(block);
            view->EditTotalTime->setText(QString::fromLatin1(text));
            Save(card);
            EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Пожалуйста укажите корректное значение общего времени.")})
                << block << " " << text;
            EXPECT_EQ(view->EditTotalTime->property(ViewStyleNameProperty).toString(), QStringLiteral("editerrorstyle"));
            EXPECT_EQ(UpdateCount(), 0u);
            view->EditTotalTime->setText(QStringLiteral("2"));
        }
    card->BlockViews(0)->EditTime->clear();
    Save(card);
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Пожалуйста укажите значение чистого времени.")});
    EXPECT_EQ(UpdateCount(), 0u);
}

TEST_F(SystemProcessCardTest, SaveSendsTheTypedValuesSkipsOffBlocksAndReportsSuccess)
{
    const std::string untimed = R"({"enabled":true,"logic":"leader","total_time":2,"time":null})";
    TViewSystemProcess *card = OpenCard(AddProcess(ValidBlock, untimed, ValidBlock));
    TViewSystemProcessBase *execute = card->BlockViews(1);
    EXPECT_EQ(execute->EditTime->text(), QString()) << "no net time from the service shows none";
    execute->EditTime->setText(QStringLiteral("45"));
    execute->CheckBoxIsMotivation->setChecked(true);
    execute->EditBonusStart->setText(QStringLiteral("1,5"));
    TViewSystemProcessBase *review = card->BlockViews(2);
    review->EditTotalTime->setText(QStringLiteral("0"));
    review->CheckBoxIsEnabled->setChecked(false);

    Save(card);
    ASSERT_EQ(UpdateCount(), 1u);
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Системный процесс обновлен")});
    const QJsonObject sent = LastUpdate();
    const QJsonObject executeSent = sent.value("execute_settings").toObject();
    EXPECT_EQ(executeSent.value("time").toInt(), 45);
    EXPECT_TRUE(executeSent.value("motivation").toObject().value("enabled").toBool());
    EXPECT_EQ(executeSent.value("motivation").toObject().value("reward_from").toDouble(), 1.5);
    EXPECT_TRUE(executeSent.value("motivation").toObject().value("reward_to").isNull());
    EXPECT_FALSE(sent.value("review_settings").toObject().value("enabled").toBool(true));
    EXPECT_EQ(sent.value("review_settings").toObject().value("total_time").toInt(), 2) << "an off block keeps its values";
    EXPECT_TRUE(sent.value("status").toBool());
}

TEST_F(SystemProcessCardTest, APrimaryProcessKeepsItsSwitchAndTheServiceTextsShowAsText)
{
    TViewSystemProcess *card = OpenCard(AddProcess(ValidBlock, ValidBlock, ValidBlock, true, "<b>Аккредитация</b>"));
    EXPECT_EQ(card->LabelHeaderTitle->text(), QStringLiteral("<b>Аккредитация</b>"));
    EXPECT_EQ(card->LabelHeaderTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(card->LabelDescription->textFormat(), Qt::PlainText);
    EXPECT_TRUE(card->CheckBoxIsEnabled->isChecked());
    EXPECT_FALSE(card->CheckBoxIsEnabled->isEnabled());
    card->DisableClicks();
    card->EnableClicks();
    EXPECT_FALSE(card->CheckBoxIsEnabled->isEnabled()) << "not even after the clicks come back";
    EXPECT_TRUE(card->ButtonSave->isEnabled());
    Save(card);
    ASSERT_EQ(UpdateCount(), 1u);
    EXPECT_FALSE(LastUpdate().contains("status"));

    TViewSystemProcess *other = OpenCard(AddProcess(ValidBlock, ValidBlock, ValidBlock));
    EXPECT_TRUE(other->CheckBoxIsEnabled->isEnabled());
}

TEST_F(SystemProcessCardTest, NothingIsSavedBeforeAProcessHasCome)
{
    TViewSystemProcess *card = OpenCard(-1);
    EXPECT_TRUE(Sent("GET", "/setup_processes/**").isEmpty()) << "no configuration id, no address";
    EXPECT_FALSE(card->ButtonSave->isEnabled());
    EXPECT_FALSE(card->CheckBoxIsEnabled->isEnabled());
    card->ButtonSaveClick();
    Settle();
    EXPECT_EQ(UpdateCount(), 0u);

    const std::int64_t id = AddProcess(ValidBlock, ValidBlock, ValidBlock);
    FService.AddFault("GET", "/setup_processes/*", FakeFault::Refuse(500, R"({"success":false})"), 1);
    card = OpenCard(id);
    EXPECT_EQ(FHost.Popups.value(0), QStringLiteral("Не удается получить данные системного процесса (номер ошибки 500)."));
    EXPECT_FALSE(card->ButtonSave->isEnabled());
}

TEST_F(SystemProcessCardTest, UntickingTheDefaultUserSendsHimAsNoDefault)
{
    const std::string users = R"({"enabled":true,"logic":"user_from_list","total_time":2,"time":120,"user_from_list":[)"
                              R"({"user_id":31,"user_default":true,"user_surname":"Андреев","user_name":"Иван"},)"
                              R"({"user_id":32,"user_default":false,"user_surname":"Борисов","user_name":"Олег"}]})";
    TViewSystemProcess *card = OpenCard(AddProcess(ValidBlock, users, ValidBlock));
    TGrid *grid = card->BlockViews(1)->GridUsers;
    ASSERT_TRUE(grid->IsCellChecked(TViewSystemProcessBase::ColumnDefault, TGrid::FixedRows));
    grid->ClickCellControl(TViewSystemProcessBase::ColumnDefault, TGrid::FixedRows);
    Settle();
    Save(card);
    ASSERT_EQ(UpdateCount(), 1u);
    const QJsonArray sent = LastUpdate().value("execute_settings").toObject().value("user_from_list").toArray();
    ASSERT_EQ(sent.size(), 2);
    for (const QJsonValue &user : sent)
        EXPECT_EQ(user.toObject().value("user_default"), QJsonValue(false)) << user.toObject().value("user_id").toInt();
}

TEST_F(SystemProcessCardTest, ACyrillicBoldInstructionSurvivesSaveAndReload)
{
    const std::int64_t id = AddProcess(ValidBlock, ValidBlock, ValidBlock);
    TViewSystemProcess *card = OpenCard(id);
    TViewSystemProcessBase *approval = card->BlockViews(0);
    approval->CheckBoxIsManual->setChecked(true);
    QTextEdit *editor = approval->RichEditorManual->RichEditor;
    QTextCursor cursor(editor->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Проверить счёт "), bold);
    cursor.insertText(QStringLiteral("и «акт»"), QTextCharFormat());
    const QString written = approval->RichEditorManual->Document();

    Save(card);
    ASSERT_EQ(UpdateCount(), 1u);
    const QJsonObject instruction = LastUpdate().value("approval_settings").toObject().value("instruction").toObject();
    EXPECT_TRUE(instruction.value("enabled").toBool());
    const QString text = instruction.value("text").toString();
    EXPECT_EQ(text, written);
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) << "7-bit RTF";

    TViewSystemProcess *again = OpenCard(id);
    TViewSystemProcessBase *reloaded = again->BlockViews(0);
    EXPECT_TRUE(reloaded->CheckBoxIsManual->isChecked());
    QTextEdit *shown = reloaded->RichEditorManual->RichEditor;
    EXPECT_EQ(shown->toPlainText(), QStringLiteral("Проверить счёт и «акт»"));
    QTextCursor first(shown->document());
    first.movePosition(QTextCursor::NextCharacter);
    EXPECT_GE(first.charFormat().fontWeight(), QFont::Bold);
    first.movePosition(QTextCursor::End);
    EXPECT_LT(first.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(reloaded->RichEditorManual->Document(), written) << "unchanged through the service";
}

} // namespace
