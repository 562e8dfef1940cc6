#include "models/common/Model.ClothingSize.h"
#include "models/common/Model.Gender.h"
#include "models/common/Model.Widget.h"

#include <gtest/gtest.h>

TEST(SmallEnumerations, ParseTextsIgnoringAsciiCaseOnly)
{
    EXPECT_EQ(TClothingSizeHelper::Parse(QStringLiteral("XL")), TClothingSize::SizeXL);
    EXPECT_EQ(TClothingSizeHelper::Parse(QStringLiteral("xxl")), TClothingSize::Unknow);
    EXPECT_EQ(TClothingSizeHelper::Parse(QStringLiteral(" xl")), TClothingSize::Unknow);
    EXPECT_EQ(TClothingSizeHelper::Parse(QString()), TClothingSize::Unknow);
    EXPECT_EQ(TGenderHelper::Parse(QStringLiteral("Female")), TGender::Female);
    EXPECT_EQ(TGenderHelper::Parse(QStringLiteral("other")), TGender::Unknow);
    EXPECT_EQ(TWidgetJustifyHelper::Parse(QStringLiteral("CenterFit")), TWidgetJustify::CenterFit);
    EXPECT_EQ(TWidgetJustifyHelper::Parse(QStringLiteral("right")), TWidgetJustify::Left);
}

TEST(SmallEnumerations, OrdinalsAndTexts)
{
    EXPECT_EQ(TClothingSizeHelper::Parse(3), TClothingSize::SizeM);
    EXPECT_EQ(TClothingSizeHelper::Parse(6), TClothingSize::Unknow);
    EXPECT_EQ(TClothingSizeHelper::Parse(-1), TClothingSize::Unknow);
    EXPECT_EQ(TGenderHelper::Parse(2), TGender::Female);
    EXPECT_EQ(TGenderHelper::Parse(3), TGender::Unknow);
    EXPECT_EQ(TClothingSizeHelper::ToString(TClothingSize::Unknow), QString());
    EXPECT_EQ(TClothingSizeHelper::ToString(TClothingSize::SizeXS), QStringLiteral("xs"));
    EXPECT_EQ(TGenderHelper::ToString(TGender::Unknow), QString());
    EXPECT_EQ(TGenderHelper::ToString(TGender::Male), QStringLiteral("male"));
    EXPECT_EQ(TWidgetJustifyHelper::ToString(TWidgetJustify::LeftFit), QStringLiteral("leftfit"));
    EXPECT_EQ(TWidgetJustifyHelper::ToInteger(TWidgetJustify::CenterFit), 3);
    EXPECT_EQ(TGenderHelper::ToInteger(TGender::Female), 2);
    // Every text reads back as its own value.
    for (int i = 0; i <= 5; ++i) {
        const auto size = static_cast<TClothingSize>(i);
        EXPECT_EQ(TClothingSizeHelper::Parse(TClothingSizeHelper::ToString(size)), size);
    }
    for (int i = 0; i <= 3; ++i) {
        const auto justify = static_cast<TWidgetJustify>(i);
        EXPECT_EQ(TWidgetJustifyHelper::Parse(TWidgetJustifyHelper::ToString(justify)), justify);
    }
}

TEST(WidgetArea, StartsClearedAndCopiesItsPlace)
{
    TWidgetArea area;
    EXPECT_EQ(area.Justify(), TWidgetJustify::Left);
    EXPECT_EQ(area.Top(), -1);
    EXPECT_EQ(area.Left(), -1);
    EXPECT_EQ(area.Width(), -1);
    EXPECT_EQ(area.Height(), -1);

    TWidgetArea source;
    source.SetJustify(TWidgetJustify::Center);
    source.SetTop(10);
    source.SetLeft(20);
    source.SetWidth(300);
    source.SetHeight(200);
    source.SetState(TDataState::Success);
    EXPECT_EQ(area.Assign(&source), 0);
    EXPECT_EQ(area.Justify(), TWidgetJustify::Center);
    EXPECT_EQ(area.Top(), 10);
    EXPECT_EQ(area.Left(), 20);
    EXPECT_EQ(area.Width(), 300);
    EXPECT_EQ(area.Height(), 200);
    EXPECT_EQ(area.State(), TDataState::Success);

    EXPECT_EQ(area.Assign(nullptr), 0);
    EXPECT_EQ(area.Justify(), TWidgetJustify::Left);
    EXPECT_EQ(area.Width(), -1);
    EXPECT_EQ(area.State(), TDataState::Idle);
}
