#include "core/Core.Common.Json.h"

#include "core/Core.Common.Files.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

void LogJsonReaderFailure(const char *ATag, const std::exception &e)
{
    TLogger::Send(QLatin1String(ATag) + QStringLiteral(" exception: ") + ExceptionDetail(e), TLogLevel::Error);
}

bool IsMissingJson(const TJsonValue *AValue) { return AValue == nullptr || AValue->IsNull(); }

// The text SafeJsonString gives, as UTF-16 without a heap copy where it can
// (ADefault must outlive it).
class TSafeJsonText
{
public:
    TSafeJsonText(const TJsonValue *AValue, QStringView ADefault)
    {
        if (IsMissingJson(AValue)) {
            FView = ADefault;
            return;
        }
        switch (AValue->Kind()) {
        case TJsonKind::String:
        case TJsonKind::Number:
            FView = FText.emplace(*AValue).View();
            break;
        case TJsonKind::Boolean:
            FView = AValue->BooleanValue() ? QStringView(u"true") : QStringView(u"false");
            break;
        default:
            break;
        }
    }
    QStringView View() const noexcept { return FView; }

private:
    std::optional<TJsonTextView> FText;
    QStringView FView;
};

void AddJsonNullMember(TJsonValue &AObject, const QString &AKey) { AObject.Add(AKey, TJsonValue::Null()); }

// The trimmed text as a decimal integer of the caller's width.
template <typename I>
I SafeJsonWholeNumber(const TJsonValue *AValue, I ADefault, bool (*AParse)(QStringView, I &))
{
    try {
        I value = 0;
        if (IsMissingJson(AValue))
            return ADefault;
        return AParse(TrimView(TSafeJsonText(AValue, {}).View()), value) ? value : ADefault;
    } catch (const std::exception &e) {
        LogJsonReaderFailure("[SafeJsonInteger]", e);
        return ADefault;
    }
}

} // namespace

// --- Writers ------------------------------------------------------------------

void AddJsonString(TJsonValue &AObject, const QString &AKey, const QString &AValue, bool AIsNull)
{
    AObject.Add(AKey, AIsNull ? TJsonValue::Null() : TJsonValue::String(AValue));
}

void AddJsonBoolean(TJsonValue &AObject, const QString &AKey, bool AValue, bool AIsNull)
{
    AObject.Add(AKey, AIsNull ? TJsonValue::Null() : TJsonValue::Boolean(AValue));
}

void AddJsonBoolean(TJsonValue &AObject, const QString &AKey, const Nullable<bool> &AValue)
{
    AValue.IsEmpty() ? AddJsonNullMember(AObject, AKey) : AddJsonBoolean(AObject, AKey, AValue.Value(), false);
}

void AddJsonNumber(TJsonValue &AObject, const QString &AKey, const TCurrency &AValue, bool AIsNull)
{
    AObject.Add(AKey, AIsNull ? TJsonValue::Null() : TJsonValue::Currency(AValue));
}

void AddJsonNumber(TJsonValue &AObject, const QString &AKey, double AValue, bool AIsNull)
{
    AObject.Add(AKey, AIsNull ? TJsonValue::Null() : TJsonValue::Double(AValue));
}

void AddJsonNumber(TJsonValue &AObject, const QString &AKey, const Nullable<double> &AValue)
{
    AValue.IsEmpty() ? AddJsonNullMember(AObject, AKey) : AddJsonNumber(AObject, AKey, AValue.Value(), false);
}

void AddJsonInteger(TJsonValue &AObject, const QString &AKey, std::int64_t AValue, bool AIsNull)
{
    AObject.Add(AKey, AIsNull ? TJsonValue::Null() : TJsonValue::Integer(AValue));
}

void AddJsonInteger(TJsonValue &AObject, const QString &AKey, std::int32_t AValue, bool AIsNull)
{
    AddJsonInteger(AObject, AKey, std::int64_t(AValue), AIsNull);
}

void AddJsonInteger(TJsonValue &AObject, const QString &AKey, const Nullable<std::int32_t> &AValue)
{
    AValue.IsEmpty() ? AddJsonNullMember(AObject, AKey) : AddJsonInteger(AObject, AKey, AValue.Value(), false);
}

void AddJsonFile(TJsonValue &AObject, const QString &AKey, const QString &AFileName)
{
    if (!QFileInfo(AFileName).isFile())
        return;
    AddJsonString(AObject, AKey, FileDataUrlPrefix(AFileName) + FileToBase64(AFileName, false));
}

// --- Files and Base64 ---------------------------------------------------------

QString FileMimeType(const QString &AFileName)
{
    const QString name = QFileInfo(AFileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : LowerCaseAscii(name.mid(dot + 1));
    if (extension == u"png" || extension == u"jpg" || extension == u"jpeg")
        return QStringLiteral("image/") + extension;
    if (extension == u"xls" || extension == u"xlsx")
        return QStringLiteral("file/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    if (extension == u"doc" || extension == u"docx")
        return QStringLiteral("file/vnd.openxmlformats-officedocument.wordprocessingml.document");
    return QStringLiteral("file/") + extension;
}

QString FileDataUrlPrefix(const QString &AFileName)
{
    return QStringLiteral("data:") + FileMimeType(AFileName) + QStringLiteral(";base64,");
}

QString FileToBase64(const QString &AFileName, bool AWithPrefix)
{
    try {
        if (!QFileInfo(AFileName).isFile())
            return {};
        QFile file(AFileName);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray content = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return {};
        const QString base64 = QString::fromLatin1(content.toBase64());
        return AWithPrefix ? FileDataUrlPrefix(AFileName) + base64 : base64;
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[FileToBase64] file: ") + AFileName + QStringLiteral(", exception: ")
                          + ExceptionDetail(e),
                      TLogLevel::Error);
        return {};
    }
}

QString ReadableFileDataUrl(const QString &AFileName)
{
    return IsFileReadable(AFileName) ? FileToBase64(AFileName, true) : QString();
}

QString StringToBase64(const QString &AText)
{
    try {
        return QString::fromLatin1(AText.toUtf8().toBase64());
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[StringToBase64] source: \"") + AText + QStringLiteral("\", exception: ")
                          + ExceptionDetail(e),
                      TLogLevel::Error);
        return {};
    }
}

QString Base64ToString(const QString &ABase64)
{
    try {
        return QString::fromUtf8(QByteArray::fromBase64(ABase64.toLatin1()));
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[Base64ToString] source: \"") + ABase64 + QStringLiteral("\", exception: ")
                          + ExceptionDetail(e),
                      TLogLevel::Error);
        return {};
    }
}

// --- Readers ------------------------------------------------------------------

QString SafeJsonString(const TJsonValue *AValue, const QString &ADefault)
{
    try {
        if (IsMissingJson(AValue))
            return ADefault;
        if (AValue->IsString() || AValue->IsNumber())
            return AValue->Text();
        return TSafeJsonText(AValue, ADefault).View().toString();
    } catch (const std::exception &e) {
        LogJsonReaderFailure("[SafeJsonString]", e);
        return ADefault;
    }
}

std::int32_t SafeJsonInteger(const TJsonValue *AValue, std::int32_t ADefault)
{
    return SafeJsonWholeNumber(AValue, ADefault, &TryStrToInt);
}

std::int64_t SafeJsonInteger(const TJsonValue *AValue, std::int64_t ADefault)
{
    return SafeJsonWholeNumber(AValue, ADefault, &TryStrToInt64);
}

Nullable<std::int32_t> SafeJsonInteger(const TJsonValue *AValue, const Nullable<std::int32_t> &ADefault)
{
    try {
        std::int32_t value = 0;
        if (IsMissingJson(AValue))
            return ADefault;
        return TryStrToInt(TSafeJsonText(AValue, {}).View(), value) ? Nullable<std::int32_t>(value) : ADefault;
    } catch (const std::exception &e) {
        LogJsonReaderFailure("[SafeJsonInteger.NullableInteger]", e);
        return ADefault;
    }
}

double SafeJsonNumber(const TJsonValue *AValue, double ADefault)
{
    try {
        // A missing member reads the default's 8-decimal text back.
        const QString text = IsMissingJson(AValue) ? QString::number(ADefault, 'f', 8)
                                               : TSafeJsonText(AValue, {}).View().toString();
        return SafeNumber(text, ADefault);
    } catch (const std::exception &e) {
        LogJsonReaderFailure("[SafeJsonNumber.Double]", e);
        return ADefault;
    }
}

Nullable<double> SafeJsonNumber(const TJsonValue *AValue, const Nullable<double> &ADefault)
{
    try {
        double value = 0;
        if (AValue && (AValue->IsNumber() || AValue->IsString())
            && TryTextToFloat(TJsonTextView(*AValue).View(), value))
            return value;
        return ADefault;
    } catch (const std::exception &e) {
        LogJsonReaderFailure("[SafeJsonNumber.NullableDouble]", e);
        return ADefault;
    }
}

bool SafeJsonBoolean(const TJsonValue *AValue, bool ADefault)
{
    return AValue && AValue->IsBoolean() ? AValue->BooleanValue() : ADefault;
}

std::int32_t SafeJsonColor(const TJsonValue *AValue, std::int32_t ADefault)
{
    std::uint32_t result = 0;
    try {
        const QString fallback =
            QStringLiteral("%1").arg(static_cast<std::uint32_t>(ADefault), 8, 16, QLatin1Char('0')).toUpper();
        const TSafeJsonText json(AValue, fallback);
        const QStringView text = TrimView(json.View());
        if (text.isEmpty())
            return ADefault;
        // From the right: hex digits add weight × digit; the first other
        // character ends the walk. 32-bit arithmetic wraps on purpose.
        std::uint32_t weight = 1;
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            const char16_t c = text[i].unicode();
            std::uint32_t digit = 0;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if (c >= u'A' && c <= u'F')
                digit = c - u'A' + 10;
            else if (c >= u'a' && c <= u'f')
                digit = c - u'a' + 10;
            else
                break;
            result += weight * digit;
            weight *= 16;
        }
        return static_cast<std::int32_t>(result);
    } catch (const std::exception &e) {
        LogJsonReaderFailure("[SafeJsonColor]", e);
        return static_cast<std::int32_t>(result);
    }
}

QString SafeJsonString(const TJsonValue &AObject, QAnyStringView AKey, const QString &ADefault)
{
    return SafeJsonString(AObject.Find(AKey), ADefault);
}
std::int32_t SafeJsonInteger(const TJsonValue &AObject, QAnyStringView AKey, std::int32_t ADefault)
{
    return SafeJsonInteger(AObject.Find(AKey), ADefault);
}
std::int64_t SafeJsonInteger(const TJsonValue &AObject, QAnyStringView AKey, std::int64_t ADefault)
{
    return SafeJsonInteger(AObject.Find(AKey), ADefault);
}
Nullable<std::int32_t> SafeJsonInteger(const TJsonValue &AObject, QAnyStringView AKey,
                                       const Nullable<std::int32_t> &ADefault)
{
    return SafeJsonInteger(AObject.Find(AKey), ADefault);
}
double SafeJsonNumber(const TJsonValue &AObject, QAnyStringView AKey, double ADefault)
{
    return SafeJsonNumber(AObject.Find(AKey), ADefault);
}
Nullable<double> SafeJsonNumber(const TJsonValue &AObject, QAnyStringView AKey, const Nullable<double> &ADefault)
{
    return SafeJsonNumber(AObject.Find(AKey), ADefault);
}
bool SafeJsonBoolean(const TJsonValue &AObject, QAnyStringView AKey, bool ADefault)
{
    return SafeJsonBoolean(AObject.Find(AKey), ADefault);
}
std::int32_t SafeJsonColor(const TJsonValue &AObject, QAnyStringView AKey, std::int32_t ADefault)
{
    return SafeJsonColor(AObject.Find(AKey), ADefault);
}

// --- Nested entities ----------------------------------------------------------

std::int32_t RetrieveEntityId(const TJsonValue *AEntity, const QString &AKey)
{
    try {
        return AEntity && AEntity->IsObject() ? SafeJsonInteger(AEntity->Find(AKey), std::int32_t(-1)) : -1;
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[RetrieveEntityId] entity: ") + AKey + QStringLiteral(", exception: ")
                          + ExceptionClassName(e) + QStringLiteral(", message: ") + ExceptionMessage(e),
                      TLogLevel::Error);
        return -1;
    }
}

QString RetrieveEntityTitle(const TJsonValue *AEntity, const QString &AKey)
{
    try {
        return AEntity && AEntity->IsObject() ? SafeJsonString(AEntity->Find(AKey), QString()) : QString();
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[RetrieveEntityTitle] entity: ") + AKey + QStringLiteral(", exception: ")
                          + ExceptionClassName(e) + QStringLiteral(", message: ") + ExceptionMessage(e),
                      TLogLevel::Error);
        return {};
    }
}

double RetrieveEntityNumber(const TJsonValue *AEntity, const QString &AKey)
{
    try {
        return AEntity && AEntity->IsObject() ? SafeJsonNumber(AEntity->Find(AKey), 0.0) : -1.0;
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[RetrieveEntityNumber] entity: ") + AKey + QStringLiteral(", exception: ")
                          + ExceptionClassName(e) + QStringLiteral(", message: ") + ExceptionMessage(e),
                      TLogLevel::Error);
        return -1;
    }
}
