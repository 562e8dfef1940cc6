#include "views/request/View.Request.Support.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.SelectItems.h"
#include "core/Core.Common.h"
#include "core/Core.Strings.h"
#include "forms/Form.Base.Select.h"
#include "helpers/Helper.Align.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "platform/Platform.FileDialog.h"
#include "views/attachments/View.FileAttachments.h"
#include "views/base/View.Base.Pick.h"
#include "views/request/View.Requests.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewRequestSupport, TViewRequestBase)

TViewRequestSupport::TViewRequestSupport(TBroker *ABroker) : TViewRequestOf(ABroker)
{
    ButtonRequestClear = new QPushButton(LayoutHeader);
    ButtonRequestClear->setObjectName(QStringLiteral("ButtonRequestClear"));
    ButtonRequestClear->setFixedSize(100, 36);
    auto *header = static_cast<QHBoxLayout *>(LayoutHeader->layout());
    const int afterTitle = header->indexOf(LabelHeaderTitle) + 1;
    header->insertWidget(afterTitle, ButtonRequestClear);
    header->insertSpacing(afterTitle, 40);

    LabelClientSystemId = MakeDataValue(QStringLiteral("LabelClientSystemId"));
    LabelClientSystem = MakeDataValue(QStringLiteral("LabelClientSystem"));
    LabelTariffPlan = MakeDataValue(QStringLiteral("LabelTariffPlan"));
    LayoutClientSystemId = AddDataRow(QStringLiteral("ClientSystemId"), QStringLiteral("№ клиента"),
                                      QList<QWidget *>{LabelClientSystemId})->parentWidget();
    LayoutClientSystem = AddDataRow(QStringLiteral("ClientSystem"), QStringLiteral("Название клиента"),
                                    QList<QWidget *>{LabelClientSystem})->parentWidget();
    LayoutTariffPlan = AddDataRow(QStringLiteral("TariffPlan"), QStringLiteral("Тарифный план"),
                                  QList<QWidget *>{LabelTariffPlan})->parentWidget();
    LabelAuthor = MakeDataValue(QStringLiteral("LabelAuthor"));
    LayoutAuthor = AddDataRow(QStringLiteral("Author"), QStringLiteral("Автор заявки"), QList<QWidget *>{LabelAuthor})
                       ->parentWidget();

    LabelSupportTypeMark = MakeDataMark(QStringLiteral("LabelSupportTypeMark"));
    LabelSupportType = MakeDataValue(QStringLiteral("LabelSupportType"));
    EditSupportType = new QLineEdit;
    EditSupportType->setObjectName(QStringLiteral("EditSupportType"));
    EditSupportType->setFixedSize(500, 30);
    ButtonSupportType = MakeDropDownChoice(EditSupportType);
    AddDataRow(QStringLiteral("SupportType"), QStringLiteral("Тип заявки"), {LabelSupportType, EditSupportType},
               LabelSupportTypeMark);

    MemoDescription = new QPlainTextEdit;
    MemoDescription->setObjectName(QStringLiteral("MemoDescription"));
    MemoDescription->setFixedHeight(250);
    MemoDescription->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    AddDataRow(QStringLiteral("Description"), QStringLiteral("Описание"), QList<QWidget *>{MemoDescription});

    ButtonAttachmentView = MakeDataButton(QStringLiteral("ButtonAttachmentView"));
    ButtonAttachmentDelete = MakeDataButton(QStringLiteral("ButtonAttachmentDelete"));
    ButtonAttachmentSelect = MakeDataButton(QStringLiteral("ButtonAttachmentSelect"));
    LabelAttachmentNone = MakeDataValue(QStringLiteral("LabelAttachmentNone"));
    LabelAttachmentNone->setText(QStringLiteral("нет"));
    AddDataRow(QStringLiteral("Attachment"), QStringLiteral("Вложение"),
               {ButtonAttachmentView, ButtonAttachmentDelete, ButtonAttachmentSelect, LabelAttachmentNone});

    CheckBoxIsRemoteConnectionAgree = new QCheckBox;
    CheckBoxIsRemoteConnectionAgree->setObjectName(QStringLiteral("CheckBoxIsRemoteConnectionAgree"));
    LabelIsRemoteConnectionAgree = MakeDataValue(QStringLiteral("LabelIsRemoteConnectionAgree"));
    LabelIsRemoteConnectionAgree->setText(
        QStringLiteral("Даю согласие на удалённое подключение специалиста технической поддержки к моему аккаунту"));
    LabelIsRemoteConnectionAgree->setWordWrap(true);
    LabelIsRemoteConnectionAgree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    AddDataRow(QStringLiteral("IsRemoteConnectionAgree"), QString(),
               {CheckBoxIsRemoteConnectionAgree, LabelIsRemoteConnectionAgree});

    connect(ButtonRequestClear, &QPushButton::clicked, this, [this] { ButtonRequestClearClick(); });
    connect(ButtonSupportType, &QToolButton::clicked, this, [this] { ButtonSupportTypeClick(); });
    connect(ButtonAttachmentView, &QPushButton::clicked, this, [this] { ButtonAttachmentViewClick(); });
    connect(ButtonAttachmentDelete, &QPushButton::clicked, this, [this] { ButtonAttachmentDeleteClick(); });
    connect(ButtonAttachmentSelect, &QPushButton::clicked, this, [this] { ButtonAttachmentSelectClick(); });
}

void TViewRequestSupport::InitializeComponents()
{
    TViewRequestOf::InitializeComponents();
    InitializeButton(ButtonRequestClear, QStringLiteral("ОЧИСТИТЬ"), false);
    InitializeEdit(EditSupportType, ButtonSupportType, false, false);
    InitializeButtonView(ButtonAttachmentView, false);
    InitializeButtonDelete(ButtonAttachmentDelete, false);
    InitializeButtonDetail(ButtonAttachmentSelect, false);
    ButtonAttachmentSelect->setText(QStringLiteral("..."));
    InitializeCheckBox(CheckBoxIsRemoteConnectionAgree, false);
    InitializeMemo(MemoDescription, false);
}

bool TViewRequestSupport::IsDataEditable() const
{
    return Request()->IsDataEditable(Broker() ? Broker()->Auth().User().Id() : -1, false);
}

bool TViewRequestSupport::IsStaff() const
{
    if (!Broker() || IsDataEditable())
        return false;
    const TUser &me = Broker()->Auth().User();
    return me.IsAdmin() || me.IsSupport();
}

// ---- display ----

void TViewRequestSupport::ApplyRequestToComponents()
{
    TViewRequestOf::ApplyRequestToComponents();
    const TRequestSupport &support = Payload();
    const bool isEditable = IsDataEditable();
    const bool isStaff = IsStaff();
    LabelClientSystemId->setText(IdToStr(support.ClientSystemId()));
    LabelClientSystem->setText(support.ClientSystem());
    LabelTariffPlan->setText(support.TariffPlan());
    for (QWidget *row : {LayoutClientSystemId, LayoutClientSystem, LayoutTariffPlan})
        row->setVisible(isStaff);
    LabelAuthor->setText(support.Author());
    LayoutAuthor->setVisible(!isEditable);

    const TRequestSupportType type = support.SupportType();
    for (QWidget *control : {static_cast<QWidget *>(LabelSupportType), static_cast<QWidget *>(EditSupportType)})
        SetTagString(control, TRequestSupportTypeHelper::ToString(type));
    LabelSupportType->setText(TRequestSupportTypeHelper::ToTitle(type));
    EditSupportType->setText(TRequestSupportTypeHelper::ToTitle(type));
    LabelSupportType->setVisible(!isEditable);
    EditSupportType->setVisible(isEditable);
    LabelSupportTypeMark->setVisible(isEditable);

    SetDescriptionText(support.Description());

    // The newest stored file; a file picked before is forgotten.
    const TFileAttachments &files = Request()->FileAttachments();
    const int stored = files.LastIndexOfByContent(TRequestSupport::AttachmentContent.toString(), true);
    SetTagString(ButtonAttachmentView, stored >= 0 ? files.GetItem(stored).Url() : QString());
    SetTagString(ButtonAttachmentSelect, QString());
    ButtonAttachmentView->setVisible(stored >= 0);
    ButtonAttachmentDelete->hide();
    ButtonAttachmentSelect->setVisible(isEditable);
    LabelAttachmentNone->setVisible(!isEditable && stored < 0);

    CheckBoxIsRemoteConnectionAgree->setChecked(support.IsRemoteConnectionAgree());
}

void TViewRequestSupport::ApplyComponentsToRequest()
{
    TViewRequestOf::ApplyComponentsToRequest();
    TRequestSupport &support = Payload();
    support.SetTitle(EditSupportType->text());
    support.SetSupportType(TRequestSupportTypeHelper::Parse(TagStringOf(EditSupportType)));
    support.SetDescription(GetDescriptionText());
    support.SetIsRemoteConnectionAgree(CheckBoxIsRemoteConnectionAgree->isChecked());
    // Only a file the user picked here goes up.
    if (const QString path = TagStringOf(ButtonAttachmentSelect); !path.isEmpty()) {
        TFileAttachment file;
        file.SetContent(TRequestSupport::AttachmentContent.toString());
        file.SetLocalFileName(path);
        support.FileAttachments().Add(&file);
    }
}

QString TViewRequestSupport::GetDescriptionText() const
{
    return LinesToBrText(MemoDescription->toPlainText());
}

void TViewRequestSupport::SetDescriptionText(const QString &AText)
{
    MemoDescription->setPlainText(BrTextToLines(AText));
}

void TViewRequestSupport::ShowAttachmentButtons(bool AIsPicked)
{
    ButtonAttachmentSelect->setVisible(!AIsPicked);
    ButtonAttachmentView->setVisible(AIsPicked);
    ButtonAttachmentDelete->setVisible(AIsPicked && IsDataEditable());
}

// ---- checks ----

QStringList TViewRequestSupport::CheckRequestData() const
{
    QStringList keys;
    if (TagStringOf(EditSupportType).isEmpty())
        keys << QStringLiteral("#error_support_type_empty#");
    if (Trim(MemoDescription->toPlainText()).isEmpty())
        keys << QStringLiteral("#error_description_empty#");
    if (const QString path = TagStringOf(ButtonAttachmentSelect); !path.isEmpty() && !QFileInfo(path).isFile())
        keys << QStringLiteral("#error_attachment_wrong#");
    return keys;
}

std::vector<TRequestErrorText> TViewRequestSupport::KindErrorTexts() const
{
    return {
        {QStringLiteral("#error_support_type_empty#"), QStringLiteral("Не указан тип заявки")},
        {QStringLiteral("#error_description_empty#"), QStringLiteral("Не заполнено описание заявки")},
        {QStringLiteral("#error_attachment_wrong#"), QStringLiteral("Вложение недоступно")},
    };
}

// ---- clicks ----

void TViewRequestSupport::DisableClicks()
{
    TViewRequestOf::DisableClicks();
    for (QPushButton *button : {ButtonRequestClear, ButtonAttachmentView, ButtonAttachmentDelete, ButtonAttachmentSelect})
        DisableButton(button);
    DisableEdit(EditSupportType, ButtonSupportType);
    DisableCheckBox(CheckBoxIsRemoteConnectionAgree);
    DisableMemo(MemoDescription);
}

void TViewRequestSupport::EnableClicks()
{
    TViewRequestOf::EnableClicks();
    if (!IsEditable()) {
        DisableClicks();
        return;
    }
    EnableButton(ButtonRequestClear);
    EnableButton(ButtonAttachmentView);
    const bool isEditable = IsDataEditable();
    if (isEditable) {
        EnableEdit(EditSupportType, ButtonSupportType);
        EnableMemo(MemoDescription);
    } else {
        DisableEdit(EditSupportType, ButtonSupportType);
        DisableMemo(MemoDescription);
    }
    for (QPushButton *button : {ButtonAttachmentDelete, ButtonAttachmentSelect})
        isEditable ? EnableButton(button) : DisableButton(button);
    isEditable ? EnableCheckBox(CheckBoxIsRemoteConnectionAgree) : DisableCheckBox(CheckBoxIsRemoteConnectionAgree);
}

void TViewRequestSupport::ResetClick()
{
    ResetErrors();
    ResetEditFocuses();
}

void TViewRequestSupport::ButtonRequestClearClick()
{
    ResetClick();
    try {
        if (ConfirmAction(QStringLiteral("Очистить данные?"))) {
            // A cleared ticket stays the tenant's it was filed for.
            TRequestSupport fresh;
            fresh.SetClientSystemId(Request()->ClientSystemId());
            SetRequest(&fresh);
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRequestSupport.ButtonRequestClearClick"), e);
    }
    UpdateWait();
}

void TViewRequestSupport::ButtonSupportTypeClick()
{
    ResetClick();
    try {
        TSelectItems items;
        const QString current = TagStringOf(EditSupportType);
        for (int ordinal = int(TRequestSupportType::Consultation); ordinal <= int(TRequestSupportType::AppModification);
             ++ordinal) {
            const auto type = static_cast<TRequestSupportType>(ordinal);
            items.Add(ordinal + 1, TRequestSupportTypeHelper::ToTitle(type),
                      !current.isEmpty() && TRequestSupportTypeHelper::ToString(type) == current, false);
        }
        TFormBaseSelect form(nullptr);
        const bool isOk = RunPickerForm(*this, form, ButtonSupportType, [&] {
            return form.StartModal(QStringLiteral("Выберите тип заявки"), &items, false, false, false, true, nullptr);
        });
        const TSelectItems *selected = isOk ? form.SelectedItems() : nullptr;
        if (!selected)
            return;
        TRequestSupportType type = TRequestSupportType::Unknow;
        for (const TSelectItem &item : *selected)
            if (item.IsSelected) {
                type = TRequestSupportTypeHelper::Parse(int(item.Id - 1));
                break;
            }
        const QString code = TRequestSupportTypeHelper::ToString(type);
        for (QWidget *control : {static_cast<QWidget *>(LabelSupportType), static_cast<QWidget *>(EditSupportType)})
            SetTagString(control, code);
        LabelSupportType->setText(TRequestSupportTypeHelper::ToTitle(type));
        EditSupportType->setText(TRequestSupportTypeHelper::ToTitle(type));
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRequestSupport.ButtonSupportTypeClick"), e);
    }
}

void TViewRequestSupport::ButtonAttachmentSelectClick()
{
    ResetClick();
    const QString chosen = ChooseOpenFile(this, QStringLiteral("Выберите файл"), QStringLiteral("Все файлы|*.*"),
                                          TagStringOf(ButtonAttachmentView));
    if (chosen.isEmpty())
        return;
    SetTagString(ButtonAttachmentSelect, chosen);
    ShowAttachmentButtons(true);
}

void TViewRequestSupport::ButtonAttachmentDeleteClick()
{
    ResetClick();
    // The picked file goes with it: nothing removed here is uploaded.
    SetTagString(ButtonAttachmentView, QString());
    SetTagString(ButtonAttachmentSelect, QString());
    ShowAttachmentButtons(false);
}

void TViewRequestSupport::ButtonAttachmentViewClick()
{
    ResetClick();
    // The picked file itself, else the stored one.
    OpenAttachmentFile(*this, TagStringOf(ButtonAttachmentSelect), TagStringOf(ButtonAttachmentView));
}

void HandOverSupportTicket(TViewBase *AView, TViewBase *APrevView)
{
    auto *card = dynamic_cast<TViewRequestSupport *>(AView);
    if (!card)
        return;
    if (dynamic_cast<const TViewRequests *>(APrevView)) {
        HandOverSelectedRequest(AView, APrevView);
        return;
    }
    if (card->Request()->Id() >= 0 || card->Request()->ClientSystemId() < 0)
        card->OpenRequest(nullptr);
}
