// The e-mail template record: its kinds, its JSON in both directions, and
// copies that own their recipients.
#include "models/templates/Model.EmailTemplate.h"

#include <gtest/gtest.h>

namespace {

// "<id>=<title>|..." of a recipient list.
QString Recipients(const TSimpleItems &AList)
{
    QStringList items;
    for (int i = 0; i < AList.Count(); ++i)
        items << QStringLiteral("%1=%2").arg(AList.GetItem(i).Id()).arg(AList.GetItem(i).Title());
    return items.join(u'|');
}

void Read(TEmailTemplate &ATarget, const char *AJson)
{
    EXPECT_TRUE(TEmailTemplate::Fields().Read(ATarget, TJsonValue::Parse(AJson))) << AJson;
}

QString Written(const TEmailTemplate &ATemplate)
{
    return QString::fromUtf8(TEmailTemplate::Fields().WriteEvery(ATemplate).ToJson());
}

} // namespace

TEST(EmailTemplateModel, KindsReadTheTestMessageInAnyCaseOnly)
{
    const std::pair<const char *, TEmailType> cases[] = {
        {"test_message", TEmailType::Test}, {"TEST_Message", TEmailType::Test}, {"", TEmailType::Unknow},
        {"test", TEmailType::Unknow},       {"test_message ", TEmailType::Unknow},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(TEmailTypeHelper::Parse(QString::fromLatin1(text)), expected) << text;
    EXPECT_EQ(TEmailTypeHelper::ToString(TEmailType::Unknow), QString());
    EXPECT_EQ(TEmailTypeHelper::ToString(TEmailType::Test), QStringLiteral("test_message"));
    EXPECT_EQ(TEmailTypeHelper::ToInteger(TEmailType::Test), 1);
}

TEST(EmailTemplateModel, RepliesReadEveryFieldAndTheRecipients)
{
    TEmailTemplate full;
    Read(full, R"({"id":"9","client_system_id":12,"kind":"test_message","lang":"en",)"
                                     R"("name":" Письмо ","subject":"Тема","body":"Текст","visible":"ON",)"
                                     R"("cc":[{"id":7,"user":{"surname":"Орлова","name":"Анна"}},{"id":8},)"
                                     R"({"id":-1,"user":{"surname":"Нет"}},null,{"id":9,"user":"Петров"}],)"
                                     R"("bcc":{"id":3}})");
    EXPECT_EQ(full.Id(), 9);
    EXPECT_EQ(full.ClientSystemId(), 12);
    EXPECT_EQ(full.EmailType(), TEmailType::Test);
    EXPECT_EQ(full.Locale(), QStringLiteral("en"));
    EXPECT_EQ(full.Title(), QStringLiteral(" Письмо "));
    EXPECT_EQ(full.Subject(), QStringLiteral("Тема"));
    EXPECT_EQ(full.Body(), QStringLiteral("Текст"));
    EXPECT_TRUE(full.Visible());
    EXPECT_EQ(Recipients(full.CC()), QStringLiteral("7=Орлова Анна|8=|9="));
    EXPECT_EQ(Recipients(full.BCC()), QString()) << "a value that is no array is nobody";

    TEmailTemplate empty;
    Read(empty, R"({"id":2147483648,"client_system_id":"x","cc":null})");
    EXPECT_EQ(empty.Id(), -1);
    EXPECT_EQ(empty.ClientSystemId(), -1);
    EXPECT_EQ(empty.EmailType(), TEmailType::Unknow);
    EXPECT_FALSE(empty.Visible());
    EXPECT_EQ(empty.CC().Count(), 0);

    for (const auto &[json, expected] :
         {std::pair{R"({"visible":true})", true}, {R"({"visible":"TRUE"})", true}, {R"({"visible":"1"})", true},
          {R"({"visible":"on"})", true}, {R"({"visible":false})", false}, {R"({"visible":"yes"})", false}, {"{}", false}}) {
        TEmailTemplate item;
        Read(item, json);
        EXPECT_EQ(item.Visible(), expected) << json;
    }
}

TEST(EmailTemplateModel, BodiesCarryTheFixedKindAndLanguage)
{
    TEmailTemplate cleared;
    EXPECT_EQ(Written(cleared).toStdString(),
              R"({"template":true,"client_system_id":null,"kind":"test_message","lang":"ru","name":null,)"
              R"("subject":null,"body":null,"visible":false})");
    TEmailTemplate filled;
    Read(filled, R"({"id":5,"client_system_id":1,"kind":"other","lang":"de","name":"N",)"
                                 R"("cc":[{"id":0},{"id":4}],"bcc":[{"id":6}]})");
    filled.BCC().GetItem(0).SetId(-1);
    EXPECT_EQ(Written(filled).toStdString(),
              R"({"id":5,"template":true,"client_system_id":1,"kind":"test_message","lang":"ru","name":"N",)"
              R"("subject":null,"body":null,"visible":false,"cc":[{"id":0},{"id":4}],"bcc":[]})");
}

TEST(EmailTemplateModel, ACopyIsWholeAndOwnsItsRecipients)
{
    TEmailTemplate source;
    Read(source, R"({"id":5,"client_system_id":1,"kind":"test_message","lang":"ru","name":"N",)"
                                 R"("subject":"S","body":"B","visible":true,"cc":[{"id":4}],"bcc":[{"id":6}]})");
    source.SetCreated(45000.5);
    TEmailTemplate copy;
    copy.CC().Add(99, "старый");
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(Written(copy), Written(source));
    EXPECT_EQ(copy.Created(), 45000.5);
    EXPECT_EQ(copy.EmailType(), TEmailType::Test);
    source.CC().Add(5, "новый");
    EXPECT_EQ(Recipients(copy.CC()), QStringLiteral("4=")) << "the copy's list is its own, never merged";

    copy.SetCC(nullptr);
    EXPECT_EQ(copy.CC().Count(), 0);
    copy.SetBCC(&source.CC());
    EXPECT_EQ(Recipients(copy.BCC()), QStringLiteral("4=|5=новый"));

    TEmailTemplates list;
    list.SetCurrentPage(2);
    list.SetTotalPages(3);
    TEmailTemplates target;
    target.Add(&source);
    ASSERT_EQ(target.Assign(&list), 0);
    EXPECT_EQ(target.Count(), 0);
    EXPECT_EQ(target.CurrentPage(), 2);
    EXPECT_EQ(target.TotalPages(), 3);
    EXPECT_TRUE(target.IsSwitchToPrevPageAvailable());
    EXPECT_TRUE(target.IsSwitchToNextPageAvailable());
}
