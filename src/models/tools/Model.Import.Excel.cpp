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
