#include "models/typedicts/Model.TypeDocument.h"
#include "support/JsonHelpers.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// Every field as one comparable line.
QString DocumentFields(const TTypeDocument &AType)
{
    QStringList fields;
#define CORVANTA_TEST_FIELD(Type, Name, Default) fields << QVariant::fromValue(AType.Name()).toString();
    CORVANTA_TYPE_DOCUMENT_FIELDS(CORVANTA_TEST_FIELD)
#undef CORVANTA_TEST_FIELD
    return fields.join(u'|');
}

const QString NewDocumentType = "-1|-1||false|false|false|false|false|false|false|false|false|false|true|false|false|false";

} // namespace

TEST(TypeDocument, ANewTypeWatchesOnlyTheReturnOfTheHardCopy)
{
    TTypeDocument type;
    EXPECT_EQ(DocumentFields(type), NewDocumentType);
    type.SetIsControlPartnerDocumentReturn(false);
    type.SetTitle("Акт");
    type.Clear();
    EXPECT_EQ(DocumentFields(type), NewDocumentType);

    // Read from a reply without the member, it stays set.
    TTypeDocument read;
    ASSERT_TRUE(TTypeDocument::Fields().Read(read, Json(R"({"control_receipt_original_counterparty": null})")));
    EXPECT_EQ(DocumentFields(read), NewDocumentType);
}

TEST(TypeDocument, ReadsFlagsFromTheirText)
{
    struct TCase
    {
        const char *Value;
        bool Expected;
    };
    const TCase cases[] = {{"\"on\"", true}, {"\"ON\"", true}, {"1", true},      {"\"1\"", true},
                           {"true", true},   {"\"TRUE\"", true}, {"\"yes\"", false}, {"0", false},
                           {"false", false}, {"\"\"", false}};
    for (const TCase &c : cases) {
        TTypeDocument type;
        const QByteArray text = QByteArray(R"({"mandatory": )") + c.Value +
                                R"(, "control_receipt_original_counterparty": )" + c.Value + "}";
        ASSERT_TRUE(TTypeDocument::Fields().Read(type, Json(text.constData())));
        EXPECT_EQ(type.IsMandatory(), c.Expected) << c.Value;
        EXPECT_EQ(type.IsControlPartnerDocumentReturn(), c.Expected) << c.Value;
    }

    TTypeDocument type;
    ASSERT_TRUE(TTypeDocument::Fields().Read(type, Json(R"({"id": 4294967296, "client_system_id": "12",
        "name": " Договор ", "approval_lawyer": "on", "control_receipt_original_department": 1})")));
    EXPECT_EQ(type.Id(), -1);
    EXPECT_EQ(type.ClientSystemId(), 12);
    EXPECT_EQ(type.Title(), " Договор ");
    EXPECT_TRUE(type.IsApproveByLawyer());
    EXPECT_TRUE(type.IsControlAccountantReceive());
}

TEST(TypeDocument, WritesEveryFlagAndNoId)
{
    TTypeDocument type;
    type.SetId(9);
    type.SetTitle("   ");
    type.SetIsCreateByLawyer(true);
    EXPECT_EQ(TTypeDocument::Fields().Write(type, {}).ToJson(),
              R"({"client_system_id":null,"name":null,"mandatory":false,"visible":false,)"
              R"("creation_by_department_request":false,"created_lawyer_request":true,)"
              R"("creation_by_user_request":false,"approval_by_department":false,"approval_lawyer":false,)"
              R"("control_process_signing_original_company":false,"control_transfer_counterparty":false,)"
              R"("control_receipt_counterparty":false,"control_receipt_original_counterparty":true,)"
              R"("control_return_signed_original_counterparty":false,"control_transfer_original_department":false,)"
              R"("control_receipt_original_department":false})");

    type.SetClientSystemId(4);
    type.SetTitle(" a&b ");
    const TJsonValue body = TTypeDocument::Fields().Write(type, {});
    EXPECT_EQ(body[u"client_system_id"].ToJson(), "4");
    EXPECT_EQ(body[u"name"].ToJson(), R"(" a&b ")");
}

TEST(TypeDocument, ListAddsATypeFromItsMainFields)
{
    TTypeDocuments list;
    ASSERT_EQ(list.Add(5, 7, "Счёт", true, true), 0);
    ASSERT_EQ(list.Add(nullptr), 0);
    EXPECT_EQ(DocumentFields(list.GetItem(0)), "5|7|Счёт|true|true|false|false|false|false|false|false|false|false|"
                                                "true|false|false|false");
    EXPECT_EQ(DocumentFields(list.GetItem(1)), NewDocumentType);
    EXPECT_EQ(list.IndexOfByTitle("СЧЁТ", false), -5); // Cyrillic letters do not fold
}
