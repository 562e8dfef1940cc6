#include "core/Core.Logging.h"
#include "core/Core.DateTime.h"
#include "core/Core.Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

struct LoggerState
{
    std::recursive_mutex lock;
    std::int64_t counter = 0;
    std::deque<TLogMessage> messages;
    QString prefix;
    TLogLevel level = TLogLevel::Error;
    bool toFile = false;
    bool toList = false;
    QString path;
    const QString format = QStringLiteral("%0:s-%1:s%2:s%3:s.log");
};

QString DefaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("log"));
}

LoggerState &State()
{
    // Made on first use and never destroyed, so threads that log during
    // process exit never touch a freed lock.
    static LoggerState *state = [] {
        auto *s = new LoggerState;
        s->path = DefaultPath();
        return s;
    }();
    return *state;
}

// "%N:s" positional format with text arguments only ("%%" is a percent sign).
QString FormatPositional(const QString &format, const QStringList &args)
{
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != u'%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        if (format.at(i + 1) == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        qsizetype index = 0;
        while (j < format.size() && format.at(j).isDigit())
            index = index * 10 + format.at(j++).digitValue();
        const bool positional = j > i + 1 && j + 1 < format.size() && format.at(j) == u':' && format.at(j + 1) == u's';
        if (!positional) {
            out += c;
            continue;
        }
        if (index < args.size())
            out += args.at(index);
        i = j + 1;
    }
    return out;
}

// Nine decimals after rounding to 18 significant digits; beyond 18 integer
// digits the general scientific form ("1.5E20").
QString FixedNineDecimals(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0.000000000");
    const double magnitude = std::abs(value);
    if (magnitude >= 1e18) {
        QString text = QString::number(value, 'g', 18).toUpper();
        const qsizetype e = text.indexOf(u'E');
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent.remove(0, exponent.startsWith(u'-') || exponent.startsWith(u'+') ? 1 : 0);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        return text.left(e + 1) + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    const int integerDigits = magnitude < 1 ? 0 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const int decimals = std::clamp(18 - integerDigits, 0, 9);
    QString text = QString::number(value, 'f', decimals);
    if (decimals == 0)
        text += u'.';
    if (decimals < 9)
        text += QString(9 - decimals, u'0');
    return text;
}

} // namespace

QString TLogLevelHelper::ToString(TLogLevel value)
{
    static const char *const texts[] = {"info", "warning", "error"};
    const int index = static_cast<int>(value);
    return index >= 0 && index < 3 ? QString::fromLatin1(texts[index]) : QString();
}

TLogger::TLogger()
{
    throw EInvalidOpException(QStringLiteral("Invalid singleton constructor call"));
}

void TLogger::Send(const QString &AMessage, TLogLevel ALogLevel) { SendCommon(AMessage, QString(), false, ALogLevel); }
void TLogger::Send(const QString &AMessage, const QString &AValue, TLogLevel ALogLevel) { SendCommon(AMessage, AValue, true, ALogLevel); }
void TLogger::Send(const QString &AMessage, std::int32_t AValue, TLogLevel ALogLevel) { SendCommon(AMessage, QString::number(AValue), true, ALogLevel); }
void TLogger::Send(const QString &AMessage, std::int64_t AValue, TLogLevel ALogLevel) { SendCommon(AMessage, QString::number(AValue), true, ALogLevel); }
void TLogger::Send(const QString &AMessage, double AValue, TLogLevel ALogLevel)
{
    QString text;
    try {
        text = FixedNineDecimals(AValue);
    } catch (...) {
    }
    SendCommon(AMessage, text, true, ALogLevel);
}

void TLogger::SendCommon(const QString &AMessage, const QString &AValue, bool AHasValue, TLogLevel ALogLevel)
{
    try {
        if (static_cast<int>(ALogLevel) < static_cast<int>(Level()))
            return;
        if (IsLogToList())
            AddToList(AMessage, AValue, ALogLevel);
        if (IsLogToFile())
            WriteToFile(AMessage, AValue, AHasValue, ALogLevel);
    } catch (...) {
    }
}

void TLogger::AddToList(const QString &AMessage, const QString &AValue, TLogLevel ALogLevel)
{
    try {
        TLogMessage entry;
        entry.DateTime = CurrentLocalDateTime();
        entry.Message = AMessage;
        entry.Value = AValue;
        entry.LogLevel = ALogLevel;
        auto &s = State();
        std::lock_guard guard(s.lock);
        entry.Id = ++s.counter;
        s.messages.push_back(std::move(entry));
        while (s.messages.size() > static_cast<size_t>(MaxListed))
            for (int i = 0; i < TrimStep && !s.messages.empty(); ++i)
                s.messages.pop_front();
    } catch (...) {
    }
}

QString TLogger::FileNameFor(const QDateTime &AWhen)
{
    const QDate d = AWhen.date();
    const QTime t = AWhen.time();
    auto padded = [](int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); };
    auto &s = State();
    std::lock_guard guard(s.lock);
    const QString name = FormatPositional(s.format, {s.prefix, padded(d.year(), 4), padded(d.month(), 2), padded(d.day(), 2),
                                                     padded(t.hour(), 2), padded(t.minute(), 2), padded(t.second(), 2)});
    return QDir(s.path).filePath(name);
}

void TLogger::WriteToFile(const QString &AMessage, const QString &AValue, bool AHasValue, TLogLevel ALogLevel)
{
    try {
        const QDateTime now = CurrentLocalDateTime();
        QString line = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\t' + u'[' + TLogLevelHelper::ToString(ALogLevel)
                       + u']' + u'\t' + AMessage;
        if (AHasValue)
            line += u'\t' + AValue;
        line += u'\n';
        const QByteArray bytes = line.toUtf8();

        auto &s = State();
        QString fileName;
        QString folder;
        {
            std::lock_guard guard(s.lock);
            fileName = FileNameFor(now);
            folder = s.path;
        }
        // Outside the lock; a failure here still lets the open below try.
        QDir().mkpath(folder);

        std::lock_guard guard(s.lock);
        QFile file(fileName);
        if (!file.exists())
            QDir().mkpath(QFileInfo(fileName).absolutePath());
        if (!file.open(QIODevice::ReadWrite))
            return;
        if (file.seek(file.size()))
            file.write(bytes);
        file.close();
    } catch (...) {
    }
}

void TLogger::Lock() { State().lock.lock(); }
void TLogger::UnLock() { State().lock.unlock(); }

TLogger *TLogger::Instance()
{
    static TLogger hidden{PrivateTag{}};
    return &hidden;
}

std::int64_t TLogger::LastMessageId()
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    return s.counter;
}

const std::deque<TLogMessage> &TLogger::Messages() { return State().messages; }

namespace {
// Every class-level field is read and written under the logger's lock.
template <class T>
T LockedGet(T LoggerState::*AField)
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    return s.*AField;
}
template <class T>
void LockedSet(T LoggerState::*AField, const T &AValue)
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    s.*AField = AValue;
}
} // namespace

QString TLogger::FileNamePrefix() { return LockedGet(&LoggerState::prefix); }
void TLogger::SetFileNamePrefix(const QString &value) { LockedSet(&LoggerState::prefix, value); }
QString TLogger::Path() { return LockedGet(&LoggerState::path); }
void TLogger::SetPath(const QString &value) { LockedSet(&LoggerState::path, value); }
TLogLevel TLogger::Level() { return LockedGet(&LoggerState::level); }
void TLogger::SetLevel(TLogLevel value) { LockedSet(&LoggerState::level, value); }
bool TLogger::IsLogToFile() { return LockedGet(&LoggerState::toFile); }
void TLogger::SetIsLogToFile(bool value) { LockedSet(&LoggerState::toFile, value); }
bool TLogger::IsLogToList() { return LockedGet(&LoggerState::toList); }
void TLogger::SetIsLogToList(bool value) { LockedSet(&LoggerState::toList, value); }
QString TLogger::FileNameFormat() { return State().format; }

void TLogger::ResetToDefaults()
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    s.counter = 0;
    s.messages.clear();
    s.prefix.clear();
    s.level = TLogLevel::Error;
    s.toFile = false;
    s.toList = false;
    s.path = DefaultPath();
}
