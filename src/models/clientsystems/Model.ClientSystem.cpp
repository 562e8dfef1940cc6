#include "models/clientsystems/Model.ClientSystem.h"

// --- TClientSystem ---------------------------------------------------------------

int TClientSystem::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    const auto source = dynamic_cast<const TClientSystem *>(&ASource);
    if (result != 0 || !source)
        return result;
#define CORVANTA_CLIENT_SYSTEM_COPY(Type, Name, Default) F##Name = source->F##Name;
    CORVANTA_CLIENT_SYSTEM_FIELDS(CORVANTA_CLIENT_SYSTEM_COPY)
#undef CORVANTA_CLIENT_SYSTEM_COPY
    return 0;
}

void TClientSystem::ClearFields()
{
    TRemoteData::ClearFields();
#define CORVANTA_CLIENT_SYSTEM_RESET(Type, Name, Default) F##Name = Default;
    CORVANTA_CLIENT_SYSTEM_FIELDS(CORVANTA_CLIENT_SYSTEM_RESET)
#undef CORVANTA_CLIENT_SYSTEM_RESET
}

// --- TClientSystems --------------------------------------------------------------

int TClientSystems::Add(std::int64_t AId)
{
    return AddNew([&](TClientSystem &AItem) { AItem.SetId(AId); });
}

int TClientSystems::IndexOfById(std::int64_t AId, bool AIsSorted) const
{
    return IndexOfByKey(AId, AIsSorted, &TClientSystem::Id);
}

int TClientSystems::IndexOfByTitle(const QString &ATitle, bool AIsSorted) const
{
    return IndexOfByKey(ATitle, AIsSorted, &TClientSystem::Title);
}

void TClientSystems::SortById(bool AIsAsc)
{
    SortByKey(AIsAsc, &TClientSystem::Id);
}

void TClientSystems::SortByTitle(bool AIsAsc)
{
    SortByKey(AIsAsc, &TClientSystem::Title);
}
