#include "models/common/Model.FileAttachment.h"

#include <QFileInfo>
#include <QUrl>

const TJsonFields<TFileAttachment> &TFileAttachment::Fields()
{
    using F = TJsonFields<TFileAttachment>;
    using T = TFileAttachment;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Field(u"kind", &T::FContent, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"description", &T::FDescription, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"size", &T::FSize, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Stored(&T::FLocalFileName),
        F::Field(u"author_id", &T::FAuthorId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Nested(u"author", &T::FAuthor, &JsonNestedPersonName),
        F::Field(u"url", &T::FUrl, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"updated_at", &T::FChanged, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Stored(&T::FIsDelete),
    };
    return fields;
}

QString TFileAttachment::FileName() const
{
    if (const QString local = LocalFileName(); !local.isEmpty())
        return QFileInfo(local).fileName();
    return QUrl(Url()).fileName();
}

bool TFileAttachments::Parse(const TJsonValue &AJson, TFileAttachments *AList)
{
    if (!AList)
        return false;
    AList->Clear();
    if (!AJson.IsArray())
        return true;
    for (const TJsonValue &element : AJson.Items()) {
        if (!element.IsObject())
            continue;
        TFileAttachment item;
        TFileAttachment::Fields().Read(item, element);
        if (AList->Add(&item) != 0) {
            AList->Clear();
            return false;
        }
    }
    return true;
}
