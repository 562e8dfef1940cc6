#pragma once
// Release notes: one note per client release, with its version text, the
// day it was published, whether users see it, and its description in each
// interface language (locale code to text). The administration screen keeps
// them, the editor changes their texts and every user reads the published
// ones on the release notes screen.
#include "core/Core.DateTime.h"
#include "core/Core.LocaleManager.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EChangelogsError, Exception)

class TChangelog : public TRecordOf<TChangelog>
{
    CORVANTA_DATA_CLASS(TChangelog)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    // Local time.
    CORVANTA_FIELD(TDateTime, Created, 0)
    CORVANTA_FIELD(TDateTime, Updated, 0)
    CORVANTA_FIELD(QString, Version, QString())
    // A calendar day as the service keeps it; no time zone applies.
    CORVANTA_FIELD(TDate, Publication, 0)
    CORVANTA_FIELD(bool, Visible, false)
    CORVANTA_FIELD(TLocaleValue, Description, TLocaleValue())

public:
    // The JSON of a note: "id" (32 bits; written only when set, "#id#"),
    // "created_at" and "updated_at" (UTC, never written), "version" (null
    // when empty, "#version#"), "released_at" ("yyyy-mm-dd" both ways, null
    // without a day, "#released_at#"), "visible" ("#visible#") and "body",
    // an object of locale code to text ("#body#"): read with null as the
    // empty text, written with each text trimmed and null when empty, and
    // left out when the note holds no language. An empty mask writes all.
    static const TJsonFields<TChangelog> &Fields();
};

class TChangelogs : public TBaseListOf<TChangelog, EChangelogsError>
{
    CORVANTA_DATA_CLASS(TChangelogs)

public:
    // Oldest first when AIsByAsc; creation times equal to the millisecond are equal.
    void SortByCreated(bool AIsByAsc);
};
