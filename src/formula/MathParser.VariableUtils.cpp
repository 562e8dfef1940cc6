#include "formula/MathParser.VariableUtils.h"

#include <QUuid>

namespace MathParser {

std::int64_t AddVariable(TVariableArray &Variables, const QString &Name, PValue Variable)
{
    Variables.push_back(TVariable{Name, Variable});
    return std::int64_t(Variables.size()) - 1;
}

void UniqueName(QString &Name)
{
    const QUuid uuid = QUuid::createUuid();
    Name = uuid.isNull() ? QString() : QLatin1Char('$') + uuid.toString(QUuid::Id128).toLower();
}

} // namespace MathParser
