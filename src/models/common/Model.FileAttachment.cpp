#include "models/common/Model.FileAttachment.h"

#include "core/Core.Common.Json.h"

#include <QFileInfo>
#include <QUrl>

#include <cmath>

namespace {

// "updated_at", or "created_at" when that gives no day.
TDateTime ReadFileAttachmentChanged(const TJsonValue &AObject)
{
    const auto read = [&](const char *AKey) {
        return JsonFieldDetail::ReadNumber(TJsonRead::UtcDateTime, AObject.Find(QLatin1StringView(AKey)));
    };
    const TDateTime updated = read("updated_at");
    return std::trunc(updated) > 0 ? updated : read("created_at");
}

} // namespace

const TJsonFields<TFileAttachment> &TFileAttachment::Fields()
{
    using F = TJsonFields<TFileAttachment>;
    using T = TFileAttachment;
    const auto text = [](QStringView AKey, auto AGet, auto ASet) {
        return F::Field(AKey, AGet, ASet, TJsonRead::Text, TJsonWrite::Never);
    };
    auto changed = F::Stored(&T::FChanged);
    changed.Key = QStringLiteral("updated_at");
    changed.ReadObject = [](T &AModel, const TJsonValue &AObject) { AModel.FChanged = ReadFileAttachmentChanged(AObject); };
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int64Id, TJsonWrite::Never),
        text(u"kind", &T::Content, &T::SetContent),
        text(u"description", &T::Description, &T::SetDescription),
        F::Stored(&T::FSize),
        F::Stored(&T::LocalFileName, &T::SetLocalFileName),
        F::Field(u"author_id", &T::FAuthorId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Nested(u"author", &T::FAuthor, &JsonNestedPersonName),
        F::Field(u"file_url", &T::FUrl, TJsonRead::Text, TJsonWrite::Never),
        changed,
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

QString TFileAttachment::Extension() const
{
    TObjectLock lock(*this);
    const QString name = FLocalFileName.isEmpty() ? FUrl : FLocalFileName;
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

int TFileAttachments::IndexOfByContent(const QString &AContent, bool AIsSorted) const
{
    return IndexOfByKey(AContent, AIsSorted, &TFileAttachment::Content);
}

int TFileAttachments::LastIndexOfByContent(const QString &AContent, bool AIsUploaded) const
{
    TObjectLock lock(*this);
    int result = -5;
    TDateTime best = -1.0;
    for (int i = 0; lock && i < Count(); ++i) {
        const TFileAttachment &item = GetItem(i);
        if (!SameText(item.Content(), AContent) || item.Url().isEmpty() == AIsUploaded)
            continue;
        if (const TDateTime changed = item.Changed(); changed > best) {
            best = changed;
            result = i;
        }
    }
    return result;
}

void TFileAttachments::SortByChanged(bool AIsAsc)
{
    SortByKey(AIsAsc, [](const TFileAttachment &AItem) { return std::llround(AItem.Changed() * 86400000.0); });
}

bool ParseFileAttachment(const TJsonValue *AValue, TFileAttachment *AAttachment)
{
    if (!AAttachment)
        return false;
    AAttachment->Clear();
    if (AValue)
        TFileAttachment::Fields().Read(*AAttachment, *AValue);
    return true;
}

bool ParseFileAttachments(const TJsonValue *AValue, TFileAttachments *AList)
{
    if (!AList)
        return false;
    AList->Clear();
    if (!AValue || !AValue->IsArray())
        return true;
    for (const TJsonValue &element : AValue->Items()) {
        if (!element.IsObject())
            continue;
        TFileAttachment item;
        ParseFileAttachment(&element, &item);
        AList->Add(&item);
    }
    return true;
}

TJsonValue MakeFileAttachmentJson(const TFileAttachment &AAttachment)
{
    // A file that cannot be read is not sent empty: the owner refuses the save.
    const QString data = ReadableFileDataUrl(AAttachment.LocalFileName());
    if (data.isEmpty())
        return TJsonValue::Null();
    TJsonValue object = TJsonValue::Object();
    object.Add(QStringLiteral("file"), TJsonValue::String(data));
    AddJsonString(object, QStringLiteral("kind"), AAttachment.Content(), AAttachment.Content().isEmpty());
    AddJsonString(object, QStringLiteral("description"), AAttachment.Description(),
                  AAttachment.Description().isEmpty());
    AddJsonInteger(object, QStringLiteral("author_id"), AAttachment.AuthorId(), AAttachment.AuthorId() < 0);
    return object;
}

TJsonValue MakeFileAttachmentRemovalJson(const TFileAttachment &AAttachment)
{
    if (!AAttachment.LocalFileName().isEmpty() || !AAttachment.IsDelete() || AAttachment.Id() < 0)
        return TJsonValue::Null();
    TJsonValue object = TJsonValue::Object();
    object.Add(QStringLiteral("id"), TJsonValue::Integer(AAttachment.Id()));
    AddJsonString(object, QStringLiteral("kind"), AAttachment.Content(), AAttachment.Content().isEmpty());
    object.Add(QStringLiteral("_destroy"), TJsonValue::Boolean(true));
    return object;
}

void AddFileAttachmentsJson(TJsonValue &AObject, const QString &AKey, const TFileAttachments &AList,
                            bool AIsWithRemovals)
{
    TJsonValue items = TJsonValue::Array();
    TObjectLock lock(AList);
    for (int i = 0; lock && i < AList.Count(); ++i) {
        const TFileAttachment &item = AList.GetItem(i);
        TJsonValue object = MakeFileAttachmentJson(item);
        if (object.IsNull() && AIsWithRemovals)
            object = MakeFileAttachmentRemovalJson(item);
        if (!object.IsNull())
            items.Append(std::move(object));
    }
    if (items.Count() > 0)
        AObject.Add(AKey, std::move(items));
}
