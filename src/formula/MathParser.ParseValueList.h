#pragma once
// Named values given as name=value lines, each made a function of the
// parser: a number value reads its stored number, a formula value runs its own
// compiled script when called. Values are prepared in line order, and a value
// used before its turn is prepared on the spot, so the order of the lines does
// not matter; a cycle between values is reported, never followed.
#include "formula/MathParser.FlexibleList.h"
#include "formula/MathParser.Notifier.h"
#include "formula/MathParser.ParseCommon.h"

#include <QHash>

namespace MathParser {

class TParser;
class TConnector;

MATHPARSER_DECLARE_EXCEPTION(EParseValueListError, Exception)

inline const QString SRecursionError = QStringLiteral("Function \"%s\" recursively uses itself");

class TParseValueList : public TPlugin
{
public:
    struct TItem : public TObject
    {
        TCommonItem Item;
        std::int64_t FHandle = 0; // the formula's function handle; -1 while a number variable
        QString Name;
        std::uint8_t State = 0; // 0 to prepare, 1 preparing, 2 prepared
        bool Running = false;
        bool Literal = false; // the value text is a number (no formula to prepare again)
    };

    explicit TParseValueList(TComponent *AOwner = nullptr);
    TParseValueList(TComponent *AOwner, TListType ListType);
    ~TParseValueList() override;

    void Connect() override;
    void Disconnect() override;
    void Notify(TNotifyType NotifyType, TComponent *Sender) override;
    void SetName(const QString &AName) override;
    virtual void Suspend();
    EParseValueListError CreateError(const QString &Msg) const;
    EParseValueListError CreateError(const QString &Msg, const QStringList &Args) const;
    virtual bool Prepare(std::int64_t Index);
    virtual void PrepareAll();
    virtual void DeleteItem(std::int64_t Index);
    // Unregisters the value of line Index and removes the line.
    bool DeleteLine(std::int64_t Index);
    virtual bool UsesFunction(std::int64_t Handle, const TScript &Script) const;
    PFunction GetFunction(const TItem *Item);
    bool GetFunction(const TItem *Item, PFunction &Function);
    virtual bool OnFunction(PFunction AFunction, PType AType, TValue &Result, const TValue &LValue, const TValue &RValue,
                            const TParameterArray &ParameterArray);
    virtual bool AssignValue(const QString &AName, const QString &AValue, std::int64_t &AIndex);
    std::int64_t AssignValue(const QString &AName, const QString &Value);
    virtual void Clear();
    TItem *Find(const QString &AName, QString *AItemName = nullptr);
    std::int64_t IndexOf(const QString &AName, QString *ItemName = nullptr);
    // Registers every line that has no function yet; whether a parser was there.
    virtual bool Attach();
    // Unregisters every line; the lines stay.
    virtual void Detach();
    // The lines were replaced or reordered from outside.
    void LinesChanged() { FLineIndexValid = false; }

    TStrings &List() const { return FFlexibleList->List(); }
    TFlexibleList &FlexibleList() const { return *FFlexibleList; }
    TItem *Item(std::int64_t Index) const;
    bool Optimization() const { return FOptimization; }
    void SetOptimization(bool Value) { FOptimization = Value; }
    bool RaiseError() const { return FRaiseError; }
    void SetRaiseError(bool Value) { FRaiseError = Value; }
    std::int64_t Priority() const { return FPriority; }
    void SetPriority(std::int64_t Value) { FPriority = Value; }
    QString FunctionName() const { return FFunctionName; }
    void SetFunctionName(const QString &Value) { FFunctionName = Value; }
    const TValue &ErrorValue() const { return FErrorValue; }
    void SetErrorValue(const TValue &Value) { FErrorValue = Value; }

private:
    TParser *LiveParser();
    // The registry record of a line's value, only when it is this list's own.
    PFunction OwnFunction(TItem &Item);
    // Tells the parse managers that values changed: their stored results go.
    void Changed();
    static QString CleanName(const QString &Name, bool *Optimizable = nullptr);

    bool FOptimization = true;
    bool FRaiseError = true;
    std::int64_t FFunctionHandle = -1;
    std::int64_t FPriority = 0;
    QString FFunctionName;
    std::unique_ptr<TFlexibleList> FFlexibleList;
    TValue FErrorValue;
    QHash<QString, std::int64_t> FLineIndex; // upper-cased name -> line
    bool FLineIndexValid = false;
};

} // namespace MathParser
