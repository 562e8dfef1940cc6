#include "views/base/View.Base.Card.h"

#include "core/Core.StatusWatch.h"
#include "helpers/Helper.Align.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewBaseCard, TViewBase)

using namespace ViewBuild;

namespace {
constexpr int CardRowHeight = 30;
constexpr int CardTitleWidth = 200;
} // namespace

TViewBaseCard::TViewBaseCard(TBroker *ABroker) : TViewBase(ABroker)
{
    resize(900, 600);
    CreateComponents();
}

void TViewBaseCard::CreateComponents()
{
    PanelArea = MakePanelArea(Container());
    LabelTitle = MakeChild<QLabel>(PanelArea, "LabelTitle");
    SetStyleName(LabelTitle, QStringLiteral("labeltitlestyle"));
    LabelTitle->setWordWrap(false);
    Place(LabelTitle, TAlignLayout::Top, QMargins(10, 10, 10, 10), 0, 36);
    LayoutButtons = MakeChild<QWidget>(PanelArea, "LayoutButtons");
    Place(LayoutButtons, TAlignLayout::Bottom, QMargins(10, 10, 10, 10), 0, 40);
    ButtonSave = MakeChild<QPushButton>(LayoutButtons, "ButtonSave");
    Place(ButtonSave, TAlignLayout::Left, QMargins(), 140, 36);
    ButtonDelete = MakeChild<QPushButton>(LayoutButtons, "ButtonDelete");
    Place(ButtonDelete, TAlignLayout::Left, QMargins(10, 0, 0, 0), 140, 36);
    LayoutFields = MakeChild<QWidget>(PanelArea, "LayoutFields");
    Place(LayoutFields, TAlignLayout::Client, QMargins(10, 0, 10, 0), 0, 0);
    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(ButtonDelete, &QPushButton::clicked, this, [this] { ButtonDeleteClick(); });
}

QWidget *TViewBaseCard::AddFieldRow(const QString &ATitle, QWidget *AEditor)
{
    const QString name = AEditor->objectName().isEmpty() ? QString::number(FRowCount) : AEditor->objectName();
    auto *row = new QWidget(LayoutFields);
    row->setObjectName(QStringLiteral("LayoutRow") + name);
    SetAlignOrder(row, FRowCount);
    Place(row, TAlignLayout::Top, QMargins(0, 5, 0, 5), 0, CardRowHeight);
    auto *label = new QLabel(ATitle, row);
    label->setObjectName(QStringLiteral("LabelTitle") + name);
    SetStyleName(label, QStringLiteral("labelstyle"));
    Place(label, TAlignLayout::Left, QMargins(0, 0, 10, 0), CardTitleWidth, CardRowHeight);
    AEditor->setParent(row);
    Place(AEditor, TAlignLayout::Client, QMargins(), 0, 0);
    AEditor->show();
    ++FRowCount;
    return AEditor;
}

std::int64_t TViewBaseCard::EntityId() const { return RecordId(); }

TStatusOutcome TViewBaseCard::WaitLoad() { return {}; }
TStatusOutcome TViewBaseCard::WaitSave() { return {}; }
TStatusOutcome TViewBaseCard::WaitCheck(bool &AIsUsed)
{
    AIsUsed = false;
    return {};
}
TStatusOutcome TViewBaseCard::WaitDelete() { return {}; }

bool TViewBaseCard::IsModified() const
{
    for (const TFieldBinding &binding : FBindings)
        if (binding.IsChanged && binding.IsChanged())
            return true;
    return false;
}

void TViewBaseCard::ShowEntity()
{
    for (const TFieldBinding &binding : FBindings)
        if (binding.Show)
            binding.Show();
    UpdateButtons();
    AfterShowRecord();
}

QString TViewBaseCard::BookmarkTitle() const { return CardTitle(); }

void TViewBaseCard::InitializeView()
{
    TViewBase::InitializeView();
    FOpenId = -1;
}

void TViewBaseCard::ApplyScreenOptions()
{
    TViewBase::ApplyScreenOptions();
    LabelTitle->setText(CardTitle());
    InitializeButton(ButtonSave, TranslateText(QStringLiteral("base_card_save"), QStringLiteral("СОХРАНИТЬ")), false);
    InitializeButtonTintedRed(ButtonDelete, TranslateText(QStringLiteral("base_card_delete"), QStringLiteral("УДАЛИТЬ")),
                              false);
    for (const TFieldBinding &binding : FBindings)
        if (auto *edit = qobject_cast<QLineEdit *>(binding.Editor))
            InitializeEdit(edit, false, false);
}

void TViewBaseCard::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    ClearRecord();
    ShowEntity();
}

void TViewBaseCard::AfterSwitchToView()
{
    TViewBase::AfterSwitchToView();
    StartDataRetrieve();
}

void TViewBaseCard::ResizeView()
{
    TViewBase::ResizeView();
    for (QPushButton *button : {ButtonSave, ButtonDelete})
        UpdateButtonWidth(button, 8, QStringLiteral("WW"));
    RealignChildren(LayoutButtons);
    RealignChildren(LayoutFields);
}

void TViewBaseCard::StartDataRetrieve()
{
    TViewBase::StartDataRetrieve();
    ResetErrors();
    ClearRecord();
    ShowEntity();
    if (FOpenId < 0 || !Broker())
        return;
    StartLoad(FOpenId);
    Wait(CardWaitLoad);
}

void TViewBaseCard::Wait(TCardWait AWait)
{
    SetWaitState(AWait);
    UpdateWait();
}

void TViewBaseCard::UpdateButtons() { ButtonDelete->setVisible(!IsNew()); }

void TViewBaseCard::ButtonSaveClick()
{
    if (GetWaitState() != CardWaitNone || !Broker())
        return;
    ResetErrors();
    if (const QString errors = CheckBeforeSave(); !errors.isEmpty()) {
        MakeError(errors);
        return;
    }
    const bool isNew = IsNew();
    // The record keeps what was loaded until the service accepts: the task
    // sends a copy with the editors' values.
    StartSave(isNew, SaveMask());
    Wait(CardWaitSave);
}

void TViewBaseCard::ButtonDeleteClick()
{
    if (GetWaitState() != CardWaitNone || !Broker() || IsNew())
        return;
    ResetErrors();
    if (ShowMessageDialog(TMsgDlgType::Confirmation, TranslateText(QStringLiteral("base_card_attention"), QStringLiteral("Внимание")),
                          DeleteQuestion(), TMsgDlgBtn::Yes | TMsgDlgBtn::No)
        != TModalResult(TMsgDlgBtn::Yes))
        return;
    StartCheck(EntityId());
    Wait(CardWaitCheck);
}

void TViewBaseCard::ScreenTasks(RViewBase &ANewView)
{
    TViewBase::ScreenTasks(ANewView);
    try {
        if (Broker() && GetWaitState() != CardWaitNone && WaitStep() && PrevView())
            ANewView = PrevView();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks"), e);
    }
}

bool TViewBaseCard::WaitStep()
{
    const auto wait = TCardWait(GetWaitState());
    TStatusOutcome outcome;
    bool isUsed = false;
    switch (wait) {
    case CardWaitLoad:
        outcome = WaitLoad();
        break;
    case CardWaitSave:
        outcome = WaitSave();
        break;
    case CardWaitCheck:
        outcome = WaitCheck(isUsed);
        break;
    case CardWaitDelete:
        outcome = WaitDelete();
        break;
    case CardWaitNone:
        return false;
    }
    if (!outcome.IsDone())
        return false;
    SetWaitState(CardWaitNone);
    if (outcome.IsFailed()) {
        // A failed save keeps the editors as the user left them.
        MakeError(outcome.Errors);
        return false;
    }
    switch (wait) {
    case CardWaitLoad:
    case CardWaitSave:
        FOpenId = RecordId();
        ShowEntity();
        break;
    case CardWaitCheck:
        if (isUsed) {
            MakeError(QStringLiteral("#in_use"));
            return false;
        }
        StartDelete(EntityId());
        Wait(CardWaitDelete);
        return false;
    case CardWaitDelete:
        FOpenId = -1;
        ClearRecord();
        ShowEntity();
        UpdateWait();
        return true;
    case CardWaitNone:
        break;
    }
    UpdateWait();
    return false;
}

void TViewBaseCard::DisableClicks()
{
    TViewBase::DisableClicks();
    DisableButton(ButtonSave);
    DisableButton(ButtonDelete);
}

void TViewBaseCard::EnableClicks()
{
    TViewBase::EnableClicks();
    EnableButton(ButtonSave);
    EnableButton(ButtonDelete);
}

QString TViewBaseCard::CardErrorText(const QString &AKey) const
{
    if (AKey == u"retrieve")
        return TranslateText(QStringLiteral("base_card_error_retrieve"), QStringLiteral("Не удается загрузить запись"));
    if (AKey == u"save")
        return TranslateText(QStringLiteral("base_card_error_save"), QStringLiteral("Не удается сохранить запись"));
    if (AKey == u"check" || AKey == u"delete")
        return TranslateText(QStringLiteral("base_card_error_delete"), QStringLiteral("Не удается удалить запись"));
    if (AKey == u"in_use")
        return TranslateText(QStringLiteral("base_card_error_in_use"),
                             QStringLiteral("Запись используется, удаление невозможно"));
    return {};
}

QString TViewBaseCard::DeleteQuestion() const
{
    return TranslateText(QStringLiteral("base_card_delete_question"), QStringLiteral("Удалить запись?"));
}

void TViewBaseCard::MakeError(const QString &AErrorCodes)
{
    TViewBase::MakeError(AErrorCodes);
    if (AErrorCodes.isEmpty())
        return;
    // The first key of the codes that has a message, with the service's code
    // (BuildErrorText ends the sentence).
    QString message;
    for (const QString &part : AErrorCodes.split(u'#', Qt::SkipEmptyParts)) {
        const qsizetype bracket = part.indexOf(u'[');
        QString key = bracket < 0 ? part : part.left(bracket);
        if (key.endsWith(u','))
            key.chop(1);
        QString code;
        CheckError(AErrorCodes, u'#' + key, code);
        if (const QString text = CardErrorText(key); !text.isEmpty()) {
            message = BuildErrorText(text, code);
            break;
        }
    }
    FinishMakeError(AErrorCodes, message);
}
