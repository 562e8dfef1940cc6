#pragma once
// A request of a client: the contact person who made it and the dates the
// client asks the project to run.
#include "core/Core.DateTime.h"
#include "core/Model.Record.h"
#include "models/clientpeople/Model.ClientPeople.h"

#include <cstdint>
#include <memory>

class TClientRequest : public TRecordOf<TClientRequest>
{
    CORVANTA_DATA_CLASS(TClientRequest)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    // Dates as written, no time zone; 0: none.
    CORVANTA_FIELD(TDate, ProjectStarted, 0)
    CORVANTA_FIELD(TDate, ProjectFinished, 0)

public:
    TClientRequest();
    ~TClientRequest() override;
    static const TJsonFields<TClientRequest> &Fields();

    // The contact person: created with the request and never replaced.
    TClientPeople &ClientPeople() const { return *FClientPeople; }

private:
    const std::unique_ptr<TClientPeople> FClientPeople;
};
