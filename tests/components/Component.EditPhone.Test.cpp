#include "components/Component.EditPhone.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

TEST(EditPhone, ShowsItsMaskAndWidensItsCountryList)
{
    TEditPhone edit;
    edit.resize(200, 30);
    edit.show();
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_TRUE(edit.isReadOnly());
    QTest::keyClicks(&edit, QStringLiteral("123"));
    EXPECT_TRUE(edit.text().isEmpty()) << "nothing can be typed in";

    edit.SetMask(QStringLiteral("+7 (###) ###-##-##"));
    EXPECT_EQ(edit.text(), QStringLiteral("+7 (###) ###-##-##"));
    EXPECT_TRUE(edit.Phone().isEmpty());

    QComboBox *country = edit.ComboBoxCountry();
    EXPECT_EQ(country->geometry().left(), 0);
    EXPECT_EQ(country->width(), 50);
    EXPECT_EQ(country->view()->minimumWidth(), 200);
    edit.resize(320, 30);
    EXPECT_EQ(country->view()->minimumWidth(), 320);
}
