#pragma once
// The places of a project's blocks as one line, for tests of the card's layout.
#include "models/projects/Model.Project.h"

#include <QStringList>
#include <vector>

// The blocks' places in type order, hidden ones marked with "h": "0 1h 2 ...".
inline QString Places(const TProject &AProject)
{
    QStringList parts;
    for (int type = 0; type < TProject::BlockCount; ++type) {
        const TProjectBlockBase *block = AProject.GetBlock(static_cast<TProjectBlockType>(type));
        parts << QString::number(block->Order()) + (block->IsVisible() ? QString() : QStringLiteral("h"));
    }
    return parts.join(u' ');
}

// Sets the places of the first blocks in type order.
inline void SetPlaces(TProject &AProject, const std::vector<int> &AOrders)
{
    for (std::size_t type = 0; type < AOrders.size(); ++type)
        AProject.GetBlock(static_cast<TProjectBlockType>(type))->SetOrder(AOrders[type]);
}

inline const QString DefaultPlaces = QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11 12");
