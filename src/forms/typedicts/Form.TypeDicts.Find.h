#pragma once
// The modal pickers of the type dictionaries (Form.Base.Find.h and
// Form.Base.FindV2.Of.h tell how a caller uses one). The type-property
// picker takes a registration country too; the document-type picker the
// caller's filter; the expense-type picker options.
#include "forms/Form.Base.Find.h"
#include "forms/Form.Base.FindV2.Of.h"
#include "views/typedicts/View.TypeContracts.Find.h"
#include "views/typedicts/View.TypeDocuments.Find.h"
#include "views/typedicts/View.TypeExpenses.Find.h"
#include "views/typedicts/View.TypeProperties.Find.h"
#include "views/typedicts/View.TypeTaxations.Find.h"

using TFormTypePropertiesFind = TFormBaseFindSignUpOf<TViewTypePropertiesFind>;
using TFormTypeContractsFind = TFormBaseFindHeldOf<TViewTypeContractsFind>;
using TFormTypeTaxationsFind = TFormBaseFindHeldOf<TViewTypeTaxationsFind>;
using TFormTypeExpensesFind = TFormFindV2Of<TViewTypeExpensesFind>;

using TFormTypeDocumentsFind = TFormBaseFindFilteredOf<TViewTypeDocumentsFind>;
