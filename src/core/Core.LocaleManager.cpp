#include "core/Core.LocaleManager.h"

#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Json.h"
#include "core/Core.Logging.h"
#include "core/Core.Singleton.h"
#include "core/Core.Strings.h"
#include "core/Model.Data.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires. A static library drops
// resource objects nothing refers to; this reference keeps them linked.
static void InitLocaleResourcesOnce()
{
    Q_INIT_RESOURCE(corvanta_locales);
}

void InitCoreLocaleResources()
{
    static std::once_flag once;
    std::call_once(once, InitLocaleResourcesOnce);
}

namespace {

CORVANTA_DECLARE_EXCEPTION(EResNotFound, Exception)

constinit TSingletonInstance<TLocaleManager> GLocaleManagerInstance;

// Resource names are made of letters, digits, "_" and "-" only, so a code
// read from the settings file can never reach another resource.
bool IsResourceName(const QString &AName)
{
    if (AName.isEmpty())
        return false;
    return std::all_of(AName.cbegin(), AName.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'-';
    });
}

// The bytes of a built-in resource; raises EResNotFound when there is none.
// Names are found ignoring ASCII case, as resource names always were.
QByteArray ReadResource(const QString &AName)
{
    InitCoreLocaleResources();
    if (IsResourceName(AName)) {
        QFile file(QStringLiteral(":/") + LowerCaseAscii(AName));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    throw EResNotFound(QStringLiteral("Resource %1 not found").arg(AName));
}

// UTF-8 text without its byte-order mark; empty when the bytes are not UTF-8.
QString ResourceText(const QByteArray &ABytes)
{
    QByteArrayView bytes(ABytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

// Lines end with CR LF, a bare LF or a bare CR.
template <class TVisit>
void ForEachTableLine(QStringView AText, TVisit &&AVisit)
{
    qsizetype start = 0;
    const qsizetype size = AText.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = AText.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        AVisit(AText.sliced(start, i - start));
        if (c == u'\r' && i + 1 < size && AText.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        AVisit(AText.sliced(start));
}

void LogLocaleFailure(const QString &ATag, const std::exception &AError) noexcept
{
    try {
        TLogger::Send(ATag + ExceptionDetail(AError), TLogLevel::Error);
    } catch (...) {
    }
}

} // namespace

// --- TLocale -------------------------------------------------------------------

void TLocale::Clear()
{
    Id.clear();
    Code.clear();
    Title.clear();
    InternationalTitle.clear();
    IsLeftToRight = true;
}

QString TLocale::FullTitle() const
{
    QString result = Trim(Title);
    const QString international = Trim(InternationalTitle);
    if (!international.isEmpty()) {
        if (!result.isEmpty())
            result += QStringLiteral(" - ");
        result += international;
    }
    return result;
}

// --- TLocaleValue ----------------------------------------------------------------

int TLocaleValue::Assign(const TLocaleValue *ASource)
{
    try {
        Clear();
        if (ASource && ASource != this)
            FValues = ASource->FValues;
        return 0;
    } catch (const std::exception &e) {
        FValues.clear();
        LogLocaleFailure(QStringLiteral("[TLocaleValue.Assign] exception: "), e);
        return -2;
    }
}

void TLocaleValue::Clear()
{
    FValues.clear();
}

QStringList TLocaleValue::LocaleCodesToArray() const
{
    return FValues.keys();
}

QString TLocaleValue::GetValue(const QString &ALocaleCode) const
{
    return FValues.value(ALocaleCode);
}

void TLocaleValue::SetValue(const QString &ALocaleCode, const QString &AValue)
{
    FValues.insert(ALocaleCode, AValue);
}

// --- TSortedLocales ------------------------------------------------------------

TLocale TSortedLocales::GetItem(int AIndex) const
{
    if (AIndex < 0 || AIndex >= FItems.size())
        throw EListError(QStringLiteral("Out of bounds."));
    return FItems.at(AIndex);
}

void TSortedLocales::Add(const TLocale &AValue)
{
    FItems.append(AValue);
}

int TSortedLocales::Assign(const TSortedLocales *ASource)
{
    if (ASource == this)
        return 0;
    try {
        FItems.clear();
        if (ASource)
            FItems = ASource->FItems;
        return 0;
    } catch (const std::exception &e) {
        FItems.clear();
        LogLocaleFailure(QStringLiteral("[TSortedLocales.Assign] exception: "), e);
        return -2;
    }
}

int TSortedLocales::IndexOf(const QString &ACode) const
{
    for (int i = 0; i < FItems.size(); ++i)
        if (SameText(FItems.at(i).Code, ACode))
            return i;
    return -5;
}

void TSortedLocales::SortByInternationalTitle()
{
    std::sort(FItems.begin(), FItems.end(), [](const TLocale &A, const TLocale &B) {
        return CompareText(A.InternationalTitle, B.InternationalTitle) < 0;
    });
}

// --- TLocaleManager --------------------------------------------------------------

TLocaleManager::TLocaleManager()
{
    RaiseInvalidSingletonConstructorCall();
}

TLocaleManager::TLocaleManager(TPrivateTag) {}

TLocaleManager::~TLocaleManager() = default;

TLocaleManager *TLocaleManager::Check()
{
    return GLocaleManagerInstance.Check("[TLocaleManager.Check] exception: ",
                           [] { return std::unique_ptr<TLocaleManager>(new TLocaleManager(TPrivateTag{})); });
}

void TLocaleManager::Free() noexcept
{
    GLocaleManagerInstance.Free();
}

void TLocaleManager::RegisterLocale(const QString &AId, const QString &ACode, const QString &ATitle,
                                    const QString &AInternationalTitle, bool AIsLeftToRight)
{
    TLocaleManager *const self = Check();
    if (!self)
        return;
    TLocale locale;
    locale.Id = AId;
    locale.Code = ACode;
    locale.Title = ATitle;
    locale.InternationalTitle = AInternationalTitle;
    locale.IsLeftToRight = AIsLeftToRight;
    self->FLocales.insert(ACode, locale);
    self->MakeSortedLocales();
}

const TLocales &TLocaleManager::GetLocales()
{
    static const TLocales none;
    TLocaleManager *const self = Check();
    return self ? self->FLocales : none;
}

const TSortedLocales &TLocaleManager::GetSortedLocales()
{
    static const TSortedLocales none;
    TLocaleManager *const self = Check();
    return self ? self->FSortedLocales : none;
}

void TLocaleManager::SetLocales(const TLocales *ALocales)
{
    TLocaleManager *const self = Check();
    if (!self)
        return;
    if (ALocales)
        self->FLocales = *ALocales;
    else
        self->FLocales.clear();
    self->MakeSortedLocales();
}

void TLocaleManager::MakeSortedLocales()
{
    FSortedLocales.Clear();
    for (const TLocale &locale : std::as_const(FLocales))
        FSortedLocales.Add(locale);
    FSortedLocales.SortByInternationalTitle();
}

std::unique_ptr<TLocales> TLocaleManager::FindLocales()
{
    try {
        const QByteArray bytes = ReadResource(QStringLiteral("res_langs"));
        auto result = std::make_unique<TLocales>();
        // Text that is not JSON at all gives an empty list.
        TJsonValue document;
        QString error;
        if (!TJsonValue::TryParse(ResourceText(bytes).toUtf8(), document, error))
            return result;
        if (!document.IsObject())
            throw EConvertError(QStringLiteral("The language list is not a JSON object."));
        const TJsonValue *langs = document.Find(u"langs");
        if (langs && langs->IsArray()) {
            for (const TJsonValue &item : langs->Items()) {
                if (!item.IsObject())
                    continue;
                TLocale locale;
                locale.Id = SafeJsonString(item, u"id");
                locale.Code = SafeJsonString(item, u"code");
                locale.Title = SafeJsonString(item, u"title");
                locale.InternationalTitle = SafeJsonString(item, u"international");
                locale.IsLeftToRight = SafeJsonBoolean(item, u"ltr", true);
                result->insert(locale.Code, locale);
            }
        }
        result->squeeze();
        return result;
    } catch (const std::exception &e) {
        LogLocaleFailure(QStringLiteral("[TLocaleManager.FindLocales] exception: "), e);
        return nullptr;
    }
}

QString TLocaleManager::IdToCode(const QString &AId)
{
    TLocaleManager *const self = Check();
    std::int64_t id = -1;
    if (!self || !TryStrToInt64(Trim(AId), id) || id < 0)
        return {};
    for (const TLocale &locale : std::as_const(self->FLocales))
        if (SameText(locale.Id, AId))
            return locale.Code;
    return {};
}

QString TLocaleManager::GetLocale()
{
    TLocaleManager *const self = Check();
    return self ? self->FLocale : QString();
}

void TLocaleManager::SetLocale(const QString &ACode)
{
    TLocaleManager *const self = Check();
    if (!self)
        throw ELocaleManagerError(QStringLiteral("Locale \"%1\" not found.").arg(ACode));
    if (SameText(ACode, self->FLocale))
        return;
    self->FLocale = ACode;
    if (ACode.isEmpty()) {
        self->FValues.clear();
        return;
    }
    if (self->LoadLocaleValues(ACode) != 0) {
        self->FLocale.clear();
        throw ELocaleManagerError(QStringLiteral("Locale \"%1\" not found.").arg(ACode));
    }
}

int TLocaleManager::LoadLocaleValues(const QString &ACode)
{
    int result = -5;
    try {
        TLocale header;
        result = -8;
        const QString text = ResourceText(ReadResource(QStringLiteral("lang_") + ACode));
        // Emptied only once the resource is open: a missing table keeps the old texts.
        QHash<QString, QString> &values = FValues;
        values.clear();
        static const QString headerKeys[] = {QStringLiteral("id"), QStringLiteral("code"), QStringLiteral("title"),
                                             QStringLiteral("international"), QStringLiteral("ltr")};
        ForEachTableLine(text, [&](QStringView ALine) {
            const QStringView line = TrimView(ALine);
            const qsizetype separator = line.indexOf(u'=');
            if (separator < 0)
                return;
            const QString key = TrimView(line.first(separator)).toString();
            if (key.isEmpty())
                return;
            const QString value = line.sliced(separator + 1).toString();
            if (SameText(key, headerKeys[0]))
                header.Id = value;
            else if (SameText(key, headerKeys[1]))
                header.Code = value;
            else if (SameText(key, headerKeys[2]))
                header.Title = value;
            else if (SameText(key, headerKeys[3]))
                header.InternationalTitle = value;
            else if (SameText(key, headerKeys[4]))
                header.IsLeftToRight = TextToBoolean(value);
            else
                values.insert(key, value);
        });
        if (header.Code.isEmpty() || values.isEmpty())
            return -10;
        RegisterLocale(header.Id, header.Code, header.Title, header.InternationalTitle, header.IsLeftToRight);
        values.squeeze();
        return 0;
    } catch (const std::exception &e) {
        if (IsOutOfMemory(e))
            result = -2;
        else if (result == 0)
            result = -1;
        LogLocaleFailure(QStringLiteral("[TLocaleManager.LoadLocaleValues] code: \"") + ACode
                       + QStringLiteral("\", exception: "),
                   e);
        return result;
    }
}

bool TLocaleManager::RetrieveLocaleValue(const QString &AId, QString &AValue)
{
    TLocaleManager *const self = Check();
    if (self) {
        const auto found = self->FValues.constFind(AId);
        if (found != self->FValues.cend()) {
            AValue = found.value();
            return true;
        }
    }
    AValue.clear();
    return false;
}

QString TLocaleManager::GetLocaleValue(const QString &AId, const QString &ADefault)
{
    TLocaleManager *const self = Check();
    if (self) {
        const auto found = self->FValues.constFind(AId);
        if (found != self->FValues.cend())
            return found.value();
    }
    return ADefault;
}

// --- Start-up ------------------------------------------------------------------

void RegisterCoreLocales()
{
    try {
        InitCoreLocaleResources();
        TLocaleManager::RegisterLocale(QStringLiteral("1033"), QStringLiteral("en"), QStringLiteral("English"),
                                       QStringLiteral("English"), true);
        TLocaleManager::RegisterLocale(QStringLiteral("1049"), QStringLiteral("ru"), QStringLiteral("Русский"),
                                       QStringLiteral("Russian"), true);
    } catch (const std::exception &e) {
        LogLocaleFailure(QStringLiteral("[Core.LocaleManager.DoInitialize] exception: "), e);
    }
}
