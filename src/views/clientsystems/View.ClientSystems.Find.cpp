#include "views/clientsystems/View.ClientSystems.Find.h"

#include "helpers/Helper.Align.h"


#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

CORVANTA_VIEW_CLASS_IMPL(TViewClientSystemsFind, TViewBaseFind)

namespace {
constexpr int ClientSystemsSwitchMargin = 10;
}

TViewClientSystemsFind::TViewClientSystemsFind(TBroker *ABroker)
    : TViewBaseFindOf(ABroker, &StartClientSystemsRetrieve)
{
    auto *row = new QHBoxLayout(LayoutGridHeaderRight);
    row->setContentsMargins(ClientSystemsSwitchMargin, 0, ClientSystemsSwitchMargin, 0);
    row->setSpacing(5);
    CheckBoxIsTemplate = new QCheckBox(LayoutGridHeaderRight);
    CheckBoxIsTemplate->setObjectName(QStringLiteral("CheckBoxIsTemplate"));
    LabelIsTemplate = new QLabel(QStringLiteral("Шаблоны ERP"), LayoutGridHeaderRight);
    LabelIsTemplate->setObjectName(QStringLiteral("LabelIsTemplate"));
    LabelIsTemplate->setBuddy(CheckBoxIsTemplate);
    row->addWidget(CheckBoxIsTemplate);
    row->addWidget(LabelIsTemplate);
    connect(CheckBoxIsTemplate, &QCheckBox::toggled, this, [this] { CheckBoxIsTemplateChange(); });
    ResizeView();
}

void TViewClientSystemsFind::SetFilter(const TFilterClientSystems *AFilter)
{
    Filter() = AFilter ? *AFilter : TFilterClientSystems();
}

void TViewClientSystemsFind::SetSelectedClientSystem(const TClientSystem *AClientSystem)
{
    SetSelectedItemId(AClientSystem ? AClientSystem->Id() : -1);
    UpdateSelection();
    EditFilterTyping();
}

bool TViewClientSystemsFind::IsRegistration() const { return FIsRegistration; }

void TViewClientSystemsFind::SetIsRegistration(bool AValue)
{
    FIsRegistration = AValue;
    LayoutGridHeaderRight->setVisible(!AValue);
    RealignChildren(RectangleGridHeader);
}

QString TViewClientSystemsFind::GetItemTitle(int AIndex) const
{
    const TClientSystem *item = ItemAt(AIndex);
    if (!item)
        return QString();
    QString title = item->Title();
    // A tenant is told by its user's phone, a template by its country.
    const QString extra = item->IsTemplate() ? item->Country() : item->UserPhone();
    if (!extra.isEmpty())
        title += QStringLiteral(", ") + extra;
    return title;
}

void TViewClientSystemsFind::InitializeView()
{
    TViewBaseFindOf::InitializeView();
    SetFilter(nullptr);
    SetSelectedItemId(-1);
    SetIsRegistration(false);
}

void TViewClientSystemsFind::BeforeSwitchToView()
{
    {
        // Showing the caller's choice is no change of the user's.
        const QSignalBlocker blocker(CheckBoxIsTemplate);
        CheckBoxIsTemplate->setChecked(Filter().IsTemplate());
    }
    TViewBaseFindOf::BeforeSwitchToView();
}

void TViewClientSystemsFind::ResizeView()
{
    TViewBaseFindOf::ResizeView();
    LayoutGridHeaderRight->setFixedWidth(LayoutGridHeaderRight->layout()->sizeHint().width());
    RealignChildren(RectangleGridHeader);
}

void TViewClientSystemsFind::StartListRetrieve(int APage, int APerPage)
{
    TFilterClientSystems &filter = Filter();
    filter.SetVisible(true);
    filter.SetIsTemplate(CheckBoxIsTemplate->isChecked());
    filter.SetIsRegistration(FIsRegistration);
    filter.SetIsSortByTitle(true);
    filter.SetIsSortAsc(true);
    TViewBaseFindOf::StartListRetrieve(APage, APerPage);
}

void TViewClientSystemsFind::CheckBoxIsTemplateChange()
{
    SetLastFilterChanged(CurrentTime());
    SetTitle(QStringLiteral("Выберите ") +
             (CheckBoxIsTemplate->isChecked() ? QStringLiteral("шаблон ERP") : QStringLiteral("клиента ERP")) +
             QStringLiteral(":"));
}
