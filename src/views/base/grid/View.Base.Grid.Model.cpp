#include "views/base/grid/View.Base.Grid.Model.h"
#include "helpers/Helper.Properties.h"

#include "components/Component.Controls.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <new>

namespace {
constexpr double HeaderStackGap = 2;
constexpr double HeaderMinHeightWithEdit = 56;
constexpr int HeaderIconSize = 12;
constexpr int HeaderIconTop = 3;
// The icons stay at the container's top right corner.
constexpr char AnchorTopRightProperty[] = "AnchorTopRight";
// The edit's text when its change handler last ran.

void LogError(const QString &ATag, const std::exception &e)
{
    TLogger::Send(QStringLiteral("[") + ATag + QStringLiteral("] exception: ") + ExceptionDetail(e), TLogLevel::Error);
}

template <class TEnum, size_t N>
TEnum ParseEnum(const QString &AValue, const char *const (&ATexts)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (SameText(AValue, QString::fromLatin1(ATexts[i])))
            return TEnum(i);
    return TEnum(0);
}

constexpr const char *VisibilityTexts[] = {"changeable", "always_visible", "always_invisible"};
constexpr const char *HeaderTypeTexts[] = {"custom", "auto"};
constexpr const char *SortTexts[] = {"none", "asc", "desc"};
constexpr const char *ControlTypeTexts[] = {"any",  "title",       "button_filter", "button_sort",
                                            "edit", "edit_button", "button_1",      "button_2"};

double StackedHeight(const QWidget *AControl)
{
    if (!AControl)
        return 0;
    const QMargins margins = MarginsOf(AControl);
    return margins.top() + AControl->height() + margins.bottom();
}

void CheckAlign(TAlignLayout AAlign)
{
    if (AAlign != TAlignLayout::Top && AAlign != TAlignLayout::Bottom)
        throw EAssertionFailed(QStringLiteral("Unsupported align (src/views/base/grid/View.Base.Grid.Model.cpp)"));
}
} // namespace

bool IsValueTypeNumber(TValueType AValue)
{
    switch (AValue) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
    case TValueType::vaSingle:
    case TValueType::vaDouble:
    case TValueType::vaExtended:
    case TValueType::vaCurrency:
        return true;
    default:
        return false;
    }
}

bool IsValueTypeDate(TValueType AValue) { return AValue == TValueType::vaDate; }

QString TGridColumnVisibilityHelper::ToString(TGridColumnVisibility AValue)
{
    return QString::fromLatin1(VisibilityTexts[int(AValue)]);
}
TGridColumnVisibility TGridColumnVisibilityHelper::Parse(const QString &AValue)
{
    return ParseEnum<TGridColumnVisibility>(AValue, VisibilityTexts);
}
QString TGridColumnHeaderTypeHelper::ToString(TGridColumnHeaderType AValue)
{
    return QString::fromLatin1(HeaderTypeTexts[int(AValue)]);
}
TGridColumnHeaderType TGridColumnHeaderTypeHelper::Parse(const QString &AValue)
{
    return ParseEnum<TGridColumnHeaderType>(AValue, HeaderTypeTexts);
}
QString TGridColumnSortHelper::ToString(TGridColumnSort AValue) { return QString::fromLatin1(SortTexts[int(AValue)]); }
TGridColumnSort TGridColumnSortHelper::Parse(const QString &AValue)
{
    return ParseEnum<TGridColumnSort>(AValue, SortTexts);
}
QString TGridColumnHeaderControlTypeHelper::ToString(TGridColumnHeaderControlType AValue)
{
    return QString::fromLatin1(ControlTypeTexts[int(AValue)]);
}
TGridColumnHeaderControlType TGridColumnHeaderControlTypeHelper::Parse(const QString &AValue)
{
    return ParseEnum<TGridColumnHeaderControlType>(AValue, ControlTypeTexts);
}

// ---- TGridColumnHeader ----

TGridColumnHeader::TGridColumnHeader(QWidget *AParent) : QWidget(AParent) {}

void TGridColumnHeader::resizeEvent(QResizeEvent *AEvent)
{
    QWidget::resizeEvent(AEvent);
    for (QObject *child : children())
        if (auto *control = qobject_cast<QWidget *>(child); control && control->property(AnchorTopRightProperty).toBool())
            control->move(width() - control->width(), control->y());
}

// ---- TGridColumn ----

void TGridColumn::Clear()
{
    FCode.clear();
    FValueType = TValueType::vaString;
    FDefaultOrder = -1;
    FOrder = -1;
    FVisibility = TGridColumnVisibility::Changeable;
    FVisible = true;
    FWidth = 64.0;
    FIsExportToExcel = false;
    FHeaderType = TGridColumnHeaderType::Custom;
    FHeaderContainer = nullptr;
    FIsFilter = false;
    FIsSort = false;
    FSort = TGridColumnSort::None;
    FIsFixed = false;
    FIsCustomizable = true;
}

int TGridColumn::Assign(const TGridColumn *ASource)
{
    if (ASource == this)
        return 0;
    try {
        Clear();
        if (!ASource)
            return 0;
        FCode = ASource->FCode;
        FValueType = ASource->FValueType;
        FDefaultOrder = ASource->FDefaultOrder;
        FOrder = ASource->FOrder;
        FVisibility = ASource->FVisibility;
        FVisible = ASource->FVisible;
        FWidth = ASource->FWidth;
        FIsExportToExcel = ASource->FIsExportToExcel;
        FHeaderType = ASource->FHeaderType;
        FHeaderContainer = ASource->FHeaderContainer;
        FIsFilter = ASource->FIsFilter;
        FIsSort = ASource->FIsSort;
        FSort = ASource->FSort;
        FIsFixed = ASource->FIsFixed;
        FIsCustomizable = ASource->FIsCustomizable;
        return 0;
    } catch (const std::exception &e) {
        Clear();
        LogError(StaticClassName() + QStringLiteral(".Assign"), e);
        return IsOutOfMemory(e) ? -2 : -1;
    }
}

void TGridColumn::SetCode(const QString &AValue) { FCode = Trim(AValue); }

bool TGridColumn::IsVisible() const
{
    return FVisibility == TGridColumnVisibility::AlwaysVisible
           || (FVisibility == TGridColumnVisibility::Changeable && FVisible);
}

QWidget *TGridColumn::RetrieveHeaderControl(TGridColumnHeaderControlType AKind) const
{
    try {
        if (AKind == TGridColumnHeaderControlType::Any || !FHeaderContainer)
            return nullptr;
        const int tag = int(AKind);
        // Depth first: each child before its next sibling.
        std::function<QWidget *(const QWidget *)> search = [&](const QWidget *AParent) -> QWidget * {
            for (QObject *child : AParent->children()) {
                auto *control = qobject_cast<QWidget *>(child);
                if (!control)
                    continue;
                if (control->property("Tag").isValid() && TagOf(control) == tag)
                    return control;
                if (QWidget *found = search(control))
                    return found;
            }
            return nullptr;
        };
        return search(FHeaderContainer.data());
    } catch (const std::exception &e) {
        LogError(StaticClassName() + QStringLiteral(".RetrieveHeaderControl"), e);
        return nullptr;
    }
}

QLabel *TGridColumn::HeaderTitle() const
{
    return qobject_cast<QLabel *>(RetrieveHeaderControl(TGridColumnHeaderControlType::Title));
}
QToolButton *TGridColumn::HeaderButtonFilter() const
{
    return qobject_cast<QToolButton *>(RetrieveHeaderControl(TGridColumnHeaderControlType::ButtonFilter));
}
QToolButton *TGridColumn::HeaderButtonSort() const
{
    return qobject_cast<QToolButton *>(RetrieveHeaderControl(TGridColumnHeaderControlType::ButtonSort));
}
QLineEdit *TGridColumn::HeaderEdit() const
{
    return qobject_cast<QLineEdit *>(RetrieveHeaderControl(TGridColumnHeaderControlType::Edit));
}
TDropDownEditButton *TGridColumn::HeaderEditButton() const
{
    return qobject_cast<TDropDownEditButton *>(RetrieveHeaderControl(TGridColumnHeaderControlType::EditButton));
}
QPushButton *TGridColumn::HeaderButton1() const
{
    return qobject_cast<QPushButton *>(RetrieveHeaderControl(TGridColumnHeaderControlType::Button1));
}
QPushButton *TGridColumn::HeaderButton2() const
{
    return qobject_cast<QPushButton *>(RetrieveHeaderControl(TGridColumnHeaderControlType::Button2));
}

double TGridColumn::HeaderDefaultHeight() const
{
    double result = 0;
    const QLabel *title = HeaderTitle();
    const QLineEdit *edit = HeaderEdit();
    if (title) {
        if (!title->isHidden())
            result += StackedHeight(title);
    } else if (FIsFilter || FIsSort) {
        if (const QToolButton *filter = HeaderButtonFilter())
            result = filter->height() + MarginsOf(filter).bottom();
        else if (const QToolButton *sort = HeaderButtonSort())
            result = sort->height() + MarginsOf(sort).bottom();
    }
    result += StackedHeight(edit);
    result += StackedHeight(HeaderButton1());
    result += StackedHeight(HeaderButton2());
    if (title && edit && result < HeaderMinHeightWithEdit)
        result = HeaderMinHeightWithEdit;
    return result;
}

void TGridColumn::RetrieveInitPosition(TAlignLayout AAlign, double &AY, double &ATopMargin,
                                       double &ABottomMargin) const
{
    AY = 0;
    ATopMargin = 0;
    ABottomMargin = 0;
    try {
        if (FHeaderType != TGridColumnHeaderType::Auto || !FHeaderContainer
            || (AAlign != TAlignLayout::Top && AAlign != TAlignLayout::Bottom))
            return;
        bool hasChildren = false;
        for (QObject *child : FHeaderContainer->children())
            hasChildren = hasChildren || qobject_cast<QWidget *>(child);
        if (!hasChildren)
            return;
        AY = HeaderDefaultHeight();
        if (std::lround(AY) > 0) {
            if (AAlign == TAlignLayout::Top)
                ATopMargin = HeaderStackGap;
            else
                ABottomMargin = HeaderStackGap;
        }
    } catch (const std::exception &e) {
        AY = ATopMargin = ABottomMargin = 0;
        LogError(StaticClassName() + QStringLiteral(".RetrieveInitPosition"), e);
    }
}

bool TGridColumn::CanBuild(TGridColumnHeaderControlType AKind) const
{
    return FHeaderType == TGridColumnHeaderType::Auto && FHeaderContainer && !RetrieveHeaderControl(AKind);
}

void TGridColumn::PlaceStacked(QWidget *AControl, TGridColumnHeaderControlType AKind, TAlignLayout AAlign)
{
    double y = 0, top = 0, bottom = 0;
    RetrieveInitPosition(AAlign, y, top, bottom);
    SetTag(AControl, int(AKind));
    SetTagString(AControl, TagStringOf(FHeaderContainer.data()));
    AControl->move(0, int(std::lround(y)));
    SetMargins(AControl, QMargins(0, int(top), 0, int(bottom)));
    SetAlignOrder(AControl, y);
    SetAlign(AControl, AAlign);
}

TGridColumn *TGridColumn::AddTitle(const QString &AText, Qt::Alignment AHorzAlign, TAlignLayout AAlign,
                                   bool AWordWrap)
{
    CheckAlign(AAlign);
    if (!CanBuild(TGridColumnHeaderControlType::Title))
        return this;
    auto *label = new QLabel(FHeaderContainer.data());
    label->setAlignment((AHorzAlign & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    label->setWordWrap(AWordWrap);
    // Titles come from the translation tables the service supplies: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(AText);
    label->adjustSize();
    label->resize(label->width(), label->sizeHint().height());
    PlaceStacked(label, TGridColumnHeaderControlType::Title, AAlign);
    return this;
}

TGridColumn *TGridColumn::AddHiddenTitle(const QString &AText)
{
    AddTitle(AText, Qt::AlignHCenter, TAlignLayout::Top, false);
    if (QLabel *title = HeaderTitle())
        title->hide();
    return this;
}

TGridColumn *TGridColumn::AddButton(TGridColumnHeaderControlType AKind, const QString &AText, TClickEvent AOnClick,
                                    TAlignLayout AAlign)
{
    CheckAlign(AAlign);
    if (!CanBuild(AKind))
        return this;
    auto *button = new QPushButton(AText, FHeaderContainer.data());
    if (AOnClick)
        QObject::connect(button, &QPushButton::clicked, button, [button, AOnClick] { AOnClick(button); });
    PlaceStacked(button, AKind, AAlign);
    return this;
}

TGridColumn *TGridColumn::AddButton1(const QString &AText, TClickEvent AOnClick, TAlignLayout AAlign)
{
    return AddButton(TGridColumnHeaderControlType::Button1, AText, std::move(AOnClick), AAlign);
}

TGridColumn *TGridColumn::AddButton2(const QString &AText, TClickEvent AOnClick, TAlignLayout AAlign)
{
    return AddButton(TGridColumnHeaderControlType::Button2, AText, std::move(AOnClick), AAlign);
}

TGridColumn *TGridColumn::AddEdit(Qt::Alignment AHorzAlign, TClickEvent AOnChange, TClickEvent AOnTyping,
                                  TAlignLayout AAlign)
{
    CheckAlign(AAlign);
    if (!CanBuild(TGridColumnHeaderControlType::Edit))
        return this;
    auto *edit = new QLineEdit(FHeaderContainer.data());
    edit->setAlignment((AHorzAlign & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    edit->setProperty(CommittedTextProperty, QString());
    if (AOnTyping)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, AOnTyping] { AOnTyping(edit); });
    if (AOnChange)
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, AOnChange] {
            if (edit->text() == edit->property(CommittedTextProperty).toString())
                return;
            edit->setProperty(CommittedTextProperty, edit->text());
            AOnChange(edit);
        });
    PlaceStacked(edit, TGridColumnHeaderControlType::Edit, AAlign);
    return this;
}

TGridColumn *TGridColumn::AddEditReadOnly(Qt::Alignment AHorzAlign, TAlignLayout AAlign)
{
    AddEdit(AHorzAlign, nullptr, nullptr, AAlign);
    if (QLineEdit *edit = HeaderEdit())
        edit->setFocusPolicy(Qt::NoFocus);
    return this;
}

TGridColumn *TGridColumn::AddEditButton(TClickEvent AOnClick)
{
    QLineEdit *edit = HeaderEdit();
    if (!edit || !CanBuild(TGridColumnHeaderControlType::EditButton))
        return this;
    auto *button = new TDropDownEditButton(edit);
    SetTag(button, int(TGridColumnHeaderControlType::EditButton));
    SetTagString(button, TagStringOf(FHeaderContainer.data()));
    if (AOnClick)
        QObject::connect(button, &QToolButton::clicked, button, [button, AOnClick] { AOnClick(button); });
    return this;
}

QToolButton *TGridColumn::AddIcon(TGridColumnHeaderControlType AKind)
{
    auto *icon = new QToolButton(FHeaderContainer.data());
    SetTag(icon, int(AKind));
    SetTagString(icon, TagStringOf(FHeaderContainer.data()));
    icon->setGeometry(FHeaderContainer->width() - HeaderIconSize, HeaderIconTop, HeaderIconSize, HeaderIconSize);
    SetMargins(icon, QMargins(4, 0, 0, 0));
    icon->setProperty(AnchorTopRightProperty, true);
    icon->hide();
    return icon;
}

TGridColumn *TGridColumn::AddFilter()
{
    if (FIsFilter)
        return this;
    FIsFilter = true;
    if (CanBuild(TGridColumnHeaderControlType::ButtonFilter))
        AddIcon(TGridColumnHeaderControlType::ButtonFilter);
    return this;
}

TGridColumn *TGridColumn::AddSort(TGridColumnSort ASort)
{
    if (FIsSort)
        return this;
    FIsSort = true;
    FSort = ASort;
    if (CanBuild(TGridColumnHeaderControlType::ButtonSort))
        AddIcon(TGridColumnHeaderControlType::ButtonSort);
    return this;
}

TGridColumn *TGridColumn::AddExportToExcel()
{
    FIsExportToExcel = true;
    return this;
}

TGridColumn *TGridColumn::AddFixed()
{
    FIsFixed = true;
    return this;
}

TGridColumn *TGridColumn::DeleteCustomizable()
{
    FIsCustomizable = false;
    return this;
}

// ---- TGridColumns ----

TGridColumns::~TGridColumns() = default;

QString TGridColumns::Tag(const char *AMethod) const { return ClassName() + u'.' + QString::fromLatin1(AMethod); }

int TGridColumns::Add(const QString &ACode)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    auto column = std::make_unique<TGridColumn>();
    try {
        column->SetCode(ACode);
        FItems.push_back(std::move(column));
        return 0;
    } catch (const std::exception &e) {
        const bool known = IsOutOfMemory(e) || dynamic_cast<const EListError *>(&e)
                           || dynamic_cast<const EGridColumnsError *>(&e);
        LogError(Tag(known ? "Add.1" : "Add.2"), e);
        return known ? -2 : -1;
    }
}

int TGridColumns::Add(const TGridColumn *AColumn)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    int code = 0;
    try {
        auto column = std::make_unique<TGridColumn>();
        code = column->Assign(AColumn);
        if (code != 0)
            throw EGridColumnsError(QStringLiteral("Add a new item failed with code: ") + QString::number(code));
        FItems.push_back(std::move(column));
        return 0;
    } catch (const EGridColumnsError &e) {
        LogError(Tag("Add.3"), e);
        return code;
    } catch (const std::exception &e) {
        LogError(Tag("Add.4"), e);
        return -1;
    }
}

int TGridColumns::Delete(int AIndex)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    if (AIndex < 0 || AIndex >= int(FItems.size()))
        return -4;
    FItems.erase(FItems.begin() + AIndex);
    return 0;
}

int TGridColumns::Exchange(int AIndexA, int AIndexB)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    const int count = int(FItems.size());
    if (AIndexA < 0 || AIndexA >= count || AIndexB < 0 || AIndexB >= count)
        return -4;
    if (AIndexA != AIndexB)
        std::swap(FItems[size_t(AIndexA)], FItems[size_t(AIndexB)]);
    return 0;
}

int TGridColumns::Move(int AFrom, int ATo)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    const int count = int(FItems.size());
    if (AFrom < 0 || AFrom >= count || ATo < 0 || ATo >= count)
        return -4;
    if (AFrom == ATo)
        return 0;
    auto column = std::move(FItems[size_t(AFrom)]);
    FItems.erase(FItems.begin() + AFrom);
    FItems.insert(FItems.begin() + ATo, std::move(column));
    return 0;
}

template <class TKey, class TGet>
int TGridColumns::IndexOf(const TKey &AValue, bool AIsSorted, const TGet &AGet) const
{
    TObjectLock lock(*this);
    if (!lock || FItems.empty())
        return -5;
    // AGet gives <0, 0, >0 comparing a column with AValue.
    int low = 0;
    int high = int(FItems.size()) - 1;
    if (AIsSorted) {
        while (high - low + 1 > 4) {
            const int middle = low + (high - low) / 2;
            const int order = AGet(*FItems[size_t(middle)], AValue);
            if (order == 0)
                return middle;
            if (order < 0)
                low = middle + 1;
            else
                high = middle - 1;
        }
    }
    for (int i = low; i <= high; ++i)
        if (AGet(*FItems[size_t(i)], AValue) == 0)
            return i;
    return -5;
}

int TGridColumns::IndexOfByCode(const QString &ACode, bool AIsSorted) const
{
    return IndexOf(ACode, AIsSorted,
                   [](const TGridColumn &AColumn, const QString &AValue) { return CompareText(AColumn.Code(), AValue); });
}

int TGridColumns::IndexOfByDefaultOrder(int AValue, bool AIsSorted) const
{
    return IndexOf(AValue, AIsSorted,
                   [](const TGridColumn &AColumn, int AKey) { return AColumn.DefaultOrder() - AKey; });
}

int TGridColumns::IndexOfByOrder(int AValue, bool AIsSorted) const
{
    return IndexOf(AValue, AIsSorted, [](const TGridColumn &AColumn, int AKey) { return AColumn.Order() - AKey; });
}

void TGridColumns::SortByCode()
{
    TObjectLock lock(*this);
    if (lock)
        std::stable_sort(FItems.begin(), FItems.end(),
                         [](const auto &A, const auto &B) { return CompareText(A->Code(), B->Code()) < 0; });
}

void TGridColumns::SortByDefaultOrder(bool AIsAscending)
{
    TObjectLock lock(*this);
    if (!lock || FItems.size() < 2)
        return;
    // Equal numbers keep their list order.
    std::stable_sort(FItems.begin(), FItems.end(), [AIsAscending](const auto &A, const auto &B) {
        return AIsAscending ? A->DefaultOrder() < B->DefaultOrder() : A->DefaultOrder() > B->DefaultOrder();
    });
}

void TGridColumns::SortByOrder(bool AIsAscending)
{
    TObjectLock lock(*this);
    if (!lock || FItems.size() < 2)
        return;
    std::stable_sort(FItems.begin(), FItems.end(), [AIsAscending](const auto &A, const auto &B) {
        return AIsAscending ? A->Order() < B->Order() : A->Order() > B->Order();
    });
}

std::vector<TGridColumn *> TGridColumns::ToArray() const
{
    TObjectLock lock(*this);
    std::vector<TGridColumn *> result;
    if (!lock)
        return result;
    result.reserve(FItems.size());
    for (const auto &column : FItems)
        result.push_back(column.get());
    return result;
}

TGridColumn *TGridColumns::Items(int AIndex) const
{
    TObjectLock lock(*this);
    if (!lock || AIndex < 0 || AIndex >= int(FItems.size()))
        throw EGridColumnsError(QStringLiteral("Out of bounds."));
    return FItems[size_t(AIndex)].get();
}

void TGridColumns::SetItems(int AIndex, const TGridColumn *AValue)
{
    TObjectLock lock(*this);
    if (!lock || AIndex < 0 || AIndex >= int(FItems.size()))
        throw EGridColumnsError(QStringLiteral("Out of bounds."));
    FItems[size_t(AIndex)]->Assign(AValue);
}

int TGridColumns::Count() const
{
    TObjectLock lock(*this);
    return lock ? int(FItems.size()) : 0;
}

int TGridColumns::Capacity() const
{
    TObjectLock lock(*this);
    return lock ? int(FItems.capacity()) : 0;
}

void TGridColumns::ReArrangeByOrder()
{
    TObjectLock lock(*this);
    if (!lock)
        return;
    SortByOrder(true);
    for (size_t i = 0; i < FItems.size(); ++i)
        FItems[i]->SetOrder(int(i));
}

void TGridColumns::ReArrangeByDefaultOrder()
{
    TObjectLock lock(*this);
    if (!lock)
        return;
    SortByDefaultOrder(true);
    for (size_t i = 0; i < FItems.size(); ++i) {
        FItems[i]->SetDefaultOrder(int(i));
        FItems[i]->SetOrder(int(i));
    }
}

double TGridColumns::HeaderDefaultHeight() const
{
    TObjectLock lock(*this);
    double result = 0;
    if (lock)
        for (const auto &column : FItems)
            if (column->IsVisible())
                result = std::max(result, column->HeaderDefaultHeight());
    return result;
}

int TGridColumns::VisibleCount() const
{
    TObjectLock lock(*this);
    if (!lock)
        return 0;
    return int(std::count_if(FItems.begin(), FItems.end(), [](const auto &A) { return A->IsVisible(); }));
}

int TGridColumns::AssignFields(const TData &ASource)
{
    const int code = TBaseList::AssignFields(ASource);
    if (code != 0)
        return code;
    const auto *source = dynamic_cast<const TGridColumns *>(&ASource);
    if (!source)
        return 0;
    for (size_t i = 0; i < source->FItems.size(); ++i) {
        const int added = Add(source->FItems[i].get());
        if (added != 0) {
            const EGridColumnsError error(QStringLiteral("Assign failed with code: ") + QString::number(added));
            TLogger::Send(QStringLiteral("[") + Tag("Assign") + QStringLiteral("] index: ") + QString::number(i)
                              + QStringLiteral(", exception: ") + ExceptionDetail(error),
                          TLogLevel::Error);
            throw error;
        }
    }
    return 0;
}

void TGridColumns::ClearFields()
{
    TBaseList::ClearFields();
    while (!FItems.empty())
        FItems.pop_back();
}
