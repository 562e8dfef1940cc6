#pragma once
// A thread-safe string list of name=value lines with a hash index over whole
// lines and, optionally, over names. Index work is recorded as flags and
// bucket numbers on every change and applied once the change (or the batch
// between BeginUpdate and EndUpdate) is over.
#include "formula/MathParser.Classes.h"

#include <array>
#include <functional>
#include <mutex>
#include <vector>

namespace MathParser {

// Own namespace: the parser has its own TTextType and TTextData.
namespace FastList {

class TFastList;

enum TTextType : std::uint8_t { ttNameValue, ttName };
enum TIndexFlag : std::uint8_t { ifDelete, ifEnable, ifIgnore, ifUpdate };
enum TOffsetType : std::uint8_t { otNegative, otPositive };

// Small sets as bit masks.
using TTextTypes = std::uint8_t;
using TIndexFlagSet = std::uint8_t;
constexpr TTextTypes TextTypeSet(TTextType T) { return TTextTypes(1U << T); }
constexpr TIndexFlagSet IndexFlagSet(TIndexFlag F) { return TIndexFlagSet(1U << F); }
constexpr TTextTypes AllTextTypes = TextTypeSet(ttNameValue) | TextTypeSet(ttName);
constexpr std::array<TTextType, 2> TextTypes = {ttNameValue, ttName};

struct TBind
{
    std::int64_t HashCode = 0;
    std::int64_t Index = 0; // line number in the list
};

// One bucket: per text type an array of binds, Live when sorted by hash.
struct TIndex
{
    std::array<std::vector<TBind>, 2> BindArray;
    std::array<bool, 2> Live = {false, false};
};

struct TTextData
{
    std::int64_t HashCode = 0;
    std::int64_t TextCode = 0; // bucket number
};

// The index of a TFastList; used only under the list's lock. Every lookup
// takes an item-number filter: -1 accepts any line.
class THash
{
public:
    static constexpr std::int64_t DefaultArrayCount = 1000;

    explicit THash(TFastList *AList);
    virtual ~THash() = default;

    void SetList(TFastList *AList);
    std::int64_t ArrayCount() const { return std::int64_t(FIndexArray.size()); }
    void SetArrayCount(std::int64_t Value);

    std::int64_t MakeHashCode(const QString &Text) const;
    std::int64_t MakeTextCode(std::int64_t HashCode) const;
    TTextData MakeTextData(const QString &Text) const;

    // Text is the line's key as the list gives it; it is normalised here.
    std::int64_t Add(TTextType TextType, std::int64_t Index, const QString &Text, std::int64_t &Code);
    bool Delete(TTextType TextType, std::int64_t Code, std::int64_t Position);
    bool Put(TTextType TextType, const QString &OldText, const QString &NewText, std::int64_t Index,
             std::int64_t &OldCode, std::int64_t &NewCode);
    std::int64_t IndexOf(TTextType TextType, const QString &Text, std::int64_t &Code, std::int64_t Index = -1);
    bool Find(TTextType TextType, const QString &Text, std::int64_t &Code, std::int64_t &Position, std::int64_t Index = -1);
    // The line number a bind carries.
    std::int64_t BindIndex(TTextType TextType, std::int64_t Code, std::int64_t Position) const;

    void CreateIndex(TTextType TextType);
    void DeleteIndex(TTextType TextType, std::int64_t Code);
    void DeleteIndex(TTextType TextType);
    void DeleteIndex();
    void EnableIndex(TTextType TextType, std::int64_t Code);
    void EnableIndex(TTextType TextType);
    void EnableIndex();
    void ResizeIndexArray(std::int64_t Count);
    void ShiftIndexes(TTextType TextType, std::int64_t From, TOffsetType OffsetType);

    QString GetText(TTextType TextType, std::int64_t Index) const;
    void SetText(TTextType TextType, std::int64_t Index, const QString &Text);

private:
    bool CheckPosition(TTextType TextType, std::int64_t Code, std::int64_t Position) const;
    bool CheckText(TTextType TextType, const TBind &Bind, const QString &Key, std::int64_t Index) const;
    std::int64_t FindBind(TTextType TextType, const QString &Key, std::int64_t HashCode, std::int64_t Code, std::int64_t Index) const;

    TFastList *FList = nullptr;
    std::vector<TIndex> FIndexArray;
};

class TFastList : public TStrings
{
public:
    using TNotifyEvent = std::function<void(TFastList &)>;
    using TCompare = std::function<int(TFastList &, std::int64_t, std::int64_t)>;

    TFastList() : TFastList(false) {}
    explicit TFastList(bool OwnsObjects);
    ~TFastList() override;

    QString Get(std::int64_t Index) override;
    // Line Index without a copy (CheckIndex first).
    const QString &Line(std::int64_t Index) const { return FList[size_t(Index)].S; }
    // Moves on with every change of the lines (or of how they match): a
    // look-up remembered at one version holds while it stays.
    std::uint64_t Version() const { return FVersion; }
    std::int64_t GetCount() override { return FCount; }
    TObject *GetObject(std::int64_t Index) override;
    void Put(std::int64_t Index, const QString &S) override;
    void PutObject(std::int64_t Index, TObject *AObject) override;
    std::int64_t GetCapacity() override { return FCapacity; }
    void SetCapacity(std::int64_t NewCapacity) override;
    int CompareStrings(const QString &S1, const QString &S2) override;
    std::int64_t Add(const QString &S) override { return AddObject(S, nullptr); }
    std::int64_t AddObject(const QString &S, TObject *AObject) override;
    void AddStrings(TStrings &Source) override;
    void Assign(TStrings &Source) override;
    void Clear() override;
    void Delete(std::int64_t Index) override;
    void Exchange(std::int64_t Index1, std::int64_t Index2) override;
    std::int64_t IndexOf(const QString &S) override;
    std::int64_t IndexOfName(const QString &Name) override;
    void Insert(std::int64_t Index, const QString &S) override { InsertObject(Index, S, nullptr); }
    void InsertObject(std::int64_t Index, const QString &S, TObject *AObject) override;

    bool CheckIndex(std::int64_t Index) const { return Index >= 0 && Index < FCount; }
    // Binary search of a sorted list; Index gets the position or the insertion point.
    bool Find(const QString &S, std::int64_t &Index);
    // Hash lookup of a line or a name; Index gets the line number.
    bool Find(TTextType TextType, const QString &S, std::int64_t &Index);
    bool Find(TTextType TextType, const QString &S);
    std::int64_t IndexOfText(TTextType TextType, const QString &S);
    void Sort();
    void CustomSort(const TCompare &Compare);

    void Lock() { FCritical.lock(); }
    void UnLock() { FCritical.unlock(); }

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    TTextTypes IndexTypes() const { return FIndexTypes; }
    void SetIndexTypes(TTextTypes Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool OwnsObject() const { return FOwnsObject; }
    void SetOwnsObject(bool Value) { FOwnsObject = Value; }

    // A line's key for a text type, and whether it may be indexed.
    QString KeyOf(TTextType TextType, std::int64_t Index);
    bool Indexable(TTextType TextType, const QString &Key) const { return TextType == ttNameValue || !Key.isEmpty(); }
    // The key as it is hashed and compared: upper-cased (ASCII) unless case-sensitive.
    QString NormalizeKey(const QString &Key) const;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

    const THash &Hash() const { return FHash; }

protected:
    void SetUpdateState(bool Updating) override;
    virtual void Changed();
    virtual void Changing();
    virtual void InsertItem(std::int64_t Index, const QString &S, TObject *AObject);
    void SetIndexFlag(TTextTypes TextTypes, TIndexFlagSet Flags);
    void AddIndexCode(TTextType TextType, TIndexFlag Flag, std::int64_t Code);
    void ClearIndexCodes(TTextTypes TextTypes);
    void ResetIndex(TTextType TextType);
    virtual void UpdateIndex();

private:
    struct TStringItem
    {
        QString S;
        TObject *Object = nullptr;
    };

    void Grow();
    void ExchangeItems(std::int64_t Index1, std::int64_t Index2);
    void QuickSort(std::int64_t L, std::int64_t R, const TCompare &Compare);
    [[noreturn]] void SortedError();

    std::recursive_mutex FCritical;
    std::int64_t FCapacity = 0;
    bool FCaseSensitive = false;
    // Per text type and flag, the bucket numbers queued for index work.
    std::array<std::array<std::vector<std::int64_t>, 4>, 2> FCodeArray;
    std::int64_t FCount = 0;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
    THash FHash;
    std::array<TIndexFlagSet, 2> FIndexFlags = {0, 0};
    TTextTypes FIndexTypes = TextTypeSet(ttNameValue);
    std::vector<TStringItem> FList;
    bool FOwnsObject = false;
    bool FSorted = false;
    std::uint64_t FVersion = 0;
};

} // namespace FastList

using FastList::TFastList;
using FastList::THash;

} // namespace MathParser
