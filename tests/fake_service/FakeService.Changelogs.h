#pragma once
// The service's release notes: the "/changelogs" collection, whose records
// keep "body" as an object of locale code to text, and the public
// "/changelog" list, which answers each note's "body" as the text of the
// request's "locale" (null when the note has none).
#include "fake_service/FakeService.h"

// Both lists honour "filter_version" (a part of the version),
// "filter_begin_date" and "filter_end_date" (bounds of "released_at", as
// "yyyy-mm-dd"), "filter_visible=true" and "order_by=version|released_at"
// with "sort_direction"; they are paged. The rest is the generic collection.
void AddFakeChangelogs(FakeService &service);
// A few notes in Russian and English, one of them hidden and one in Russian only.
void SeedFakeChangelogs(FakeService &service);
