#include "platform/Platform.Spreadsheet.Xls.h"

#include "core/Core.Strings.h"

#include <QFile>
#include <QHash>

#include <cstring>
#include <freexl.h>
#include <memory>
#include <vector>

namespace {

[[noreturn]] void Refuse(const QString &AWhat)
{
    throw ESpreadsheetError(QStringLiteral("The file is not a readable workbook: %1.").arg(AWhat));
}

constexpr qint64 MaxXlsSize = 256ll << 20;

// --- compound file ----------------------------------------------------------------

// The xls library trusts every size, name length and sector number it reads
// from the container; all of them are checked here first.
class TCompoundFile
{
public:
    explicit TCompoundFile(const QByteArray &AData) : FData(AData)
    {
        ReadHeader();
        ReadFat();
        ReadDirectory();
        ReadMiniStream();
        CheckEntries();
    }

    // The stream of the first entry with one of the names.
    QByteArray Stream(std::initializer_list<QString> ANames) const
    {
        for (const QString &name : ANames)
            for (const TEntry &e : FEntries)
                if (e.Type == StreamEntry && SameText(e.Name, name))
                    return Content(e);
        Refuse(QStringLiteral("it holds no workbook stream"));
    }

private:
    static constexpr quint32 EndOfChain = 0xFFFFFFFE;
    static constexpr quint32 NoStream = 0xFFFFFFFF;
    static constexpr quint32 MiniSectorSize = 64;
    static constexpr quint32 MiniStreamCutoff = 4096;
    static constexpr quint8 UnusedEntry = 0, StorageEntry = 1, StreamEntry = 2, RootEntry = 5;

    struct TEntry
    {
        QString Name;
        quint8 Type = UnusedEntry;
        quint32 Left = NoStream, Right = NoStream, Child = NoStream;
        quint32 Start = 0;
        quint32 Size = 0;
        std::vector<quint32> Sectors; // streams: in the mini stream when small
    };

    quint16 U16(qsizetype AAt) const { return LittleEndianAt<quint16>(FData, AAt); }
    quint32 U32(qsizetype AAt) const { return LittleEndianAt<quint32>(FData, AAt); }
    qsizetype SectorOffset(quint32 ASector) const { return qsizetype(ASector + 1) * FSectorSize; }

    void ReadHeader()
    {
        if (FData.size() < 512 || std::memcmp(FData.constData(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) != 0)
            Refuse(QStringLiteral("no compound-file header"));
        const quint16 major = U16(26);
        const quint16 shift = U16(30);
        if (U16(28) != 0xFFFE || !((major == 3 && shift == 9) || (major == 4 && shift == 12)))
            Refuse(QStringLiteral("unknown sector size"));
        if (U16(32) != 6 || U32(56) != MiniStreamCutoff)
            Refuse(QStringLiteral("unknown mini sector size"));
        FSectorSize = 1u << shift;
        if (FData.size() < qsizetype(FSectorSize))
            Refuse(QStringLiteral("the file is cut off"));
        FSectorCount = quint32((FData.size() - FSectorSize) / FSectorSize);
    }

    // The sectors of a chain through ATable, each inside the file and in no
    // other chain (so no chain loops, and all of them take linear time).
    static std::vector<quint32> Chain(quint32 AStart, const std::vector<quint32> &ATable, std::vector<bool> &AUsed,
                                      const QString &AWhat)
    {
        std::vector<quint32> chain;
        for (quint32 at = AStart; at != EndOfChain; at = ATable[at]) {
            if (at >= AUsed.size() || at >= ATable.size() || AUsed[at])
                Refuse(AWhat + QStringLiteral(" leaves the file or crosses another"));
            AUsed[at] = true;
            chain.push_back(at);
        }
        return chain;
    }
    std::vector<quint32> FileChain(quint32 AStart, const QString &AWhat)
    {
        return Chain(AStart, FFat, FUsed, AWhat);
    }

    void ReadFat()
    {
        const quint32 fatSectors = U32(44);
        const quint32 difatSectors = U32(72);
        if (fatSectors == 0 || fatSectors > FSectorCount || difatSectors > FSectorCount)
            Refuse(QStringLiteral("the allocation table does not fit the file"));
        std::vector<quint32> fatIds;
        for (quint32 i = 0; i < 109 && fatIds.size() < fatSectors; ++i)
            fatIds.push_back(U32(76 + 4 * i));
        const quint32 perSector = FSectorSize / 4;
        quint32 difat = U32(68);
        FUsed.assign(FSectorCount, false);
        for (quint32 n = 0; fatIds.size() < fatSectors; ++n) {
            if (n >= difatSectors || difat >= FSectorCount || FUsed[difat])
                Refuse(QStringLiteral("the allocation table's index leaves the file or loops"));
            FUsed[difat] = true;
            const qsizetype at = SectorOffset(difat);
            for (quint32 i = 0; i + 1 < perSector && fatIds.size() < fatSectors; ++i)
                fatIds.push_back(U32(at + 4 * i));
            difat = U32(at + 4 * (perSector - 1));
        }
        FFat.reserve(size_t(fatSectors) * perSector);
        for (const quint32 id : fatIds) {
            if (id >= FSectorCount || FUsed[id])
                Refuse(QStringLiteral("the allocation table leaves the file"));
            FUsed[id] = true;
            for (quint32 i = 0; i < perSector; ++i)
                FFat.push_back(U32(SectorOffset(id) + 4 * i));
        }
    }

    void ReadDirectory()
    {
        const std::vector<quint32> sectors = FileChain(U32(48), QStringLiteral("the directory"));
        if (sectors.empty() || (FSectorSize == 4096 && U32(40) != sectors.size()))
            Refuse(QStringLiteral("the directory does not fit the file"));
        for (const quint32 sector : sectors)
            for (quint32 offset = 0; offset < FSectorSize; offset += 128) {
                const qsizetype at = SectorOffset(sector) + offset;
                TEntry e;
                const quint16 nameBytes = U16(at + 64);
                if (nameBytes > 64 || nameBytes % 2 != 0)
                    Refuse(QStringLiteral("a directory entry's name is %1 bytes long").arg(nameBytes));
                e.Type = quint8(FData.at(at + 66));
                if (e.Type != UnusedEntry && e.Type != StorageEntry && e.Type != StreamEntry && e.Type != RootEntry)
                    Refuse(QStringLiteral("a directory entry of unknown type"));
                if (e.Type != UnusedEntry && nameBytes < 2)
                    Refuse(QStringLiteral("a directory entry without a name"));
                e.Name = QString::fromUtf16(reinterpret_cast<const char16_t *>(FData.constData() + at),
                                            std::max(0, nameBytes / 2 - 1));
                e.Left = U32(at + 68);
                e.Right = U32(at + 72);
                e.Child = U32(at + 76);
                e.Start = U32(at + 116);
                e.Size = U32(at + 120);
                // Old writers leave garbage in the high half of small files' sizes.
                if (FSectorSize == 4096 && U32(at + 124) != 0 && e.Type != UnusedEntry)
                    Refuse(QStringLiteral("a stream is too large"));
                FEntries.push_back(e);
            }
        if (FEntries.front().Type != RootEntry)
            Refuse(QStringLiteral("the directory has no root"));
    }

    void ReadMiniStream()
    {
        const TEntry &root = FEntries.front();
        if (root.Size > 0) {
            FMiniStream = FileChain(root.Start, QStringLiteral("the mini stream"));
            if (quint64(FMiniStream.size()) * FSectorSize < root.Size)
                Refuse(QStringLiteral("the mini stream is shorter than its size"));
        }
        const quint32 miniFatSectors = U32(64);
        const std::vector<quint32> sectors =
            miniFatSectors == 0 ? std::vector<quint32>()
                                : FileChain(U32(60), QStringLiteral("the mini allocation table"));
        if (sectors.size() != miniFatSectors)
            Refuse(QStringLiteral("the mini allocation table does not fit the file"));
        for (const quint32 sector : sectors)
            for (quint32 i = 0; i < FSectorSize / 4; ++i)
                FMiniFat.push_back(U32(SectorOffset(sector) + 4 * i));
    }

    void CheckEntries()
    {
        const quint32 count = quint32(FEntries.size());
        const auto linkOk = [count](quint32 AId) { return AId == NoStream || AId < count; };
        std::vector<bool> miniUsed(FEntries.front().Size / MiniSectorSize, false);
        for (TEntry &e : FEntries) {
            if (e.Type == UnusedEntry)
                continue;
            if (!linkOk(e.Left) || !linkOk(e.Right) || !linkOk(e.Child))
                Refuse(QStringLiteral("a directory link leaves the directory"));
            if (e.Type == RootEntry && &e != &FEntries.front())
                Refuse(QStringLiteral("the directory has a second root"));
            if (e.Type != StreamEntry || e.Size == 0)
                continue;
            const QString what = QStringLiteral("the stream %1").arg(e.Name);
            e.Sectors = IsMini(e) ? Chain(e.Start, FMiniFat, miniUsed, what) : FileChain(e.Start, what);
            if (quint64(e.Sectors.size()) * (IsMini(e) ? MiniSectorSize : FSectorSize) < e.Size)
                Refuse(what + QStringLiteral(" is shorter than its size"));
        }
        // Every entry is reached once from the root: no loops in the tree.
        std::vector<bool> seen(count, false);
        std::vector<quint32> pending{0};
        while (!pending.empty()) {
            const quint32 id = pending.back();
            pending.pop_back();
            if (id == NoStream)
                continue;
            if (seen[id] || FEntries[id].Type == UnusedEntry)
                Refuse(QStringLiteral("the directory tree loops"));
            seen[id] = true;
            pending.insert(pending.end(), {FEntries[id].Left, FEntries[id].Right, FEntries[id].Child});
        }
    }

    static bool IsMini(const TEntry &AEntry) { return AEntry.Size < MiniStreamCutoff; }

    QByteArray Content(const TEntry &AEntry) const
    {
        QByteArray out;
        out.reserve(AEntry.Size);
        for (const quint32 sector : AEntry.Sectors) {
            qsizetype at = 0;
            quint32 length = FSectorSize;
            if (IsMini(AEntry)) {
                // Mini sectors lie in the root's stream, one file sector holding several.
                const quint32 byte = sector * MiniSectorSize;
                at = SectorOffset(FMiniStream[byte / FSectorSize]) + byte % FSectorSize;
                length = MiniSectorSize;
            } else {
                at = SectorOffset(sector);
            }
            out.append(FData.constData() + at, std::min<qsizetype>(length, AEntry.Size - out.size()));
        }
        return out;
    }

    const QByteArray &FData;
    quint32 FSectorSize = 512;
    quint32 FSectorCount = 0;
    std::vector<quint32> FFat;
    std::vector<quint32> FMiniFat;
    std::vector<quint32> FMiniStream;
    std::vector<TEntry> FEntries;
    std::vector<bool> FUsed; // file sectors taken by a chain
};

// --- cell serials -----------------------------------------------------------------

// The numbers of the first sheet's cells by position, read from the workbook
// stream's records, so that dates come from their serials and not from the
// library's conversion. Days count in the 1900 system (1904 workbooks are moved).
class TXlsNumbers
{
public:
    explicit TXlsNumbers(const QByteArray &AStream) : FStream(AStream)
    {
        qsizetype sheet = -1;
        bool is1904 = false;
        Walk(0, [&](quint16 AType, qsizetype AAt, quint16 ALength) {
            if (AType == 0x0022 && ALength >= 2) // DATEMODE
                is1904 = U16(AAt) == 1;
            else if (AType == 0x0085 && ALength >= 4 && sheet < 0) // BOUNDSHEET
                sheet = U32(AAt);
        });
        if (sheet < 0)
            return;
        FShift = is1904 ? 1462 : 0;
        Walk(sheet, [&](quint16 AType, qsizetype AAt, quint16 ALength) { ReadCell(AType, AAt, ALength); });
    }

    // False when the sheet holds no number there.
    bool Value(unsigned ARow, unsigned ACol, double &AResult) const
    {
        const auto it = FValues.constFind(Key(ARow, ACol));
        if (it == FValues.cend())
            return false;
        AResult = it.value() + FShift;
        return true;
    }

private:
    static quint64 Key(unsigned ARow, unsigned ACol) { return (quint64(ARow) << 32) | ACol; }

    quint16 U16(qsizetype AAt) const { return LittleEndianAt<quint16>(FStream, AAt); }
    quint32 U32(qsizetype AAt) const { return LittleEndianAt<quint32>(FStream, AAt); }
    double F64(qsizetype AAt) const { return LittleEndianAt<double>(FStream, AAt); }

    // The records of one substream, from its BOF to its EOF (embedded ones skipped).
    template <typename F>
    void Walk(qsizetype AStart, F AOnRecord) const
    {
        int depth = 0;
        for (qsizetype at = AStart; at >= 0 && at + 4 <= FStream.size();) {
            const quint16 type = U16(at);
            const quint16 length = U16(at + 2);
            if (at + 4 + length > FStream.size())
                return;
            if (type == 0x0809)
                ++depth;
            else if (type == 0x000A && --depth <= 0)
                return;
            else if (depth == 1)
                AOnRecord(type, at + 4, length);
            at += 4 + length;
        }
    }

    double Rk(quint32 AValue) const
    {
        double value = 0;
        if (AValue & 0x02) {
            value = double(qint32(AValue) >> 2);
        } else {
            const quint64 bits = quint64(AValue & 0xFFFFFFFCu) << 32;
            std::memcpy(&value, &bits, 8);
        }
        return AValue & 0x01 ? value / 100 : value;
    }

    void ReadCell(quint16 AType, qsizetype AAt, quint16 ALength)
    {
        if (ALength < 6)
            return;
        const unsigned row = U16(AAt);
        const unsigned col = U16(AAt + 2);
        switch (AType) {
        case 0x0203: // NUMBER
            if (ALength >= 14)
                FValues.insert(Key(row, col), F64(AAt + 6));
            break;
        case 0x027E: // RK
            if (ALength >= 10)
                FValues.insert(Key(row, col), Rk(U32(AAt + 6)));
            break;
        case 0x00BD: // MULRK: (xf, rk) pairs, then the last column
            for (quint16 i = 0; 6 + 6 * (i + 1) <= ALength; ++i)
                FValues.insert(Key(row, col + i), Rk(U32(AAt + 4 + 6 * i + 2)));
            break;
        case 0x0006: // FORMULA: a number unless its result's last two bytes are 0xFFFF
            if (ALength >= 14 && U16(AAt + 12) != 0xFFFF)
                FValues.insert(Key(row, col), F64(AAt + 6));
            break;
        default:
            break;
        }
    }

    const QByteArray &FStream;
    QHash<quint64, double> FValues;
    double FShift = 0;
};

struct TXlsCloser
{
    void operator()(const void *AHandle) const { freexl_close(AHandle); }
};

} // namespace

QByteArray XlsWorkbookStream(const QByteArray &AFile)
{
    return TCompoundFile(AFile).Stream({QStringLiteral("Workbook"), QStringLiteral("Book")});
}

TSpreadsheet ReadXlsWorkbook(const QString &AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ESpreadsheetError(QStringLiteral("Cannot open %1: %2").arg(AFileName, file.errorString()));
    if (file.size() > MaxXlsSize)
        throw ESpreadsheetError(QStringLiteral("The workbook is too large."));
    const QByteArray content = file.readAll();
    file.close();
    const QByteArray stream = XlsWorkbookStream(content);
    const TXlsNumbers numbers(stream);

    const void *raw = nullptr;
    const int opened = freexl_open(QFile::encodeName(AFileName).constData(), &raw);
    std::unique_ptr<const void, TXlsCloser> handle(raw);
    if (opened != FREEXL_OK)
        throw ESpreadsheetError(QStringLiteral("The file is not a readable workbook (error %1).").arg(opened));
    unsigned int sheets = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        throw ESpreadsheetError(QStringLiteral("The workbook has no sheet."));

    TSpreadsheet sheet;
    const char *name = nullptr;
    if (freexl_get_worksheet_name(raw, 0, &name) == FREEXL_OK && name)
        sheet.SetSheetName(QString::fromUtf8(name));
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_select_active_worksheet(raw, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(raw, &rows, &cols) != FREEXL_OK)
        throw ESpreadsheetError(QStringLiteral("The first sheet cannot be read."));
    constexpr unsigned MaxRows = 1048576;
    for (unsigned int r = 0; r < rows && r < MaxRows; ++r)
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(raw, r, c, &value) != FREEXL_OK)
                throw ESpreadsheetError(QStringLiteral("Cell %1:%2 cannot be read.").arg(r).arg(c));
            switch (value.type) {
            case FREEXL_CELL_INT: sheet.SetNumber(int(r), c, value.value.int_value); break;
            case FREEXL_CELL_DOUBLE: sheet.SetNumber(int(r), c, value.value.double_value); break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT: sheet.SetText(int(r), c, QString::fromUtf8(value.value.text_value)); break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                // The library's own text drops times and miscounts leap years.
                double serial = 0;
                TDateTime date = 0;
                if (!numbers.Value(r, c, serial))
                    throw ESpreadsheetError(QStringLiteral("Cell %1:%2 cannot be read.").arg(r).arg(c));
                if (SpreadsheetSerialToDateTime(serial, date))
                    sheet.SetDate(int(r), c, date);
                else
                    sheet.SetNumber(int(r), c, serial);
                break;
            }
            default: break;
            }
        }
    return sheet;
}
