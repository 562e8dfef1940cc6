#pragma once
// The columns of a list screen, apart from the grid control: each column has
// a stable code, a value type, the order it was registered in and the order
// the user chose, a visibility policy, a width, what it allows (sorting,
// filtering, export, freezing, customising) and a header container with the
// header's controls. The list-screen base builds its grid, its stored layout
// and its exports from this model; screens chain the builders below when
// they register their columns:
//
//   RegisterGridColumn("title", TValueType::vaString, TGridColumnVisibility::AlwaysVisible, true, nullptr, 200)
//       ->AddTitle(Translate("users_grid_column_title"))->AddEdit(...)->AddFilter()->AddSort(TGridColumnSort::Asc);
#include "core/Core.Exceptions.h"
#include "helpers/Helper.Align.h"
#include "core/Model.BaseList.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TDropDownEditButton;

// The streaming value types, by ordinal; the list screens use vaString (and
// vaNull) for text, vaDate for dates and the numeric ones for numbers.
enum class TValueType : std::uint8_t {
    vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue, vaBinary, vaSet,
    vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString, vaInt64, vaUTF8String, vaDouble
};
bool IsValueTypeNumber(TValueType AValue);
bool IsValueTypeDate(TValueType AValue);

enum class TGridColumnVisibility : std::uint8_t { Changeable, AlwaysVisible, AlwaysInvisible };
enum class TGridColumnHeaderType : std::uint8_t { Custom, Auto };
enum class TGridColumnSort : std::uint8_t { None, Asc, Desc };
enum class TGridColumnHeaderControlType : std::uint8_t {
    Any, Title, ButtonFilter, ButtonSort, Edit, EditButton, Button1, Button2
};

// ToInteger (the ordinal), ToString (the stored text) and Parse (text to
// value ignoring ASCII case; an unknown text gives the first value).
struct TGridColumnVisibilityHelper
{
    static int ToInteger(TGridColumnVisibility AValue) { return int(AValue); }
    static QString ToString(TGridColumnVisibility AValue);
    static TGridColumnVisibility Parse(const QString &AValue);
};
struct TGridColumnHeaderTypeHelper
{
    static int ToInteger(TGridColumnHeaderType AValue) { return int(AValue); }
    static QString ToString(TGridColumnHeaderType AValue);
    static TGridColumnHeaderType Parse(const QString &AValue);
};
struct TGridColumnSortHelper
{
    static int ToInteger(TGridColumnSort AValue) { return int(AValue); }
    static QString ToString(TGridColumnSort AValue);
    static TGridColumnSort Parse(const QString &AValue);
};
struct TGridColumnHeaderControlTypeHelper
{
    static int ToInteger(TGridColumnHeaderControlType AValue) { return int(AValue); }
    static QString ToString(TGridColumnHeaderControlType AValue);
    static TGridColumnHeaderControlType Parse(const QString &AValue);
};

CORVANTA_DECLARE_EXCEPTION(EGridColumnError, Exception)
CORVANTA_DECLARE_EXCEPTION(EGridColumnsError, Exception)

// A header container made by the base for an Auto header: it keeps the
// filter and sort icons at its top right corner.
class TGridColumnHeader : public QWidget
{
public:
    explicit TGridColumnHeader(QWidget *AParent = nullptr);

protected:
    void resizeEvent(QResizeEvent *AEvent) override;
};

class TGridColumn
{
public:
    using TClickEvent = std::function<void(QObject *ASender)>;

    TGridColumn() { Clear(); }
    explicit TGridColumn(const QString &ACode) : TGridColumn() { SetCode(ACode); }
    virtual ~TGridColumn() = default;
    TGridColumn(const TGridColumn &) = delete;
    TGridColumn &operator=(const TGridColumn &) = delete;

    static QString StaticClassName() { return QStringLiteral("TGridColumn"); }
    void Clear();
    // Clears, then copies every field of ASource (the container reference
    // too). 0, or on a failure the column cleared, logged, -2 out of memory, -1.
    int Assign(const TGridColumn *ASource);

    const QString &Code() const { return FCode; }
    void SetCode(const QString &AValue);
    TValueType ValueType() const { return FValueType; }
    void SetValueType(TValueType AValue) { FValueType = AValue; }
    int DefaultOrder() const { return FDefaultOrder; }
    void SetDefaultOrder(int AValue) { FDefaultOrder = AValue; }
    int Order() const { return FOrder; }
    void SetOrder(int AValue) { FOrder = AValue; }
    TGridColumnVisibility Visibility() const { return FVisibility; }
    void SetVisibility(TGridColumnVisibility AValue) { FVisibility = AValue; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool AValue) { FVisible = AValue; }
    // AlwaysVisible, or Changeable and Visible.
    bool IsVisible() const;
    double Width() const { return FWidth; }
    void SetWidth(double AValue) { FWidth = AValue; }
    bool IsExportToExcel() const { return FIsExportToExcel; }
    void SetIsExportToExcel(bool AValue) { FIsExportToExcel = AValue; }
    TGridColumnHeaderType HeaderType() const { return FHeaderType; }
    void SetHeaderType(TGridColumnHeaderType AValue) { FHeaderType = AValue; }
    // Not owned; null once the control is gone.
    QWidget *HeaderContainer() const { return FHeaderContainer.data(); }
    void SetHeaderContainer(QWidget *AValue) { FHeaderContainer = AValue; }
    bool IsFilter() const { return FIsFilter; }
    void SetIsFilter(bool AValue) { FIsFilter = AValue; }
    bool IsSort() const { return FIsSort; }
    void SetIsSort(bool AValue) { FIsSort = AValue; }
    TGridColumnSort Sort() const { return FSort; }
    void SetSort(TGridColumnSort AValue) { FSort = AValue; }
    bool IsFixed() const { return FIsFixed; }
    void SetIsFixed(bool AValue) { FIsFixed = AValue; }
    bool IsCustomizable() const { return FIsCustomizable; }
    void SetIsCustomizable(bool AValue) { FIsCustomizable = AValue; }

    // Header controls by kind (null when absent): the first control of the
    // container, depth first, whose Tag is the kind's ordinal.
    QWidget *RetrieveHeaderControl(TGridColumnHeaderControlType AKind) const;
    QLabel *HeaderTitle() const;
    QToolButton *HeaderButtonFilter() const;
    QToolButton *HeaderButtonSort() const;
    QLineEdit *HeaderEdit() const;
    TDropDownEditButton *HeaderEditButton() const;
    QPushButton *HeaderButton1() const;
    QPushButton *HeaderButton2() const;
    // The room the header's controls take, stacked with their margins.
    double HeaderDefaultHeight() const;

    // Builders: each returns the column. Those that make controls act only on
    // an Auto header whose control does not exist yet. AAlign must be Top or
    // Bottom (EAssertionFailed "Unsupported align" otherwise).
    TGridColumn *AddTitle(const QString &AText, Qt::Alignment AHorzAlign = Qt::AlignLeft,
                          TAlignLayout AAlign = TAlignLayout::Top, bool AWordWrap = false);
    TGridColumn *AddHiddenTitle(const QString &AText);
    TGridColumn *AddButton1(const QString &AText, TClickEvent AOnClick, TAlignLayout AAlign = TAlignLayout::Top);
    TGridColumn *AddButton2(const QString &AText, TClickEvent AOnClick, TAlignLayout AAlign = TAlignLayout::Top);
    // AOnChange: the edit was left or Enter pressed after a change; AOnTyping: every keystroke.
    TGridColumn *AddEdit(Qt::Alignment AHorzAlign, TClickEvent AOnChange, TClickEvent AOnTyping,
                         TAlignLayout AAlign = TAlignLayout::Top);
    TGridColumn *AddEditReadOnly(Qt::Alignment AHorzAlign, TAlignLayout AAlign = TAlignLayout::Top);
    TGridColumn *AddEditButton(TClickEvent AOnClick);
    TGridColumn *AddFilter();
    TGridColumn *AddSort(TGridColumnSort ASort);
    TGridColumn *AddExportToExcel();
    TGridColumn *AddFixed();
    TGridColumn *DeleteCustomizable();

protected:
    // Where the next stacked control goes: Y and the top and bottom margins.
    void RetrieveInitPosition(TAlignLayout AAlign, double &AY, double &ATopMargin, double &ABottomMargin) const;

private:
    bool CanBuild(TGridColumnHeaderControlType AKind) const;
    TGridColumn *AddButton(TGridColumnHeaderControlType AKind, const QString &AText, TClickEvent AOnClick,
                           TAlignLayout AAlign);
    QToolButton *AddIcon(TGridColumnHeaderControlType AKind);
    void PlaceStacked(QWidget *AControl, TGridColumnHeaderControlType AKind, TAlignLayout AAlign);

    QString FCode;
    TValueType FValueType = TValueType::vaString;
    int FDefaultOrder = -1;
    int FOrder = -1;
    TGridColumnVisibility FVisibility = TGridColumnVisibility::Changeable;
    bool FVisible = true;
    double FWidth = 64.0;
    bool FIsExportToExcel = false;
    TGridColumnHeaderType FHeaderType = TGridColumnHeaderType::Custom;
    QPointer<QWidget> FHeaderContainer;
    bool FIsFilter = false;
    bool FIsSort = false;
    TGridColumnSort FSort = TGridColumnSort::None;
    bool FIsFixed = false;
    bool FIsCustomizable = true;
};

class TGridColumns : public TBaseList
{
    CORVANTA_DATA_CLASS(TGridColumns)

public:
    TGridColumns() = default;
    ~TGridColumns() override;

    // 0, or -2 (out of memory, list error) / -1; the failure is logged.
    int Add(const QString &ACode);
    // Appends a copy (defaults for null); a failing copy gives its code.
    int Add(const TGridColumn *AColumn);
    // 0, or -4 for an index out of range.
    int Delete(int AIndex);
    int Exchange(int AIndexA, int AIndexB);
    int Move(int AFrom, int ATo);
    // -5 when absent. With AIsSorted the list must be sorted by that key.
    int IndexOfByCode(const QString &ACode, bool AIsSorted = false) const;
    int IndexOfByDefaultOrder(int AValue, bool AIsSorted = false) const;
    int IndexOfByOrder(int AValue, bool AIsSorted = false) const;
    void SortByCode();
    void SortByDefaultOrder(bool AIsAscending = true);
    void SortByOrder(bool AIsAscending = true);
    std::vector<TGridColumn *> ToArray() const;
    // Both raise EGridColumnsError "Out of bounds." for a bad index.
    TGridColumn *Items(int AIndex) const;
    void SetItems(int AIndex, const TGridColumn *AValue);
    int Count() const;
    int Capacity() const;

    // Sorts by Order and renumbers it 0, 1, 2, ...
    void ReArrangeByOrder();
    // Sorts by DefaultOrder and sets DefaultOrder and Order to 0, 1, 2, ...
    void ReArrangeByDefaultOrder();
    // The highest header of the visible columns (0 for none).
    double HeaderDefaultHeight() const;
    int VisibleCount() const;

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    template <class TKey, class TGet>
    int IndexOf(const TKey &AValue, bool AIsSorted, const TGet &AGet) const;
    QString Tag(const char *AMethod) const;

    std::vector<std::unique_ptr<TGridColumn>> FItems;
};
