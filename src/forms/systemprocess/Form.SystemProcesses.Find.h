#pragma once
// The modal system process picker: the options of every second-generation
// picker, or a heading, an empty-choice flag and a filter for a single
// choice captioned "Выбор"; on true SelectedItem / SelectedList hold the
// choice, to be copied before the form goes.
#include "forms/Form.Base.FindV2.Of.h"
#include "views/systemprocess/View.SystemProcesses.Find.h"

using TFormSystemProcessesFind = TFormFindV2Of<TViewSystemProcessesFind>;
