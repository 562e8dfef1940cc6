#include "core/Core.Item.h"
#include "support/LockHelpers.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList Titles(const TSimpleItems &AList)
{
    QStringList titles;
    for (const TSimpleItem *item : AList.ToArray())
        titles.append(item->Title());
    return titles;
}

QList<std::int64_t> Ids(const TSimpleItems &AList)
{
    QList<std::int64_t> ids;
    for (const TSimpleItem *item : AList.ToArray())
        ids.append(item->Id());
    return ids;
}

void FillTitles(TSimpleItems &AList, const QStringList &ATitles)
{
    std::int64_t id = 1;
    for (const QString &title : ATitles)
        ASSERT_EQ(AList.Add(id++, title), 0);
}

// A record that counts its instances and refuses to copy a source titled "fail".
class TProbeItem : public TSimpleItem
{
public:
    TProbeItem() { ++Alive; }
    ~TProbeItem() override { --Alive; }
    int Assign(const TSimpleItem *ASource) override
    {
        if (ASource && ASource->Title() == QStringLiteral("fail")) {
            Clear();
            return -1;
        }
        return TSimpleItem::Assign(ASource);
    }
    static inline int Alive = 0;
};

CORVANTA_DECLARE_EXCEPTION(EProbeItemsError, Exception)
CORVANTA_DECLARE_EXCEPTION(EProbeItemError, Exception)

class TProbeItems : public TRemoteListOf<TProbeItem, EProbeItemsError, EProbeItemError>
{
    CORVANTA_DATA_CLASS(TProbeItems)

public:
    using TListOf::Add;
    int Add(std::int64_t AId, const QString &ATitle)
    {
        return AddNew([&](TProbeItem &AItem) {
            AItem.SetId(AId);
            AItem.SetTitle(ATitle);
        });
    }
};

} // namespace

TEST(SimpleItems, AnEmptyListAnswersEveryOperation)
{
    TSimpleItems list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), -1);
    EXPECT_EQ(list.Last(), -1);
    for (bool quick : {false, true}) {
        EXPECT_EQ(list.IndexOfById(1, quick), -5);
        EXPECT_EQ(list.IndexOfByTitle(QStringLiteral("a"), quick), -5);
    }
    list.SortById(true);
    EXPECT_EQ(list.Delete(0), -4);
    EXPECT_EQ(list.Exchange(0, 0), -4);
    EXPECT_EQ(list.Move(0, 0), -4);
    EXPECT_TRUE(list.ToArray().empty());
    try {
        (void)list.GetItem(0);
        FAIL() << "GetItem on an empty list must raise";
    } catch (const ESimpleItemsError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
    }
}

TEST(SimpleItems, AddReturnsACodeNotAPosition)
{
    TSimpleItems list;
    EXPECT_EQ(list.Add(7, QStringLiteral("a")), 0);
    EXPECT_EQ(list.Last(), 0);
    EXPECT_EQ(list.GetItem(0).Id(), 7);

    EXPECT_EQ(list.Add(nullptr), 0); // a cleared record
    EXPECT_EQ(list.GetItem(1).Id(), -1);
    EXPECT_TRUE(list.GetItem(1).Title().isEmpty());

    TSimpleItem source;
    source.SetId(9);
    source.SetTitle(QStringLiteral("copy"));
    EXPECT_EQ(list.Add(&source), 0);
    EXPECT_EQ(list.Last(), 2);
    EXPECT_NE(&list.GetItem(2), &source);
    EXPECT_EQ(list.GetItem(2).Title(), QStringLiteral("copy"));
}

TEST(SimpleItems, PositionOperationsTable)
{
    struct Case
    {
        const char *name;
        std::function<int(TSimpleItems &)> op;
        int code;
        QStringList after;
    };
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const Case cases[] = {
        {"delete middle", [](TSimpleItems &l) { return l.Delete(1); }, 0, {"a", "c"}},
        {"delete last", [](TSimpleItems &l) { return l.Delete(2); }, 0, {"a", "b"}},
        {"delete past end", [](TSimpleItems &l) { return l.Delete(3); }, -4, abc},
        {"delete negative", [](TSimpleItems &l) { return l.Delete(-1); }, -4, abc},
        {"exchange", [](TSimpleItems &l) { return l.Exchange(0, 2); }, 0, {"c", "b", "a"}},
        {"exchange same", [](TSimpleItems &l) { return l.Exchange(1, 1); }, 0, abc},
        {"exchange past end", [](TSimpleItems &l) { return l.Exchange(1, 3); }, -4, abc},
        {"move forward", [](TSimpleItems &l) { return l.Move(0, 2); }, 0, {"b", "c", "a"}},
        {"move back", [](TSimpleItems &l) { return l.Move(2, 0); }, 0, {"c", "a", "b"}},
        {"move to neighbour", [](TSimpleItems &l) { return l.Move(1, 2); }, 0, {"a", "c", "b"}},
        {"move same", [](TSimpleItems &l) { return l.Move(1, 1); }, 0, abc},
        {"move past end", [](TSimpleItems &l) { return l.Move(0, 3); }, -4, abc},
        {"move from negative", [](TSimpleItems &l) { return l.Move(-1, 0); }, -4, abc},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TLogCapture log;
        TSimpleItems list;
        FillTitles(list, abc);
        EXPECT_EQ(c.op(list), c.code);
        EXPECT_EQ(Titles(list), c.after);
        EXPECT_TRUE(log.Lines().isEmpty()); // an invalid position is not a logged failure
    }
}

TEST(SimpleItems, SortingTable)
{
    struct Case
    {
        const char *name;
        QList<std::int64_t> ids;
        QStringList titles;
        std::function<void(TSimpleItems &)> sort;
        QList<std::int64_t> expectedIds;
        QStringList expectedTitles;
    };
    const Case cases[] = {
        {"ids ascending", {3, 1, 2}, {"c", "a", "b"}, [](TSimpleItems &l) { l.SortById(true); }, {1, 2, 3}, {"a", "b", "c"}},
        {"ids descending", {3, 1, 2}, {"c", "a", "b"}, [](TSimpleItems &l) { l.SortById(false); }, {3, 2, 1}, {"c", "b", "a"}},
        {"titles fold ASCII only", {1, 2, 3}, {"b", "B", "a"}, [](TSimpleItems &l) { l.SortByTitle(true); }, {3, 2, 1}, {"a", "B", "b"}},
        {"titles descending", {1, 2, 3}, {"a", "C", "b"}, [](TSimpleItems &l) { l.SortByTitle(false); }, {2, 3, 1}, {"C", "b", "a"}},
        {"one record", {5}, {"x"}, [](TSimpleItems &l) { l.SortById(false); }, {5}, {"x"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSimpleItems list;
        for (int i = 0; i < c.ids.size(); ++i)
            ASSERT_EQ(list.Add(c.ids[i], c.titles[i]), 0);
        c.sort(list);
        EXPECT_EQ(Ids(list), c.expectedIds);
        EXPECT_EQ(Titles(list), c.expectedTitles);
    }
}

TEST(SimpleItems, SearchesLinearAndQuick)
{
    TSimpleItems list;
    FillTitles(list, {QStringLiteral("Smith"), QStringLiteral("ёлка"), QStringLiteral("x")});
    ASSERT_EQ(list.Add(2, QStringLiteral("twin")), 0);
    EXPECT_EQ(list.IndexOfById(2, false), 1); // the lower of two equal ids
    EXPECT_EQ(list.IndexOfByTitle(QStringLiteral("SMITH"), false), 0);
    EXPECT_EQ(list.IndexOfByTitle(QStringLiteral("ЁЛКА"), false), -5);
    EXPECT_EQ(list.IndexOfById(42, false), -5);

    // The quick find on every size around its halving threshold: every present
    // id is found, every gap and the ends report -5.
    for (int size = 1; size <= 20; ++size) {
        TSimpleItems sorted;
        for (int i = size; i >= 1; --i)
            ASSERT_EQ(sorted.Add(i * 10, QString::number(i)), 0);
        sorted.SortById(true);
        for (int i = 1; i <= size; ++i) {
            EXPECT_EQ(sorted.IndexOfById(i * 10, true), i - 1) << "size " << size;
            EXPECT_EQ(sorted.IndexOfById(i * 10 + 5, true), -5) << "size " << size;
        }
        EXPECT_EQ(sorted.IndexOfById(0, true), -5);
    }

    TSimpleItems titles;
    FillTitles(titles, {"delta", "Alpha", "echo", "Charlie", "bravo", "golf", "Foxtrot"});
    titles.SortByTitle(true);
    EXPECT_EQ(titles.IndexOfByTitle(QStringLiteral("CHARLIE"), true), 2);
    EXPECT_EQ(titles.IndexOfByTitle(QStringLiteral("golf"), true), 6);
    EXPECT_EQ(titles.IndexOfByTitle(QStringLiteral("hotel"), true), -5);
}

TEST(SimpleItems, GetAndSetItem)
{
    TSimpleItems list;
    FillTitles(list, {QStringLiteral("a"), QStringLiteral("b")});
    TSimpleItem *const record = &list.GetItem(0);
    TSimpleItem value;
    value.SetId(77);
    value.SetTitle(QStringLiteral("new"));
    list.SetItem(0, value);
    EXPECT_EQ(&list.GetItem(0), record); // the same record, not value itself
    EXPECT_EQ(record->Id(), 77);
    EXPECT_EQ(record->Title(), QStringLiteral("new"));

    EXPECT_THROW(list.SetItem(2, value), ESimpleItemsError);
    EXPECT_THROW((void)list.GetItem(-1), ESimpleItemsError);

    list.SetCapacity(1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_GE(list.Capacity(), 2);
}

TEST(SimpleItems, DeepCopyReplacesTheRecords)
{
    TProbeItem::Alive = 0;
    {
        TProbeItems source, target;
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(source.Add(i, QString::number(i)), 0);
        source.SetState(TDataState::Success);
        source.SetRemoteState(TRemoteDataState::Answered);
        source.SetRemoteError(QStringLiteral("note"));
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(target.Add(100 + i, QStringLiteral("old")), 0);
        ASSERT_EQ(TProbeItem::Alive, 8);

        EXPECT_EQ(target.Assign(&source), 0);
        EXPECT_EQ(TProbeItem::Alive, 6); // the five old records are freed
        ASSERT_EQ(target.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(&target.GetItem(i), &source.GetItem(i));
            EXPECT_EQ(target.GetItem(i).Id(), i);
            EXPECT_EQ(target.GetItem(i).Title(), QString::number(i));
        }
        EXPECT_EQ(target.State(), TDataState::Success);
        EXPECT_EQ(target.RemoteState(), TRemoteDataState::Answered);
        EXPECT_EQ(target.RemoteError(), QStringLiteral("note"));

        EXPECT_EQ(target.Assign(nullptr), 0);
        EXPECT_EQ(target.Count(), 0);
        EXPECT_EQ(TProbeItem::Alive, 3);
    }
    EXPECT_EQ(TProbeItem::Alive, 0);
}

TEST(SimpleItems, FailedCopiesLeaveNoHalfResult)
{
    TProbeItem::Alive = 0;
    TLogCapture log;
    TProbeItems list;
    ASSERT_EQ(list.Add(1, QStringLiteral("keep")), 0);

    TProbeItem bad;
    bad.SetTitle(QStringLiteral("fail"));
    EXPECT_EQ(list.Add(&bad), -1); // the record's own Assign code
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(TProbeItem::Alive, 2); // the refused record was freed

    TProbeItems source;
    ASSERT_EQ(source.Add(1, QStringLiteral("a")), 0);
    ASSERT_EQ(source.Add(2, QStringLiteral("fail")), 0);
    ASSERT_EQ(source.Add(3, QStringLiteral("c")), 0);
    EXPECT_EQ(list.Assign(&source), -1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(TProbeItem::Alive, 4);
    EXPECT_EQ(log.Lines(),
              (QStringList{
                  QStringLiteral("[TProbeItems.Add.4] exception: EProbeItemsError, detail: Add a new item failed with code: -1"),
                  QStringLiteral("[TProbeItems.Add.4] exception: EProbeItemsError, detail: Add a new item failed with code: -1"),
                  QStringLiteral("[TProbeItems.Assign] index: 1, exception: EProbeItemError, detail: Assign failed with code: -1"),
              }));
}

TEST(SimpleItems, AListOfAnotherKindCopiesNoRecords)
{
    TSimpleItems target;
    ASSERT_EQ(target.Add(1, QStringLiteral("old")), 0);
    TProbeItems other;
    ASSERT_EQ(other.Add(2, QStringLiteral("other")), 0);
    other.SetState(TDataState::Success);
    EXPECT_EQ(target.Assign(&other), 0);
    EXPECT_EQ(target.Count(), 0);
    EXPECT_EQ(target.State(), TDataState::Success);
}

TEST(SimpleItems, OperationsFailWithoutTheLock)
{
    const TShortLockLimit limit(std::chrono::milliseconds(20));
    TLogCapture log;
    TSimpleItems list;
    FillTitles(list, {QStringLiteral("a"), QStringLiteral("b")});
    {
        TLockHolder holder(list);
        EXPECT_EQ(list.Add(3, QStringLiteral("c")), -1);
        EXPECT_EQ(list.Delete(0), -1);
        EXPECT_EQ(list.Move(0, 1), -1);
        EXPECT_EQ(list.IndexOfById(1, false), -1);
        EXPECT_EQ(list.Count(), 0);
        EXPECT_THROW((void)list.GetItem(0), ELockError);
        list.Clear();
    }
    EXPECT_EQ(Titles(list), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}
