#pragma once
// The pickers of the small dictionaries (industries, jobs, lead sources,
// lead ways, and the type properties, contract and taxation types): the
// broker's list of the dictionary, visible entries only, by title ascending,
// searched by title (a typed number too), one title a row.
#include "views/base/View.Base.Find.Of.h"

template <class TDecl>
class TViewWorkDictFindOf : public TViewBaseFindHeldOf<TDecl>
{
public:
    explicit TViewWorkDictFindOf(TBroker *ABroker) : TViewBaseFindHeldOf<TDecl>(ABroker)
    {
        this->Filter().SetVisible(true);
        this->Filter().SetIsSortByTitle(true);
        this->Filter().SetIsSortAsc(true);
    }

    QString GetItemTitle(int AIndex) const override
    {
        const auto *item = this->ItemAt(AIndex);
        return item ? item->Title() : QString();
    }
};
