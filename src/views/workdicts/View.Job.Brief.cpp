#include "views/workdicts/View.Job.Brief.h"

CORVANTA_VIEW_CLASS_IMPL(TViewJobBrief, TViewRtfEditor)

TViewJobBrief::TViewJobBrief(TBroker *ABroker)
    : TViewRtfRecordOf(ABroker, QStringLiteral("Должностная инструкция"), &TJob::Brief, &TJob::SetBrief)
{
}

QString TViewJobBrief::BookmarkTitle() const { return QStringLiteral("ДОЛЖНОСТНАЯ ИНСТРУКЦИЯ"); }
