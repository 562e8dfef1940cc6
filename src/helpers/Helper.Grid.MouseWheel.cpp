#include "helpers/Helper.Grid.MouseWheel.h"

namespace {
struct TModeRule
{
    const char16_t *Token;
    const char16_t *First;
    const char16_t *Second;
};

TModeRule RuleOf(TMouseWheelMode AMode)
{
    switch (AMode) {
    case TMouseWheelMode::On:
        return {MouseWheelOn, MouseWheelOff, MouseWheelSmart};
    case TMouseWheelMode::Off:
        return {MouseWheelOff, MouseWheelOn, MouseWheelSmart};
    case TMouseWheelMode::Smart:
        break;
    }
    return {MouseWheelSmart, MouseWheelOff, MouseWheelOn};
}
} // namespace

QString SetMouseWheelMode(const QString &ATag, TMouseWheelMode AMode)
{
    const TModeRule rule = RuleOf(AMode);
    const QString token = QString::fromUtf16(rule.Token);
    QString result = ATag;
    for (const char16_t *other : {rule.First, rule.Second}) {
        const QString found = QString::fromUtf16(other);
        if (result.contains(found)) {
            result.replace(found, token);
            return result;
        }
    }
    if (!result.contains(token))
        result += token;
    return result;
}

bool IsMouseWheelForGrid(const QString &ATag, int ADelta, int AStartRow, int AEndRow, int AFixedRows,
                         int ARowCount)
{
    if (ATag.contains(QString::fromUtf16(MouseWheelOn)))
        return true;
    if (!ATag.contains(QString::fromUtf16(MouseWheelSmart)))
        return false;
    if (ADelta > 0)
        return AStartRow >= AFixedRows + 1;
    if (ADelta < 0)
        return AEndRow <= ARowCount - 2;
    return false;
}
