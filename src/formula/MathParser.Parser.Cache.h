#pragma once
// The parser's cache set: one parse cache per kind of text the compiler
// compiles, named and set up for its kind.
#include "formula/MathParser.ParseCache.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.FlexibleList.h"

#include <array>

namespace MathParser {

enum TCacheType : std::uint8_t { ctRawscript, ctScript, ctParameter, ctSubscript, ctSubparameter };

class TCache : public TComponent, public TParseCacheSet
{
public:
    TCache(TCustomParser *Parser, TCustomConnector *Connector);
    ~TCache() override;

    virtual void SetCacheType(TListType Value);
    virtual void Prepare();
    virtual void Clear();
    virtual void WriteNameValueSeparator();
    // Installs every inner cache's statistics variables in the parser.
    void Install();

    TParseCache &GetCache(TCacheType CacheType) const { return *FCacheArray[CacheType]; }
    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(QChar Value);
    void SetEnabled(bool Value);

    bool Find(TParseCacheKind Kind, const QString &Key, TScript &Script) override;
    void Add(TParseCacheKind Kind, const QString &Key, const TScript &Script) override;

private:
    std::unique_ptr<TParseCache> FRawscript, FScript, FParameter, FSubscript, FSubparameter;
    std::array<TParseCache *, 5> FCacheArray = {};
    TCustomParser *FParser = nullptr;
    QChar FNameValueSeparator = QLatin1Char('|');
    TListType FCacheType = ltFast;
};

} // namespace MathParser
