#pragma once
// E-mail templates: named messages (subject, body, users who get a copy or a
// blind copy) a tenant keeps on the service. The only kind is the test
// message and the only language Russian; the templates screen renames them,
// switches their visibility, adds and deletes them, and the template picker
// offers them. The JSON form is the field table below; the resource and its
// requests belong to controllers/email_template.
#include "core/Core.Item.h"
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "models/common/Model.EnumText.h"

#include <QString>
#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(EEmailTemplateError, Exception)
CORVANTA_DECLARE_EXCEPTION(EEmailTemplatesError, Exception)

enum class TEmailType : std::uint8_t { Unknow, Test };

inline constexpr std::array<QStringView, 2> EmailTypeTexts = {u"", u"test_message"};
// "test_message" in any ASCII case is Test; anything else Unknow.
struct TEmailTypeHelper : TEnumTextHelper<TEmailType, EmailTypeTexts, false>
{
};

class TEmailTemplate : public TRecordOf<TEmailTemplate>
{
    CORVANTA_DATA_CLASS(TEmailTemplate)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    // Kept for the caller; never read from or sent to the service.
    CORVANTA_FIELD(TDateTime, Created, 0)
    CORVANTA_FIELD(TDateTime, Updated, 0)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // As the service reported them: a body always says the test kind and "ru".
    CORVANTA_FIELD(TEmailType, EmailType, TEmailType::Unknow)
    CORVANTA_FIELD(QString, Locale, QString())
    // Texts are stored as given (not trimmed).
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(QString, Subject, QString())
    CORVANTA_FIELD(QString, Body, QString())
    CORVANTA_FIELD(bool, Visible, false)

public:
    TEmailTemplate();
    ~TEmailTemplate() override;

    // The users who get a copy and a blind copy (id and display name each):
    // lists created with the template and never replaced. Writing copies
    // AValue in (null empties the list); a failed copy fails the template's Assign.
    TSimpleItems &CC() const { return *FCC; }
    void SetCC(const TSimpleItems *AValue);
    TSimpleItems &BCC() const { return *FBCC; }
    void SetBCC(const TSimpleItems *AValue);

    // Read: "id" and "client_system_id" as 32-bit numbers (-1 beyond), "kind",
    // "lang", "name", "subject", "body", "visible" as a text flag ("true",
    // "on", "1"; a JSON true too), "cc" and "bcc" as arrays of
    // {"id", "user": {"surname", "name", "patronymic"}} (anything else: nobody;
    // recipients without an id are left out). Written in this order: "id"
    // (left out without one), "template" true, "client_system_id" (null
    // without one), "kind" "test_message", "lang" "ru", "name", "subject",
    // "body" (each null when empty), "visible", then "cc" and "bcc" as
    // [{"id": n}] of the recipients with an id, each left out when its list is empty.
    static const TJsonFields<TEmailTemplate> &Fields();

private:
    const std::unique_ptr<TSimpleItems> FCC;
    const std::unique_ptr<TSimpleItems> FBCC;
};

// A page of a tenant's templates.
class TEmailTemplates : public TBaseListOf<TEmailTemplate, EEmailTemplatesError, EEmailTemplateError>
{
    CORVANTA_DATA_CLASS(TEmailTemplates)
};
