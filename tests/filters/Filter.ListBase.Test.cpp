#include "filters/Filter.ListBase.h"
#include "core/Core.TestSupport.h"

#include <gtest/gtest.h>
#include <new>

namespace {

// A descendant as the real filters are written, with a switch that makes its
// Clear fail on the next call.
class TFilterSample : public TFilterListBase
{
public:
    TFilterSample() { Clear(); }
    int Assign(const TFilterListBase *ASource) override
    {
        const int result = TFilterListBase::Assign(ASource);
        if (result == 0)
            if (auto source = dynamic_cast<const TFilterSample *>(ASource))
                FTown = source->FTown;
        return result;
    }
    void Clear() override
    {
        TFilterListBase::Clear();
        if (FailNext) {
            FailNext = false;
            if (OutOfMemory)
                throw std::bad_alloc();
            throw std::runtime_error("broken");
        }
        FTown = -1;
    }
    int FTown = -1;
    bool FailNext = false;
    bool OutOfMemory = false;
};

// A declared filter: its members with their initialisers are all it states.
class TFilterDeclared : public TFilterOf<TFilterDeclared>
{
public:
    static constexpr char ClassName[] = "TFilterDeclared";
    QString FTitle;
    std::int64_t FOwnerId = -1;
    bool FIsSortAsc = true;
};

} // namespace

TEST(FilterListBase, DeclaredFilterAssignsAndClearsEveryMember)
{
    TFilterDeclared source;
    source.SetIsPages(false);
    source.SetPage(3);
    source.FTitle = S("Лампа");
    source.FOwnerId = 12;
    source.FIsSortAsc = false;

    TFilterDeclared filter;
    EXPECT_EQ(filter.Assign(&source), 0);
    EXPECT_FALSE(filter.IsPages());
    EXPECT_EQ(filter.Page(), 3);
    EXPECT_EQ(filter.FTitle, S("Лампа"));
    EXPECT_EQ(filter.FOwnerId, 12);
    EXPECT_FALSE(filter.FIsSortAsc);

    // Another filter class gives its paging only; the members start over.
    TFilterSample other;
    other.SetPage(7);
    EXPECT_EQ(filter.Assign(&other), 0);
    EXPECT_EQ(filter.Page(), 7);
    EXPECT_EQ(filter.FTitle, QString());
    EXPECT_EQ(filter.FOwnerId, -1);

    filter.FTitle = S("x");
    filter.FIsSortAsc = false;
    filter.SetCount(10);
    filter.Clear();
    EXPECT_TRUE(filter.IsPages());
    EXPECT_EQ(filter.Page(), 1);
    EXPECT_EQ(filter.Count(), 50);
    EXPECT_EQ(filter.FTitle, QString());
    EXPECT_TRUE(filter.FIsSortAsc);
}

TEST(FilterListBase, DefaultsAndAssign)
{
    TFilterSample filter;
    EXPECT_TRUE(filter.IsPages());
    EXPECT_EQ(filter.Page(), 1);
    EXPECT_EQ(filter.Count(), 50);

    TFilterSample source;
    source.SetIsPages(false);
    source.SetPage(3);
    source.SetCount(10);
    source.FTown = 12;
    EXPECT_EQ(filter.Assign(&source), 0);
    EXPECT_FALSE(filter.IsPages());
    EXPECT_EQ(filter.Page(), 3);
    EXPECT_EQ(filter.Count(), 10);
    EXPECT_EQ(filter.FTown, 12);

    EXPECT_EQ(filter.Assign(nullptr), 0);
    EXPECT_TRUE(filter.IsPages());
    EXPECT_EQ(filter.Page(), 1);
    EXPECT_EQ(filter.Count(), 50);
    EXPECT_EQ(filter.FTown, -1);
}

TEST(FilterListBase, AssignFailureClearsAndLogs)
{
    TTestLogCapture log;
    TFilterSample source;
    source.SetPage(4);

    TFilterSample filter;
    filter.FailNext = true;
    EXPECT_EQ(filter.Assign(&source), -1);
    EXPECT_EQ(filter.Page(), 1);
    filter.FailNext = true;
    filter.OutOfMemory = true;
    EXPECT_EQ(filter.Assign(&source), -2);
    EXPECT_EQ(filter.Page(), 1);
    EXPECT_EQ(filter.FTown, -1);

    const QStringList lines = log.Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(S("[TFilterListBase.Assign] exception: ")));
    EXPECT_TRUE(lines[0].endsWith(S(", detail: broken")));
    EXPECT_TRUE(lines[1].startsWith(S("[TFilterListBase.Assign] exception: EOutOfMemory, detail: ")));
}

TEST(FilterListBase, QueryRuns)
{
    TFilterListBase paged;
    paged.SetPage(3);
    paged.SetCount(25);
    TFilterListBase whole;
    whole.SetIsPages(false);
    struct Case
    {
        QString actual;
        const char *expected;
    };
    const TDate march15 = EncodeDate(2024, 3, 15);
    const Case cases[] = {
        {TFilterListBase::IDsToHttpsParams(S("12, 15"), S("filter_town_ids[]")),
         "&filter_town_ids%5b%5d=12&filter_town_ids%5b%5d=15"},
        {TFilterListBase::IDsToHttpsParams(S("12,15"), S("filter_town_ids[]")),
         "&filter_town_ids%5b%5d=12&filter_town_ids%5b%5d=15"},
        {TFilterListBase::IDsToHttpsParams(S("1,,2"), S("ids")), "&ids=1&ids=2"},
        {TFilterListBase::IDsToHttpsParams(S("  ,  "), S("ids")), ""},
        {TFilterListBase::IDsToHttpsParams(S("7"), S("a b")), "&a%20b=7"},
        // A value cannot smuggle in a parameter of its own.
        {TFilterListBase::IDsToHttpsParams(S("5&admin=1"), S("ids")), "&ids=5%26admin%3d1"},
        {TFilterListBase::EnumsToHttpsParams(S("#a#b#"), S("t")), "&t=a%23b"},
        {TFilterListBase::EnumsToHttpsParams(S("#s#|#xl#"), S("filter_clothing_sizes[]")),
         "&filter_clothing_sizes%5b%5d=s&filter_clothing_sizes%5b%5d=xl"},
        {TFilterListBase::EnumsToHttpsParams(S("#|##|###| male "), S("g")), "&g=male"},
        {TFilterListBase::DateToHttpsParam(march15, S("filter_last_active")), "&filter_last_active=2024-03-15"},
        {TFilterListBase::DateToHttpsParam(0, S("filter_last_active")), ""},
        {TFilterListBase::DatesToHttpsParams(S(""), S("d[]")), ""},
        {TFilterListBase::DatesToHttpsParams(S("0,0,-5"), S("d[]")), ""},
        {TFilterListBase::DatesToHttpsParams(S("45366.75, x,,45367"), S("d[]")),
         "&d%5b%5d=2024-03-15&d%5b%5d=2024-03-16"},
        // The first set flag chooses the order.
        {TFilterListBase::SortToHttpsParams({{false, "name"}, {true, "vat"}, {true, "id"}}, false),
         "&order_by=vat&sort_direction=DESC"},
        {TFilterListBase::SortToHttpsParams({{true, "name"}}, true), "&order_by=name&sort_direction=ASC"},
        {TFilterListBase::SortToHttpsParams({{false, "name"}}, true), ""},
        {paged.PagingToHttpsParams(), "&page=3&count=25"},
        {whole.PagingToHttpsParams(), "&skip_pagination=true"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, S(c.expected));
}
