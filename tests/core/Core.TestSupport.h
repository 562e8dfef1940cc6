#pragma once
// Small helpers of the core tests.
#include "core/Core.Logging.h"

#include <QString>
#include <QStringList>

// UTF-8 test literal as text.
inline QString S(const char *AText) { return QString::fromUtf8(AText); }

// Collects the log lines sent while it lives (the in-memory list switched on
// at level Error), then puts the logger back to its start-up state.
class TTestLogCapture
{
public:
    TTestLogCapture()
    {
        TLogger::ResetToDefaults();
        TLogger::SetIsLogToList(true);
    }
    ~TTestLogCapture() { TLogger::ResetToDefaults(); }

    QStringList Lines() const
    {
        QStringList lines;
        TLogger::Lock();
        for (const TLogMessage &m : TLogger::Messages())
            lines << m.Message;
        TLogger::UnLock();
        return lines;
    }
};
