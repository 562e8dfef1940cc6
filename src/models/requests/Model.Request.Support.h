#pragma once
// A ticket to the service's support: the kind of help wanted, a free
// description, at most one attached file (content "file") and the user's
// consent to a remote connection by a support specialist. The members of
// "data" the client writes: {"type", "description", "agree"}; the service
// adds the ticket's tenant and tariff plan ("client_system_name",
// "tariff_plan_name"), which are only read.
#include "models/common/Model.EnumText.h"
#include "models/requests/Model.Request.h"

#include <array>
#include <cstdint>

enum class TRequestSupportType : std::uint8_t {
    Unknow = 0,
    Consultation = 1,
    BugReport = 2,
    DataCorrecting = 3,
    AppModification = 4
};

inline constexpr std::array<QStringView, 5> RequestSupportTypeTexts = {u"", u"consultation", u"bug_report",
                                                                       u"data_correcting", u"modification"};

// ToInteger, ToString (the wire code), Parse of an ordinal or a code (ASCII
// case ignored; Unknow for anything else), and the text the card shows.
struct TRequestSupportTypeHelper : TEnumTextHelper<TRequestSupportType, RequestSupportTypeTexts, true>
{
    static QString ToTitle(TRequestSupportType AValue);
};

class TRequestSupport : public TRequestKindOf<TRequestSupport>
{
    CORVANTA_DATA_CLASS(TRequestSupport)
    CORVANTA_FIELD(TRequestSupportType, SupportType, TRequestSupportType::Unknow)
    // Filled by the service for its staff.
    CORVANTA_FIELD(QString, ClientSystem, QString())
    CORVANTA_FIELD(QString, TariffPlan, QString())
    // Its lines joined by "<br>".
    CORVANTA_FIELD(QString, Description, QString())
    CORVANTA_FIELD(bool, IsRemoteConnectionAgree, false)

public:
    static constexpr QStringView KindCode = u"technical_support";
    // The content of the attached file.
    static constexpr QStringView AttachmentContent = u"file";
    static const TJsonFields<TRequestSupport> &Fields();
};
