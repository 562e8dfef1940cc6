#pragma once
// Products: a tenant's goods and services, short named entries that can be
// hidden without being deleted. Contractors, tenders and company profiles
// carry lists of them, so TProducts travels far beyond its own screen.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EProductError, Exception)
CORVANTA_DECLARE_EXCEPTION(EProductsError, Exception)

class TProduct : public TRecordOf<TProduct>
{
    CORVANTA_DATA_CLASS(TProduct)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FIELD(bool, Visible, false)

public:
    QString Title() const { return LockedRead(FTitle, QString()); }
    // Kept without leading and trailing blanks, however it arrives.
    void SetTitle(const QString &AValue);

    // "id", "client_system_id", "name" and "visible" (a JSON boolean); written
    // in the order the service takes them, without the id.
    static const TJsonFields<TProduct> &Fields();

private:
    QString FTitle;
};

class TProducts : public TBaseListOf<TProduct, EProductsError>
{
    CORVANTA_DATA_CLASS(TProducts)

public:
    // The titles of the products that have an id, in list order, joined by
    // ", "; IDs() joins their ids. Empty for none.
    QString Titles() const;
};
