// The import field model: trimming, the list operations' codes and the
// copies a dialog makes of the caller's lists.
#include "models/tools/Model.Import.Excel.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

void AddThreeFields(TImportExcelFields &fields)
{
    fields.Add(QStringLiteral("1"), QStringLiteral("inn"), QStringLiteral("ИНН"), true, 1);
    fields.Add(QStringLiteral("1"), QStringLiteral("cash_box_id"), QStringLiteral("Касса"), true, std::int64_t(4),
               QStringLiteral(" Основная "));
    fields.Add(QStringLiteral("2"), QStringLiteral("phone"), QStringLiteral("Телефон"), false, -1);
}

QStringList Codes(const TImportExcelFields &AFields)
{
    QStringList codes;
    for (const TImportExcelField *field : AFields.ToArray())
        codes << field->Code();
    return codes;
}

TEST(ImportExcelFieldTest, NewFieldTrimsItsNamesButNotTheRecordTitle)
{
    TImportExcelField field;
    EXPECT_EQ(field.FieldType(), TImportExcelFieldType::ExcelColumn);
    EXPECT_EQ(field.ExcelColumnNumber(), -1);
    EXPECT_EQ(field.EntityId(), -1);
    EXPECT_FALSE(field.IsMandatory());
    EXPECT_FALSE(field.IsMapped());
    field.SetCode(QStringLiteral(" \t inn \n"));
    field.SetGroup(QStringLiteral(" 1 "));
    field.SetTitle(QStringLiteral("  ИНН "));
    field.SetEntityTitle(QStringLiteral("  ООО  "));
    EXPECT_EQ(field.Code(), QStringLiteral("inn"));
    EXPECT_EQ(field.Group(), QStringLiteral("1"));
    EXPECT_EQ(field.Title(), QStringLiteral("ИНН"));
    EXPECT_EQ(field.EntityTitle(), QStringLiteral("  ООО  "));
    field.SetExcelColumnNumber(0);
    EXPECT_TRUE(field.IsMapped()) << "column A is a column";
    field.SetFieldType(TImportExcelFieldType::Entity);
    EXPECT_FALSE(field.IsMapped()) << "a record field needs its record";

    TImportExcelGroup group;
    group.SetCode(QStringLiteral(" 2 "));
    group.SetTitle(QStringLiteral(" Реквизиты "));
    TImportExcelGroup copy;
    EXPECT_EQ(copy.Assign(&group), 0);
    EXPECT_EQ(copy.Code(), QStringLiteral("2"));
    EXPECT_EQ(copy.Title(), QStringLiteral("Реквизиты"));
}

TEST(ImportExcelFieldsTest, ListOperationsAndTheirCodes)
{
    TImportExcelFields empty;
    EXPECT_EQ(empty.IndexOfByCode(QStringLiteral("inn"), false), -5);
    EXPECT_EQ(empty.Delete(0), -4);
    EXPECT_EQ(empty.Exchange(0, 0), -4);
    EXPECT_THROW(empty.GetItem(0), EImportExcelFieldsError);

    TImportExcelFields fields;
    AddThreeFields(fields);
    EXPECT_EQ(fields.IndexOfByCode(QStringLiteral("CASH_BOX_ID"), false), 1);
    EXPECT_EQ(fields.IndexOfByCode(QStringLiteral("site"), false), -5);
    const TImportExcelField &record = fields.GetItem(1);
    EXPECT_EQ(record.FieldType(), TImportExcelFieldType::Entity);
    EXPECT_EQ(record.ExcelColumnNumber(), -1);
    EXPECT_EQ(record.EntityId(), 4);
    EXPECT_EQ(record.EntityTitle(), QStringLiteral(" Основная "));
    EXPECT_EQ(fields.GetItem(0).EntityId(), -1);

    EXPECT_EQ(fields.Delete(3), -4);
    EXPECT_EQ(fields.Move(0, 3), -4);
    EXPECT_EQ(fields.Exchange(2, 2), 0);
    EXPECT_EQ(Codes(fields), (QStringList{"inn", "cash_box_id", "phone"}));
    fields.SetCapacity(1);
    EXPECT_EQ(fields.Count(), 3);
    EXPECT_EQ(fields.Move(0, 2), 0);
    EXPECT_EQ(Codes(fields), (QStringList{"cash_box_id", "phone", "inn"}));

    // SetItem copies into the item there; the item object stays.
    const TImportExcelField *before = &fields.GetItem(0);
    TImportExcelFields other;
    AddThreeFields(other);
    fields.SetItem(0, other.GetItem(2));
    EXPECT_EQ(&fields.GetItem(0), before);
    EXPECT_EQ(fields.GetItem(0).Code(), QStringLiteral("phone"));
}

TEST(ImportExcelFieldsTest, AssignMakesIndependentCopiesInOrder)
{
    TImportExcelFields source;
    AddThreeFields(source);
    TImportExcelFields copy;
    copy.Add(QStringLiteral("9"), QStringLiteral("old"), QString(), false, 3);
    EXPECT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(Codes(copy), Codes(source));
    copy.GetItem(0).SetExcelColumnNumber(7);
    EXPECT_EQ(source.GetItem(0).ExcelColumnNumber(), 1);
    EXPECT_EQ(copy.GetItem(1).EntityTitle(), QStringLiteral(" Основная "));
    EXPECT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(copy.Count(), 0);
}

TEST(ImportExcelFieldsTest, DeclaredFieldSets)
{
    TImportExcelGroups groups;
    TImportExcelFields charges;
    DeclareImportCharges(groups, charges);
    ASSERT_EQ(charges.Count(), 14);
    EXPECT_EQ(groups.GetItem(0).Title(), QStringLiteral("Общие"));
    QStringList records;
    QStringList optional;
    for (const TImportExcelField *field : charges.ToArray()) {
        if (field->FieldType() == TImportExcelFieldType::Entity)
            records << field->Code();
        if (!field->IsMandatory())
            optional << field->Code();
        EXPECT_FALSE(field->IsMapped()) << field->Code().toStdString();
    }
    EXPECT_EQ(records, (QStringList{"cash_box_id", "type_expense_id"}));
    EXPECT_EQ(optional, (QStringList{"email", "total_vat_internal", "total_internal", "contractor_rating"}));

    const auto key = [](const QString &AKey) -> QString { return u'[' + AKey + u']'; };
    TImportExcelGroups companyGroups;
    TImportExcelFields companies;
    DeclareImportClientCompanies(companyGroups, companies, key);
    ASSERT_EQ(companies.Count(), 17);
    EXPECT_EQ(companies.GetItem(1).Code(), QStringLiteral("client_structure_name"));
    EXPECT_EQ(companies.GetItem(1).Title(), QStringLiteral("[client_companies_import_field_structure]"));
    EXPECT_EQ(companies.GetItem(16).Group(), QStringLiteral("2"));
    TImportExcelGroups addressGroups;
    TImportExcelFields addresses;
    DeclareImportScheduleAddresses(addressGroups, addresses, key);
    ASSERT_EQ(addresses.Count(), 3);
    EXPECT_EQ(addresses.GetItem(0).Title(), QStringLiteral("[pbfbs_import_field_title]"));
    EXPECT_EQ(addresses.GetItem(2).Title(), QStringLiteral("[pbfbs_import_field_area]"));
}

} // namespace
