#pragma once
// Collects the log lines written while it lives (the in-memory list of the logger).
#include "core/Core.Logging.h"

#include <QStringList>

class TLogCapture
{
public:
    TLogCapture()
    {
        TLogger::ResetToDefaults();
        TLogger::SetIsLogToList(true);
    }
    ~TLogCapture() { TLogger::ResetToDefaults(); }
    TLogCapture(const TLogCapture &) = delete;
    TLogCapture &operator=(const TLogCapture &) = delete;

    QStringList Lines() const
    {
        QStringList lines;
        TLogger::Lock();
        for (const auto &message : TLogger::Messages())
            lines.append(message.Message);
        TLogger::UnLock();
        return lines;
    }
};
