#pragma once
// The modal document-template picker (Form.Base.Find.h tells how a caller
// uses one): StartModal(heading, [unselect,] tenant, current template).
#include "forms/Form.Base.Find.h"
#include "views/templates/View.DocumentTemplates.Find.h"

using TFormDocumentTemplatesFind = TFormBaseFindHeldOf<TViewDocumentTemplatesFind>;
