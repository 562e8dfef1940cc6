// The release notes: the administration screen and its editor from the
// main menu, the public screen from the program's version label.
#include "views/base/View.Registrations.h"
#include "views/changelogs/View.Changelog.h"
#include "views/changelogs/View.Changelogs.Public.h"
#include "views/changelogs/View.Changelogs.h"

void RegisterViewsChangelogs(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewChangelogs::StaticViewClass());
    ARegistrations.Supply(TViewChangelogsPublic::StaticViewClass());
    // From the administration screen the editor opens on the note it read;
    // from anywhere else it opens empty, with nothing to save.
    ARegistrations.Supply(TViewChangelog::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *editor = dynamic_cast<TViewChangelog *>(AView);
        if (const auto *list = dynamic_cast<const TViewChangelogs *>(APrevView); editor && list)
            editor->SetEntity(list->SelectedEntity());
    });
}
