#pragma once
// Release notes on the service, through the generic tasks into status
// objects the calling screen owns:
//
//   list      GET    /changelogs?locale=..&page=..&count=..        every language of each note
//             GET    /changelog?locale=..&page=..&count=..         the public list: "body" is the
//                    text in the asked locale
//                    [&response_schema=..][&filter_version=..][&filter_begin_date=yyyy-mm-dd]
//                    [&filter_end_date=yyyy-mm-dd][&filter_visible=true]
//                    [&order_by=version|released_at&sort_direction=ASC|DESC]
//   retrieve  GET    /changelogs/<id>
//   add       POST   /changelogs                 {"changelog": {...}}
//   update    PUT    /changelogs/<id>            the same body
//   delete    DELETE /changelogs/<id>
//
// The JSON is the note's field table (Model.Changelog.h). A note without an
// id is never read, changed or deleted (the request would name the whole
// resource), and an answer without one is a failure. A list keeps only notes
// with an id; a note listed twice keeps its first place and its last values.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Changelogs.h"
#include "models/changelogs/Model.Changelog.h"

struct TChangelogEntity : TBrokerEntity<TChangelog, TChangelogs, TFilterChangelogs>
{
    static constexpr char Name[] = "Changelog";
    static constexpr char Names[] = "Changelogs";
    static constexpr char Path[] = "/changelogs";
    static constexpr char Wrapper[] = "changelog";
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsListWithIdsOnly = true;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr bool IsIdRequired = true;

    static bool Read(TChangelog &ANote, const TJsonValue &AData) { return TChangelog::Fields().Read(ANote, AData); }
    // An empty mask sends the whole note.
    static TJsonValue Write(const TChangelog &ANote, const QString &AMask)
    {
        return AMask.isEmpty() ? TChangelog::Fields().WriteEvery(ANote) : TChangelog::Fields().Write(ANote, AMask);
    }
    // The single-note requests name no locale.
    static QString ItemTemplate() { return QStringLiteral("/#id#"); }
    static QString AddTemplate() { return {}; }
    static QString ListPath(const TFilterChangelogs &AFilter);
    static QString ListLocale(const TFilterChangelogs &AFilter, const QString &ATaskLocale);
    static QString Query(const TFilterChangelogs &AFilter, const QString &ALocale);
    // The public list's "body" is one text, the asked locale's.
    static void ReadListItem(TChangelog &AItem, const TJsonValue &AElement, const TFilterChangelogs &AFilter,
                             const QString &ALocale);
};

using TBrokerTaskChangelogsRetrieve = TBrokerTaskEntitiesRetrieve<TChangelogEntity>;
using TBrokerTaskChangelogRetrieve = TBrokerTaskEntityRetrieve<TChangelogEntity>;
using TBrokerTaskChangelogAdd = TBrokerTaskEntityAdd<TChangelogEntity>;
using TBrokerTaskChangelogUpdate = TBrokerTaskEntityUpdate<TChangelogEntity>;
using TBrokerTaskChangelogDelete = TBrokerTaskEntityDelete<TChangelogEntity>;

using TStatusChangelog = TBrokerTaskStatus<TChangelog>;
using TStatusChangelogs = TBrokerTaskStatus<TChangelogs>;

// What an in-place change of a row sends: everything but the texts, which
// the service then keeps as they are.
inline const QString ChangelogRowMask = QStringLiteral("#id#|#version#|#released_at#|#visible#");
