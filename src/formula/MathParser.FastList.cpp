#include "formula/MathParser.FastList.h"
#include "formula/MathParser.MemoryUtils.h"
#include "formula/MathParser.NumberUtils.h"
#include "formula/MathParser.TextUtils.h"

#include <algorithm>
#include <limits>

namespace MathParser {
namespace FastList {

using Guard = std::lock_guard<std::recursive_mutex>;

// --- THash --------------------------------------------------------------------

THash::THash(TFastList *AList) : FList(AList), FIndexArray(size_t(DefaultArrayCount)) {}

void THash::SetList(TFastList *AList)
{
    FList = AList;
    DeleteIndex();
}

void THash::SetArrayCount(std::int64_t Value)
{
    if (Value < 1 || Value == ArrayCount())
        return;
    FIndexArray.assign(size_t(Value), TIndex());
}

std::int64_t THash::MakeHashCode(const QString &Text) const { return HashOf(Text); }

std::int64_t THash::MakeTextCode(std::int64_t HashCode) const
{
    const std::int64_t count = ArrayCount();
    if (count == 0)
        throw EDivByZero(QStringLiteral("Division by zero"));
    // The most negative hash has no positive counterpart: it goes to bucket 0.
    if (HashCode == std::numeric_limits<std::int64_t>::min())
        return 0;
    const std::int64_t code = (HashCode < 0 ? -HashCode : HashCode) % count;
    return std::clamp<std::int64_t>(code, 0, count - 1);
}

TTextData THash::MakeTextData(const QString &Text) const
{
    TTextData data;
    data.HashCode = MakeHashCode(Text);
    data.TextCode = MakeTextCode(data.HashCode);
    return data;
}

QString THash::GetText(TTextType TextType, std::int64_t Index) const { return FList ? FList->KeyOf(TextType, Index) : QString(); }

void THash::SetText(TTextType TextType, std::int64_t Index, const QString &Text)
{
    if (!FList)
        return;
    if (TextType == ttNameValue)
        FList->Put(Index, Text);
    else
        FList->Put(Index, Text + FList->NameValueSeparator() + FList->ValueFromIndex(Index));
}

bool THash::CheckPosition(TTextType TextType, std::int64_t Code, std::int64_t Position) const
{
    return Code >= 0 && Code < ArrayCount() && Position >= 0 &&
           Position < std::int64_t(FIndexArray[size_t(Code)].BindArray[TextType].size());
}

bool THash::CheckText(TTextType TextType, const TBind &Bind, const QString &Key, std::int64_t Index) const
{
    if (Index >= 0 && Bind.Index != Index)
        return false;
    return FList && FList->NormalizeKey(GetText(TextType, Bind.Index)) == Key;
}

std::int64_t THash::FindBind(TTextType TextType, const QString &Key, std::int64_t HashCode, std::int64_t Code,
                             std::int64_t Index) const
{
    const TIndex &bucket = FIndexArray[size_t(Code)];
    const std::vector<TBind> &binds = bucket.BindArray[TextType];
    const std::int64_t n = std::int64_t(binds.size());
    if (!bucket.Live[TextType]) {
        for (std::int64_t i = 0; i < n; ++i)
            if (binds[size_t(i)].HashCode == HashCode && CheckText(TextType, binds[size_t(i)], Key, Index))
                return i;
        return -1;
    }
    const std::int64_t hit = BinarySearch(0, n - 1, [&](std::int64_t mid) {
        const std::int64_t h = binds[size_t(mid)].HashCode;
        return HashCode < h ? -1 : (HashCode > h ? 1 : 0);
    });
    if (hit < 0)
        return -1;
    for (std::int64_t i = hit; i >= 0 && binds[size_t(i)].HashCode == HashCode; --i)
        if (CheckText(TextType, binds[size_t(i)], Key, Index))
            return i;
    for (std::int64_t i = hit + 1; i < n && binds[size_t(i)].HashCode == HashCode; ++i)
        if (CheckText(TextType, binds[size_t(i)], Key, Index))
            return i;
    return -1;
}

std::int64_t THash::Add(TTextType TextType, std::int64_t Index, const QString &Text, std::int64_t &Code)
{
    const TTextData data = MakeTextData(FList ? FList->NormalizeKey(Text) : Text);
    Code = data.TextCode;
    TIndex &bucket = FIndexArray[size_t(Code)];
    bucket.BindArray[TextType].push_back(TBind{data.HashCode, Index});
    bucket.Live[TextType] = false;
    return std::int64_t(bucket.BindArray[TextType].size()) - 1;
}

bool THash::Delete(TTextType TextType, std::int64_t Code, std::int64_t Position)
{
    if (!CheckPosition(TextType, Code, Position))
        return false;
    auto &binds = FIndexArray[size_t(Code)].BindArray[TextType];
    binds.erase(binds.begin() + Position);
    return true;
}

bool THash::Put(TTextType TextType, const QString &OldText, const QString &NewText, std::int64_t Index,
                std::int64_t &OldCode, std::int64_t &NewCode)
{
    std::int64_t position = -1;
    if (!Find(TextType, OldText, OldCode, position, Index))
        return false;
    Delete(TextType, OldCode, position);
    FIndexArray[size_t(OldCode)].Live[TextType] = false;
    Add(TextType, Index, NewText, NewCode);
    return true;
}

std::int64_t THash::IndexOf(TTextType TextType, const QString &Text, std::int64_t &Code, std::int64_t Index)
{
    const QString key = FList ? FList->NormalizeKey(Text) : Text;
    const TTextData data = MakeTextData(key);
    Code = data.TextCode;
    return FindBind(TextType, key, data.HashCode, Code, Index);
}

bool THash::Find(TTextType TextType, const QString &Text, std::int64_t &Code, std::int64_t &Position, std::int64_t Index)
{
    Position = IndexOf(TextType, Text, Code, Index);
    return Position >= 0;
}

std::int64_t THash::BindIndex(TTextType TextType, std::int64_t Code, std::int64_t Position) const
{
    return CheckPosition(TextType, Code, Position) ? FIndexArray[size_t(Code)].BindArray[TextType][size_t(Position)].Index : -1;
}

void THash::CreateIndex(TTextType TextType)
{
    DeleteIndex(TextType);
    if (!FList)
        return;
    const std::int64_t count = FList->GetCount();
    std::int64_t code = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const QString key = FList->KeyOf(TextType, i);
        if (FList->Indexable(TextType, key))
            Add(TextType, i, key, code);
    }
}

void THash::DeleteIndex(TTextType TextType, std::int64_t Code)
{
    if (Code < 0 || Code >= ArrayCount())
        return;
    TIndex &bucket = FIndexArray[size_t(Code)];
    std::vector<TBind>().swap(bucket.BindArray[TextType]);
    bucket.Live[TextType] = false;
}

void THash::DeleteIndex(TTextType TextType)
{
    for (std::int64_t code = 0; code < ArrayCount(); ++code)
        DeleteIndex(TextType, code);
}

void THash::DeleteIndex()
{
    for (TTextType t : TextTypes)
        DeleteIndex(t);
}

void THash::EnableIndex(TTextType TextType, std::int64_t Code)
{
    if (Code < 0 || Code >= ArrayCount())
        return;
    TIndex &bucket = FIndexArray[size_t(Code)];
    auto &binds = bucket.BindArray[TextType];
    MathParser::QuickSort(
        0, std::int64_t(binds.size()) - 1,
        [&](std::int64_t i, std::int64_t j) {
            const std::int64_t a = binds[size_t(i)].HashCode, b = binds[size_t(j)].HashCode;
            return a < b ? -1 : (a > b ? 1 : 0);
        },
        [&](std::int64_t i, std::int64_t j) { std::swap(binds[size_t(i)], binds[size_t(j)]); });
    bucket.Live[TextType] = true;
}

void THash::EnableIndex(TTextType TextType)
{
    for (std::int64_t code = 0; code < ArrayCount(); ++code)
        EnableIndex(TextType, code);
}

void THash::EnableIndex()
{
    for (TTextType t : TextTypes)
        EnableIndex(t);
}

void THash::ResizeIndexArray(std::int64_t Count) { FIndexArray.resize(size_t(std::max<std::int64_t>(Count, 0))); }

void THash::ShiftIndexes(TTextType TextType, std::int64_t From, TOffsetType OffsetType)
{
    const std::int64_t count = FList ? FList->GetCount() : 0;
    const std::int64_t limit = OffsetType == otPositive ? count - From : count - From - 1;
    std::int64_t changed = 0;
    for (TIndex &bucket : FIndexArray) {
        for (TBind &bind : bucket.BindArray[TextType]) {
            if (changed >= limit)
                return;
            if (OffsetType == otPositive && bind.Index >= From) {
                ++bind.Index;
                ++changed;
            } else if (OffsetType == otNegative && bind.Index >= From + 1) {
                --bind.Index;
                ++changed;
            }
        }
    }
}

// --- TFastList ----------------------------------------------------------------

TFastList::TFastList(bool OwnsObjects) : FHash(this), FOwnsObject(OwnsObjects) {}

TFastList::~TFastList()
{
    OnChange = nullptr;
    OnChanging = nullptr;
    if (FOwnsObject)
        for (std::int64_t i = 0; i < FCount; ++i)
            delete FList[size_t(i)].Object;
}

QString TFastList::NormalizeKey(const QString &Key) const { return FCaseSensitive ? Key : UpperCaseAscii(Key); }

QString TFastList::KeyOf(TTextType TextType, std::int64_t Index)
{
    if (!CheckIndex(Index))
        return QString();
    const QString &line = FList[size_t(Index)].S;
    return TextType == ttNameValue ? line : ExtractName(line);
}

QString TFastList::Get(std::int64_t Index)
{
    if (!CheckIndex(Index))
        IndexError(Index);
    return FList[size_t(Index)].S;
}

TObject *TFastList::GetObject(std::int64_t Index)
{
    if (!CheckIndex(Index))
        IndexError(Index);
    return FList[size_t(Index)].Object;
}

void TFastList::SortedError() { ListError(QStringLiteral("Operation not allowed on sorted list")); }

void TFastList::SetIndexFlag(TTextTypes Types, TIndexFlagSet Flags)
{
    for (TTextType t : TextTypes)
        if ((Types & TextTypeSet(t)) && (FIndexTypes & TextTypeSet(t)))
            FIndexFlags[t] |= Flags;
}

void TFastList::AddIndexCode(TTextType TextType, TIndexFlag Flag, std::int64_t Code)
{
    if (Flag > ifUpdate || !(FIndexTypes & TextTypeSet(TextType)))
        return;
    FCodeArray[TextType][Flag].push_back(Code);
}

void TFastList::ClearIndexCodes(TTextTypes Types)
{
    for (TTextType t : TextTypes)
        if (Types & TextTypeSet(t))
            for (auto &codes : FCodeArray[t])
                codes.clear();
}

void TFastList::ResetIndex(TTextType TextType)
{
    SetIndexFlag(TextTypeSet(TextType), IndexFlagSet(ifUpdate));
    ClearIndexCodes(TextTypeSet(TextType));
}

void TFastList::UpdateIndex()
{
    Guard guard(FCritical);
    for (TTextType t : TextTypes) {
        if (!(FIndexTypes & TextTypeSet(t)))
            continue;
        const TIndexFlagSet flags = FIndexFlags[t];
        if (flags == IndexFlagSet(ifDelete)) {
            const auto &codes = FCodeArray[t][ifDelete];
            if (codes.empty())
                FHash.DeleteIndex(t);
            for (std::int64_t code : codes)
                FHash.DeleteIndex(t, code);
        } else if (flags == IndexFlagSet(ifEnable)) {
            const auto &codes = FCodeArray[t][ifEnable];
            if (codes.empty())
                FHash.EnableIndex(t);
            for (std::int64_t code : codes)
                FHash.EnableIndex(t, code);
        } else if (flags != 0) {
            FHash.CreateIndex(t);
            FHash.EnableIndex(t);
        }
        FIndexFlags[t] = 0;
        ClearIndexCodes(TextTypeSet(t));
    }
}

void TFastList::Changed()
{
    if (UpdateCount() != 0)
        return;
    UpdateIndex();
    if (OnChange)
        OnChange(*this);
}

void TFastList::Changing()
{
    ++FVersion;
    if (UpdateCount() == 0 && OnChanging)
        OnChanging(*this);
}

void TFastList::SetUpdateState(bool Updating)
{
    Guard guard(FCritical);
    if (Updating) {
        // Lines added during the batch are not hashed one by one: the index
        // is rebuilt once at the end.
        SetIndexFlag(AllTextTypes, IndexFlagSet(ifIgnore) | IndexFlagSet(ifUpdate));
        ClearIndexCodes(AllTextTypes);
        Changing();
    } else
        Changed();
}

void TFastList::Grow()
{
    std::int64_t delta = 4;
    if (FCapacity >= 65)
        delta = FCapacity / 4;
    else if (FCapacity >= 9)
        delta = 16;
    SetCapacity(FCapacity + delta);
}

void TFastList::SetCapacity(std::int64_t NewCapacity)
{
    Guard guard(FCritical);
    if (NewCapacity < FCount)
        ListError(QStringLiteral("List capacity out of bounds (%1)").arg(NewCapacity));
    FList.resize(size_t(NewCapacity));
    FCapacity = NewCapacity;
}

void TFastList::InsertItem(std::int64_t Index, const QString &S, TObject *AObject)
{
    Guard guard(FCritical);
    Changing();
    if (FCount == FCapacity)
        Grow();
    if (Index < FCount)
        std::move_backward(FList.begin() + Index, FList.begin() + FCount, FList.begin() + FCount + 1);
    FList[size_t(Index)] = TStringItem{S, AObject};
    ++FCount;
    for (TTextType t : TextTypes) {
        if (!(FIndexTypes & TextTypeSet(t)) || (FIndexFlags[t] & IndexFlagSet(ifIgnore)))
            continue;
        if (Index < FCount - 1)
            FHash.ShiftIndexes(t, Index, otPositive);
        const QString key = KeyOf(t, Index);
        if (Indexable(t, key)) {
            std::int64_t code = 0;
            FHash.Add(t, Index, key, code);
            SetIndexFlag(TextTypeSet(t), IndexFlagSet(ifEnable));
            AddIndexCode(t, ifEnable, code);
        }
    }
    Changed();
}

std::int64_t TFastList::AddObject(const QString &S, TObject *AObject)
{
    Guard guard(FCritical);
    std::int64_t index = FCount;
    if (FSorted && Find(S, index)) {
        if (FDuplicates == TDuplicates::dupIgnore)
            return index;
        if (FDuplicates == TDuplicates::dupError)
            ListError(QStringLiteral("String list does not allow duplicates"));
    }
    InsertItem(index, S, AObject);
    return index;
}

void TFastList::InsertObject(std::int64_t Index, const QString &S, TObject *AObject)
{
    Guard guard(FCritical);
    if (FSorted)
        SortedError();
    if (Index < 0 || Index > FCount)
        IndexError(Index);
    InsertItem(Index, S, AObject);
}

void TFastList::Put(std::int64_t Index, const QString &S)
{
    Guard guard(FCritical);
    if (FSorted)
        SortedError();
    if (!CheckIndex(Index))
        IndexError(Index);
    Changing();
    for (TTextType t : TextTypes) {
        if (!(FIndexTypes & TextTypeSet(t)))
            continue;
        const QString oldKey = KeyOf(t, Index);
        const QString newKey = t == ttNameValue ? S : ExtractName(S);
        const bool oldIndexable = Indexable(t, oldKey), newIndexable = Indexable(t, newKey);
        std::int64_t oldCode = 0, newCode = 0, position = -1;
        if (oldIndexable && newIndexable) {
            if (FHash.Put(t, oldKey, newKey, Index, oldCode, newCode)) {
                SetIndexFlag(TextTypeSet(t), IndexFlagSet(ifEnable));
                AddIndexCode(t, ifEnable, oldCode);
                AddIndexCode(t, ifEnable, newCode);
            } else
                ResetIndex(t);
        } else if (newIndexable) {
            FHash.Add(t, Index, newKey, newCode);
            SetIndexFlag(TextTypeSet(t), IndexFlagSet(ifEnable));
            AddIndexCode(t, ifEnable, newCode);
        } else if (oldIndexable) {
            if (!FHash.Find(t, oldKey, oldCode, position, Index) || !FHash.Delete(t, oldCode, position))
                ResetIndex(t);
        }
    }
    FList[size_t(Index)].S = S;
    Changed();
}

void TFastList::PutObject(std::int64_t Index, TObject *AObject)
{
    Guard guard(FCritical);
    if (!CheckIndex(Index))
        IndexError(Index);
    Changing();
    FList[size_t(Index)].Object = AObject;
    Changed();
}

int TFastList::CompareStrings(const QString &S1, const QString &S2)
{
    if (FCaseSensitive) {
        const int c = S1.compare(S2);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const int c = CompareTextAscii(S1, S2);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void TFastList::AddStrings(TStrings &Source)
{
    Guard guard(FCritical);
    BeginUpdate();
    try {
        SetIndexFlag(AllTextTypes, IndexFlagSet(ifIgnore) | IndexFlagSet(ifUpdate));
        ClearIndexCodes(AllTextTypes);
        const std::int64_t count = Source.GetCount();
        for (std::int64_t i = 0; i < count; ++i)
            AddObject(Source.Get(i), Source.GetObject(i));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TFastList::Assign(TStrings &Source)
{
    if (&Source == this)
        return;
    Guard guard(FCritical);
    BeginUpdate();
    try {
        Clear();
        SetNameValueSeparator(Source.NameValueSeparator());
        AddStrings(Source);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TFastList::Clear()
{
    Guard guard(FCritical);
    if (FCount == 0)
        return;
    Changing();
    std::vector<TObject *> objects;
    if (FOwnsObject)
        for (std::int64_t i = 0; i < FCount; ++i)
            objects.push_back(FList[size_t(i)].Object);
    FCount = 0;
    SetCapacity(0);
    for (TObject *o : objects)
        delete o;
    for (TTextType t : TextTypes)
        FIndexFlags[t] = (FIndexTypes & TextTypeSet(t)) ? IndexFlagSet(ifDelete) : 0;
    ClearIndexCodes(AllTextTypes);
    Changed();
}

void TFastList::Delete(std::int64_t Index)
{
    Guard guard(FCritical);
    if (!CheckIndex(Index))
        IndexError(Index);
    Changing();
    for (TTextType t : TextTypes) {
        if (!(FIndexTypes & TextTypeSet(t)))
            continue;
        const QString key = KeyOf(t, Index);
        if (Indexable(t, key)) {
            std::int64_t code = 0, position = -1;
            if (!FHash.Find(t, key, code, position, Index) || !FHash.Delete(t, code, position))
                ResetIndex(t);
        }
        if (Index < FCount - 1)
            FHash.ShiftIndexes(t, Index, otNegative);
    }
    TObject *object = FList[size_t(Index)].Object;
    std::move(FList.begin() + Index + 1, FList.begin() + FCount, FList.begin() + Index);
    --FCount;
    FList[size_t(FCount)] = TStringItem();
    if (FOwnsObject)
        delete object;
    Changed();
}

void TFastList::ExchangeItems(std::int64_t Index1, std::int64_t Index2)
{
    Guard guard(FCritical);
    std::swap(FList[size_t(Index1)], FList[size_t(Index2)]);
}

void TFastList::Exchange(std::int64_t Index1, std::int64_t Index2)
{
    Guard guard(FCritical);
    if (!CheckIndex(Index1))
        IndexError(Index1);
    if (!CheckIndex(Index2))
        IndexError(Index2);
    Changing();
    ExchangeItems(Index1, Index2);
    ResetIndex(ttNameValue);
    ResetIndex(ttName);
    Changed();
}

bool TFastList::Find(const QString &S, std::int64_t &Index)
{
    Guard guard(FCritical);
    return FindSorted(
        FCount, [&](std::int64_t mid) { return CompareStrings(FList[size_t(mid)].S, S); }, FDuplicates, Index);
}

std::int64_t TFastList::IndexOfText(TTextType TextType, const QString &S)
{
    Guard guard(FCritical);
    std::int64_t code = 0;
    const std::int64_t position = FHash.IndexOf(TextType, S, code, -1);
    return position < 0 ? -1 : FHash.BindIndex(TextType, code, position);
}

bool TFastList::Find(TTextType TextType, const QString &S, std::int64_t &Index)
{
    Index = IndexOfText(TextType, S);
    return Index >= 0;
}

bool TFastList::Find(TTextType TextType, const QString &S)
{
    std::int64_t index = -1;
    return Find(TextType, S, index);
}

std::int64_t TFastList::IndexOf(const QString &S)
{
    Guard guard(FCritical);
    if (FIndexTypes & TextTypeSet(ttNameValue))
        return IndexOfText(ttNameValue, S);
    if (!FSorted) {
        for (std::int64_t i = 0; i < FCount; ++i)
            if (CompareStrings(FList[size_t(i)].S, S) == 0)
                return i;
        return -1;
    }
    std::int64_t index = -1;
    return Find(S, index) ? index : -1;
}

std::int64_t TFastList::IndexOfName(const QString &Name)
{
    Guard guard(FCritical);
    if (FIndexTypes & TextTypeSet(ttName))
        return IndexOfText(ttName, Name);
    return TStrings::IndexOfName(Name);
}

void TFastList::QuickSort(std::int64_t L, std::int64_t R, const TCompare &Compare)
{
    MathParser::QuickSort(
        L, R, [&](std::int64_t i, std::int64_t j) { return Compare(*this, i, j); },
        [&](std::int64_t i, std::int64_t j) { ExchangeItems(i, j); });
}

void TFastList::CustomSort(const TCompare &Compare)
{
    Guard guard(FCritical);
    if (FSorted || FCount <= 1 || !Compare)
        return;
    Changing();
    QuickSort(0, FCount - 1, Compare);
    ResetIndex(ttNameValue);
    ResetIndex(ttName);
    Changed();
}

void TFastList::Sort()
{
    CustomSort([](TFastList &List, std::int64_t I, std::int64_t J) {
        return List.CompareStrings(List.FList[size_t(I)].S, List.FList[size_t(J)].S);
    });
}

void TFastList::SetSorted(bool Value)
{
    Guard guard(FCritical);
    ++FVersion;
    if (Value == FSorted)
        return;
    if (Value)
        Sort();
    FSorted = Value;
}

void TFastList::SetCaseSensitive(bool Value)
{
    Guard guard(FCritical);
    ++FVersion;
    if (Value == FCaseSensitive)
        return;
    FCaseSensitive = Value;
    if (FSorted) {
        FSorted = false;
        Sort();
        FSorted = true;
    }
    ResetIndex(ttNameValue);
    ResetIndex(ttName);
    UpdateIndex();
}

void TFastList::SetIndexTypes(TTextTypes Value)
{
    Guard guard(FCritical);
    ++FVersion;
    if (Value == FIndexTypes)
        return;
    FIndexTypes = Value & AllTextTypes;
    ResetIndex(ttNameValue);
    ResetIndex(ttName);
    UpdateIndex();
}

} // namespace FastList
} // namespace MathParser
