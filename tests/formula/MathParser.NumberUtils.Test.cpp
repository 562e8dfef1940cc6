#include "formula/MathParser.MemoryUtils.h"
#include "formula/MathParser.NumberUtils.h"

#include <gtest/gtest.h>

using namespace MathParser;

TEST(NumberUtils, ToleranceComparisons)
{
    EXPECT_TRUE(IsSame(1, 1 + 1E-17L));
    EXPECT_TRUE(IsSame(0, 1E-17L));
    EXPECT_FALSE(IsSame(0, 1E-15L));
    EXPECT_TRUE(IsSame(1E20L, 1E20L + 1000)); // relative tolerance
    EXPECT_TRUE(IsSame(1, 1.1L, 0.2L));
    EXPECT_FALSE(IsAbove(1.1L, 1, 0.2L));
    // The settings' epsilon stands in for an Eps of 0, an explicit Eps wins.
    const Extended epsilon = 0.5L;
    EXPECT_TRUE(IsSame(1, 1.4L, 0, epsilon));
    EXPECT_FALSE(IsBelow(1, 1.4L, 0, epsilon));
    EXPECT_TRUE(IsBelowOrEqual(1, 1.4L, 0, epsilon));
    EXPECT_FALSE(IsSame(1, 1.4L, 0.1L, epsilon));
    EXPECT_TRUE(IsBelow(1, 1.4L, 0.1L, epsilon));
    EXPECT_TRUE(IsAboveOrEqual(2, 1));
}

TEST(NumberUtils, BitsAndHash)
{
    TBits bits;
    bits.Open(std::int64_t(-1));
    EXPECT_EQ(bits.Size(), 64);
    EXPECT_TRUE(bits.Bits(63));
    std::int64_t all = 0;
    bits.Save(all);
    EXPECT_EQ(all, -1);
    bits.Open(std::uint8_t(200));
    std::uint8_t byte = 0;
    bits.Save(byte);
    EXPECT_EQ(byte, 200);
    bits.SetBits(9, true); // grows
    std::int64_t grown = 0;
    bits.Save(grown);
    EXPECT_EQ(grown, 200 + 512);

    EXPECT_EQ(HashOf(QString()), 0);
    // "A" is the bytes 0x41, 0x00: (0 rol 2) ^ 0x41 = 0x41, then (0x41 rol 2) ^ 0 = 0x104.
    EXPECT_EQ(HashOf(QStringLiteral("A")), 0x104);
    const char16_t data[] = u"Ab";
    EXPECT_EQ(HashOf(data, 4), HashOf(QStringLiteral("Ab")));
}

TEST(MemoryUtils, ArraysGrowAndStayUnique)
{
    TInt64Array a{5};
    EXPECT_EQ(AddInt64(a, 5, true), -1);
    EXPECT_EQ(a.size(), 1U);
    EXPECT_EQ(AddInt64(a, 6, true), 1);

    TInt64Array grown;
    TArrayData data;
    AddInt64Grow(grown, data, 1);
    EXPECT_EQ(grown.size(), 4096U);
    for (int i = 2; i <= 4097; ++i)
        AddInt64Grow(grown, data, i);
    EXPECT_EQ(grown.size(), 8192U);
    EXPECT_EQ(AddInt64Grow(grown, data, 17, true), -1);
    TrimArray(grown, data);
    EXPECT_EQ(grown.size(), 4097U);

    TInt64Array seq{11};
    MakeSequence(seq, 10, 3, true);
    EXPECT_EQ(seq, (TInt64Array{11, 10, 12}));

    TStringArray names;
    AddString(names, QStringLiteral("Abc"));
    EXPECT_EQ(AddString(names, QStringLiteral("aBC"), true), -1);
    EXPECT_EQ(IndexOfString(names, QStringLiteral("ABC")), 0);
    EXPECT_EQ(IndexOfString(names, QStringLiteral("АBC")), -1); // Cyrillic А is not folded

    EXPECT_EQ(MaxOfInts({3, -2, 9}, 2), 9);
    EXPECT_EQ(MinOfInts({3, -2, 9}, 2), -2);
    EXPECT_EQ(MinOfInts({}, -1), 0);
    EXPECT_EQ(SumOfInts({0xFFFFFFFF, 2}, 1), 1); // 32-bit wrap
}

TEST(MemoryUtils, ByteRanges)
{
    std::uint8_t buffer[8] = {1, 2, 3, 4, 5, 0, 0, 0};
    EXPECT_FALSE(DeleteBytes(buffer, 3, 3, 5));
    EXPECT_EQ(buffer[3], 4);
    EXPECT_TRUE(DeleteBytes(buffer, 1, 2, 5));
    EXPECT_EQ(buffer[1], 4);
    EXPECT_EQ(buffer[2], 5);
    const std::uint8_t extra[2] = {8, 9};
    EXPECT_TRUE(InsertBytes(buffer, extra, 3, 3, 2)); // at the end: appends
    EXPECT_EQ(buffer[3], 8);
    EXPECT_EQ(buffer[4], 9);
    EXPECT_FALSE(InsertBytes(buffer, extra, 6, 5, 2));
    TByteArray copy;
    CopyBytes(copy, buffer, 1, 3);
    EXPECT_EQ(copy, (TByteArray{4, 5, 8}));
}

TEST(MemoryUtils, SearchAndSortThroughCallbacks)
{
    std::vector<int> data{5, 1, 4, 1, 3, 9, 0};
    QuickSort(
        0, std::int64_t(data.size()) - 1, [&](std::int64_t i, std::int64_t j) { return data[i] - data[j]; },
        [&](std::int64_t i, std::int64_t j) { std::swap(data[i], data[j]); });
    EXPECT_TRUE(std::is_sorted(data.begin(), data.end()));
    const auto find = [&](int key) {
        return BinarySearch(0, std::int64_t(data.size()) - 1,
                            [&](std::int64_t mid) { return key < data[mid] ? -1 : (key > data[mid] ? 1 : 0); });
    };
    EXPECT_EQ(data[find(4)], 4);
    EXPECT_EQ(find(7), -1);
}
