#include "models/requests/Model.Request.Kinds.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

struct TRequestKindTable
{
    std::mutex Mutex;
    std::vector<std::pair<QString, TRequestFactory>> Items;

    TRequestFactory *Find(const QString &ACode)
    {
        for (auto &[code, factory] : Items)
            if (code == ACode)
                return &factory;
        return nullptr;
    }
};

TRequestKindTable &RequestKindTable()
{
    static TRequestKindTable table;
    return table;
}

} // namespace

void RegisterRequestKind(const QString &ACode, TRequestFactory AFactory)
{
    if (ACode.isEmpty() || !AFactory)
        return;
    TRequestKindTable &kinds = RequestKindTable();
    std::lock_guard lock(kinds.Mutex);
    if (TRequestFactory *factory = kinds.Find(ACode))
        *factory = std::move(AFactory);
    else
        kinds.Items.emplace_back(ACode, std::move(AFactory));
}

std::unique_ptr<TRequest> CreateRequestOfKind(const QString &ACode)
{
    TRequestFactory factory;
    {
        TRequestKindTable &kinds = RequestKindTable();
        std::lock_guard lock(kinds.Mutex);
        if (TRequestFactory *found = kinds.Find(ACode))
            factory = *found;
    }
    return factory ? factory() : nullptr;
}

std::unique_ptr<TRequest> CopyRequestOfKind(const TRequest &ARequest)
{
    std::unique_ptr<TRequest> copy = CreateRequestOfKind(ARequest.RequestType());
    if (!copy)
        copy = std::make_unique<TRequest>();
    copy->Assign(&ARequest);
    return copy;
}

bool IsRequestKindRegistered(const QString &ACode)
{
    TRequestKindTable &kinds = RequestKindTable();
    std::lock_guard lock(kinds.Mutex);
    return kinds.Find(ACode) != nullptr;
}

QStringList RequestKinds()
{
    TRequestKindTable &kinds = RequestKindTable();
    std::lock_guard lock(kinds.Mutex);
    QStringList result;
    for (const auto &item : kinds.Items)
        result << item.first;
    return result;
}
