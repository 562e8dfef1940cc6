#include "models/tools/Model.Import.Excel.h"

#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"

namespace {

// Clear, then copy; a failed copy leaves the target cleared and is logged.
template <class T, class TCopy>
int AssignPlain(T &ATarget, const T *ASource, const QString &AClassName, TCopy ACopy)
{
    try {
        ATarget.Clear();
        if (ASource)
            ACopy(*ASource);
        return 0;
    } catch (const std::exception &e) {
        ATarget.Clear();
        TLogger::Send(QStringLiteral("[") + AClassName + QStringLiteral(".Assign] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
        return IsOutOfMemory(e) ? -2 : -1;
    }
}

} // namespace

void TImportExcelField::SetGroup(const QString &AValue) { FGroup = Trim(AValue); }
void TImportExcelField::SetCode(const QString &AValue) { FCode = Trim(AValue); }
void TImportExcelField::SetTitle(const QString &AValue) { FTitle = Trim(AValue); }

bool TImportExcelField::IsMapped() const
{
    return FFieldType == TImportExcelFieldType::Entity ? FEntityId >= 0 : FExcelColumnNumber >= 0;
}

int TImportExcelField::Assign(const TImportExcelField *ASource)
{
    return AssignPlain(*this, ASource, QStringLiteral("TImportExcelField"), [this](const TImportExcelField &S) {
        FGroup = S.FGroup;
        FCode = S.FCode;
        FTitle = S.FTitle;
        FIsMandatory = S.FIsMandatory;
        FFieldType = S.FFieldType;
        FExcelColumnNumber = S.FExcelColumnNumber;
        FEntityId = S.FEntityId;
        FEntityTitle = S.FEntityTitle;
    });
}

void TImportExcelField::Clear() { *this = TImportExcelField(); }

void TImportExcelGroup::SetCode(const QString &AValue) { FCode = Trim(AValue); }
void TImportExcelGroup::SetTitle(const QString &AValue) { FTitle = Trim(AValue); }

int TImportExcelGroup::Assign(const TImportExcelGroup *ASource)
{
    return AssignPlain(*this, ASource, QStringLiteral("TImportExcelGroup"), [this](const TImportExcelGroup &S) {
        FCode = S.FCode;
        FTitle = S.FTitle;
    });
}

void TImportExcelGroup::Clear() { *this = TImportExcelGroup(); }

int TImportExcelFields::Add(const QString &AGroup, const QString &ACode, const QString &ATitle, bool AIsMandatory,
                            TImportExcelFieldType AFieldType, std::int32_t AExcelColumnNumber,
                            std::int64_t AEntityId, const QString &AEntityTitle)
{
    return AddNew([&](TImportExcelField &AItem) {
        AItem.SetGroup(AGroup);
        AItem.SetCode(ACode);
        AItem.SetTitle(ATitle);
        AItem.SetIsMandatory(AIsMandatory);
        AItem.SetFieldType(AFieldType);
        AItem.SetExcelColumnNumber(AExcelColumnNumber);
        AItem.SetEntityId(AEntityId);
        AItem.SetEntityTitle(AEntityTitle);
    });
}

int TImportExcelFields::Add(const QString &AGroup, const QString &ACode, const QString &ATitle, bool AIsMandatory,
                            std::int32_t AExcelColumnNumber)
{
    return Add(AGroup, ACode, ATitle, AIsMandatory, TImportExcelFieldType::ExcelColumn, AExcelColumnNumber, -1,
               QString());
}

int TImportExcelFields::Add(const QString &AGroup, const QString &ACode, const QString &ATitle, bool AIsMandatory,
                            std::int64_t AEntityId, const QString &AEntityTitle)
{
    return Add(AGroup, ACode, ATitle, AIsMandatory, TImportExcelFieldType::Entity, -1, AEntityId, AEntityTitle);
}

int TImportExcelFields::IndexOfByCode(const QString &ACode, bool AIsQuickFind) const
{
    return IndexOfByKey(ACode, AIsQuickFind, &TImportExcelField::Code);
}

int TImportExcelGroups::Add(const QString &ACode, const QString &ATitle)
{
    return AddNew([&](TImportExcelGroup &AItem) {
        AItem.SetCode(ACode);
        AItem.SetTitle(ATitle);
    });
}

int TImportExcelGroups::IndexOfByCode(const QString &ACode, bool AIsQuickFind) const
{
    return IndexOfByKey(ACode, AIsQuickFind, &TImportExcelGroup::Code);
}

void DeclareImportClientCompanies(TImportExcelGroups &AGroups, TImportExcelFields &AFields,
                                  const TImportExcelTranslate &ATranslate)
{
    AGroups.Add(QStringLiteral("1"), ATranslate(QStringLiteral("client_companies_import_group_common")));
    AGroups.Add(QStringLiteral("2"), ATranslate(QStringLiteral("client_companies_import_group_details")));
    const char *const fields[][3] = {
        {"1", "type_property", "type_property"},
        {"1", "client_structure_name", "structure"},
        {"1", "client_entity_name", "company"},
        {"1", "phone", "phone"},
        {"1", "site", "site"},
        {"1", "industry", "industry"},
        {"1", "leadsource", "leadsource"},
        {"2", "inn", "inn"},
        {"2", "ogrn", "ogrn"},
        {"2", "giro", "giro"},
        {"2", "client_bank", "client_bank"},
        {"2", "bik", "bik"},
        {"2", "kpp", "kpp"},
        {"2", "address", "address"},
        {"2", "signatory_position", "signatory_position"},
        {"2", "acts_basis", "acts_basis"},
        {"2", "fio_signatory", "fio_signatory"},
    };
    for (const auto &field : fields)
        AFields.Add(QLatin1String(field[0]), QLatin1String(field[1]),
                    ATranslate(QStringLiteral("client_companies_import_field_") + QLatin1String(field[2])), false, -1);
}

void DeclareImportCharges(TImportExcelGroups &AGroups, TImportExcelFields &AFields)
{
    const QString group = QStringLiteral("1");
    AGroups.Add(group, QStringLiteral("Общие"));
    const struct
    {
        const char *Code;
        const char *Title;
        bool IsEntity;
        bool IsMandatory;
    } fields[] = {
        {"cash_box_id", "Наш счёт/касса", true, true},
        {"name", "Юридическое лицо контрагента", false, true},
        {"inn", "ИНН контрагента", false, true},
        {"giro", "Номер счёта контрагента", false, true},
        {"bik", "БИК", false, true},
        {"phone", "Телефон", false, true},
        {"email", "E-mail", false, false},
        {"town", "Город", false, true},
        {"vat", "Ставка НДС", false, true},
        {"total_vat_internal", "Сумма с НДС", false, false},
        {"total_internal", "Сумма без НДС", false, false},
        {"type_expense_id", "Тип расходов", true, true},
        {"description", "Назначение платежа", false, true},
        {"contractor_rating", "Оценка контрагента", false, false},
    };
    for (const auto &field : fields)
        AFields.Add(group, QLatin1String(field.Code), QString::fromUtf8(field.Title), field.IsMandatory,
                    field.IsEntity ? TImportExcelFieldType::Entity : TImportExcelFieldType::ExcelColumn, -1, -1,
                    QString());
}

void DeclareImportScheduleAddresses(TImportExcelGroups &AGroups, TImportExcelFields &AFields,
                                    const TImportExcelTranslate &ATranslate)
{
    const QString group = QStringLiteral("1");
    AGroups.Add(group, ATranslate(QStringLiteral("pbfbs_import_group_common")));
    for (const char *code : {"name", "address", "area"}) {
        const QString key = QStringLiteral("pbfbs_import_field_")
                            + (QLatin1String(code) == u"name" ? QStringLiteral("title") : QLatin1String(code));
        AFields.Add(group, QLatin1String(code), ATranslate(key), false, -1);
    }
}
