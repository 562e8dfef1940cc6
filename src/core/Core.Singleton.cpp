#include "core/Core.Singleton.h"

#include "core/Core.Exceptions.h"

void RaiseInvalidSingletonConstructorCall()
{
    throw EInvalidOpException(QStringLiteral("Invalid singleton constructor call"));
}
