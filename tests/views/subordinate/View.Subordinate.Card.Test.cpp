// The subordinate card: the birthday and age texts, the two widths, the
// click and the photo from the download cache.
#include "models/subordinate/Model.Subordinate.h"
#include "support/ScreenFixture.h"
#include "views/subordinate/View.Subordinate.Card.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SubordinateCardTexts, TheAgeWordFollowsTheNumberUpTo101ThenTheShortForm)
{
    // The word of every age from 0 to 101.
    const char *const words[] = {
        "лет", "год", "года", "года", "года", "лет", "лет", "лет", "лет", "лет",
        "лет", "лет", "лет", "лет", "лет", "лет", "лет", "лет", "лет", "лет",
        "лет", "год", "года", "года", "года", "лет", "лет", "лет", "лет", "лет",
        "лет", "год", "года", "года", "года", "лет", "лет", "лет", "лет", "лет",
        "лет", "год", "года", "года", "года", "лет", "лет", "лет", "лет", "лет",
        "лет", "год", "года", "года", "года", "лет", "лет", "лет", "лет", "лет",
        "лет", "год", "года", "года", "года", "лет", "лет", "лет", "лет", "лет",
        "лет", "год", "года", "года", "года", "лет", "лет", "лет", "лет", "лет",
        "лет", "год", "года", "года", "года", "лет", "лет", "лет", "лет", "лет",
        "лет", "год", "года", "года", "года", "лет", "лет", "лет", "лет", "лет",
        "лет", "год",
    };
    static_assert(std::size(words) == 102);
    for (int age = 0; age <= 101; ++age)
        EXPECT_EQ(TViewSubordinateCard::AgeText(age), QString::number(age) + u' ' + QString::fromUtf8(words[age]))
            << age;
    EXPECT_EQ(TViewSubordinateCard::AgeText(102), "102 г.");
    EXPECT_EQ(TViewSubordinateCard::AgeText(111), "111 г.");
}

TEST(SubordinateCardTexts, TheComingBirthdayAndTheAgeReachedOnIt)
{
    struct TCase
    {
        TDate Birthday, Today;
        const char *Date, *Age;
    } cases[] = {
        {EncodeDate(2000, 3, 5), EncodeDate(2024, 3, 4), "5 марта", "24 года"},
        {EncodeDate(2000, 3, 5), EncodeDate(2024, 3, 5), "5 марта", "24 года"},
        {EncodeDate(2000, 3, 5), EncodeDate(2024, 3, 6), "5 марта", "25 лет"},
        {EncodeDate(2003, 1, 20), EncodeDate(2024, 6, 1), "20 января", "22 года"},
        {EncodeDate(1990, 12, 31), EncodeDate(2026, 12, 17), "31 декабря", "36 лет"},
        {EncodeDate(2030, 1, 1), EncodeDate(2026, 12, 17), "1 января", "0 лет"},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(TViewSubordinateCard::BirthdayText(c.Birthday), QString::fromUtf8(c.Date));
        EXPECT_EQ(TViewSubordinateCard::AgeText(TViewSubordinateCard::ComingAge(c.Birthday, c.Today)),
                  QString::fromUtf8(c.Age))
            << c.Date;
    }
    EXPECT_EQ(TViewSubordinateCard::BirthdayText(0), "");
    EXPECT_EQ(TViewSubordinateCard::BirthdayText(1), "");
}

class SubordinateCardTest : public ScreenFixture
{
protected:
    SubordinateCardTest() { FNow = EncodeDate(2024, 3, 4) + 0.5; }

    TViewSubordinateCard *OpenCard(bool AIsBirthdayEnabled)
    {
        auto *card = Open<TViewSubordinateCard>();
        card->SetIsBirthdayEnabled(AIsBirthdayEnabled);
        TSubordinate item;
        item.SetLastName(QStringLiteral("Орлова"));
        item.SetFirstName(QStringLiteral("Мария"));
        item.SetJob(QStringLiteral("Бухгалтер"));
        item.SetBirthday(EncodeDate(2000, 3, 5));
        item.SetPreviewPhotoUrl(FPhotoUrl);
        card->SetSubordinate(&item);
        return card;
    }

    QString FPhotoUrl = QString::fromStdString(FService.BaseUrl()) + QStringLiteral("/files/avatars/1.png");
};

TEST_F(SubordinateCardTest, ShowsTheSubordinateAndTheBirthdayPartWhenEnabled)
{
    TViewSubordinateCard *card = OpenCard(true);
    EXPECT_EQ(card->width(), TViewSubordinateCard::WidthWithBirthday);
    EXPECT_EQ(card->LabelTitle->text(), "Орлова Мария");
    EXPECT_EQ(card->LabelJob->text(), "Бухгалтер");
    EXPECT_EQ(card->LabelDate->text(), "5 марта");
    EXPECT_EQ(card->LabelAge->text(), "24 года");
    EXPECT_FALSE(card->LayoutBirthday->isHidden());
    // Nothing downloaded yet: the empty picture.
    EXPECT_FALSE(card->ImagePhotoEmpty->isHidden());
    EXPECT_TRUE(card->CirclePhoto->isHidden());

    card->SetIsBirthdayEnabled(false);
    EXPECT_EQ(card->width(), TViewSubordinateCard::WidthWithoutBirthday);
    EXPECT_TRUE(card->LayoutBirthday->isHidden());

    card->SetSubordinate(nullptr);
    EXPECT_EQ(card->LabelTitle->text(), "");
    EXPECT_EQ(card->LabelDate->text(), "");
}

TEST_F(SubordinateCardTest, AClickCallsTheHostOnlyWhenItListens)
{
    TViewSubordinateCard *card = OpenCard(false);
    QTest::mouseClick(card->Container(), Qt::LeftButton);
    int clicks = 0;
    card->SetOnProfile([&clicks, card](TViewSubordinateCard *ASender) { clicks += ASender == card; });
    QTest::mouseClick(card->Container(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SubordinateCardTest, ThePhotoAppearsOnceTheDownloadIsCached)
{
    QTemporaryDir cache;
    FBroker.SetDownloadedPath(cache.path());
    TViewSubordinateCard *card = OpenCard(true);
    EXPECT_FALSE(card->ImagePhotoEmpty->isHidden());

    ASSERT_TRUE(FBroker.ApplyDownloadedFile(FPhotoUrl, QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAGAAAABgCAIAAABt+uBvAAABGElEQVR42u3asRECMQwEQFVHYdREVySEhOQEELwlW/bOXAU7Dizp4nZ/yI8EAkCAAAECBAgQIAEECBAgQIAAARJAgACdCvR8vQF9i/zOoUB/XRaRii46s4yikc4Uo2hEM4UJ0DJAA3UqjaKpTplR9NWpMQIEaHGgVJ0CI0CAAAHaF6hAJ9vICwIECBCgk4HMYoAA2SjaSbtqADoCyGXVbV67Qz9Iw0xHERAgQIAAAfKTngLUa1K1D7JydfZRXti3vFCmk2oUe+jkGcU2OklGsZNOhlFspjPcKPbTGWsEqApoKZ2BRoBKgBbUGWUEKB9oWZ0hRoCSgRbXuW4ECNBEoBY6F40AAZoF1EjnihEgQIAAAQIECNCpQB+56cBqE8rUVAAAAABJRU5ErkJggg==")));
    Tick();
    EXPECT_TRUE(card->ImagePhotoEmpty->isHidden());
    EXPECT_FALSE(card->CirclePhoto->isHidden());
    EXPECT_GT(card->CirclePhoto->pixmap().width(), 1);
}

} // namespace
