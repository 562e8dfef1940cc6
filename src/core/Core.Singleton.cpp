#include "Core.Singleton.h"

#include "Core.Exceptions.h"

void RaiseInvalidSingletonConstructorCall()
{
    throw EInvalidOpException(QStringLiteral("Invalid singleton constructor call"));
}
