#pragma once
// The one logger of the process. Every thread hands it messages through the
// class-level Send; entries go to an in-memory list and/or a daily file,
// each output switched on by its own flag.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <deque>
#include <type_traits>

enum class TLogLevel : std::uint8_t { Info = 0, Warning = 1, Error = 2 };

struct TLogLevelHelper
{
    static int ToInteger(TLogLevel value) { return static_cast<int>(value); }
    static QString ToString(TLogLevel value);
};

struct TLogMessage
{
    std::int64_t Id = 0;
    QDateTime DateTime;
    QString Message;
    QString Value;
    TLogLevel LogLevel = TLogLevel::Info;
};

class TLogger
{
public:
    static constexpr int MaxListed = 1000;
    static constexpr int TrimStep = 5;

    // Only the hidden instance exists; constructing another is a programming error.
    TLogger();

    static void Send(const QString &AMessage, TLogLevel ALogLevel);
    static void Send(const QString &AMessage, const QString &AValue, TLogLevel ALogLevel);
    static void Send(const QString &AMessage, std::int32_t AValue, TLogLevel ALogLevel);
    static void Send(const QString &AMessage, std::int64_t AValue, TLogLevel ALogLevel);
    static void Send(const QString &AMessage, double AValue, TLogLevel ALogLevel);
    // Other integer spellings (qint64, size_t, short...) would be ambiguous
    // between the two integer overloads; they print as decimal text too.
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::int32_t>
                 && !std::is_same_v<T, std::int64_t>)
    static void Send(const QString &AMessage, T AValue, TLogLevel ALogLevel)
    {
        SendCommon(AMessage, QString::number(AValue), true, ALogLevel);
    }

    // Readers of Messages hold the lock while they read.
    static void Lock();
    static void UnLock();

    static TLogger *Instance();
    static std::int64_t LastMessageId();
    static const std::deque<TLogMessage> &Messages();
    static QString FileNamePrefix();
    static void SetFileNamePrefix(const QString &value);
    static TLogLevel Level();
    static void SetLevel(TLogLevel value);
    static bool IsLogToFile();
    static void SetIsLogToFile(bool value);
    static bool IsLogToList();
    static void SetIsLogToList(bool value);
    static QString Path();
    static void SetPath(const QString &value);
    static QString FileNameFormat();

    // The full name of the file a line written at AWhen goes to.
    static QString FileNameFor(const QDateTime &AWhen);
    // Back to the start-up state, list and counter included (tests and start-up).
    static void ResetToDefaults();

private:
    struct PrivateTag {};
    explicit TLogger(PrivateTag) {}
    static void SendCommon(const QString &AMessage, const QString &AValue, bool AHasValue, TLogLevel ALogLevel);
    static void AddToList(const QString &AMessage, const QString &AValue, TLogLevel ALogLevel);
    static void WriteToFile(const QString &AMessage, const QString &AValue, bool AHasValue, TLogLevel ALogLevel);
};
