#pragma once
// Base of every list filter: the paging choice, plus the renderers of
// multi-valued filter fields as runs of "&name=value" query pieces.
//
// A filter is declared by its members (TFilterOf): their initialisers are the
// values of a new filter, which Clear restores, and Assign copies them all.
#include "core/Core.Common.Release.h"
#include "core/Core.DateTime.h"
#include "core/Core.Strings.h"
#include "core/Model.Data.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

class TFilterListBase
{
public:
    TFilterListBase();
    virtual ~TFilterListBase() = default;

    // Copies the paging fields after Clear. 0 done (also for a missing
    // source: the filter keeps its defaults), -1 failed, -2 out of memory;
    // on failure the filter is cleared and the failure logged. Never raises.
    virtual int Assign(const TFilterListBase *ASource);
    // Paged, page 1, 50 per page.
    virtual void Clear();

    bool IsPages() const { return FIsPages; }
    void SetIsPages(bool AValue) { FIsPages = AValue; }
    int Page() const { return FPage; }
    void SetPage(int AValue) { FPage = AValue; }
    int Count() const { return FCount; }
    void SetCount(int AValue) { FCount = AValue; }

    // Names and values are percent-encoded ("filter_town_ids[]" →
    // "filter_town_ids%5b%5d"), so a stray "&", "=" or "#" in a stored id or
    // tag cannot add or cut parameters. Pass raw values, never encoded ones.

    // "&name=yyyy-mm-dd"; empty for the empty date.
    static QString DateToHttpsParam(TDate ADate, const QString &AParamName);
    // A comma-separated list of date serials in text; non-dates are skipped.
    static QString DatesToHttpsParams(const QString &ADates, const QString &AParamName);
    // A "|"-separated list of tags stored between "#" marks ("#s#|#xl#").
    static QString EnumsToHttpsParams(const QString &AEnums, const QString &AParamName);
    // A comma-separated list of ids ("12, 15").
    static QString IDsToHttpsParams(const QString &AIDs, const QString &AParamName);
    // "&name=part" for every part of the trimmed comma-separated list, empty
    // parts kept and parts not trimmed again; nothing for an empty list.
    static QString PartsToHttpsParams(const QString &AList, const QString &AParamName);
    // "&name=text" with the text trimmed; empty when nothing is left of it.
    static QString TextToHttpsParam(const QString &AText, const QString &AParamName);
    // "&page=<Page>&count=<Count>", or "&skip_pagination=true" for a filter
    // that asks for the whole list.
    QString PagingToHttpsParams() const;
    // "&order_by=<field>&sort_direction=ASC|DESC" for the first set flag of
    // AFlags (the one that wins when a filter has several set); empty when
    // none is set.
    static QString SortToHttpsParams(std::initializer_list<std::pair<bool, const char *>> AFlags, bool AIsAsc);

protected:
    bool FIsPages = true;
    int FPage = 1;
    int FCount = 50;
};

// The Assign of a filter class: the paging of the base, then the whole of a
// source of the same class. A failure clears the filter and is logged under
// ATag ("[TFilterThings.Assign] exception: "); 0, -1, or -2 (out of memory).
template <class TFilter>
int AssignFilterOf(TFilter &ATarget, const TFilterListBase *ASource, const char *ATag)
{
    const int result = ATarget.TFilterListBase::Assign(ASource);
    if (result != 0) {
        ATarget.Clear();
        return result;
    }
    const auto source = dynamic_cast<const TFilter *>(ASource);
    if (!source || source == &ATarget)
        return 0;
    try {
        ATarget = *source;
        return 0;
    } catch (const std::exception &e) {
        ATarget.Clear();
        CoreRelease::LogFailure(ATag, &e);
        return IsOutOfMemory(e) ? -2 : -1;
    }
}

// The base of a declared filter: its members, with their initialisers, are the
// one list Assign and Clear follow. Assign: the paging of the base, then every
// member of a source of the same class (logged as "[<ClassName>.Assign]" when
// it fails). Clear: the values of a new filter, paging included.
//
//   class TFilterThings : public TFilterOf<TFilterThings>
//   {
//   public:
//       static constexpr char ClassName[] = "TFilterThings";
//       CORVANTA_FILTER_FIELD(QString, Title, QString())
//   };
// One field of a declared filter: the member F<Name> with the value of a new
// filter, its getter and its setter. Leaves the class in its public part.
#define CORVANTA_FILTER_FIELD(Type, Name, Default)                                                              \
public:                                                                                                         \
    Type Name() const { return F##Name; }                                                                       \
    void Set##Name(const Type &AValue) { F##Name = AValue; }                                                    \
                                                                                                                \
private:                                                                                                        \
    Type F##Name = Default;                                                                                     \
                                                                                                                \
public:

// A text field whose setter stores the value trimmed (every character up to
// U+0020 off both ends), so a value of blanks only is no filter.
#define CORVANTA_FILTER_TEXT(Name)                                                                              \
public:                                                                                                         \
    QString Name() const { return F##Name; }                                                                    \
    void Set##Name(const QString &AValue) { F##Name = Trim(AValue); }                                           \
                                                                                                                \
private:                                                                                                        \
    QString F##Name;                                                                                            \
                                                                                                                \
public:

template <class TFilter>
class TFilterOf : public TFilterListBase
{
public:
    int Assign(const TFilterListBase *ASource) override
    {
        static const QByteArray tag = QByteArray("[") + TFilter::ClassName + ".Assign] exception: ";
        return AssignFilterOf(static_cast<TFilter &>(*this), ASource, tag.constData());
    }
    void Clear() override { static_cast<TFilter &>(*this) = TFilter(); }
};
