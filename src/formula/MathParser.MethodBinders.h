#pragma once
// The closures that bind a registered name to a member of a method object.
// Named types (not lambdas) so that a record can be asked which member it is
// still bound to: the flattened scripts compute some built-ins inline and
// must see when a record no longer calls them.
#include "formula/MathParser.ParseTypes.h"

namespace MathParser {

template <class TObj>
struct TInfixBinder
{
    using TMember = TValue (TObj::*)(PFunction, PType, const TValue &, const TValue &);
    TObj *Obj;
    TMember Method;
    TValue operator()(PFunction F, PType T, const TValue &L, const TValue &R) const { return (Obj->*Method)(F, T, L, R); }
};

template <class TObj>
struct TPrefixBinder
{
    using TMember = TValue (TObj::*)(PFunction, PType, const TValue &);
    TObj *Obj;
    TMember Method;
    TValue operator()(PFunction F, PType T, const TValue &V) const { return (Obj->*Method)(F, T, V); }
};

template <class TObj>
struct TListBinder
{
    using TMember = TValue (TObj::*)(PFunction, PType, const TParameterArray &);
    TObj *Obj;
    TMember Method;
    TValue operator()(PFunction F, PType T, const TParameterArray &PA) const { return (Obj->*Method)(F, T, PA); }
};

template <class TObj>
struct TNoneBinder
{
    using TMember = TValue (TObj::*)(PFunction, PType);
    TObj *Obj;
    TMember Method;
    TValue operator()(PFunction F, PType T) const { return (Obj->*Method)(F, T); }
};

} // namespace MathParser
