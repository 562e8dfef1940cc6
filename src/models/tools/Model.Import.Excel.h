#pragma once
// The fields of one import from a spreadsheet: which keys the receiving
// entity takes, under which group each is declared, which must be mapped,
// and after the mapping dialog which sheet column (0 = A .. 25 = Z) or
// which picked record supplies each. Used on the UI thread only; the lists
// own their items and keep the order of declaration.
#include "core/Core.Item.h"

#include <cstdint>
#include <functional>

CORVANTA_DECLARE_EXCEPTION(EImportExcelFieldsError, Exception)
CORVANTA_DECLARE_EXCEPTION(EImportExcelGroupsError, Exception)

enum class TImportExcelFieldType : std::uint8_t {
    ExcelColumn, // the text of the row's cell in the field's column
    Entity       // one record's id, the same for every row
};

class TImportExcelField
{
public:
    // Group, code and title are stored trimmed; the entity title as given.
    QString Group() const { return FGroup; }
    void SetGroup(const QString &AValue);
    QString Code() const { return FCode; }
    void SetCode(const QString &AValue);
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue);
    bool IsMandatory() const { return FIsMandatory; }
    void SetIsMandatory(bool AValue) { FIsMandatory = AValue; }
    TImportExcelFieldType FieldType() const { return FFieldType; }
    void SetFieldType(TImportExcelFieldType AValue) { FFieldType = AValue; }
    // -1: no column.
    std::int32_t ExcelColumnNumber() const { return FExcelColumnNumber; }
    void SetExcelColumnNumber(std::int32_t AValue) { FExcelColumnNumber = AValue; }
    // -1: no record.
    std::int64_t EntityId() const { return FEntityId; }
    void SetEntityId(std::int64_t AValue) { FEntityId = AValue; }
    QString EntityTitle() const { return FEntityTitle; }
    void SetEntityTitle(const QString &AValue) { FEntityTitle = AValue; }

    // Whether the field has its column or its record.
    bool IsMapped() const;

    // Clears, then copies ASource when given. 0, or -1/-2 (logged) with the field cleared.
    int Assign(const TImportExcelField *ASource);
    void Clear();

private:
    QString FGroup;
    QString FCode;
    QString FTitle;
    bool FIsMandatory = false;
    TImportExcelFieldType FFieldType = TImportExcelFieldType::ExcelColumn;
    std::int32_t FExcelColumnNumber = -1;
    std::int64_t FEntityId = -1;
    QString FEntityTitle;
};

class TImportExcelGroup
{
public:
    QString Code() const { return FCode; }
    void SetCode(const QString &AValue);
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue);

    int Assign(const TImportExcelGroup *ASource);
    void Clear();

private:
    QString FCode;
    QString FTitle;
};

class TImportExcelFields : public TRemoteListOf<TImportExcelField, EImportExcelFieldsError>
{
    CORVANTA_DATA_CLASS(TImportExcelFields)

public:
    using TListOf::Add;
    // Appends a field with these values: a code (0, -1, -2), not a position.
    int Add(const QString &AGroup, const QString &ACode, const QString &ATitle, bool AIsMandatory,
            TImportExcelFieldType AFieldType, std::int32_t AExcelColumnNumber, std::int64_t AEntityId,
            const QString &AEntityTitle);
    // A column field (no record).
    int Add(const QString &AGroup, const QString &ACode, const QString &ATitle, bool AIsMandatory,
            std::int32_t AExcelColumnNumber);
    // A record field (no column).
    int Add(const QString &AGroup, const QString &ACode, const QString &ATitle, bool AIsMandatory,
            std::int64_t AEntityId, const QString &AEntityTitle);
    // Codes compare with ASCII letter case ignored; -5 when none matches.
    int IndexOfByCode(const QString &ACode, bool AIsQuickFind) const;
};

class TImportExcelGroups : public TRemoteListOf<TImportExcelGroup, EImportExcelGroupsError>
{
    CORVANTA_DATA_CLASS(TImportExcelGroups)

public:
    using TListOf::Add;
    int Add(const QString &ACode, const QString &ATitle);
    int IndexOfByCode(const QString &ACode, bool AIsQuickFind) const;
};

// The field sets of the imports the screens offer, with their entity names.
// Titles that are translation keys go through ATranslate.
using TImportExcelTranslate = std::function<QString(const QString &AKey)>;
// "client_company": group "1" common, group "2" details; nothing mandatory.
void DeclareImportClientCompanies(TImportExcelGroups &AGroups, TImportExcelFields &AFields,
                                  const TImportExcelTranslate &ATranslate);
// "project_payments" and "office_month_payments": the cash box and the
// expense type are records picked in the dialog; the caller adds its
// project or office month after OK.
void DeclareImportCharges(TImportExcelGroups &AGroups, TImportExcelFields &AFields);
// "project_town_schedule_addresses": name, address and area.
void DeclareImportScheduleAddresses(TImportExcelGroups &AGroups, TImportExcelFields &AFields,
                                    const TImportExcelTranslate &ATranslate);
