#pragma once
// What a caller hands a second-generation entity picker: the dialog caption,
// the heading above the search edit, single or multiple choice, whether OK
// may return an empty choice, and the list filter (paging and search text
// are the picker's own). An entity states its options as
//   using TUsersFindOptions = TFindV2Options<TFilterUsers>;
#include <QString>

template <class TFilter>
struct TFindV2Options
{
    bool FIsMultiSelect = false;
    bool FIsUnselect = false;
    QString FSearchTitle;
    QString FTitle;
    TFilter FFilter;
};

// The options of the pickers whose OK may confirm an empty choice unless the
// caller says otherwise (the org structure and company pickers).
template <class TFilter>
struct TFindV2UnselectOptions : TFindV2Options<TFilter>
{
    TFindV2UnselectOptions() { this->FIsUnselect = true; }
};
