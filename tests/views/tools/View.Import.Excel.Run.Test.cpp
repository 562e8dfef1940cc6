// After the mapping dialog: a workbook of another writer (and a legacy one)
// is read, its rows first..last and columns become the batch the stand-in
// receives, a picked record rides on every row, and a file that cannot be
// read or is damaged sends nothing.
#include "views/tools/View.Import.Excel.Run.h"

#include "core/Core.Json.h"
#include "fake_service/FakeService.Tools.h"
#include "support/BrokerQueueRun.h"
#include "support/BrokerServiceFixture.h"
#include "support/SpreadsheetCheck.h"
#include "support/XlsFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class ImportFromExcelTest : public BrokerServiceFixture
{
protected:
    ImportFromExcelTest()
    {
        AddFakeTools(Service);
        // What the dialog hands back: two columns, a record and a column past the data.
        FFields.Add(QStringLiteral("1"), QStringLiteral("name"), QStringLiteral("Имя"), true, 0);
        FFields.Add(QStringLiteral("1"), QStringLiteral("cash_box_id"), QStringLiteral("Касса"), true,
                    std::int64_t(12), QStringLiteral("Основная"));
        FFields.Add(QStringLiteral("2"), QStringLiteral("inn"), QStringLiteral("ИНН"), false, 2);
        FFields.Add(QStringLiteral("2"), QStringLiteral("site"), QStringLiteral("Сайт"), false, 25);
    }

    // The "batch_import" the stand-in received; null when nothing came.
    TJsonValue Sent() const
    {
        const auto posts = Service.Requests("POST", "/tools/batch_imports");
        if (posts.size() != 1)
            return TJsonValue();
        const TJsonValue envelope = TJsonValue::Parse(posts[0].Body);
        return envelope[u"batch_import"];
    }

    QString Import(const QString &AFile, int AFirst, int ALast)
    {
        const QString error = StartImportFromExcelFile(&Broker, FStatus, QStringLiteral("client_company"), 4, FFields,
                                                       AFile, AFirst, ALast);
        RunBrokerQueue(Broker);
        return error;
    }

    static QByteArray Bytes(const QString &AFile)
    {
        QFile file(AFile);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir FDir;
    TImportExcelFields FFields;
    TStatusToolPtr FStatus = std::make_shared<TStatusTool>();
};

// Rows 2 to 3 of a sheet whose last used row is 3, asked up to row 40.
const char ExpectedData[] =
    R"({"client_company":[{"name":"ООО «Ромашка»","cash_box_id":12,"inn":"7707083893","site":""},)"
    R"({"name":"ИП Орлов","cash_box_id":12,"inn":"","site":""}],)"
    R"("settings":{"first_row":2,"last_row":40,"name":"A","cash_box_id":"","inn":"C","site":"Z"}})";

TEST_F(ImportFromExcelTest, AnotherWritersWorkbookBecomesTheBatch)
{
    if (!TSpreadsheetCheck::IsAvailable())
        GTEST_SKIP() << "python3 with openpyxl is not installed";
    const QString file = FDir.filePath(QStringLiteral("clients.xlsx"));
    ASSERT_TRUE(TSpreadsheetCheck::Run(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["Имя", "Телефон", "ИНН"])
ws.append(["ООО «Ромашка»", "+7 495 000", 7707083893])
ws.append(["ИП Орлов", None, None])
wb.save(sys.argv[1])
)"),
                                       {file}));
    EXPECT_EQ(Import(file, 2, 40), QString());
    EXPECT_EQ(FStatus->State(), TDataState::Success);
    const TJsonValue sent = Sent();
    EXPECT_EQ(sent[u"client_system_id"].ToJson(), QByteArray("4"));
    EXPECT_EQ(sent[u"entity_name"].ToJson(), QByteArray(R"("client_company")"));
    EXPECT_EQ(sent[u"data"].ToJson(), QByteArray(ExpectedData));
    EXPECT_EQ(sent[u"file_data_uri"].ToJson(),
              QByteArray("\"data:file/vnd.openxmlformats-officedocument.spreadsheetml.sheet;base64,")
                  + Bytes(file).toBase64() + '"');
}

TEST_F(ImportFromExcelTest, ALegacyWorkbookGivesTheSameRows)
{
    TXlsFixture xls(QStringLiteral("Лист1"));
    xls.AddText(0, 0, QStringLiteral("Имя"));
    xls.AddText(1, 0, QStringLiteral("ООО «Ромашка»"));
    xls.AddNumber(1, 2, 7707083893.0);
    xls.AddText(2, 0, QStringLiteral("ИП Орлов"));
    const QString file = FDir.filePath(QStringLiteral("clients.xls"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(xls.Build());
    out.close();
    EXPECT_EQ(Import(file, 2, 40), QString());
    EXPECT_EQ(Sent()[u"data"].ToJson(), QByteArray(ExpectedData));
}

TEST_F(ImportFromExcelTest, AnUnreadableOrDamagedFileSendsNothing)
{
    const QString damaged = FDir.filePath(QStringLiteral("damaged.xlsx"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray("PK\x03\x04", 4) + QByteArray(300, '\x07'));
    out.close();
    EXPECT_EQ(Import(damaged, 1, 5), QStringLiteral("#file_wrong"));
    EXPECT_EQ(Import(FDir.filePath(QStringLiteral("missing.xlsx")), 1, 5), QStringLiteral("#file_busy"));
    EXPECT_TRUE(Service.Requests("POST", "/tools/batch_imports").empty());
    EXPECT_EQ(FStatus->State(), TDataState::Idle) << "no import was started, so none is reported";
}

} // namespace
