#include "formula/MathParser.Classes.h"
#include "formula/MathParser.TextUtils.h"

#include <algorithm>

namespace MathParser {

// --- TComponent -------------------------------------------------------------

TComponent::TComponent(TComponent *AOwner) : FOwner(AOwner), FLife(std::make_shared<Detail::TComponentLife>())
{
    FLife->Component = this;
}

TComponent::~TComponent()
{
    BeginDestroy();
    // Whoever we watched must stop telling us.
    for (TComponent *c : FFreeNotifies)
        c->FFreeNotifies.erase(std::remove(c->FFreeNotifies.begin(), c->FFreeNotifies.end(), this), c->FFreeNotifies.end());
    FFreeNotifies.clear();
    FLife->Component = nullptr;
}

void TComponent::BeginDestroy()
{
    if (FLife->Destroying)
        return;
    FLife->Destroying = true;
    const std::vector<TComponent *> snapshot = FFreeNotifies;
    for (TComponent *c : snapshot) {
        if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), c) == FFreeNotifies.end())
            continue;
        c->Notification(this, TOperation::opRemove);
    }
}

void TComponent::FreeNotification(TComponent *AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
        FFreeNotifies.push_back(AComponent);
    if (std::find(AComponent->FFreeNotifies.begin(), AComponent->FFreeNotifies.end(), this) == AComponent->FFreeNotifies.end())
        AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent *AComponent)
{
    if (!AComponent)
        return;
    FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent), FFreeNotifies.end());
    AComponent->FFreeNotifies.erase(std::remove(AComponent->FFreeNotifies.begin(), AComponent->FFreeNotifies.end(), this),
                                    AComponent->FFreeNotifies.end());
}

// --- TStrings ---------------------------------------------------------------

void TStrings::ListError(const QString &Message) { throw EStringListError(Message); }

void TStrings::IndexError(Int64 Index) { ListError(QStringLiteral("List index out of bounds (%1)").arg(Index)); }

void TStrings::Put(Int64 Index, const QString &S)
{
    TObject *object = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, object);
}

int TStrings::CompareStrings(const QString &S1, const QString &S2) { return CompareTextAscii(S1, S2); }

Int64 TStrings::AddObject(const QString &S, TObject *AObject)
{
    const Int64 result = GetCount();
    InsertObject(result, S, AObject);
    return result;
}

void TStrings::AddStrings(TStrings &Source)
{
    BeginUpdate();
    try {
        const Int64 count = Source.GetCount();
        for (Int64 i = 0; i < count; ++i)
            AddObject(Source.Get(i), Source.GetObject(i));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::Assign(TStrings &Source)
{
    if (&Source == this)
        return;
    BeginUpdate();
    try {
        Clear();
        FNameValueSeparator = Source.FNameValueSeparator;
        AddStrings(Source);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::Exchange(Int64 Index1, Int64 Index2)
{
    BeginUpdate();
    try {
        const QString s1 = Get(Index1);
        TObject *o1 = GetObject(Index1);
        Put(Index1, Get(Index2));
        PutObject(Index1, GetObject(Index2));
        Put(Index2, s1);
        PutObject(Index2, o1);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

Int64 TStrings::IndexOf(const QString &S)
{
    const Int64 count = GetCount();
    for (Int64 i = 0; i < count; ++i)
        if (CompareStrings(Get(i), S) == 0)
            return i;
    return -1;
}

Int64 TStrings::IndexOfName(const QString &Name)
{
    const Int64 count = GetCount();
    for (Int64 i = 0; i < count; ++i) {
        const QString line = Get(i);
        const qsizetype p = line.indexOf(FNameValueSeparator);
        if (p >= 0 && CompareStrings(line.left(p), Name) == 0)
            return i;
    }
    return -1;
}

void TStrings::BeginUpdate()
{
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    if (FUpdateCount <= 0)
        return;
    --FUpdateCount;
    if (FUpdateCount == 0)
        SetUpdateState(false);
}

QString TStrings::ExtractName(const QString &S) const
{
    const qsizetype p = S.indexOf(FNameValueSeparator);
    return p >= 0 ? S.left(p) : QString();
}

QString TStrings::Names(Int64 Index) { return ExtractName(Get(Index)); }

QString TStrings::ValueFromIndex(Int64 Index)
{
    const QString line = Get(Index);
    const qsizetype p = line.indexOf(FNameValueSeparator);
    return p >= 0 ? line.mid(p + 1) : QString();
}

QString TStrings::Values(const QString &Name)
{
    const Int64 i = IndexOfName(Name);
    return i >= 0 ? ValueFromIndex(i) : QString();
}

QString TStrings::Text()
{
    QString result;
    const Int64 count = GetCount();
    for (Int64 i = 0; i < count; ++i) {
        result += Get(i);
        result += QLatin1Char('\n');
    }
    return result;
}

void TStrings::SetText(const QString &AText)
{
    BeginUpdate();
    try {
        Clear();
        qsizetype start = 0;
        const qsizetype n = AText.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = AText.at(i);
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                Add(AText.mid(start, i - start));
                if (c == QLatin1Char('\r') && i + 1 < n && AText.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                start = i + 1;
            }
            ++i;
        }
        if (start < n)
            Add(AText.mid(start));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// --- TStringList -------------------------------------------------------------

TStringList::~TStringList()
{
    if (FOwnsObjects)
        for (TItem &item : FList)
            delete item.Object;
}

QString TStringList::Get(Int64 Index)
{
    if (Index < 0 || Index >= GetCount())
        IndexError(Index);
    return FList[size_t(Index)].S;
}

TObject *TStringList::GetObject(Int64 Index)
{
    if (Index < 0 || Index >= GetCount())
        IndexError(Index);
    return FList[size_t(Index)].Object;
}

void TStringList::Put(Int64 Index, const QString &S)
{
    if (FSorted)
        ListError(QStringLiteral("Operation not allowed on sorted list"));
    if (Index < 0 || Index >= GetCount())
        IndexError(Index);
    FList[size_t(Index)].S = S;
}

void TStringList::PutObject(Int64 Index, TObject *AObject)
{
    if (Index < 0 || Index >= GetCount())
        IndexError(Index);
    FList[size_t(Index)].Object = AObject;
}

int TStringList::CompareStrings(const QString &S1, const QString &S2)
{
    return FCaseSensitive ? S1.compare(S2) : CompareTextAscii(S1, S2);
}

Int64 TStringList::AddObject(const QString &S, TObject *AObject)
{
    Int64 index = GetCount();
    if (FSorted && Find(S, index)) {
        if (FDuplicates == TDuplicates::dupIgnore)
            return index;
        if (FDuplicates == TDuplicates::dupError)
            ListError(QStringLiteral("String list does not allow duplicates"));
    }
    FList.insert(FList.begin() + index, TItem{S, AObject});
    return index;
}

void TStringList::Clear()
{
    std::vector<TItem> old;
    old.swap(FList);
    if (FOwnsObjects)
        for (TItem &item : old)
            delete item.Object;
}

void TStringList::Delete(Int64 Index)
{
    if (Index < 0 || Index >= GetCount())
        IndexError(Index);
    TObject *object = FList[size_t(Index)].Object;
    FList.erase(FList.begin() + Index);
    if (FOwnsObjects)
        delete object;
}

void TStringList::Exchange(Int64 Index1, Int64 Index2)
{
    if (Index1 < 0 || Index1 >= GetCount())
        IndexError(Index1);
    if (Index2 < 0 || Index2 >= GetCount())
        IndexError(Index2);
    std::swap(FList[size_t(Index1)], FList[size_t(Index2)]);
}

Int64 TStringList::IndexOf(const QString &S)
{
    if (!FSorted)
        return TStrings::IndexOf(S);
    Int64 index = -1;
    return Find(S, index) ? index : -1;
}

void TStringList::InsertObject(Int64 Index, const QString &S, TObject *AObject)
{
    if (FSorted)
        ListError(QStringLiteral("Operation not allowed on sorted list"));
    if (Index < 0 || Index > GetCount())
        IndexError(Index);
    FList.insert(FList.begin() + Index, TItem{S, AObject});
}

bool TStringList::Find(const QString &S, Int64 &Index)
{
    return FindSorted(
        GetCount(), [&](Int64 mid) { return CompareStrings(FList[size_t(mid)].S, S); }, FDuplicates, Index);
}

void TStringList::Sort()
{
    std::stable_sort(FList.begin(), FList.end(),
                     [this](const TItem &a, const TItem &b) { return CompareStrings(a.S, b.S) < 0; });
}

void TStringList::SetSorted(bool Value)
{
    if (Value == FSorted)
        return;
    if (Value)
        Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value)
{
    if (Value == FCaseSensitive)
        return;
    FCaseSensitive = Value;
    if (FSorted)
        Sort();
}

} // namespace MathParser
