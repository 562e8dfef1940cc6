#include "core/Core.Config.h"

#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "core/Model.Data.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

CORVANTA_DECLARE_EXCEPTION(EInOutError, Exception)

constexpr char16_t KeyEnd = u'\x0001';
constexpr char16_t ValueEnd = u'\x0002';

void LogFileFailure(const char *AMethod, const QString &AFileName, const std::exception &AError)
{
    TLogger::Send(QStringLiteral("[TApplicationConfig.") + QLatin1StringView(AMethod) + QStringLiteral("] file: ")
                      + AFileName + QStringLiteral(", exception: ") + ExceptionDetail(AError),
                  TLogLevel::Error);
}

// Lines split on LF, CRLF or CR, as text files are read everywhere here.
QStringList SplitLines(const QString &AText)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(AText.mid(start, i - start));
        if (c == u'\r' && i + 1 < AText.size() && AText.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < AText.size())
        lines.append(AText.mid(start));
    return lines;
}

// The file's text; a byte-order mark selects its encoding and is skipped, UTF-8
// otherwise. Bytes that do not decode only spoil their own line.
QString DecodeFileText(const QByteArray &ABytes)
{
    const auto encoding = QStringConverter::encodingForData(ABytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder.decode(ABytes);
}

} // namespace

void TApplicationConfig::Clear()
{
    FViewConfigs.clear();
}

int TApplicationConfig::Assign(const TApplicationConfig *ASource)
{
    try {
        Clear();
        if (ASource)
            FViewConfigs = ASource->FViewConfigs;
        return 0;
    } catch (const std::exception &e) {
        Clear();
        TLogger::Send(QStringLiteral("[TApplicationConfig.Assign] exception: ") + ExceptionDetail(e), TLogLevel::Error);
        return IsOutOfMemory(e) ? -2 : -1;
    }
}

QString TApplicationConfig::GetViewConfig(const QString &AClassName)
{
    if (AClassName.isEmpty())
        return {};
    auto it = FViewConfigs.find(AClassName);
    if (it == FViewConfigs.end())
        it = FViewConfigs.insert(AClassName, QString());
    return it.value();
}

void TApplicationConfig::SetViewConfig(const QString &AClassName, const QString &AValue)
{
    if (!AClassName.isEmpty())
        FViewConfigs.insert(AClassName, AValue);
}

QByteArray TApplicationConfig::ViewEncrypt(const QString &AKey) const
{
    try {
        const QString text = AKey + QChar(KeyEnd) + FViewConfigs.value(AKey) + QChar(ValueEnd);
        return text.toUtf8().toBase64();
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TApplicationConfig.ViewEncrypt] view: ") + AKey + QStringLiteral(", exception: ")
                          + ExceptionDetail(e),
                      TLogLevel::Error);
        return {};
    }
}

void TApplicationConfig::ViewDecrypt(const QString &ALine)
{
    if (Trim(ALine).isEmpty())
        return;
    try {
        const auto decoded = QByteArray::fromBase64Encoding(ALine.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw EConvertError(QStringLiteral("The line is not valid Base64."));
        const QString text = QString::fromUtf8(*decoded);
        const qsizetype keyEnd = text.indexOf(QChar(KeyEnd));
        const qsizetype valueEnd = text.indexOf(QChar(ValueEnd));
        if (keyEnd >= 0 && valueEnd >= 0 && keyEnd < valueEnd)
            SetViewConfig(text.left(keyEnd), text.mid(keyEnd + 1, valueEnd - keyEnd - 1));
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TApplicationConfig.ViewDecrypt] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

int TApplicationConfig::LoadFromFile(const QString &AFileName)
{
    int result = -8;
    Clear();
    try {
        QFile file(AFileName);
        if (!file.exists()) {
            result = -5;
        } else {
            if (!file.open(QIODevice::ReadOnly))
                throw EInOutError(file.errorString());
            const QByteArray bytes = file.readAll();
            if (file.error() != QFileDevice::NoError)
                throw EInOutError(file.errorString());
            for (const QString &line : SplitLines(DecodeFileText(bytes)))
                ViewDecrypt(line);
            result = 0;
        }
    } catch (const std::exception &e) {
        if (IsOutOfMemory(e))
            result = -2;
        LogFileFailure("LoadFromFile", AFileName, e);
    }
    if (result != 0)
        Clear();
    return result;
}

int TApplicationConfig::SaveToFile(const QString &AFileName) const
{
    try {
        QByteArray content;
        for (auto it = FViewConfigs.cbegin(); it != FViewConfigs.cend(); ++it) {
            const QByteArray line = ViewEncrypt(it.key());
            if (!line.isEmpty())
                content += line + '\n';
        }
        // Written beside the old file and renamed over it, so a failed write
        // never leaves a truncated settings file. The folder is not created.
        QSaveFile file(AFileName);
        if (!file.open(QIODevice::WriteOnly))
            throw EInOutError(file.errorString());
        if (file.write(content) != content.size() || !file.commit())
            throw EInOutError(file.errorString());
        return 0;
    } catch (const std::exception &e) {
        LogFileFailure("SaveToFile", AFileName, e);
        return IsOutOfMemory(e) ? -2 : -8;
    }
}
