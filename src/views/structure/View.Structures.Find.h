#pragma once
// The structure picker: one structure (brand) of a tenant or several, searched
// by name and always listed by name, ascending. Callers narrow it through the
// options' filter (the tenant, visible ones only, paging); built by hand the
// options let OK confirm an empty choice. Its form is TFormStructuresFind
// (forms/structure/Form.Structures.Find.h).
#include "controllers/structure/Controller.Structure.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

using TStructuresFindOptions = TFindV2UnselectOptions<TFilterStructures>;

struct TStructuresFindDecl : TFindV2EntityDecl<TStructureEntity>
{
    using TOptions = TStructuresFindOptions;
    static QString ItemTitle(const TStructure &AItem) { return AItem.Title(); }
    // The caller's sort never counts: by name, ascending.
    static void PrepareFilter(TFilterStructures &AFilter, const TOptions &AOptions);
};

class TViewStructuresFind : public TViewFindV2Of<TStructuresFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewStructuresFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
