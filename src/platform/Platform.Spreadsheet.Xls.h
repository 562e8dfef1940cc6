#pragma once
// The ".xls" reader: a check of the compound file that holds the workbook,
// then FreeXL for the cells, with dates taken from the cells' own serials.
#include "platform/Platform.Spreadsheet.h"

#include <QByteArray>
#include <QtEndian>

// A little-endian number at a byte offset the caller has checked.
template <typename T>
T LittleEndianAt(const QByteArray &AData, qsizetype AAt)
{
    return qFromLittleEndian<T>(AData.constData() + AAt);
}

// The workbook stream ("Workbook", or "Book" of older writers) of a compound
// file, after checking the header, the allocation tables, the directory
// (entry names of at most 64 bytes, links inside the directory, no loops) and
// that every chain stays inside the file. Raises ESpreadsheetError naming
// what is wrong.
QByteArray XlsWorkbookStream(const QByteArray &AFile);

// The first sheet of an ".xls" file. Raises ESpreadsheetError.
TSpreadsheet ReadXlsWorkbook(const QString &AFileName);
