#include "views/templates/View.DocumentTemplates.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewDocumentTemplatesFind, TViewBaseFind)
