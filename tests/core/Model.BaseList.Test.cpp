#include "core/Core.Item.h"
#include "core/Model.BaseList.h"

#include <gtest/gtest.h>

namespace {

CORVANTA_DECLARE_EXCEPTION(EPagedItemsError, Exception)

// What a paged entity list costs: its declaration.
class TPagedItems : public TBaseListOf<TSimpleItem, EPagedItemsError>
{
    CORVANTA_DATA_CLASS(TPagedItems)

public:
    using TListOf::Add;
    int Add(std::int64_t AId)
    {
        return AddNew([&](TSimpleItem &AItem) { AItem.SetId(AId); });
    }
    int IndexOfById(std::int64_t AId, bool AIsQuickFind) const
    {
        return IndexOfByKey(AId, AIsQuickFind, &TSimpleItem::Id);
    }
};

CORVANTA_DECLARE_EXCEPTION(ERecordsError, Exception)

// Records with their own lock and Assign, as most entity lists hold.
class TRecords : public TBaseListOf<TRemoteData, ERecordsError>
{
    CORVANTA_DATA_CLASS(TRecords)
};

void SetPaging(TBaseList &AList, int APage, int APerPage, int ATotalItems, int ATotalPages)
{
    AList.SetCurrentPage(APage);
    AList.SetItemsPerPage(APerPage);
    AList.SetTotalItems(ATotalItems);
    AList.SetTotalPages(ATotalPages);
}

} // namespace

TEST(BaseList, PageSwitchAvailability)
{
    struct Case
    {
        int totalPages, currentPage;
        bool prev, next;
    };
    const Case cases[] = {
        {5, 1, false, true}, {5, 3, true, true}, {5, 5, true, false},
        {1, 1, false, false}, {1, 0, false, false}, {0, 0, false, false}, {0, 3, false, false},
    };
    for (const auto &c : cases) {
        TBaseList list;
        list.SetTotalPages(c.totalPages);
        list.SetCurrentPage(c.currentPage);
        EXPECT_EQ(list.IsSwitchToPrevPageAvailable(), c.prev) << c.totalPages << "/" << c.currentPage;
        EXPECT_EQ(list.IsSwitchToNextPageAvailable(), c.next) << c.totalPages << "/" << c.currentPage;
    }
}

TEST(BaseList, AssignCopiesPagingAndClearResetsIt)
{
    TBaseList source, target;
    SetPaging(source, 2, 50, 120, 3);
    EXPECT_EQ(target.Assign(&source), 0);
    EXPECT_EQ(target.CurrentPage(), 2);
    EXPECT_EQ(target.ItemsPerPage(), 50);
    EXPECT_EQ(target.TotalItems(), 120);
    EXPECT_EQ(target.TotalPages(), 3);
    target.Clear();
    EXPECT_EQ(target.CurrentPage() | target.ItemsPerPage() | target.TotalItems() | target.TotalPages(), 0);
}

TEST(BaseList, APagedListCopiesRecordsOnlyFromItsOwnKind)
{
    TPagedItems source, target;
    SetPaging(source, 2, 2, 4, 2);
    ASSERT_EQ(source.Add(11), 0);
    ASSERT_EQ(source.Add(12), 0);
    EXPECT_EQ(target.Assign(&source), 0);
    EXPECT_EQ(target.Count(), 2);
    EXPECT_EQ(target.IndexOfById(12, false), 1);
    EXPECT_EQ(target.TotalItems(), 4);

    // Another kind of list, or a plain TRemoteData: nothing but its state is copied.
    TSimpleItems other;
    ASSERT_EQ(other.Add(1, QStringLiteral("a")), 0);
    other.SetRemoteError(QStringLiteral("x"));
    EXPECT_EQ(target.Assign(&other), 0);
    EXPECT_EQ(target.Count(), 0);
    EXPECT_EQ(target.TotalPages(), 0);
    EXPECT_EQ(target.RemoteError(), QStringLiteral("x"));

    try {
        (void)target.GetItem(0);
        FAIL() << "GetItem must raise";
    } catch (const EPagedItemsError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
    }
}

TEST(BaseList, RecordsWithTheirOwnLockAreCopiedThroughTheirAssign)
{
    TRemoteData record;
    record.SetRemoteError(QStringLiteral("first"));
    TRecords source, target;
    SetPaging(source, 1, 10, 1, 1);
    ASSERT_EQ(source.Add(&record), 0);
    ASSERT_EQ(source.Add(nullptr), 0);
    EXPECT_EQ(target.Assign(&source), 0);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.GetItem(0).RemoteError(), QStringLiteral("first"));
    EXPECT_NE(&target.GetItem(0), &source.GetItem(0));
    EXPECT_EQ(target.ItemsPerPage(), 10);
    EXPECT_EQ(target.ToArray().size(), 2u);
}
