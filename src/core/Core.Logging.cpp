#include "Core.Logging.h"
#include "Core.Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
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

// Delphi-style "%N:s" positional format with text arguments only.
QString FormatPositional(const QString &format, const QStringList &args)
{
    QString out;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'%' && i + 1 < format.size()) {
            if (format.at(i + 1) == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            int j = i + 1;
            int index = 0;
            bool hasIndex = false;
            while (j < format.size() && format.at(j).isDigit()) {
                index = index * 10 + format.at(j).digitValue();
                hasIndex = true;
                ++j;
            }
            if (hasIndex && j + 2 < format.size() + 1 && j < format.size() && format.at(j) == u':' && j + 1 < format.size()
                && format.at(j + 1) == u's') {
                if (index < args.size())
                    out += args.at(index);
                i = j + 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

QString TLogLevelHelper::ToString(TLogLevel value)
{
    static const char *const texts[] = {"info", "warning", "error"};
    return QString::fromLatin1(texts[static_cast<int>(value)]);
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
        text = std::abs(AValue) < 1e18 ? QString::number(AValue, 'f', 9) : QString::number(AValue, 'E', 17);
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
        entry.DateTime = QDateTime::currentDateTime();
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
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    auto &s = State();
    std::lock_guard guard(s.lock);
    const QString name = FormatPositional(s.format, {s.prefix, QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')),
                                                     two(d.month()), two(d.day()), two(t.hour()), two(t.minute()),
                                                     two(t.second())});
    return QDir(s.path).filePath(name);
}

void TLogger::WriteToFile(const QString &AMessage, const QString &AValue, bool AHasValue, TLogLevel ALogLevel)
{
    try {
        const QDateTime now = QDateTime::currentDateTime();
        QString line = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\t' + u'[' + TLogLevelHelper::ToString(ALogLevel)
                       + u']' + u'\t' + AMessage;
        if (AHasValue)
            line += u'\t' + AValue;
        line += u'\n';
        const QString fileName = FileNameFor(now);
        const QString folder = Path();
        QDir().mkpath(folder);
        auto &s = State();
        std::lock_guard guard(s.lock);
        QFile file(fileName);
        if (!file.exists())
            QDir().mkpath(QFileInfo(fileName).absolutePath());
        if (!file.open(QIODevice::ReadWrite))
            return;
        file.seek(file.size());
        file.write(line.toUtf8());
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

#define LOGGER_ACCESSOR(Type, Getter, Setter, field)                                                                   \
    Type TLogger::Getter()                                                                                             \
    {                                                                                                                  \
        auto &s = State();                                                                                             \
        std::lock_guard guard(s.lock);                                                                                 \
        return s.field;                                                                                                \
    }                                                                                                                  \
    void TLogger::Setter(const Type &value)                                                                            \
    {                                                                                                                  \
        auto &s = State();                                                                                             \
        std::lock_guard guard(s.lock);                                                                                 \
        s.field = value;                                                                                               \
    }

LOGGER_ACCESSOR(QString, FileNamePrefix, SetFileNamePrefix, prefix)
LOGGER_ACCESSOR(QString, Path, SetPath, path)
#undef LOGGER_ACCESSOR

TLogLevel TLogger::Level()
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    return s.level;
}
void TLogger::SetLevel(TLogLevel value)
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    s.level = value;
}
bool TLogger::IsLogToFile()
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    return s.toFile;
}
void TLogger::SetIsLogToFile(bool value)
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    s.toFile = value;
}
bool TLogger::IsLogToList()
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    return s.toList;
}
void TLogger::SetIsLogToList(bool value)
{
    auto &s = State();
    std::lock_guard guard(s.lock);
    s.toList = value;
}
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
