#pragma once
// The entries of a select dialog, held by value; duplicates are allowed.
#include <QList>
#include <QString>
#include <cstdint>

struct TSelectItem
{
    std::int64_t Id = 0;
    QString Title;
    bool IsSelected = false;
    // What a permanent entry allows is the select dialog's business.
    bool IsPermanent = false;
};

// A QList of entries (count, indexed access, removeAt, clear, move) with the
// system's Add.
class TSelectItems : public QList<TSelectItem>
{
public:
    void Add(std::int64_t AId, const QString &ATitle, bool AIsSelected, bool AIsPermanent)
    {
        append(TSelectItem{AId, ATitle, AIsSelected, AIsPermanent});
    }
};
