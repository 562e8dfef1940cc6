#include "views/tools/View.Import.Excel.Run.h"

#include "core/Core.Common.Files.h"
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Core.Logging.h"
#include "platform/Platform.Spreadsheet.h"

#include <cmath>

QString ImportExcelCellText(const TSpreadsheet &ASheet, int ARow, int ACol)
{
    const TSpreadsheetCell cell = ASheet.Cell(ARow, ACol);
    switch (cell.Type) {
    case TSpreadsheetCellType::Text:
        return cell.Text;
    case TSpreadsheetCellType::Number:
        return QString::number(cell.Number, 'g', 15);
    case TSpreadsheetCellType::Date:
        return FormatDateTime(cell.Date - std::floor(cell.Date) != 0 ? QStringLiteral("dd.mm.yyyy hh:nn:ss")
                                                                      : QStringLiteral("dd.mm.yyyy"),
                              cell.Date);
    case TSpreadsheetCellType::Empty:
        break;
    }
    return QString();
}

TImportExcelBatch BuildImportExcelBatch(const TSpreadsheet &ASheet, const QString &AEntityName,
                                        const TImportExcelFields &AFields, int AFirstRow, int ALastRow)
{
    const std::vector<TImportExcelField *> fields = AFields.ToArray();
    TJsonValue rows = TJsonValue::Array();
    const int last = std::min(ALastRow, ASheet.RowCount());
    for (int row = std::max(AFirstRow, 1); row <= last; ++row) {
        TJsonValue item = TJsonValue::Object();
        for (const TImportExcelField *field : fields) {
            if (field->FieldType() == TImportExcelFieldType::Entity)
                item.Add(field->Code(), TJsonValue::Integer(field->EntityId()));
            else
                item.Add(field->Code(), TJsonValue::String(field->ExcelColumnNumber() < 0
                                                               ? QString()
                                                               : ImportExcelCellText(ASheet, row - 1,
                                                                                     field->ExcelColumnNumber())));
        }
        rows.Append(std::move(item));
    }
    TImportExcelBatch batch{TJsonValue::Object(), TJsonValue::Object()};
    batch.Data.Add(AEntityName, std::move(rows));
    batch.Settings.Add(QStringLiteral("first_row"), TJsonValue::Integer(AFirstRow));
    batch.Settings.Add(QStringLiteral("last_row"), TJsonValue::Integer(ALastRow));
    for (const TImportExcelField *field : fields)
        batch.Settings.Add(field->Code(), TJsonValue::String(ColumnIndexToLetter(field->ExcelColumnNumber())));
    return batch;
}

QString StartImportFromExcelFile(TBroker *ABroker, const TStatusToolPtr &AStatus, const QString &AEntityName,
                                 std::int64_t AClientSystemId, const TImportExcelFields &AFields,
                                 const QString &AFileName, int AFirstRow, int ALastRow)
{
    if (!IsFileReadable(AFileName))
        return QStringLiteral("#file_busy");
    TSpreadsheet sheet;
    try {
        sheet = ReadSpreadsheet(AFileName);
    } catch (const ESpreadsheetError &e) {
        TLogger::Send(QStringLiteral("[StartImportFromExcelFile] ") + e.Message(), TLogLevel::Warning);
        return QStringLiteral("#file_wrong");
    }
    const TImportExcelBatch batch = BuildImportExcelBatch(sheet, AEntityName, AFields, AFirstRow, ALastRow);
    StartToolImportFromExcel(ABroker, AStatus, AEntityName, AClientSystemId, &batch.Data, &batch.Settings, AFileName);
    return QString();
}
