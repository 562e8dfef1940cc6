#include "views/motivation/View.TypeMotivation.h"

#include "components/Component.FlowLayout.h"
#include "controllers/Controller.Broker.h"
#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "core/Core.Common.h"
#include "core/Core.Json.h"
#include "forms/companies/Form.Companies.Find.h"
#include "forms/structure/Form.Structures.Find.h"
#include "models/motivation/Model.TypeMotivation.h"
#include "models/users/Model.Role.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Base.Pick.h"
#include "views/motivation/View.TypeMotivation.Grids.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewTypeMotivation, TViewBaseAuthRole)

using namespace ViewBuild;

namespace {

constexpr int SectionGap = 10;
constexpr int BindingHeight = 30;
constexpr int BindingTitleMargin = 5;
constexpr int BindingCloseSide = 16;

QLabel *MakeSubtitle(QWidget *AParent, const char *AName, const QString &AText)
{
    auto *label = MakeChild<QLabel>(AParent, AName);
    SetStyleName(label, QStringLiteral("labelsubtitlestyle"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(18);
    label->setFont(font);
    label->setWordWrap(true);
    label->setText(AText);
    return label;
}

// The configuration keys of scale grid AGrid: its caption column
// (AFirst), then each point as its step and AOne or AMany.
QStringList ScaleKeys(int AGrid, TTypeMotivationScale AScale, const char *AFirst, const char *AOne,
                      const char *AMany)
{
    const QString prefix = QStringLiteral("G%1_").arg(AGrid);
    QStringList keys{prefix + QString::fromLatin1(AFirst)};
    const TTypeMotivationScaleDef &def = TypeMotivationScaleDef(AScale);
    for (std::size_t i = 0; i < TypeMotivationScaleSteps; ++i)
        keys << prefix + QString::number(def.Step(i)) + QString::fromLatin1(def.Step(i) == 1 ? AOne : AMany);
    return keys;
}

// A picker of the tenant's structures or legal entities: the chosen one's id
// and title, or false when the user cancelled or chose nothing.
template <class TForm, class TItem>
bool PickBinding(TViewTypeMotivation &AView, QWidget *AButton, const QString &APrompt, std::int64_t AClientSystemId,
                 TSimpleItem &AChosen)
{
    TForm form(nullptr, AView.Broker());
    TItem current;
    current.SetClientSystemId(AClientSystemId);
    if (!RunPickerForm(AView, form, AButton,
                       [&] { return form.StartModal(APrompt, AClientSystemId, &current); }))
        return false;
    const TItem *chosen = form.SelectedItem();
    if (!chosen)
        return false;
    AChosen.SetId(chosen->Id());
    AChosen.SetTitle(chosen->Title());
    return true;
}

} // namespace

TViewTypeMotivation::TViewTypeMotivation(TBroker *ABroker)
    : TViewBaseAuthRole(ABroker), FTypeMotivation(std::make_unique<TTypeMotivation>()),
      FStatusTypeMotivationRetrieve(std::make_shared<TBrokerTaskStatus<TTypeMotivation>>()),
      FStatusTypeMotivationUpdate(std::make_shared<TBrokerTaskStatus<TTypeMotivation>>())
{
    CreateComponents();
}

TViewTypeMotivation::~TViewTypeMotivation() = default;

void TViewTypeMotivation::CreateComponents()
{
    QFrame *panel = MakePanelArea(Container());
    QHBoxLayout *header =
        MakeScreenHeader(panel, "LayoutHeader", QStringLiteral("НАСТРОЙКА ТИПА МОТИВАЦИИ"), SpeedButtonBookmark,
                         LabelHeaderTitle);
    header->insertSpacing(1, 10);
    LabelHeaderValue = MakeScreenTitle(panel, QString());
    LabelHeaderValue->setObjectName(QStringLiteral("LabelHeaderValue"));
    header->addWidget(LabelHeaderValue, 1);

    VertScrollBoxData = MakeChild<QScrollArea>(panel, "VertScrollBoxData");
    VertScrollBoxData->setWidgetResizable(true);
    VertScrollBoxData->setFrameShape(QFrame::NoFrame);
    // A window too narrow for the grids' captions scrolls sideways rather than cut them.
    VertScrollBoxData->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Place(VertScrollBoxData, TAlignLayout::Client, QMargins(10, 10, 10, 0), 0, 0);
    auto *content = MakeChild<QWidget>(VertScrollBoxData, "LayoutData");
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(0);
    VertScrollBoxData->setWidget(content);

    GridData1 = new TTypeMotivationComponentsGrid(content);
    GridData1->SetOnBoxClicked([this](int, int) { UpdateSections(); });
    column->addWidget(GridData1);

    using S = TTypeMotivationScale;
    GridData2 = new TTypeMotivationScaleGrid(content, "GridData2", S::Satisfaction,
                                             ScaleKeys(2, S::Satisfaction, "PercentWidth", "", "PercentsWidth"));
    GridData3 = new TTypeMotivationScaleGrid(content, "GridData3", S::Delay,
                                             ScaleKeys(3, S::Delay, "PeriodWidth", "Month", "Months"));
    GridData4 = new TTypeMotivationScaleGrid(content, "GridData4", S::Tenure,
                                             ScaleKeys(4, S::Tenure, "PeriodWidth", "Month", "Months"));
    LayoutGrid2 = CreateScaleSection(content, "LayoutGrid2", "LabelGrid2Header", GridData2);
    LayoutGrid3 = CreateScaleSection(content, "LayoutGrid3", "LabelGrid3Header", GridData3);
    LayoutGrid4 = CreateScaleSection(content, "LayoutGrid4", "LabelGrid4Header", GridData4);
    for (QWidget *section : {LayoutGrid2, LayoutGrid3, LayoutGrid4})
        column->addWidget(section);

    auto *complex = MakeChild<QWidget>(content, "LayoutDisableComplexBonus");
    auto *complexRow = new QHBoxLayout(complex);
    complexRow->setContentsMargins(0, SectionGap, 0, 0);
    complexRow->setSpacing(0);
    CheckBoxDisableComplexBonus = MakeChild<QCheckBox>(complex, "CheckBoxDisableComplexBonus");
    CheckBoxDisableComplexBonus->setFixedWidth(24);
    complexRow->addWidget(CheckBoxDisableComplexBonus, 0, Qt::AlignTop);
    LabelDisableComplexBonus = MakeChild<QLabel>(complex, "LabelDisableComplexBonus");
    SetStyleName(LabelDisableComplexBonus, QStringLiteral("labelstyle"));
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSize(14);
    LabelDisableComplexBonus->setFont(labelFont);
    LabelDisableComplexBonus->setWordWrap(true);
    LabelDisableComplexBonus->setText(QStringLiteral(
        "Запретить одновременное получение бонуса за привлеченного клиента и бонуса за реализацию за один и тот же "
        "проект. Установить по умолчанию получение большего из них."));
    complexRow->addWidget(LabelDisableComplexBonus, 1);
    column->addWidget(complex);

    LayoutLeaderBonus = MakeChild<QWidget>(content, "LayoutLeaderBonus");
    auto *leader = new QVBoxLayout(LayoutLeaderBonus);
    leader->setContentsMargins(0, SectionGap, 0, 0);
    leader->setSpacing(0);
    leader->addWidget(MakeSubtitle(LayoutLeaderBonus, "LabelLeaderBonusHeader",
                                   QStringLiteral("При наличии директорского бонуса расчёт производится")));
    PanelLeaderBonus = MakeChild<QWidget>(LayoutLeaderBonus, "PanelLeaderBonus");
    FLeaderBonusFlow = new TFlowLayout(PanelLeaderBonus, 10, 5);
    FLeaderBonusFlow->setContentsMargins(10, 5, 10, 5);
    ButtonStructureAdd = MakeChild<QPushButton>(PanelLeaderBonus, "ButtonStructureAdd");
    ButtonCompanyAdd = MakeChild<QPushButton>(PanelLeaderBonus, "ButtonCompanyAdd");
    for (QPushButton *button : {ButtonStructureAdd, ButtonCompanyAdd}) {
        button->setFixedHeight(BindingHeight);
        FLeaderBonusFlow->addWidget(button);
    }
    leader->addWidget(PanelLeaderBonus);
    column->addWidget(LayoutLeaderBonus);

    auto *buttons = MakeChild<QWidget>(content, "LayoutButtons");
    auto *buttonsRow = new QHBoxLayout(buttons);
    buttonsRow->setContentsMargins(0, SectionGap, 0, 0);
    buttonsRow->addStretch(1);
    ButtonSave = MakeChild<QPushButton>(buttons, "ButtonSave");
    ButtonSave->setFixedHeight(40);
    buttonsRow->addWidget(ButtonSave);
    column->addWidget(buttons);
    column->addStretch(1);

    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(ButtonStructureAdd, &QPushButton::clicked, this, [this] { ButtonStructureAddClick(); });
    connect(ButtonCompanyAdd, &QPushButton::clicked, this, [this] { ButtonCompanyAddClick(); });
}

QWidget *TViewTypeMotivation::CreateScaleSection(QWidget *AParent, const char *AName, const char *ATitleName,
                                                 TTypeMotivationScaleGrid *AGrid)
{
    auto *section = MakeChild<QWidget>(AParent, AName);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, SectionGap, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(
        MakeSubtitle(section, ATitleName, QString::fromUtf8(TypeMotivationScaleDef(AGrid->Scale()).Caption)));
    AGrid->setParent(section);
    layout->addWidget(AGrid);
    return section;
}

std::vector<TTypeMotivationGrid *> TViewTypeMotivation::Grids() const
{
    return {GridData1, GridData2, GridData3, GridData4};
}

// ---- sections ----

bool TViewTypeMotivation::IsSectionShown(const QWidget *ASection)
{
    return ASection && ASection->property("IsSectionShown").toBool();
}

// Collapsed, a section is a 2-point line: its controls keep their values.
void TViewTypeMotivation::ShowSection(QWidget *ASection, bool AIsShown)
{
    ASection->setProperty("IsSectionShown", AIsShown);
    ASection->layout()->setContentsMargins(0, AIsShown ? SectionGap : 0, 0, 0);
    for (QWidget *child : ASection->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setVisible(AIsShown);
    if (AIsShown) {
        ASection->setMinimumHeight(0);
        ASection->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        ASection->setFixedHeight(2);
    }
}

void TViewTypeMotivation::UpdateSections()
{
    ShowSection(LayoutGrid2, GridData1->IsSatisfactionScaleUsed());
    ShowSection(LayoutGrid3, GridData1->IsDelayScaleUsed());
    ShowSection(LayoutGrid4, GridData1->IsTenureScaleUsed());
    ShowSection(LayoutLeaderBonus, GridData1->IsLeaderBonusUsed());
}

// ---- the type ----

void TViewTypeMotivation::SetTypeMotivation(const TTypeMotivation *AValue)
{
    FTypeMotivation->Assign(AValue);
    ApplyTypeMotivationToComponents();
}

void TViewTypeMotivation::ApplyTypeMotivationToComponents()
{
    LabelHeaderValue->setText(FTypeMotivation->Id() < 0 ? QString()
                                                       : QStringLiteral(" \"") + FTypeMotivation->Title() + u'"');
    UpdateBookmark();
    GridData1->ShowType(*FTypeMotivation);
    for (TTypeMotivationScaleGrid *grid : {GridData2, GridData3, GridData4})
        grid->ShowType(*FTypeMotivation);
    CheckBoxDisableComplexBonus->setChecked(FTypeMotivation->IsDisableComplexBonus());
    LeaderBonusCardsApply();
    UpdateSections();
}

void TViewTypeMotivation::ApplyComponentsToTypeMotivation()
{
    GridData1->ReadType(*FTypeMotivation);
    for (TTypeMotivationScaleGrid *grid : {GridData2, GridData3, GridData4})
        grid->ReadType(*FTypeMotivation);
    FTypeMotivation->SetIsDisableComplexBonus(CheckBoxDisableComplexBonus->isChecked());
    // The cards in the order they stand.
    FTypeMotivation->Structures().Clear();
    FTypeMotivation->Companies().Clear();
    for (const TLeaderBonusCard &card : FLeaderBonusCards)
        (TagOf(card.ButtonClose) == BindingStructure ? FTypeMotivation->Structures() : FTypeMotivation->Companies())
            .Add(SafeInt64(TagStringOf(card.ButtonClose)), card.LabelTitle->text());
}

bool TViewTypeMotivation::RetrieveIsEditAllowed() const
{
    const TRoleRight *right = AuthRole()->Rights().GetItemById(QStringLiteral("type_motivations"));
    return right && right->IsDataAccess() && right->IsView();
}

// ---- binding cards ----

void TViewTypeMotivation::LeaderBonusCardAdd(bool AIsCompany, const TSimpleItem &AItem)
{
    TLeaderBonusCard card;
    try {
        card.RectangleCard = MakeChild<QFrame>(PanelLeaderBonus, "RectangleCard");
        card.RectangleCard->setStyleSheet(
            QStringLiteral("QFrame#RectangleCard{background-color:#F1F3F6;border:1px solid #D3D3D3;}"));
        auto *row = new QHBoxLayout(card.RectangleCard);
        row->setContentsMargins(BindingTitleMargin, 0, 0, 0);
        row->setSpacing(0);
        card.LabelTitle = MakeChild<QLabel>(card.RectangleCard, "LabelTitle");
        card.LabelTitle->setWordWrap(false);
        card.LabelTitle->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        card.LabelTitle->setText(AItem.Title());
        row->addWidget(card.LabelTitle, 1);
        card.LayoutButtonClose = MakeChild<QWidget>(card.RectangleCard, "LayoutButtonClose");
        card.LayoutButtonClose->setFixedSize(BindingHeight, BindingHeight);
        auto *centre = new QHBoxLayout(card.LayoutButtonClose);
        centre->setContentsMargins(0, 0, 0, 0);
        card.ButtonClose = MakeChild<QToolButton>(card.LayoutButtonClose, "ButtonClose");
        InitializeButtonClose(card.ButtonClose, !RetrieveIsEditAllowed() || GetWaitState() != 0);
        card.ButtonClose->setText(QStringLiteral("✕"));
        card.ButtonClose->setFixedSize(BindingCloseSide, BindingCloseSide);
        SetTag(card.ButtonClose, AIsCompany ? BindingCompany : BindingStructure);
        SetTagString(card.ButtonClose, IdToStr(AItem.Id()));
        centre->addWidget(card.ButtonClose, 0, Qt::AlignCenter);
        row->addWidget(card.LayoutButtonClose);
        // A "W" to spare: the screen's font may still grow the title a little.
        const int titleWidth = card.LabelTitle->fontMetrics().horizontalAdvance(AItem.Title() + u'W');
        card.RectangleCard->setFixedSize(BindingTitleMargin + titleWidth + BindingHeight, BindingHeight);
        QToolButton *button = card.ButtonClose;
        connect(button, &QToolButton::clicked, this, [this, button] { ButtonCloseClick(button); });
        FLeaderBonusFlow->addWidget(card.RectangleCard);
        card.RectangleCard->show();
        FLeaderBonusCards.push_back(card);
    } catch (const std::exception &e) {
        delete card.RectangleCard;
        LogFailure(QStringLiteral("TViewTypeMotivation.LeaderBonusCardAdd"), e);
    }
}

void TViewTypeMotivation::LeaderBonusCardDelete(std::size_t AIndex)
{
    if (AIndex >= FLeaderBonusCards.size())
        return;
    QFrame *rect = FLeaderBonusCards[AIndex].RectangleCard;
    FLeaderBonusCards.erase(FLeaderBonusCards.begin() + std::ptrdiff_t(AIndex));
    FLeaderBonusFlow->removeWidget(rect);
    rect->hide();
    rect->deleteLater();
}

void TViewTypeMotivation::LeaderBonusCardsClear()
{
    while (!FLeaderBonusCards.empty())
        LeaderBonusCardDelete(FLeaderBonusCards.size() - 1);
}

void TViewTypeMotivation::LeaderBonusCardsApply()
{
    LeaderBonusCardsClear();
    for (const TSimpleItem *item : FTypeMotivation->Structures().ToArray())
        LeaderBonusCardAdd(false, *item);
    for (const TSimpleItem *item : FTypeMotivation->Companies().ToArray())
        LeaderBonusCardAdd(true, *item);
}

int TViewTypeMotivation::IndexOfLeaderBonusCard(int AKind, const QString &AKey) const
{
    for (std::size_t i = 0; i < FLeaderBonusCards.size(); ++i)
        if (TagOf(FLeaderBonusCards[i].ButtonClose) == AKind && TagStringOf(FLeaderBonusCards[i].ButtonClose) == AKey)
            return int(i);
    return -1;
}

void TViewTypeMotivation::ButtonStructureAddClick() { AddBinding(false, ButtonStructureAdd); }

void TViewTypeMotivation::ButtonCompanyAddClick() { AddBinding(true, ButtonCompanyAdd); }

void TViewTypeMotivation::AddBinding(bool AIsCompany, QWidget *AButton)
{
    ResetErrors();
    ResetEditFocuses();
    if (!Broker() || !RetrieveIsEditAllowed() || GetWaitState() != 0)
        return;
    const QString tag = AIsCompany ? QStringLiteral("TViewTypeMotivation.ButtonCompanyAddClick")
                                   : QStringLiteral("TViewTypeMotivation.ButtonStructureAddClick");
    try {
        TSimpleItem chosen;
        const std::int64_t clientSystemId = FTypeMotivation->ClientSystemId();
        const bool isChosen =
            AIsCompany ? PickBinding<TFormCompaniesFind, TCompany>(*this, AButton,
                                                                  QStringLiteral("Выберите юридическую компанию:"),
                                                                  clientSystemId, chosen)
                       : PickBinding<TFormStructuresFind, TStructure>(*this, AButton,
                                                                     QStringLiteral("Выберите компанию:"),
                                                                     clientSystemId, chosen);
        // One card per structure and one per legal entity.
        if (isChosen
            && IndexOfLeaderBonusCard(AIsCompany ? BindingCompany : BindingStructure, IdToStr(chosen.Id())) < 0)
            LeaderBonusCardAdd(AIsCompany, chosen);
    } catch (const std::exception &e) {
        LogFailure(tag, e);
    }
}

void TViewTypeMotivation::ButtonCloseClick(QObject *ASender)
{
    ResetErrors();
    ResetEditFocuses();
    try {
        auto *button = qobject_cast<QToolButton *>(ASender);
        if (!button)
            return;
        const QString key = TagStringOf(button);
        if (SafeInt64(key) < 0)
            return;
        const int kind = TagOf(button);
        // The button is still inside its own click: the card goes later, found
        // again by what it stands for, so two quick closes remove those two.
        QTimer::singleShot(CardRemoveDelayMs, this, [this, kind, key] {
            const int index = IndexOfLeaderBonusCard(kind, key);
            if (index >= 0)
                LeaderBonusCardDelete(std::size_t(index));
        });
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewTypeMotivation.ButtonCloseClick"), e);
    }
}

// ---- saving ----

void TViewTypeMotivation::ButtonSaveClick()
{
    ResetErrors();
    ResetEditFocuses();
    // A card without a type has no settings record to save.
    if (!Broker() || FTypeMotivation->Id() < 0 || !RetrieveIsEditAllowed() || GetWaitState() != 0)
        return;
    try {
        ApplyComponentsToTypeMotivation();
        FStatusTypeMotivationUpdate = std::make_shared<TBrokerTaskStatus<TTypeMotivation>>();
        StartTypeMotivationUpdate(Broker(), FStatusTypeMotivationUpdate, FTypeMotivation.get(), false, true);
        SetWaitState(WaitTypeUpdate);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewTypeMotivation.ButtonSaveClick"), e);
    }
    UpdateWait();
}

void TViewTypeMotivation::WaitTypeMotivationUpdate()
{
    // The controls stay as they are; only the settings record's id is taken
    // over, so that the next save replaces the record the first one made.
    if (EndSaveWait(FStatusTypeMotivationUpdate.get(), QStringLiteral("#type_motivation_update"),
                    QStringLiteral("Тип мотивации успешно сохранен."), [this] {
                        const std::int64_t id = FStatusTypeMotivationUpdate->Entity().ExtendedId();
                        if (id >= 0)
                            FTypeMotivation->SetExtendedId(id);
                    }))
        UpdateWait();
}

void TViewTypeMotivation::WaitTypeMotivationRetrieve()
{
    const TStatusOutcome outcome =
        WatchStatus(FStatusTypeMotivationRetrieve.get(), QStringLiteral("#type_motivation_retrieve"),
                    [this] { SetTypeMotivation(&FStatusTypeMotivationRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    if (outcome.IsFailed())
        MakeError(outcome.Errors);
    UpdateWait();
}

// ---- life cycle ----

void TViewTypeMotivation::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    InitializeButtonBookmark(SpeedButtonBookmark, false);
    InitializeCheckBox(CheckBoxDisableComplexBonus, false);
    InitializeButton(ButtonStructureAdd, QStringLiteral("ДОБАВИТЬ КОМПАНИЮ"), false);
    InitializeButton(ButtonCompanyAdd, QStringLiteral("ДОБАВИТЬ ЮР. ЛИЦО"), false);
    InitializeButton(ButtonSave, QStringLiteral("СОХРАНИТЬ"), false);
    for (QPushButton *button : {ButtonStructureAdd, ButtonCompanyAdd})
        UpdateWidth(button, QStringLiteral("WW"));
    ButtonSave->setFixedWidth(std::max(110, ButtonSave->fontMetrics().horizontalAdvance(ButtonSave->text() + u"WW")));
    ApplyDefaultValues();
}

void TViewTypeMotivation::ApplyScreenOptions()
{
    TViewBaseAuthRole::ApplyScreenOptions();
    try {
        const QColor fill = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_background")));
        const QColor border = QColor::fromRgba(GetThemeColor(QStringLiteral("grid_cell_border")));
        for (TTypeMotivationGrid *grid : Grids()) {
            QPalette palette = grid->palette();
            palette.setColor(QPalette::Base, fill);
            grid->setPalette(palette);
            grid->setStyleSheet(QStringLiteral("TGrid{border:1px solid %1;gridline-color:%1;}").arg(border.name()));
            QFont font = grid->font();
            font.setFamily(BaseFontName());
            font.setPixelSize(std::max(1, BaseFontSize()));
            grid->setFont(font);
        }
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewTypeMotivation::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    SetTypeMotivation(nullptr);
}

void TViewTypeMotivation::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (!IsViewHelp(PrevView()))
        StartAuthRoleRetrieve(WaitRole);
    UpdateWait();
}

void TViewTypeMotivation::AfterSwitchToView()
{
    TViewBaseAuthRole::AfterSwitchToView();
    for (TTypeMotivationGrid *grid : Grids())
        grid->clearSelection();
}

void TViewTypeMotivation::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    // Centred, 45 "W" of the button font wide, or as wide as the components
    // grid's design needs when that is wider; never past the window.
    const int wanted = std::max(ButtonSave->fontMetrics().horizontalAdvance(u'W') * 45, 1000);
    const int width = std::min(wanted, Container()->width() - 40) / 2 * 2;
    const int side = std::max(20, (Container()->width() - width) / 2);
    if (QWidget *panel = Container()->findChild<QWidget *>(QStringLiteral("PanelArea"),
                                                           Qt::FindDirectChildrenOnly))
        if (MarginsOf(panel).left() != side) {
            SetMargins(panel, QMargins(side, 10, side, 10));
            RealignChildren(Container());
        }
}

void TViewTypeMotivation::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseAuthRole::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) {
                // Opened from the list, the card already shows the type the list fetched.
                const bool isFromList = PrevView() && PrevView()->ClassName() == QLatin1StringView("TViewTypeMotivations");
                if (isFromList || FTypeMotivation->Id() < 0)
                    return;
                FStatusTypeMotivationRetrieve = std::make_shared<TBrokerTaskStatus<TTypeMotivation>>();
                StartTypeMotivationRetrieve(Broker(), FStatusTypeMotivationRetrieve, FTypeMotivation.get());
                SetWaitState(WaitTypeRetrieve);
            });
            break;
        case WaitTypeRetrieve:
            WaitTypeMotivationRetrieve();
            break;
        case WaitTypeUpdate:
            WaitTypeMotivationUpdate();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewTypeMotivation.ScreenTasks.1"), e);
    }
}

void TViewTypeMotivation::EnableEditing(bool AIsEnabled)
{
    for (TTypeMotivationGrid *grid : Grids())
        grid->SetIsEditAllowed(AIsEnabled);
    AIsEnabled ? EnableCheckBox(CheckBoxDisableComplexBonus) : DisableCheckBox(CheckBoxDisableComplexBonus);
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ButtonStructureAdd),
                                    static_cast<QAbstractButton *>(ButtonCompanyAdd)})
        AIsEnabled ? EnableButton(button) : DisableButton(button);
    for (const TLeaderBonusCard &card : FLeaderBonusCards)
        AIsEnabled ? EnableButton(card.ButtonClose) : DisableButton(card.ButtonClose);
    // A card without a type has nothing to save.
    AIsEnabled && FTypeMotivation->Id() >= 0 ? EnableButton(ButtonSave) : DisableButton(ButtonSave);
}

void TViewTypeMotivation::DisableClicks()
{
    TViewBaseAuthRole::DisableClicks();
    EnableEditing(false);
}

void TViewTypeMotivation::EnableClicks()
{
    TViewBaseAuthRole::EnableClicks();
    EnableEditing(RetrieveIsEditAllowed());
}

void TViewTypeMotivation::ResetEditFocuses()
{
    // A value being typed goes into its cell first.
    for (TTypeMotivationGrid *grid : Grids())
        grid->CommitEditor();
    TViewBaseAuthRole::ResetEditFocuses();
}

void TViewTypeMotivation::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty()) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    if (!FinishTaggedError(AErrorCodes,
                           {{QStringLiteral("#type_motivation_retrieve"), QStringLiteral("Не удается загрузить тип мотивации")},
                            {QStringLiteral("#type_motivation_update"), QStringLiteral("Не удается сохранить тип мотивации")}}))
        TViewBaseAuthRole::MakeError(AErrorCodes);
}

// ---- bookmark and configuration ----

QString TViewTypeMotivation::BookmarkTitle() const { return LabelHeaderTitle->text(); }


// {"Config":{"G1_TypeWidth":"200",...}}: the widths of the four grids as text.
TJsonValue TViewTypeMotivation::JsonConfig() const
{
    TJsonValue values = TJsonValue::Object();
    for (TTypeMotivationGrid *grid : Grids())
        grid->WriteWidths(values);
    TJsonValue config = TJsonValue::Object();
    config.Add(QStringLiteral("Config"), std::move(values));
    return config;
}

void TViewTypeMotivation::SetJsonConfig(const TJsonValue *AValue)
{
    const TJsonValue *values = AValue && AValue->IsObject() ? AValue->Find(u"Config") : nullptr;
    if (!values || !values->IsObject())
        return;
    for (TTypeMotivationGrid *grid : Grids())
        grid->ReadWidths(*values);
}
