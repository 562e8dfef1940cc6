#pragma once
// What a screen does after the mapping dialog accepted: it reads the first
// sheet of the chosen file and starts the batch import of its rows. The
// workbook is read whole before anything is sent, so a file that cannot be
// read, or a damaged one, starts no import at all.
#include "controllers/tools/Controller.Tools.h"
#include "models/tools/Model.Import.Excel.h"

class TSpreadsheet;

// The data and settings objects of a batch import (see Controller.Tools.h):
// one row object per sheet row AFirstRow..min(ALastRow, last used row)
// (counted from 1), with each field's code → its cell's text (column fields)
// or its record id (record fields), in the order of AFields; the settings
// keep the rows as entered and each field's column letter ("" for none).
struct TImportExcelBatch
{
    TJsonValue Data;
    TJsonValue Settings;
};
TImportExcelBatch BuildImportExcelBatch(const TSpreadsheet &ASheet, const QString &AEntityName,
                                        const TImportExcelFields &AFields, int AFirstRow, int ALastRow);

// The text an import sends for a cell: texts as they are, numbers in their
// shortest form ("12.5", "7707083893"), dates as "dd.mm.yyyy" (with
// " hh:nn:ss" when they carry a time); empty for an empty cell.
QString ImportExcelCellText(const TSpreadsheet &ASheet, int ARow, int ACol);

// Checks and reads the file, then starts the import into AStatus. Empty when
// it started; otherwise the screen's error key and nothing was sent:
// "#file_busy" for a file that cannot be read, "#file_wrong" for one that
// is no readable workbook.
QString StartImportFromExcelFile(TBroker *ABroker, const TStatusToolPtr &AStatus, const QString &AEntityName,
                                 std::int64_t AClientSystemId, const TImportExcelFields &AFields,
                                 const QString &AFileName, int AFirstRow, int ALastRow);
