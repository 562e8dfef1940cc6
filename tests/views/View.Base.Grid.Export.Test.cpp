#include "views/base/grid/View.Base.Grid.Export.h"
#include "core/Core.DateTime.h"

#include "platform/Platform.Desktop.h"
#include "platform/Platform.Grid.h"
#include "support/FakeGridView.h"
#include "support/LogCapture.h"
#include "support/SpreadsheetCheck.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(GridExportCellTest, TextOfNumericColumnsBecomesNumberOnlyWhenItIsOne)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian)); // "," decimal, no-break space grouping
    const struct
    {
        TExportNumberKind Kind;
        QString Text;
        bool IsNumber;
        double Value;
    } cases[] = {
        {TExportNumberKind::Float, QStringLiteral("1 234,50"), true, 1234.5},
        {TExportNumberKind::Float, QStringLiteral("1\u00A0234,50"), true, 1234.5},
        {TExportNumberKind::Float, QStringLiteral("  -12.25 "), true, -12.25},
        {TExportNumberKind::Float, QStringLiteral("0,5"), true, 0.5},
        {TExportNumberKind::Float, QStringLiteral("нет данных"), false, 0},
        {TExportNumberKind::Float, QString(), false, 0},
        {TExportNumberKind::Int32, QStringLiteral("12.5"), false, 0},
        {TExportNumberKind::Int32, QStringLiteral("1 234"), true, 1234},
        {TExportNumberKind::Int32, QStringLiteral("-7"), true, -7},
        {TExportNumberKind::Int32, QStringLiteral("9000000000"), false, 0},
        {TExportNumberKind::Int64, QStringLiteral("9000000000"), true, 9000000000.0},
        {TExportNumberKind::None, QStringLiteral("42"), false, 0},
    };
    for (const auto &c : cases) {
        TSpreadsheet sheet;
        WriteExportCell(sheet, c.Kind, c.Text, {}, 0, 0);
        const TSpreadsheetCell cell = sheet.Cell(0, 0);
        if (c.IsNumber) {
            EXPECT_EQ(cell.Type, TSpreadsheetCellType::Number) << c.Text.toStdString();
            EXPECT_EQ(cell.Number, c.Value) << c.Text.toStdString();
        } else {
            EXPECT_EQ(cell.Type, TSpreadsheetCellType::Text) << c.Text.toStdString();
            EXPECT_EQ(cell.Text, c.Text) << "kept untrimmed: " << c.Text.toStdString();
        }
    }
    QLocale::setDefault(previous);
}

TEST(GridExportCellTest, SpanGetsBordersOnItsOutlineAndTheValueInItsFirstCell)
{
    TSpreadsheet sheet;
    TExportCellStyle style;
    style.Bold = true;
    style.HorzAlign = TSpreadsheetHorzAlign::Center;
    style.TopBorder = style.LeftBorder = style.RightBorder = style.BottomBorder = true;
    WriteExportCell(sheet, TExportNumberKind::None, QStringLiteral("Итого"), style, 1, 2, 2, 2);

    EXPECT_EQ(sheet.MergedRanges(), (QList<TSpreadsheetRange>{{2, 1, 3, 2}}));
    EXPECT_EQ(sheet.Cell(2, 1).Text, QStringLiteral("Итого"));
    const struct
    {
        int Row, Col;
        bool Top, Left, Right, Bottom;
    } cells[] = {{2, 1, true, true, false, false},
                 {2, 2, true, false, true, false},
                 {3, 1, false, true, false, true},
                 {3, 2, false, false, true, true}};
    for (const auto &c : cells) {
        const TSpreadsheetFormat f = sheet.Cell(c.Row, c.Col).Format;
        EXPECT_EQ(f.TopBorder, c.Top) << c.Row << ":" << c.Col;
        EXPECT_EQ(f.LeftBorder, c.Left) << c.Row << ":" << c.Col;
        EXPECT_EQ(f.RightBorder, c.Right) << c.Row << ":" << c.Col;
        EXPECT_EQ(f.BottomBorder, c.Bottom) << c.Row << ":" << c.Col;
        EXPECT_TRUE(f.Bold);
        EXPECT_EQ(f.FontName, QStringLiteral("Times New Roman"));
        EXPECT_EQ(f.VertAlign, TSpreadsheetVertAlign::Center);
        if (c.Row != 2 || c.Col != 1) {
            EXPECT_EQ(sheet.Cell(c.Row, c.Col).Type, TSpreadsheetCellType::Empty);
        }
    }
}

TEST(GridExportCellTest, ValuesAreWrittenByTheirType)
{
    TSpreadsheet sheet;
    WriteExportCell(sheet, QVariant(1234.5), {}, 0, 0);
    WriteExportCell(sheet, QVariant(qint64(9000000000)), {}, 1, 0);
    WriteExportCell(sheet, QVariant(QDate(2024, 3, 15)), {}, 2, 0);
    WriteExportCell(sheet, QVariant(QStringLiteral("1 234,50")), {}, 3, 0);
    WriteExportCell(sheet, QVariant(QDate(1800, 1, 1)), {}, 4, 0);
    EXPECT_EQ(sheet.Cell(0, 0).Number, 1234.5);
    EXPECT_EQ(sheet.Cell(0, 1).Number, 9000000000.0);
    EXPECT_EQ(sheet.Cell(0, 2).Type, TSpreadsheetCellType::Date);
    EXPECT_EQ(sheet.Cell(0, 2).Date, EncodeDate(2024, 3, 15));
    EXPECT_EQ(sheet.Cell(0, 3).Type, TSpreadsheetCellType::Text); // a value's text is never re-parsed
    EXPECT_EQ(sheet.Cell(0, 4).Type, TSpreadsheetCellType::Text);
}

// ---- the export of a list screen ----

namespace {

// The fake list writing the rows on screen, with the screen-side hooks recorded.
class TExportGridView : public TFakeGridView
{
    CORVANTA_VIEW_CLASS(TExportGridView)

public:
    explicit TExportGridView(TBroker *ABroker) : TFakeGridView(ABroker) {}
    static QString RetrieveTranslateGroup() { return QStringLiteral("fake_list"); }

    static std::unique_ptr<TExportGridView> Make(QList<TFakeGridItem> AItems)
    {
        std::unique_ptr<TExportGridView> view(
            static_cast<TExportGridView *>(StaticViewClass()->Create(nullptr, nullptr)));
        view->Items = std::move(AItems);
        view->resize(900, 600);
        view->InitializeView();
        view->ApplyScreenOptions();
        view->ApplyDefaultValues();
        view->SetConfig(QString());
        view->SetItemsPerPage(10);
        view->show();
        view->StartDataRetrieve();
        return view;
    }

    void ExportDataToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly) override
    {
        if (IsFailing)
            throw std::runtime_error("broken row");
        ExportGridRowsToExcel(AXls, AStartRow, AIsSelectedOnly, QStringLiteral("check"), Rule);
    }
    void RetrieveExportToExcelModes(bool &AIsAll, bool &AIsSelectedOnly) override
    {
        if (IsBothModes) {
            AIsAll = AIsSelectedOnly = true;
        } else {
            TFakeGridView::RetrieveExportToExcelModes(AIsAll, AIsSelectedOnly);
        }
    }
    void StartExportAllToExcel() override { ++ExportAllStarts; }
    void ImportFromExcel() override { ++Imports; }
    using TFakeGridView::MakeError;
    void MakeError(const QString &AErrorCodes) override
    {
        Errors << AErrorCodes;
        TFakeGridView::MakeError(AErrorCodes);
    }

    bool IsFailing = false;
    bool IsBothModes = false;
    TExportRowRule Rule = TExportRowRule::TickedOnly;
    int ExportAllStarts = 0;
    int Imports = 0;
    QStringList Errors;
};

inline CORVANTA_VIEW_CLASS_IMPL(TExportGridView, TFakeGridView)

// Records what the export hands to the desktop; exports go to a scratch TMPDIR.
class GridExportTest : public ::testing::Test
{
protected:
    GridExportTest() : FOldTmp(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", FTmp.path().toLocal8Bit());
        FPrevious = SetDocumentOpener([this](const QUrl &AUrl) {
            Opened << AUrl.toLocalFile();
            return IsOpening;
        });
    }
    ~GridExportTest() override
    {
        SetDocumentOpener(std::move(FPrevious));
        qputenv("TMPDIR", FOldTmp);
    }

    QStringList ExportedFiles() const
    {
        QStringList files;
        for (const QFileInfo &folder : QDir(FTmp.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString &name : QDir(folder.filePath()).entryList(QDir::Files | QDir::Hidden))
                files << name;
        return files;
    }

    TLogCapture Log;
    QStringList Opened;
    bool IsOpening = true;

private:
    QTemporaryDir FTmp;
    QByteArray FOldTmp;
    TDocumentOpener FPrevious;
};

QStringList HeaderRow(const TSpreadsheet &ASheet)
{
    QStringList titles;
    for (int c = 0; c < ASheet.ColumnCount(); ++c)
        titles << ASheet.Cell(0, c).Text;
    return titles;
}

} // namespace

TEST_F(GridExportTest, TickedRowsAreExportedAsTypedCellsAndOpened)
{
    auto view = TExportGridView::Make(TFakeGridView::SampleItems(5));
    view->GridEntities->MergeCells(view->GetColumnOrder(QStringLiteral("title")), 1, 2, 1);
    view->SetIsButtonExportToExcel(true);
    QTest::mouseClick(view->ButtonExportToExcel, Qt::LeftButton); // the base: ticked rows, no menu

    ASSERT_EQ(Opened.size(), 1);
    const QFileInfo file(Opened[0]);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^erp_fake_list_\\d{14}\\.xlsx$")).match(file.fileName()).hasMatch())
        << file.fileName().toStdString();
    EXPECT_EQ(int(QFileInfo(file.absolutePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther)), 0);
    // An empty code only clears the message area.
    EXPECT_EQ(view->Errors.filter(QRegularExpression(QStringLiteral("\\S"))), QStringList{});

    const TSpreadsheet read = ReadSpreadsheet(file.absoluteFilePath());
    EXPECT_EQ(HeaderRow(read), (QStringList{QStringLiteral("Title"), QStringLiteral("Date"), QStringLiteral("Amount")}));
    EXPECT_TRUE(read.Cell(0, 0).Format.TopBorder && read.Cell(0, 0).Format.WrapText);
    EXPECT_EQ(read.Cell(0, 2).Format.HorzAlign, TSpreadsheetHorzAlign::Right);
    EXPECT_EQ(read.FrozenRows(), 1);
    EXPECT_EQ(read.FrozenCols(), 0);
    EXPECT_NEAR(read.ColumnWidth(0), std::round(view->GridEntities->ColumnWidths(view->GetColumnOrder(QStringLiteral("title"))) * 37.5) / 256, 0.1);

    // Items 1, 3 and 5 are ticked; the first one's title spans two columns.
    EXPECT_EQ(read.RowCount(), 4);
    EXPECT_EQ(read.Cell(1, 0).Text, QStringLiteral("Item 001"));
    EXPECT_EQ(read.MergedRanges(), (QList<TSpreadsheetRange>{{1, 0, 1, 1}}));
    EXPECT_EQ(read.Cell(1, 2).Type, TSpreadsheetCellType::Number);
    EXPECT_EQ(read.Cell(1, 2).Number, 1234.5); // shown as "1 234,50"
    EXPECT_EQ(read.Cell(2, 0).Text, QStringLiteral("Item 003"));
    EXPECT_EQ(read.Cell(2, 1).Type, TSpreadsheetCellType::Date);
    EXPECT_EQ(read.Cell(2, 1).Date, EncodeDate(2024, 1, 3));
    EXPECT_EQ(read.Cell(3, 2).Number, 1238.5);

    if (TSpreadsheetCheck::IsAvailable()) {
        const QJsonObject book = TSpreadsheetCheck::Describe(file.absoluteFilePath());
        EXPECT_EQ(book[u"freeze"].toString(), QStringLiteral("A2"));
        EXPECT_EQ(book[u"merged"].toArray(), QJsonArray{QStringLiteral("A2:B2")});
        const QJsonObject cells = book[u"cells"].toObject();
        EXPECT_EQ(cells[u"A1"].toObject()[u"value"].toString(), QStringLiteral("Title"));
        EXPECT_EQ(cells[u"C2"].toObject()[u"type"].toString(), QStringLiteral("n"));
        EXPECT_EQ(cells[u"C2"].toObject()[u"value"].toDouble(), 1234.5);
        EXPECT_EQ(cells[u"B3"].toObject()[u"value"].toString(), QStringLiteral("2024-01-03T00:00:00"));
    }
}

TEST_F(GridExportTest, RowsUnderAMergedBoxFollowItAndRowsWithoutABoxAreTaken)
{
    // Items 1 and 3 head a box merged over two rows (only item 1 ticked); item 5 has no box.
    auto view = TExportGridView::Make(TFakeGridView::SampleItems(5));
    TGrid *grid = view->GridEntities;
    const int check = view->GetColumnOrder(QStringLiteral("check"));
    const int title = view->GetColumnOrder(QStringLiteral("title"));
    grid->SetCellChecked(check, 3, false);
    grid->RemoveCellControl(check, 5);
    for (int row : {1, 3}) {
        grid->MergeCells(check, row, 1, 2);
        grid->MergeCells(title, row, 1, 2);
    }
    view->Rule = TExportGridView::TExportRowRule::BoxlessFollowMerge;
    view->ExportToExcel(true);
    ASSERT_EQ(Opened.size(), 1);
    const TSpreadsheet read = ReadSpreadsheet(Opened[0]);
    EXPECT_EQ(read.RowCount(), 4);
    EXPECT_EQ(read.Cell(1, 0).Text, QStringLiteral("Item 001"));
    EXPECT_EQ(read.Cell(2, 1).Date, EncodeDate(2024, 1, 2)) << "the covered row keeps its own cells";
    EXPECT_EQ(read.Cell(3, 0).Text, QStringLiteral("Item 005"));
    EXPECT_EQ(read.MergedRanges(), (QList<TSpreadsheetRange>{{1, 0, 2, 0}}));

    // The plain rule takes ticked rows alone, one sheet row each.
    view->Rule = TExportGridView::TExportRowRule::TickedOnly;
    view->ExportToExcel(true);
    ASSERT_EQ(Opened.size(), 2);
    const TSpreadsheet plain = ReadSpreadsheet(Opened[1]);
    EXPECT_EQ(plain.RowCount(), 2);
    EXPECT_TRUE(plain.MergedRanges().isEmpty());
}

TEST_F(GridExportTest, HeaderHoldsOnlyVisibleExportableColumns)
{
    auto view = TExportGridView::Make(TFakeGridView::SampleItems(2));
    view->HideGridColumn(QStringLiteral("date"), true);
    view->ExportToExcel(true);
    ASSERT_EQ(Opened.size(), 1);
    const TSpreadsheet read = ReadSpreadsheet(Opened[0]);
    EXPECT_EQ(HeaderRow(read), (QStringList{QStringLiteral("Title"), QStringLiteral("Amount")}));
    EXPECT_EQ(read.Cell(1, 1).Number, 1234.5);

    for (const QString &code : {QStringLiteral("title"), QStringLiteral("amount")})
        view->GetColumn(code)->SetIsExportToExcel(false);
    view->ExportToExcel(true);
    ASSERT_EQ(Opened.size(), 2);
    const TSpreadsheet empty = ReadSpreadsheet(Opened[1]);
    EXPECT_EQ(empty.ColumnCount(), 0);
    EXPECT_EQ(empty.FrozenRows(), 0);
}

TEST_F(GridExportTest, FailuresShowTheExportErrorAndOpenNothing)
{
    auto view = TExportGridView::Make(TFakeGridView::SampleItems(3));

    view->IsFailing = true;
    view->ExportToExcel(true);
    EXPECT_EQ(view->Errors, QStringList{QStringLiteral("#export_to_excel")});
    EXPECT_TRUE(Opened.isEmpty());
    EXPECT_TRUE(ExportedFiles().isEmpty()) << "nothing half-built is saved";
    EXPECT_TRUE(Log.Lines().join(u'\n').contains(QStringLiteral(".ExportToExcel] exception: ")));

    // No application for the file: shown, not logged.
    view->IsFailing = false;
    IsOpening = false;
    const qsizetype logged = Log.Lines().size();
    view->ExportToExcel(true);
    EXPECT_EQ(view->Errors.size(), 2);
    EXPECT_EQ(Opened.size(), 1);
    EXPECT_EQ(Log.Lines().size(), logged);
}

TEST_F(GridExportTest, ButtonsOfferTheScreensModesAndImport)
{
    auto view = TExportGridView::Make(TFakeGridView::SampleItems(3));
    EXPECT_FALSE(view->IsButtonExportToExcel());
    EXPECT_FALSE(view->IsButtonImportFromExcel());
    view->SetIsButtonExportToExcel(true);
    view->SetIsButtonImportFromExcel(true);
    EXPECT_TRUE(view->IsButtonExportToExcel());
    EXPECT_LT(view->ButtonExportToExcel->x(), view->ButtonImportFromExcel->x()) << "export stands left of import";

    view->IsBothModes = true;
    QTest::mouseClick(view->ButtonExportToExcel, Qt::LeftButton);
    EXPECT_TRUE(view->PopupMenuExportToExcel->isVisible());
    EXPECT_TRUE(Opened.isEmpty());
    view->PopupMenuExportToExcel->hide();
    view->MenuItemExportToExcelAll->trigger();
    EXPECT_EQ(view->ExportAllStarts, 1);
    view->MenuItemExportToExcelSelectedOnly->trigger();
    EXPECT_EQ(Opened.size(), 1);

    QTest::mouseClick(view->ButtonImportFromExcel, Qt::LeftButton);
    EXPECT_EQ(view->Imports, 1);
}
