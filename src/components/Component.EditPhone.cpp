#include "components/Component.EditPhone.h"

#include "helpers/Helper.Align.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <algorithm>

TEditPhone::TEditPhone(QWidget *AParent) : QLineEdit(AParent)
{
    FComboBoxCountry = new QComboBox(this);
    FComboBoxCountry->setObjectName(QStringLiteral("ComboBoxCountry"));
    FComboBoxCountry->setProperty("StyleName", QStringLiteral("comboboxphonestyle"));
    FComboBoxCountry->resize(50, FComboBoxCountry->height());
    SetAlign(FComboBoxCountry, TAlignLayout::Left);
    setProperty("StyleName", QStringLiteral("editphonestyle"));
    SetHitTest(this, true);
    setReadOnly(true);
    setTextMargins(50, 0, 0, 0);
    SetMask(QString());
    SetPhone(QString());
    ApplyTheme(QString());
}

TEditPhone::~TEditPhone() { FComboBoxCountry = nullptr; }

void TEditPhone::SetMask(const QString &AValue)
{
    FMask = AValue;
    setText(AValue);
}

void TEditPhone::resizeEvent(QResizeEvent *AEvent)
{
    QLineEdit::resizeEvent(AEvent);
    DoResize();
}

void TEditPhone::DoResize()
{
    if (!FComboBoxCountry)
        return;
    // The drop-down list is as wide as the whole edit.
    const int width = std::max(0, this->width() - MarginsOf(FComboBoxCountry).left());
    FComboBoxCountry->setProperty("ItemWidth", width);
    FComboBoxCountry->view()->setMinimumWidth(width);
}
