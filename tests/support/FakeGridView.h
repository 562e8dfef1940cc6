#pragma once
// A small list screen on the list-screen base over an in-memory list: a row
// check box, a text, a date and a number column. Each retrieve is recorded
// (page, page size, header filters, sort) and answered at once from Items,
// filtered by the title filter and sorted by the sorted column, so the tests
// of the base see what a real screen would do with a list reply.
#include "platform/Platform.Grid.h"
#include "views/base/grid/View.Base.Grid.h"

#include <QDate>
#include <QLineEdit>
#include <QMap>

#include <algorithm>
#include <memory>

struct TFakeGridItem
{
    QString Title;
    QDate Date;
    double Amount = 0;
    bool Checked = false;
};

class TFakeGridView : public TViewBaseGrid
{
    CORVANTA_VIEW_CLASS(TFakeGridView)

public:
    struct TRequest
    {
        int Page = 0;
        int ItemsPerPage = 0;
        QMap<QString, QString> Filters;
        QString SortCode;
        TGridColumnSort Sort = TGridColumnSort::None;
    };

    explicit TFakeGridView(TBroker *ABroker) : TViewBaseGrid(ABroker) {}

    static QString TranslateTitleItem() { return QStringLiteral("fake_grid_title"); }

    // Made as the main window makes a list screen: create, initialise, then
    // options, defaults and the stored settings text.
    static std::unique_ptr<TFakeGridView> Make(const QString &AConfig = QString(), QList<TFakeGridItem> AItems = {})
    {
        std::unique_ptr<TFakeGridView> view(
            static_cast<TFakeGridView *>(StaticViewClass()->Create(nullptr, nullptr)));
        view->Items = std::move(AItems);
        view->resize(900, 600);
        view->InitializeView();
        view->ApplyScreenOptions();
        view->ApplyDefaultValues();
        view->SetConfig(AConfig);
        return view;
    }

    static QList<TFakeGridItem> SampleItems(int ACount)
    {
        QList<TFakeGridItem> items;
        for (int i = 0; i < ACount; ++i)
            items.append({QStringLiteral("Item %1").arg(i + 1, 3, 10, QLatin1Char('0')),
                          QDate(2024, 1, 1).addDays(i), 1234.5 + i, i % 2 == 0});
        return items;
    }

    void RegisterGridColumns() override
    {
        TViewBaseGrid::RegisterGridColumns();
        RegisterGridColumn(QStringLiteral("check"), TGridColumnVisibility::AlwaysVisible, true, nullptr, 40)
            ->AddHiddenTitle(QStringLiteral("✓"))
            ->AddFixed()
            ->DeleteCustomizable();
        RegisterGridColumn(QStringLiteral("title"), TValueType::vaString, TGridColumnVisibility::AlwaysVisible, true,
                           nullptr, 200)
            ->AddTitle(QStringLiteral("Title"))
            ->AddEdit(Qt::AlignLeft, [this](QObject *ASender) { GridColumnHeaderEditChange(ASender); },
                      [this](QObject *ASender) { GridColumnHeaderEditTyping(ASender); })
            ->AddFilter()
            ->AddSort(TGridColumnSort::Asc)
            ->AddExportToExcel();
        RegisterGridColumn(QStringLiteral("date"), TValueType::vaDate, TGridColumnVisibility::Changeable, true, nullptr,
                           120)
            ->AddTitle(QStringLiteral("Date"))
            ->AddSort(TGridColumnSort::None)
            ->AddExportToExcel();
        RegisterGridColumn(QStringLiteral("amount"), TValueType::vaDouble, TGridColumnVisibility::Changeable, true,
                           nullptr, 120)
            ->AddTitle(QStringLiteral("Amount"), Qt::AlignRight)
            ->AddSort(TGridColumnSort::None)
            ->AddExportToExcel();
    }

    void StartDataRetrieve() override
    {
        TViewBaseGrid::StartDataRetrieve();
        TRequest request;
        request.Page = SelectedPage();
        request.ItemsPerPage = ItemsPerPage();
        for (TGridColumn *column : Columns()->ToArray()) {
            if (const QLineEdit *edit = column->HeaderEdit(); edit && !edit->text().isEmpty())
                request.Filters.insert(column->Code(), edit->text());
            if (column->IsSort() && column->Sort() != TGridColumnSort::None && request.SortCode.isEmpty()) {
                request.SortCode = column->Code();
                request.Sort = column->Sort();
            }
        }
        Requests.append(request);
        Answer(request);
    }

    void FillGrid(bool AIsBeginUpdate) override
    {
        if (AIsBeginUpdate)
            GridEntities->BeginUpdate();
        ClearGrid(false);
        GridEntities->SetRowCount(TGrid::FixedRows + int(Page.size()));
        const int check = GetColumnOrder(QStringLiteral("check"));
        const int title = GetColumnOrder(QStringLiteral("title"));
        const int date = GetColumnOrder(QStringLiteral("date"));
        const int amount = GetColumnOrder(QStringLiteral("amount"));
        for (int i = 0; i < int(Page.size()); ++i) {
            const TFakeGridItem &item = Page[i];
            const int row = TGrid::FixedRows + i;
            if (check >= 0)
                GridEntities->AddCheckBox(check, row, item.Checked);
            if (title >= 0)
                GridEntities->SetCells(title, row, item.Title);
            if (date >= 0) {
                GridEntities->SetCells(date, row, item.Date.toString(QStringLiteral("dd.MM.yyyy")));
                GridEntities->SetCellValues(date, row, item.Date);
            }
            if (amount >= 0) {
                GridEntities->SetCells(amount, row, AmountText(item.Amount));
                GridEntities->SetCellValues(amount, row, item.Amount);
            }
        }
        if (AIsBeginUpdate)
            GridEntities->EndUpdate();
    }

    int GetCurrentPage() const override { return CurrentPage; }
    int GetTotalItems() const override { return TotalItems; }
    int GetTotalPages() const override { return TotalPages; }

    // "1 234,50": thousands apart, two decimals after a comma.
    static QString AmountText(double AValue)
    {
        QString text = QString::number(AValue, 'f', 2).replace(u'.', u',');
        for (qsizetype at = text.indexOf(u',') - 3; at > (text.startsWith(u'-') ? 1 : 0); at -= 3)
            text.insert(at, u' ');
        return text;
    }

    QList<TFakeGridItem> Items;
    QList<TFakeGridItem> Page;
    QList<TRequest> Requests;
    int CurrentPage = 0;
    int TotalPages = 0;
    int TotalItems = 0;

private:
    void Answer(const TRequest &ARequest)
    {
        QList<TFakeGridItem> found;
        const QString filter = ARequest.Filters.value(QStringLiteral("title"));
        for (const TFakeGridItem &item : Items)
            if (filter.isEmpty() || item.Title.contains(filter))
                found.append(item);
        if (!ARequest.SortCode.isEmpty()) {
            const bool asc = ARequest.Sort == TGridColumnSort::Asc;
            const QString code = ARequest.SortCode;
            std::stable_sort(found.begin(), found.end(), [&](const TFakeGridItem &A, const TFakeGridItem &B) {
                const bool less = code == u"date"     ? A.Date < B.Date
                                  : code == u"amount" ? A.Amount < B.Amount
                                                      : A.Title < B.Title;
                const bool greater = code == u"date"     ? B.Date < A.Date
                                     : code == u"amount" ? B.Amount < A.Amount
                                                         : B.Title < A.Title;
                return asc ? less : greater;
            });
        }
        const int perPage = std::max(1, ARequest.ItemsPerPage);
        TotalItems = int(found.size());
        TotalPages = (TotalItems + perPage - 1) / perPage;
        CurrentPage = std::clamp(ARequest.Page, TotalPages > 0 ? 1 : 0, TotalPages);
        Page = CurrentPage > 0 ? found.mid((CurrentPage - 1) * perPage, perPage) : QList<TFakeGridItem>();
        FillGrid(true);
        UpdatePages();
    }
};

inline CORVANTA_VIEW_CLASS_IMPL(TFakeGridView, TViewBaseGrid)
