#pragma once
// The small platform base the engine stands on: exception root, object root,
// components with a destroying state and free notification, weak component
// links, and the abstract string list with a plain implementation. The engine
// is self-contained, so it carries its own copies instead of using the client's.
#include <QString>
#include <QByteArray>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace MathParser {

using Int64 = std::int64_t;

class Exception : public std::exception
{
public:
    explicit Exception(QString message = {}) : FMessage(std::move(message)), FWhat(FMessage.toUtf8()) {}
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const QString &Message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FWhat.constData(); }

private:
    QString FMessage;
    QByteArray FWhat;
};

#define MATHPARSER_DECLARE_EXCEPTION(Name, Base)                                 \
    class Name : public Base                                                     \
    {                                                                            \
    public:                                                                      \
        using Base::Base;                                                        \
        QString ClassName() const override { return QStringLiteral(#Name); }     \
    };

// Run-time errors the engine raises where the platform would trap.
MATHPARSER_DECLARE_EXCEPTION(EDivByZero, Exception)
MATHPARSER_DECLARE_EXCEPTION(EConvertError, Exception)
MATHPARSER_DECLARE_EXCEPTION(EStringListError, Exception)

// Root of everything a list may hold as an item object.
class TObject
{
public:
    virtual ~TObject() = default;
};

enum class TOperation : std::uint8_t { opInsert, opRemove };

class TComponent;

namespace Detail {
struct TComponentLife
{
    TComponent *Component = nullptr;
    bool Destroying = false;
};
} // namespace Detail

// A component: a name, a destroying state that starts when destruction begins,
// and free notification. Derived destructors call BeginDestroy() first so that
// partners see the component as not alive while it tears itself down.
class TComponent : public TObject
{
public:
    explicit TComponent(TComponent *AOwner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    TComponent *Owner() const { return FOwner; }
    QString Name() const { return FName; }
    virtual void SetName(const QString &AName) { FName = AName; }
    bool Destroying() const { return FLife->Destroying; }

    // Marks the component as being destroyed and tells every component that
    // asked for free notification. Safe to call more than once.
    void BeginDestroy();
    void FreeNotification(TComponent *AComponent);
    void RemoveFreeNotification(TComponent *AComponent);

    std::weak_ptr<Detail::TComponentLife> Life() const { return FLife; }

protected:
    virtual void Notification(TComponent *AComponent, TOperation Operation) {}

private:
    TComponent *FOwner = nullptr;
    QString FName;
    std::shared_ptr<Detail::TComponentLife> FLife;
    std::vector<TComponent *> FFreeNotifies;
};

// A reference to a component that knows when the component is gone: Get()
// gives nullptr after it was destroyed, Alive() is false already while it is
// being destroyed.
template <class T>
class TComponentLink
{
public:
    TComponentLink() = default;
    TComponentLink(T *AComponent) { Assign(AComponent); }
    TComponentLink &operator=(T *AComponent)
    {
        Assign(AComponent);
        return *this;
    }
    void Assign(T *AComponent)
    {
        FComponent = AComponent;
        FLife = AComponent ? static_cast<const TComponent *>(AComponent)->Life() : std::weak_ptr<Detail::TComponentLife>();
    }
    T *Get() const { return FLife.expired() ? nullptr : FComponent; }
    bool Assigned() const { return Get() != nullptr; }
    bool Alive() const
    {
        auto life = FLife.lock();
        return life && !life->Destroying;
    }
    T *operator->() const { return Get(); }
    bool operator==(const T *AComponent) const { return Get() == AComponent; }

private:
    T *FComponent = nullptr;
    std::weak_ptr<Detail::TComponentLife> FLife;
};

// Assigned and not being destroyed.
inline bool IsAlive(const TComponent *AComponent) { return AComponent && !AComponent->Destroying(); }

enum class TDuplicates : std::uint8_t { dupIgnore, dupAccept, dupError };

// Binary search of a sorted list; CompareAt(I) compares line I with the key.
// An equal probe is remembered and the search goes on to the left, stopping
// there unless duplicates are accepted. Index gets the position found or the
// insertion point.
template <class TCompareAt>
bool FindSorted(Int64 Count, TCompareAt &&CompareAt, TDuplicates Duplicates, Int64 &Index)
{
    bool result = false;
    Int64 low = 0, high = Count - 1;
    while (low <= high) {
        const Int64 mid = (low + high) / 2;
        const int c = CompareAt(mid);
        if (c < 0)
            low = mid + 1;
        else {
            high = mid - 1;
            if (c == 0) {
                result = true;
                if (Duplicates != TDuplicates::dupAccept)
                    low = mid;
            }
        }
    }
    Index = low;
    return result;
}

// The abstract string list: lines with an optional object each, name=value
// access with a settable separator, and update counting.
class TStrings : public TObject
{
public:
    ~TStrings() override = default;

    virtual QString Get(Int64 Index) = 0;
    virtual Int64 GetCount() = 0;
    virtual TObject *GetObject(Int64 Index) { return nullptr; }
    virtual void Put(Int64 Index, const QString &S);
    virtual void PutObject(Int64 Index, TObject *AObject) {}
    virtual Int64 GetCapacity() { return GetCount(); }
    virtual void SetCapacity(Int64 NewCapacity) {}
    virtual int CompareStrings(const QString &S1, const QString &S2);

    virtual Int64 Add(const QString &S) { return AddObject(S, nullptr); }
    virtual Int64 AddObject(const QString &S, TObject *AObject);
    virtual void AddStrings(TStrings &Source);
    virtual void Assign(TStrings &Source);
    virtual void Clear() = 0;
    virtual void Delete(Int64 Index) = 0;
    virtual void Exchange(Int64 Index1, Int64 Index2);
    virtual Int64 IndexOf(const QString &S);
    virtual Int64 IndexOfName(const QString &Name);
    virtual void Insert(Int64 Index, const QString &S) { InsertObject(Index, S, nullptr); }
    virtual void InsertObject(Int64 Index, const QString &S, TObject *AObject) = 0;

    void BeginUpdate();
    void EndUpdate();
    Int64 UpdateCount() const { return FUpdateCount; }

    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(QChar Separator) { FNameValueSeparator = Separator; }
    // The part before the first separator; empty for a line without one.
    QString Names(Int64 Index);
    QString ValueFromIndex(Int64 Index);
    QString Values(const QString &Name);
    QString ExtractName(const QString &S) const;

    // Lines joined with line feeds; SetText splits at CR, LF and CR LF.
    QString Text();
    void SetText(const QString &AText);

    int64_t Count() { return GetCount(); }
    QString operator[](Int64 Index) { return Get(Index); }

protected:
    virtual void SetUpdateState(bool Updating) {}
    [[noreturn]] static void ListError(const QString &Message);
    [[noreturn]] static void IndexError(Int64 Index);

private:
    Int64 FUpdateCount = 0;
    QChar FNameValueSeparator = QLatin1Char('=');
};

// The plain string list: optionally sorted (with duplicate handling), case
// sensitivity switchable, optionally owning its objects.
class TStringList : public TStrings
{
public:
    explicit TStringList(bool OwnsObjects = false) : FOwnsObjects(OwnsObjects) {}
    ~TStringList() override;

    QString Get(Int64 Index) override;
    Int64 GetCount() override { return Int64(FList.size()); }
    TObject *GetObject(Int64 Index) override;
    void Put(Int64 Index, const QString &S) override;
    void PutObject(Int64 Index, TObject *AObject) override;
    int CompareStrings(const QString &S1, const QString &S2) override;
    Int64 AddObject(const QString &S, TObject *AObject) override;
    void Clear() override;
    void Delete(Int64 Index) override;
    void Exchange(Int64 Index1, Int64 Index2) override;
    Int64 IndexOf(const QString &S) override;
    void InsertObject(Int64 Index, const QString &S, TObject *AObject) override;

    virtual bool Find(const QString &S, Int64 &Index);
    void Sort();
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool OwnsObjects() const { return FOwnsObjects; }

private:
    struct TItem
    {
        QString S;
        TObject *Object = nullptr;
    };
    std::vector<TItem> FList;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FOwnsObjects = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
};

} // namespace MathParser
