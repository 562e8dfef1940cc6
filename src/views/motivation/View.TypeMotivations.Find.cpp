#include "views/motivation/View.TypeMotivations.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypeMotivationsFind, TViewBaseFind)

const QString TViewTypeMotivationsFind::PromptType = QStringLiteral("Выберите тип мотивации:");
const QString TViewTypeMotivationsFind::PromptSystem = QStringLiteral("Выберите мотивационную систему:");

TViewTypeMotivationsFind::TViewTypeMotivationsFind(TBroker *ABroker)
    : TViewBaseFindTitleOf(ABroker, &StartTypeMotivationsRetrieve)
{
}
