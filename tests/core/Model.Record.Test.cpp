// The declared record, once: a sample record with a row for every read and
// write rule, a nested member, a stored-only member and an owned part. The
// records of the areas are declarations on this and are not tested again here.
#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "support/JsonHelpers.h"
#include "support/LockHelpers.h"

#include <gtest/gtest.h>

namespace RecordTest {

// An owned part whose copy fails when the source says so.
class TPart : public TRemoteData
{
    CORVANTA_DATA_CLASS(TPart)
    CORVANTA_FIELD(QString, Text, QString())
    CORVANTA_FIELD(bool, IsRefused, false)

protected:
    int AssignFields(const TData &ASource) override
    {
        const int result = TRemoteData::AssignFields(ASource);
        const auto source = dynamic_cast<const TPart *>(&ASource);
        if (result != 0 || !source)
            return result;
        FText = source->FText;
        return source->FIsRefused ? -1 : 0;
    }
    void ClearFields() override
    {
        TRemoteData::ClearFields();
        FText.clear();
    }
};

class TSample : public TRecordOf<TSample>
{
    CORVANTA_DATA_CLASS(TSample)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, OwnerId, -1)
    CORVANTA_FIELD(std::int32_t, Rank, -1)
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(QString, Note, QString())
    CORVANTA_FIELD(bool, IsActive, false)
    CORVANTA_FIELD(bool, IsShared, false)
    CORVANTA_FIELD(double, Price, 0)
    CORVANTA_FIELD(TDate, Due, 0)
    CORVANTA_FIELD(TDateTime, Seen, 0)
    CORVANTA_FIELD(QString, Group, QString())
    CORVANTA_FIELD(QString, Draft, QStringLiteral("draft"))

public:
    TSample() : FPart(std::make_unique<TPart>()) {}
    TPart &Part() const { return *FPart; }

    static const TJsonFields<TSample> &Fields()
    {
        using F = TJsonFields<TSample>;
        using S = TSample;
        static const F fields{
            F::Field(u"id", &S::FId, TJsonRead::Int64Id, TJsonWrite::OmitWhenNegative),
            F::Field(u"owner_id", &S::FOwnerId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
            F::Field(u"rank", &S::FRank, TJsonRead::Int32Id),
            F::Field(u"title", &S::FTitle, TJsonRead::Text),
            F::Field(u"note", &S::FNote, TJsonRead::Text, TJsonWrite::NullWhenEmpty, u"#data#"),
            F::Field(u"is_active", &S::FIsActive, TJsonRead::JsonBoolean),
            F::Field(u"is_shared", &S::FIsShared, TJsonRead::TextBoolean),
            F::Field(u"price", &S::FPrice, TJsonRead::Number),
            F::Field(u"due", &S::FDue, TJsonRead::Date, TJsonWrite::NullWhenEmpty),
            F::Field(u"seen", &S::FSeen, TJsonRead::UtcDateTime, TJsonWrite::Never),
            F::Nested(u"group", &S::FGroup, &JsonNestedTitle, &AddJsonNestedTitle, u"#data#"),
            F::Stored(&S::FDraft),
            F::Owned(&S::FPart),
        };
        return fields;
    }

private:
    const std::unique_ptr<TPart> FPart;
};

// Every field as one comparable line (the owned part's text last).
QString Line(const TSample &ASample)
{
    return QStringList{QString::number(ASample.Id()),       QString::number(ASample.OwnerId()),
                       QString::number(ASample.Rank()),     ASample.Title(),
                       ASample.Note(),                      QString::number(ASample.IsActive()),
                       QString::number(ASample.IsShared()), QString::number(ASample.Price(), 'g', 15),
                       QString::number(ASample.Due(), 'g', 15), QString::number(ASample.Seen(), 'g', 15),
                       ASample.Group(),                     ASample.Draft(),
                       ASample.Part().Text()}
        .join(u'|');
}

const QString Cleared = "-1|-1|-1|||0|0|0|0|0||draft|";

void Fill(TSample &ASample)
{
    ASample.SetId(5000000000LL);
    ASample.SetOwnerId(7);
    ASample.SetRank(3);
    ASample.SetTitle("Лампа");
    ASample.SetNote("n");
    ASample.SetIsActive(true);
    ASample.SetIsShared(true);
    ASample.SetPrice(12.5);
    ASample.SetDue(EncodeDate(2024, 3, 15));
    ASample.SetSeen(45000.5);
    ASample.SetGroup("Свет");
    ASample.SetDraft("kept");
    ASample.Part().SetText("part");
}

// A name the service sends in two languages: the first one that is not blank.
class TNamed : public TRecordOf<TNamed>
{
    CORVANTA_DATA_CLASS(TNamed)
    CORVANTA_FIELD(QString, Title, QString())

public:
    static const TJsonFields<TNamed> &Fields()
    {
        using F = TJsonFields<TNamed>;
        static const F fields{F::FirstText({u"name_ru", u"name_en"}, &TNamed::FTitle)};
        return fields;
    }
};

TEST(DeclaredRecord, FirstTextTakesTheFirstKeyThatIsNotBlank)
{
    const std::pair<const char *, QString> cases[] = {
        {R"({"name_ru":" Россия ","name_en":"Russia"})", "Россия"},
        {R"({"name_ru":"   ","name_en":"  Chile "})", "Chile"},
        {R"({"name_ru":null,"name_en":"Chile"})", "Chile"},
        {R"({"name_en":7})", "7"},
        {R"({"name_ru":"","name_en":" "})", ""},
        {R"({})", ""},
    };
    for (const auto &[json, expected] : cases) {
        TNamed named;
        named.SetTitle("old");
        ASSERT_TRUE(TNamed::Fields().Read(named, Json(json)));
        EXPECT_EQ(named.Title(), expected) << json;
    }
    TNamed named;
    named.SetTitle("Omsk");
    EXPECT_EQ(TNamed::Fields().Write(named, {}).ToJson(), "{}") << "never written";
}

// A job named beside its id.
class TJobOf : public TRecordOf<TJobOf>
{
    CORVANTA_DATA_CLASS(TJobOf)
    CORVANTA_FIELD(std::int64_t, JobId, -1)
    CORVANTA_FIELD(QString, Job, QString())

public:
    static const TJsonFields<TJobOf> &Fields()
    {
        using F = TJsonFields<TJobOf>;
        static const F fields{F::TextOfId(u"job", &TJobOf::FJob, &TJobOf::FJobId)};
        return fields;
    }
};

TEST(DeclaredRecord, ANameBesideItsIdIsNullWhileTheIdIsNegative)
{
    const struct
    {
        std::int64_t Id;
        QString Job;
        const char *Expected;
    } cases[] = {
        {-1, "Инженер", R"({"job":null})"},
        {0, "Инженер", R"({"job":"Инженер"})"},
        {5, "", R"({"job":""})"},
    };
    for (const auto &c : cases) {
        TJobOf job;
        job.SetJobId(c.Id);
        job.SetJob(c.Job);
        EXPECT_EQ(TJobOf::Fields().WriteEvery(job).ToJson(), c.Expected) << c.Id;
    }
    TJobOf job;
    ASSERT_TRUE(TJobOf::Fields().Read(job, Json(R"({"job":"Техник"})")));
    EXPECT_EQ(job.Job(), "Техник") << "read whatever the id";
}

TEST(DeclaredRecord, ReadRules)
{
    const TDateTime seenUtc = EncodeDateTime(2024, 3, 15, 10, 30, 0, 0);
    struct TCase
    {
        const char *Name;
        const char *Json;
        QString Fields;
    } cases[] = {
        {"every rule", R"({"id":5000000000,"owner_id":7,"rank":"3","title":"Лампа","note":"n","is_active":true,)"
                       R"("is_shared":"ON","price":"12,50","due":"2024-03-15","seen":"2024-03-15 10:30:00",)"
                       R"("group":{"name":"Свет"}})",
         "5000000000|7|3|Лампа|n|1|1|12.5|" + QString::number(EncodeDate(2024, 3, 15), 'g', 15) + u'|'
             + QString::number(UtcToLocal(seenUtc), 'g', 15) + "|Свет|draft|"},
        // Int32Id gives up beyond 32 bits; a JSON flag is not read from text, a
        // text flag is read from "1" and JSON true; numbers as text with ".".
        {"values in other forms", R"({"owner_id":5000000000,"title":12.50,"is_active":"true","is_shared":1,)"
                                  R"("price":7.25,"due":"2024-03-15T08:00:00","group":"Свет"})",
         "-1|-1|-1|12.50||0|1|7.25|" + QString::number(EncodeDateTime(2024, 3, 15, 8, 0, 0, 0), 'g', 15)
             + "|0||draft|"},
        {"unusable values", R"({"id":15.5,"rank":true,"title":null,"is_shared":"yes","price":"abc","due":"",)"
                            R"("seen":"","group":{"title":"x"}})",
         Cleared},
        {"missing members", "{}", Cleared},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TSample sample;
        ASSERT_TRUE(TSample::Fields().Read(sample, Json(c.Json)));
        EXPECT_EQ(Line(sample), c.Fields);
    }
    TSample sample;
    sample.SetTitle("kept");
    for (const char *notAnObject : {"[]", "null", R"("text")"})
        EXPECT_FALSE(TSample::Fields().Read(sample, Json(notAnObject))) << notAnObject;
    EXPECT_EQ(sample.Title(), "kept");
}

TEST(DeclaredRecord, WriteRulesMaskAndRoundTrip)
{
    TSample sample;
    Fill(sample);
    struct TCase
    {
        const char *Name;
        std::function<void(TSample &)> Change;
        QString Mask;
        QByteArray Expected;
    } cases[] = {
        {"set values, untagged rows", [](TSample &) {}, "",
         R"({"id":5000000000,"owner_id":7,"rank":3,"title":"Лампа","is_active":true,"is_shared":true,)"
         R"("price":12.5,"due":"2024-03-15"})"},
        {"tagged rows too", [](TSample &) {}, "#base#|#data#",
         R"({"id":5000000000,"owner_id":7,"rank":3,"title":"Лампа","note":"n","is_active":true,"is_shared":true,)"
         R"("price":12.5,"due":"2024-03-15","group":{"name":"Свет"}})"},
        {"empty values",
         [](TSample &S) {
             S.Clear();
             S.SetPrice(5);
         },
         "#data#",
         R"({"owner_id":null,"rank":-1,"title":"","note":null,"is_active":false,"is_shared":false,"price":5.0,)"
         R"("due":null,"group":{"name":null}})"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change(sample);
        EXPECT_EQ(TSample::Fields().Write(sample, c.Mask).ToJson(), c.Expected);
    }

    // What is written reads back to the same text.
    Fill(sample);
    const QByteArray written = TSample::Fields().WriteEvery(sample).ToJson();
    TSample copy;
    ASSERT_TRUE(TSample::Fields().Read(copy, Json(written.constData())));
    EXPECT_EQ(TSample::Fields().WriteEvery(copy).ToJson(), written);
}

TEST(DeclaredRecord, AssignAndClearFollowTheTable)
{
    TSample fresh;
    EXPECT_EQ(Line(fresh), Cleared);

    TSample source;
    Fill(source);
    source.SetRemoteError("422");
    TSample copy;
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(Line(copy), Line(source));
    EXPECT_EQ(copy.RemoteError(), "422");
    EXPECT_NE(&copy.Part(), &source.Part());

    copy.Clear();
    EXPECT_EQ(Line(copy), Cleared);
    EXPECT_EQ(copy.RemoteError(), "");

    // Nothing, or another class: the record's fields cleared.
    Fill(copy);
    EXPECT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(Line(copy), Cleared);
    TPart other;
    other.SetRemoteError("403");
    Fill(copy);
    EXPECT_EQ(copy.Assign(&other), 0);
    EXPECT_EQ(Line(copy), Cleared);
    EXPECT_EQ(copy.RemoteError(), "403");

    // A part that cannot be copied fails the whole copy and leaves it cleared.
    source.Part().SetIsRefused(true);
    Fill(copy);
    EXPECT_EQ(copy.Assign(&source), -1);
    EXPECT_EQ(Line(copy), Cleared);
}

TEST(DeclaredRecord, RulesThatDoNotFitTheTypeAndLocksRefused)
{
    using F = TJsonFields<TSample>;
    EXPECT_THROW(F::Field(u"title", &TSample::Title, &TSample::SetTitle, TJsonRead::Int64Id), EArgumentException);
    EXPECT_THROW(F::Field(u"rank", &TSample::Rank, &TSample::SetRank, TJsonRead::Int64Id), EArgumentException);
    EXPECT_THROW(F::Field(u"title", &TSample::Title, &TSample::SetTitle, TJsonRead::Text,
                          TJsonWrite::NullWhenNegative),
                 EArgumentException);
    EXPECT_THROW(F::Field(u"seen", &TSample::Seen, &TSample::SetSeen, TJsonRead::UtcDateTime), EArgumentException);
    EXPECT_THROW(F::Field(u"price", &TSample::Price, &TSample::SetPrice, TJsonRead::Number, TJsonWrite::NullWhenEmpty),
                 EArgumentException);
    EXPECT_NO_THROW(F::Field(u"owner_id", &TSample::OwnerId, &TSample::SetOwnerId, TJsonRead::Int32Id));

    // A record locked elsewhere is neither read nor written.
    const TShortLockLimit limit(std::chrono::milliseconds(20));
    TSample sample;
    TLockHolder holder(sample);
    EXPECT_FALSE(TSample::Fields().Read(sample, Json(R"({"id":1})")));
    EXPECT_THROW(TSample::Fields().Write(sample, {}), ELockError);
}

CORVANTA_DECLARE_EXCEPTION(ESamplesError, Exception)
class TSamples : public TRemoteListOf<TSample, ESamplesError>
{
    CORVANTA_DATA_CLASS(TSamples)
};

TEST(DeclaredRecord, ReadingRecordsOfAnArray)
{
    TSamples samples;
    ASSERT_EQ(samples.Add(std::int64_t{1}), 0);
    const TJsonValue array = Json(R"([{"id":2,"title":"a"}, 5, null, "x", {"title":"b"}])");
    EXPECT_TRUE(JsonReadRecords(&array, &samples));
    EXPECT_EQ(samples.IDs(), "2");
    ASSERT_EQ(samples.Count(), 2);
    EXPECT_EQ(samples.GetItem(1).Title(), "b");
    const TJsonValue object = Json(R"({"id":3})");
    EXPECT_TRUE(JsonReadRecords(&object, &samples));
    EXPECT_EQ(samples.Count(), 0);
    EXPECT_FALSE(JsonReadRecords<TSamples>(&array, nullptr));
}

TEST(DeclaredRecord, ARowWithTaggedPartsWritesWhatTheMaskAsksFor)
{
    using F = TJsonFields<TSample>;
    F::TRow row;
    row.WriteMasked = [](const TSample &ASample, TJsonValue &AObject, const QString *AMask) {
        TJsonValue part = TJsonValue::Object();
        if (!AMask || AMask->contains(u"#title#"))
            AddJsonString(part, QStringLiteral("title"), ASample.Title());
        if (!AMask || AMask->contains(u"#note#"))
            AddJsonString(part, QStringLiteral("note"), ASample.Note());
        if (part.Count() > 0)
            AObject.Add(QStringLiteral("part"), std::move(part));
    };
    const F table{F::Field(u"id", &TSample::Id, &TSample::SetId, TJsonRead::Int64Id, TJsonWrite::Always, u"#id#"),
                  row};
    TSample sample;
    sample.SetId(4);
    sample.SetTitle("t");
    sample.SetNote("n");
    EXPECT_EQ(table.WriteEvery(sample).ToJson(), R"({"id":4,"part":{"title":"t","note":"n"}})");
    EXPECT_EQ(table.Write(sample, "#note#|#id#").ToJson(), R"({"id":4,"part":{"note":"n"}})");
    EXPECT_EQ(table.Write(sample, "#id#").ToJson(), R"({"id":4})");
}

} // namespace RecordTest
