#pragma once
// A component owning either a fast hashed list or a plain string list, able to
// switch between the two while keeping its lines.
#include "formula/MathParser.Classes.h"
#include "formula/MathParser.FastList.h"

#include <memory>

namespace MathParser {

enum TListType : std::uint8_t { ltList, ltFast };

class TFlexibleList : public TComponent
{
public:
    explicit TFlexibleList(TComponent *AOwner = nullptr);
    ~TFlexibleList() override;

    TStrings &List() const { return *FList; }
    // Copies the given lines into the owned list; the owned list stays.
    void SetList(TStrings &Value);
    TListType ListType() const { return FListType; }
    void SetListType(TListType Value);
    QChar NameValueSeparator() const { return FList->NameValueSeparator(); }
    void SetNameValueSeparator(QChar Value) { FList->SetNameValueSeparator(Value); }
    // The fast list when in fast mode, else nullptr.
    TFastList *FastList() const;

    // The target's list receives the source's lines, then the target takes the
    // source's list type.
    void Assign(const TFlexibleList &Source);

private:
    TListType FListType = ltFast;
    std::unique_ptr<TStrings> FList;
};

} // namespace MathParser
