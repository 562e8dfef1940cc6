#pragma once
// The small dictionaries on the service (industries, lead sources, lead
// ways, type properties), all through the broker-held "_OLD" generation:
// the list merges each page into the broker's list of the dictionary, the
// rest report into its Status* objects, and the fields travel in the query.
// For a resource "/leadways" with the wrapper "leadway":
//
//   list      GET    /leadways?filter_client_system=[..]&page=..&count=..[&filter_name=..]
//                    [&filter_visible=true][&order_by=id|name&sort_direction=..]
//   sign-up   GET    /sign_up/industries?page=..&count=..&country_id=..[&filter_name=..]...
//                    (industries and type properties: a filter with a registration country)
//   add       POST   /leadways?leadway[client_system_id]=..&leadway[name]=..&leadway[visible]=..
//   update    PUT    /leadways/<id>?leadway[client_system_id]=..&leadway[name]=..&leadway[visible]=..
//   delete    DELETE /leadways/<id>?id=<id>
//   check     GET    /leadways/entity_link_check?id=<id>
//
// A failed sign-up list never asks for a new sign-in: there is no account yet.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Dictionaries.h"

namespace WorkDictQuery {
// After the path: the tenant's list, or with a registration country (and
// AHasSignUp) the sign-up list of that country; then the name as typed, the
// visible switch and the sort.
QString HeldList(const TFilterDictionaries &AFilter, bool AHasSignUp);
} // namespace WorkDictQuery

// What the small dictionaries share; a declaration adds its names, resource,
// wrapper and the broker's objects.
template <class TEntity, class TList>
struct TWorkDictEntity : TBrokerEntity<TEntity, TList, TFilterDictionaries>
{
    static const TJsonFields<TEntity> &Fields() { return TEntity::Fields(); }
    static constexpr TBrokerHeldForm HeldForm = TBrokerHeldForm::Query;
    static QString HeldListQuery(const TFilterDictionaries &AFilter) { return WorkDictQuery::HeldList(AFilter, false); }
};

// The list of a dictionary the new-tenant wizard reads too: ASignUpPath for
// a filter with a registration country, else the tenant's APath.
QString WorkDictListPath(const TFilterDictionaries &AFilter, const char *APath, const char *ASignUpPath);
