#pragma once
// The conditions of a projects list.
#include "filters/Filter.ListBase.h"

class TFilterProjects : public TFilterOf<TFilterProjects>
{
public:
    static constexpr char ClassName[] = "TFilterProjects";
};
