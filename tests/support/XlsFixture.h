#pragma once
// Builds small legacy ".xls" workbooks (a BIFF8 stream in a compound file) for
// reader tests: one sheet of shared-string texts, numbers and dates.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstring>

class TXlsFixture
{
public:
    explicit TXlsFixture(const QString &ASheetName) : FSheetName(ASheetName) {}

    void AddText(int ARow, int ACol, const QString &AText)
    {
        FStrings.append(AText);
        FCells.append({ARow, ACol, 0, 0, std::uint32_t(FStrings.size() - 1)});
    }
    void AddNumber(int ARow, int ACol, double AValue) { FCells.append({ARow, ACol, 1, AValue, 0}); }
    // An Excel serial shown through the built-in date format.
    void AddDate(int ARow, int ACol, double AExcelSerial) { FCells.append({ARow, ACol, 2, AExcelSerial, 0}); }

    QByteArray Build() const
    {
        // Globals with a placeholder for the sheet's offset, then the sheet.
        QByteArray globals = Record(0x0809, Bof(0x0005)) + Record(0x0042, U16(1200));
        QByteArray general = U16(0) + U16(0) + U16(0x0001) + QByteArray(14, '\0');
        QByteArray date = U16(0) + U16(14) + U16(0x0001) + QByteArray(14, '\0');
        globals += Record(0x00E0, general) + Record(0x00E0, date);
        const qsizetype offsetAt = globals.size() + 4;
        QByteArray name = U8(std::uint8_t(FSheetName.size())) + U8(1) + Utf16(FSheetName);
        globals += Record(0x0085, U32(0) + U8(0) + U8(0) + name);
        QByteArray sst = U32(std::uint32_t(FStrings.size())) + U32(std::uint32_t(FStrings.size()));
        for (const QString &s : FStrings)
            sst += U16(std::uint16_t(s.size())) + U8(1) + Utf16(s);
        globals += Record(0x00FC, sst) + Record(0x000A, {});
        const std::uint32_t sheetOffset = std::uint32_t(globals.size());
        std::memcpy(globals.data() + offsetAt, &sheetOffset, 4);

        int rows = 0, cols = 0;
        for (const TCell &c : FCells) {
            rows = std::max(rows, c.Row + 1);
            cols = std::max(cols, c.Col + 1);
        }
        QByteArray sheet = Record(0x0809, Bof(0x0010))
                           + Record(0x0200, U32(0) + U32(std::uint32_t(rows)) + U16(0) + U16(std::uint16_t(cols)) + U16(0));
        for (const TCell &c : FCells) {
            const QByteArray where = U16(std::uint16_t(c.Row)) + U16(std::uint16_t(c.Col));
            if (c.Kind == 0)
                sheet += Record(0x00FD, where + U16(0) + U32(c.Index));
            else
                sheet += Record(0x0203, where + U16(c.Kind == 2 ? 1 : 0) + F64(c.Value));
        }
        sheet += Record(0x000A, {});
        return Compound(globals + sheet);
    }

private:
    struct TCell
    {
        int Row, Col, Kind; // 0 text, 1 number, 2 date
        double Value;
        std::uint32_t Index;
    };

    template <typename T>
    static QByteArray Raw(T AValue)
    {
        return QByteArray(reinterpret_cast<const char *>(&AValue), sizeof AValue);
    }
    static QByteArray U8(std::uint8_t AValue) { return Raw(AValue); }
    static QByteArray U16(std::uint16_t AValue) { return Raw(AValue); }
    static QByteArray U32(std::uint32_t AValue) { return Raw(AValue); }
    static QByteArray F64(double AValue) { return Raw(AValue); }
    static QByteArray Utf16(const QString &AText)
    {
        return QByteArray(reinterpret_cast<const char *>(AText.utf16()), AText.size() * 2);
    }
    static QByteArray Record(std::uint16_t AType, const QByteArray &AData)
    {
        return U16(AType) + U16(std::uint16_t(AData.size())) + AData;
    }
    static QByteArray Bof(std::uint16_t AKind)
    {
        return U16(0x0600) + U16(AKind) + U16(0x0DBB) + U16(0x07CC) + U32(0) + U32(6);
    }

    // Sector 0 holds the allocation table, sector 1 the directory, the stream
    // follows (padded to 4096 bytes so that it is no "mini" stream).
    static QByteArray Compound(QByteArray AStream)
    {
        const std::uint32_t size = std::uint32_t(AStream.size());
        if (AStream.size() < 4096)
            AStream.append(QByteArray(4096 - AStream.size(), '\0'));
        AStream.append(QByteArray((512 - AStream.size() % 512) % 512, '\0'));
        const std::uint32_t sectors = std::uint32_t(AStream.size() / 512);
        constexpr std::uint32_t Free = 0xFFFFFFFF, End = 0xFFFFFFFE, FatSector = 0xFFFFFFFD;

        QByteArray header = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(16, '\0') + U16(0x003E)
                            + U16(0x0003) + U16(0xFFFE) + U16(9) + U16(6) + QByteArray(6, '\0') + U32(0) + U32(1)
                            + U32(1) + U32(0) + U32(4096) + U32(End) + U32(0) + U32(End) + U32(0) + U32(0);
        for (int i = 1; i < 109; ++i)
            header += U32(Free);

        QByteArray fat = U32(FatSector) + U32(End);
        for (std::uint32_t i = 0; i < sectors; ++i)
            fat += U32(i + 1 < sectors ? 2 + i + 1 : End);
        while (fat.size() < 512)
            fat += U32(Free);

        const auto entry = [](const QString &AName, std::uint8_t AType, std::uint32_t AChild, std::uint32_t AStart,
                              std::uint32_t ASize) {
            QByteArray e = Utf16(AName);
            e.append(QByteArray(64 - e.size(), '\0'));
            e += U16(std::uint16_t(AName.isEmpty() ? 0 : (AName.size() + 1) * 2)) + U8(AType) + U8(1) + U32(Free)
                 + U32(Free) + U32(AChild) + QByteArray(16, '\0') + U32(0) + QByteArray(16, '\0') + U32(AStart)
                 + U32(ASize) + U32(0);
            return e;
        };
        QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 1, End, 0)
                               + entry(QStringLiteral("Workbook"), 2, Free, 2, std::max<std::uint32_t>(size, 4096))
                               + entry(QString(), 0, Free, 0, 0) + entry(QString(), 0, Free, 0, 0);
        return header + fat + directory + AStream;
    }

    QString FSheetName;
    QStringList FStrings;
    QList<TCell> FCells;
};
