#include "controllers/Controller.Broker.Task.h"

#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "core/Model.ListOf.h"

#include <algorithm>

namespace {
const char *const GTaskStateTexts[] = {"Waiting", "Executing", "Success", "Failed"};
} // namespace

QString TBrokerTaskStateHelper::ToString(TBrokerTaskState AValue)
{
    return QString::fromLatin1(GTaskStateTexts[ToInteger(AValue)]);
}

TBrokerTaskState TBrokerTaskStateHelper::Parse(const QString &AValue)
{
    for (int i = 0; i < static_cast<int>(std::size(GTaskStateTexts)); ++i)
        if (SameText(AValue, QString::fromLatin1(GTaskStateTexts[i])))
            return static_cast<TBrokerTaskState>(i);
    return TBrokerTaskState::Waiting;
}

// A task asked to answer in no language asks for Russian, the service's own.
TBrokerTask::TBrokerTask(TBrokerThread *AOwner, const QString &ALocale)
    : FOwner(AOwner), FLocale(ALocale.isEmpty() ? QStringLiteral("ru") : ALocale)
{
}

TBrokerTask::TBrokerTask(const TBrokerTask &ASource) : FOwner(ASource.FOwner), FLocale(ASource.FLocale) {}

TBrokerHttpTask::TBrokerHttpTask(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase)
    : TBrokerTask(AOwner, ALocale), FUrlBase(AUrlBase)
{
}

TBrokerTasks::~TBrokerTasks()
{
    Clear();
}

void TBrokerTasks::Clear()
{
    for (int i = Last(); i >= 0; --i) {
        try {
            Delete(i);
        } catch (...) {
            LogCurrentException(QStringLiteral("[TBrokerTasks.Clear] index: %1, exception: ").arg(i));
        }
    }
}

int TBrokerTasks::Insert(std::unique_ptr<TBrokerTask> &ATask, bool AIsCheckDublicate, bool AIsOutOfTurn)
{
    if (!ATask)
        return -2;
    if (AIsCheckDublicate) {
        try {
            const std::type_info &taskClass = typeid(*ATask);
            for (int i = Last(); i >= 0; --i)
                if (typeid(*FItems[i]) == taskClass)
                    Delete(i);
        } catch (...) {
            LogCurrentException(QStringLiteral("[TBrokerTasks.Insert.1] exception: "));
            return -1;
        }
    }
    try {
        ATask->SetIsOutOfTurn(AIsOutOfTurn);
        // Behind the run of out-of-turn tasks at the head; an out-of-turn task
        // further back does not move the insertion point.
        std::size_t position = FItems.size();
        if (AIsOutOfTurn) {
            const auto firstNormal =
                std::find_if(FItems.begin(), FItems.end(), [](const auto &AItem) { return !AItem->IsOutOfTurn(); });
            position = static_cast<std::size_t>(firstNormal - FItems.begin());
        }
        FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(position), std::move(ATask));
        return 0;
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBrokerTasks.Insert.2] exception: "));
        return -2;
    }
}

int TBrokerTasks::Delete(int AIndex)
{
    if (!IsValid(AIndex))
        return -4;
    try {
        // SafeFree logs a failing destructor itself; the entry goes in any case.
        SafeFree(std::move(FItems[AIndex]));
        FItems.erase(FItems.begin() + AIndex);
        return 0;
    } catch (...) {
        LogCurrentException(QStringLiteral("[TBrokerTasks.Delete.2] exception: "));
        return -1;
    }
}

int TBrokerTasks::Exchange(int AIndex1, int AIndex2)
{
    if (!IsValid(AIndex1) || !IsValid(AIndex2))
        return -4;
    std::swap(FItems[AIndex1], FItems[AIndex2]);
    return 0;
}

int TBrokerTasks::Move(int ACurrIndex, int ANewIndex)
{
    if (!IsValid(ACurrIndex) || !IsValid(ANewIndex))
        return -4;
    ListDetail::MoveElement(FItems, ACurrIndex, ANewIndex);
    return 0;
}

int TBrokerTasks::IndexOf(const std::type_info &ATaskClass) const
{
    for (int i = 0; i < Count(); ++i)
        if (typeid(*FItems[i]) == ATaskClass)
            return i;
    return -5;
}

TBrokerTask &TBrokerTasks::GetItem(int AIndex) const
{
    if (!IsValid(AIndex))
        throw EBrokerTasksError(QStringLiteral("Out of bounds."));
    return *FItems[AIndex];
}

std::unique_ptr<TBrokerTask> TBrokerTasks::TakeFirstClone()
{
    if (FItems.empty())
        return nullptr;
    std::unique_ptr<TBrokerTask> clone;
    try {
        clone = FItems.front()->TaskClone();
    } catch (...) {
        Delete(0);
        throw;
    }
    Delete(0);
    return clone;
}
