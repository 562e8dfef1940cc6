// The company profile declaration on the entity engine: the list query, the
// body under a part mask (ratings, nested "_attributes" arrays, uploads as
// data URLs) and how replies are read.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/companyprofile/Controller.Company.Profile.h"
#include "fake_service/FakeService.CompanyProfiles.h"
#include "support/BrokerServiceFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CompanyProfileTasks : public BrokerServiceFixture
{
protected:
    CompanyProfileTasks()
    {
        AddFakeCompanyProfiles(Service);
        Broker.SetLocale(QStringLiteral("ru"));
    }

    // The body a PUT of AProfile under AMask sends.
    QString UpdateBody(const TCompanyProfile &AProfile, const QString &AMask)
    {
        const QString sent = Sent(Task<TBrokerTaskCompanyProfileUpdate>(FOne, &AProfile, AMask));
        return sent.mid(sent.indexOf(u' ', sent.indexOf(u' ') + 1) + 1);
    }

    std::shared_ptr<TStatusCompanyProfiles> FList = std::make_shared<TStatusCompanyProfiles>();
    std::shared_ptr<TStatusCompanyProfile> FOne = std::make_shared<TStatusCompanyProfile>();
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FOutcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
};

TEST_F(CompanyProfileTasks, ListQueryFollowsTheFilter)
{
    TFilterCompanyProfiles example;
    example.SetClientSystemId(12);
    example.SetPage(2);
    example.SetCount(25);
    example.SetCompany(QStringLiteral("Alpha Beta"));
    example.SetIsShared(QString::fromLatin1(CompanyProfileSharedTrueTag));
    example.SetIsSortByPhone(true);
    TFilterCompanyProfiles both;
    both.SetIsPages(false);
    both.SetCompanyId(4);
    both.SetStructure(QStringLiteral("Бета"));
    both.SetEmail(QStringLiteral("a&b"));
    both.SetIsShared(QString::fromLatin1(CompanyProfileSharedTrueTag) + QString::fromLatin1(CompanyProfileSharedFalseTag));
    both.SetIsSortByStructure(true);
    both.SetIsSortAsc(true);
    TFilterCompanyProfiles closed;
    closed.SetIsShared(QString::fromLatin1(CompanyProfileSharedFalseTag));

    struct TCase
    {
        const char *Name;
        const TFilterCompanyProfiles *Filter;
        const char *Expected;
    } cases[] = {
        {"tenant, page, text, open, sort", &example,
         "GET /company_profiles?locale=ru&filter_client_system_id=12&page=2&count=25"
         "&filter_company_name=Alpha%20Beta&filter_is_shared=true&order_by=phone&sort_direction=DESC"},
        {"whole list, both marks", &both,
         "GET /company_profiles?locale=ru&skip_pagination=true&filter_company_id=4"
         "&filter_structure_name=%D0%91%D0%B5%D1%82%D0%B0&filter_email=a%26b"
         "&order_by=structure_name&sort_direction=ASC"},
        {"closed only", &closed, "GET /company_profiles?locale=ru&page=1&count=50&filter_is_shared=false"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(Task<TBrokerTaskCompanyProfilesRetrieve>(FList, c.Filter)).toStdString(), c.Expected) << c.Name;
}

TEST_F(CompanyProfileTasks, BodyFollowsTheMask)
{
    TCompanyProfile fresh;
    EXPECT_EQ(Sent(Task<TBrokerTaskCompanyProfileAdd>(FOne, &fresh, QString())).toStdString(),
              R"(POST /company_profiles?locale=ru {"company_profile":{"company_id":null,"structure_id":null,)"
              R"("type_taxation_id":null,"type_property_id":null,"phone":"","email":"","orders_responsible_id":null,)"
              R"("is_shared":false,"rating":null,"town_id":null,"legal_address":"","actual_address":"",)"
              R"("actual_address_eq_legal_address":false,"zip_code":"","inn":"","giro":"","bank":"","bik":"",)"
              R"("kpp":"","signer_id":null,"signer_position":"","acts_basis":""}})");

    TCompanyProfile profile;
    profile.SetId(9);
    profile.SetClientSystemId(3);
    profile.SetPhone(QStringLiteral("+79990001122"));
    profile.SetEmail(QStringLiteral("a@b.ru"));
    profile.SetINN(QStringLiteral("7700"));
    EXPECT_EQ(UpdateBody(profile, QStringLiteral("#Phone#|#Email#")).toStdString(),
              R"({"company_profile":{"phone":"+79990001122","email":"a@b.ru"}})");

    const struct
    {
        double Rating;
        const char *Sent;
    } ratings[] = {{7.9, "7"}, {0.5, "null"}, {11, "null"}, {10, "10"}, {1, "1"}};
    for (const auto &r : ratings) {
        profile.SetRating(r.Rating);
        EXPECT_EQ(UpdateBody(profile, QStringLiteral("#Rating#")).toStdString(),
                  std::string(R"({"company_profile":{"rating":)") + r.Sent + "}}")
            << r.Rating;
    }
}

TEST_F(CompanyProfileTasks, ChildListsTravelAsAttributes)
{
    TCompanyProfile profile;
    profile.SetId(9);
    EXPECT_EQ(UpdateBody(profile, QStringLiteral("#Id#|#Specializations#|#FileAttachments#")).toStdString(),
              R"({"company_profile":{"id":9}})");

    TCompanyProfileSpecialization stored;
    stored.SetId(5);
    stored.SetProductId(8);
    stored.SetIsDelete(true);
    TCompanyProfileSpecialization fresh;
    fresh.SetProductId(8);
    fresh.SetProduct(QStringLiteral("Окна"));
    fresh.SetCity(QStringLiteral("Тверь"));
    fresh.SetStatus(TCompanyProfileSpecializationStatus::Accredited);
    profile.Specializations().Add(&stored);
    profile.Specializations().Add(&fresh);

    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("регистрация.pdf"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();
    const struct
    {
        std::int64_t Id;
        QString Local;
        bool IsDelete;
    } files[] = {
        {-1, present, false},                              // new: uploaded
        {-1, dir.filePath(QStringLiteral("gone.pdf")), false}, // vanished: left out here
        {14, QString(), true},                             // stored, removed
        {15, QString(), false},                            // stored, kept: not mentioned
    };
    for (const auto &f : files) {
        TFileAttachment attachment;
        attachment.SetId(f.Id);
        attachment.SetLocalFileName(f.Local);
        attachment.SetIsDelete(f.IsDelete);
        attachment.SetContent(RegDocAttachmentKind());
        profile.FileAttachments().Add(&attachment);
    }
    EXPECT_EQ(UpdateBody(profile, QStringLiteral("#Specializations#|#FileAttachments#")).toStdString(),
              R"({"company_profile":{"specializations_attributes":[{"id":5,"_destroy":true},)"
              R"({"product_id":8,"product":"Окна","city_id":null,"city":"Тверь","status":"accredited"}],)"
              R"("file_attachments_attributes":[{"file":"data:file/pdf;base64,JVBERg==","kind":"regdoc",)"
              R"("description":null,"author_id":null},{"id":14,"kind":"regdoc","_destroy":true}]}})");
}

TEST_F(CompanyProfileTasks, RepliesAreReadIntoTheStatusObjects)
{
    Service.On("GET", "/company_profiles/9", [](const FakeRequest &) {
        return FakeReply::Success(
            R"({"id":"9","client_system_id":3,"company_id":4,"company":{"name":"ООО «Альфа»"},"structure_id":2,)"
            R"("structure":{"name":"Альфа"},"type_taxation":{"id":6,"name":"УСН"},"type_property":{"id":1,"name":"ООО"},)"
            R"("orders_responsible":{"surname":"Петров","name":"Иван"},"rating":"3,5","is_shared":true,)"
            R"("town":{"id":77,"name_ru":"Тверь"},"specializations":[{"id":5,"product":"Окна","city":"Тверь",)"
            R"("status":"ACCREDITED"},7,{"id":6,"status":"gold"}],"file_attachments":[{"id":14,"kind":"regdoc",)"
            R"("url":"https://files.example.com/a/reg.pdf"}]})");
    });
    TCompanyProfile asked;
    asked.SetId(9);
    asked.SetClientSystemId(3);
    Sent([&]() -> std::unique_ptr<TBrokerTask> {
        return std::make_unique<TBrokerTaskCompanyProfileRetrieve>(Broker.HttpThread(), QStringLiteral("ru"),
                                                                   Broker.BaseUrl(), FOne, asked.Id(),
                                                                   TCompanyProfileEntity::DeleteQuery(asked));
    });
    EXPECT_EQ(Service.Journal().at(0).QueryString, "locale=ru&client_system_id=3");
    ASSERT_EQ(FOne->State(), TDataState::Success);
    const TCompanyProfile &read = FOne->Entity();
    EXPECT_EQ(read.Id(), 9);
    EXPECT_EQ(read.Company(), QStringLiteral("ООО «Альфа»"));
    EXPECT_EQ(read.Structure(), QStringLiteral("Альфа"));
    EXPECT_EQ(read.TypeTaxation().Id(), 6);
    EXPECT_EQ(read.TypeProperty().Title(), QStringLiteral("ООО"));
    EXPECT_EQ(read.OrdersResponsible(), QStringLiteral("Петров Иван"));
    EXPECT_DOUBLE_EQ(read.Rating(), 3.5);
    EXPECT_TRUE(read.IsShared());
    EXPECT_EQ(read.City().Id(), 77);
    ASSERT_EQ(read.Specializations().Count(), 2);
    EXPECT_EQ(read.Specializations().GetItem(0).Product(), QStringLiteral("Окна"));
    EXPECT_EQ(read.Specializations().GetItem(0).City(), QStringLiteral("Тверь"));
    EXPECT_EQ(read.Specializations().GetItem(0).Status(), TCompanyProfileSpecializationStatus::Accredited);
    EXPECT_EQ(read.Specializations().GetItem(1).Status(), TCompanyProfileSpecializationStatus::Unknow);
    ASSERT_EQ(read.FileAttachments().Count(), 1);
    EXPECT_EQ(read.FileAttachments().GetItem(0).Content(), QStringLiteral("regdoc"));

    // An empty page has no counters, whatever the headers say.
    Service.On("GET", "/company_profiles", [](const FakeRequest &) {
        FakeReply reply = FakeReply::Success("[]");
        reply.Headers = {{"Total-Count", "40"}, {"Total-Pages", "2"}, {"Current-Page", "1"}};
        return reply;
    });
    TFilterCompanyProfiles filter;
    Sent(Task<TBrokerTaskCompanyProfilesRetrieve>(FList, &filter));
    ASSERT_EQ(FList->State(), TDataState::Success);
    EXPECT_EQ(FList->Entity().Count(), 0);
    EXPECT_EQ(FList->Entity().TotalItems(), 0);
    EXPECT_EQ(FList->Entity().TotalPages(), 0);

    // A refusal: failed, the service answered, the code as the text; no tenant, no parameter.
    Service.AddFault("DELETE", "/company_profiles/*", FakeFault::Refuse(422), 1);
    TCompanyProfile homeless;
    homeless.SetId(9);
    EXPECT_EQ(Sent(Task<TBrokerTaskCompanyProfileDelete>(FOutcome, homeless.Id(),
                                                         TCompanyProfileEntity::DeleteQuery(homeless)))
                  .toStdString(),
              "DELETE /company_profiles/9?locale=ru");
    EXPECT_EQ(FOutcome->State(), TDataState::Failed);
    EXPECT_EQ(FOutcome->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(FOutcome->RemoteError(), "422");
}

} // namespace
