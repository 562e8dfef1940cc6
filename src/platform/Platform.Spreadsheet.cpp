#include "platform/Platform.Spreadsheet.h"

#include "core/Core.Logging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// --- TSpreadsheet -------------------------------------------------------------

quint64 TSpreadsheet::Key(int ARow, int ACol)
{
    if (ARow < 0 || ACol < 0)
        throw ESpreadsheetError(QStringLiteral("Cell %1:%2 is out of range.").arg(ARow).arg(ACol));
    return (quint64(quint32(ARow)) << 32) | quint32(ACol);
}

TSpreadsheetCell &TSpreadsheet::Ensure(int ARow, int ACol)
{
    return FCells[Key(ARow, ACol)];
}

void TSpreadsheet::SetText(int ARow, int ACol, const QString &AText)
{
    TSpreadsheetCell &cell = Ensure(ARow, ACol);
    cell.Type = TSpreadsheetCellType::Text;
    cell.Text = AText;
}

void TSpreadsheet::SetText(int ARow, int ACol, const QString &AText, const TSpreadsheetFormat &AFormat)
{
    SetText(ARow, ACol, AText);
    Ensure(ARow, ACol).Format = AFormat;
}

void TSpreadsheet::SetNumber(int ARow, int ACol, double AValue)
{
    TSpreadsheetCell &cell = Ensure(ARow, ACol);
    cell.Type = TSpreadsheetCellType::Number;
    cell.Number = AValue;
    cell.Text.clear();
}

void TSpreadsheet::SetNumber(int ARow, int ACol, double AValue, const TSpreadsheetFormat &AFormat)
{
    SetNumber(ARow, ACol, AValue);
    Ensure(ARow, ACol).Format = AFormat;
}

void TSpreadsheet::SetDate(int ARow, int ACol, TDateTime AValue)
{
    TSpreadsheetCell &cell = Ensure(ARow, ACol);
    cell.Type = TSpreadsheetCellType::Date;
    cell.Date = AValue;
    cell.Text.clear();
}

void TSpreadsheet::SetDate(int ARow, int ACol, TDateTime AValue, const TSpreadsheetFormat &AFormat)
{
    SetDate(ARow, ACol, AValue);
    Ensure(ARow, ACol).Format = AFormat;
}

void TSpreadsheet::SetFormat(int ARow, int ACol, const TSpreadsheetFormat &AFormat)
{
    Ensure(ARow, ACol).Format = AFormat;
}

TSpreadsheetCell TSpreadsheet::Cell(int ARow, int ACol) const
{
    if (ARow < 0 || ACol < 0)
        return {};
    return FCells.value(Key(ARow, ACol));
}

int TSpreadsheet::RowCount() const
{
    return FCells.isEmpty() ? 0 : RowOf(FCells.lastKey()) + 1;
}

int TSpreadsheet::ColumnCount() const
{
    int result = 0;
    for (auto it = FCells.keyBegin(); it != FCells.keyEnd(); ++it)
        result = std::max(result, ColOf(*it) + 1);
    return result;
}

void TSpreadsheet::Merge(const TSpreadsheetRange &ARange)
{
    if (ARange.FirstRow < 0 || ARange.FirstCol < 0 || ARange.LastRow < ARange.FirstRow
        || ARange.LastCol < ARange.FirstCol)
        throw ESpreadsheetError(QStringLiteral("Invalid merged range."));
    if (ARange.FirstRow == ARange.LastRow && ARange.FirstCol == ARange.LastCol)
        return;
    for (const TSpreadsheetRange &other : FMerged) {
        const bool apart = ARange.LastRow < other.FirstRow || other.LastRow < ARange.FirstRow
                           || ARange.LastCol < other.FirstCol || other.LastCol < ARange.FirstCol;
        if (!apart)
            throw ESpreadsheetError(QStringLiteral("Merged ranges overlap."));
    }
    FMerged.append(ARange);
}

void TSpreadsheet::FreezePanes(int ARow, int ACol)
{
    FFrozenRows = std::max(0, ARow);
    FFrozenCols = std::max(0, ACol);
}

void TSpreadsheet::SetColumnWidth(int ACol, double AWidth)
{
    if (ACol < 0)
        return;
    if (AWidth <= 0)
        FColumnWidths.remove(ACol);
    else
        FColumnWidths.insert(ACol, AWidth);
}

void TSpreadsheet::Clear()
{
    FSheetName.clear();
    FCells.clear();
    FMerged.clear();
    FFrozenRows = 0;
    FFrozenCols = 0;
    FColumnWidths.clear();
}

// --- Date serials --------------------------------------------------------------

namespace {

// 10000-01-01 in both systems: neither side writes a year beyond 9999.
constexpr double SpreadsheetSerialEnd = 2958466;

} // namespace

bool SpreadsheetSerialToDateTime(double ASerial, TDateTime &AResult)
{
    if (!std::isfinite(ASerial) || ASerial < 0 || ASerial >= SpreadsheetSerialEnd || (ASerial >= 60 && ASerial < 61))
        return false;
    AResult = ASerial < 1 || ASerial >= 61 ? ASerial : ASerial + 1;
    return true;
}

bool DateTimeToSpreadsheetSerial(TDateTime AValue, double &AResult)
{
    // The program's 1899-12-31 (1) and anything before 1899-12-30 (negative)
    // have no serial; 0 to 1 is a time of day alone on either side.
    if (!std::isfinite(AValue) || AValue < 0 || (AValue >= 1 && AValue < 2) || AValue >= SpreadsheetSerialEnd)
        return false;
    AResult = AValue < 1 || AValue >= 61 ? AValue : AValue - 1;
    return true;
}

// --- Private export folder ----------------------------------------------------

namespace {

// A real directory (not a link) of ours that nobody else may enter or list.
bool IsPrivateFolder(const QByteArray &APath)
{
    struct stat info {};
    if (::lstat(APath.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString PrivateExportFolder()
{
    return PrivateExportFolder(QDir::tempPath());
}

QString PrivateExportFolder(const QString &ABase)
{
    const QString folder = QDir(ABase).absoluteFilePath(QStringLiteral("corvanta-%1").arg(::geteuid()));
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        throw ESpreadsheetError(QStringLiteral("Cannot create the folder %1: %2")
                                    .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
    if (IsPrivateFolder(path))
        return folder;

    // Someone else holds the name (or it is not private): never write there.
    TLogger::Send(QStringLiteral("[PrivateExportFolder] not a private folder of this user"), folder,
                  TLogLevel::Warning);
    QTemporaryDir fresh(QDir(ABase).absoluteFilePath(QStringLiteral("corvanta-%1-XXXXXX").arg(::geteuid())));
    if (!fresh.isValid())
        throw ESpreadsheetError(QStringLiteral("Cannot create a private folder in %1: %2")
                                    .arg(ABase, fresh.errorString()));
    fresh.setAutoRemove(false);
    return fresh.path();
}
