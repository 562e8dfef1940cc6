#include "views/request/View.Request.UserFire.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.Strings.h"
#include "forms/Form.Calendar.h"
#include "forms/users/Form.Users.Find.h"
#include "helpers/Helper.Align.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "platform/Platform.FileDialog.h"
#include "views/attachments/View.FileAttachments.h"
#include "views/base/View.Base.Pick.h"
#include "views/request/View.Requests.h"
#include "views/users/View.User.h"
#include "views/users/View.Users.Find.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

CORVANTA_VIEW_CLASS_IMPL(TViewRequestUserFire, TViewRequestBase)

namespace {

QLineEdit *UserFireEdit(const char *AName)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(AName));
    edit->setFixedSize(400, 30);
    return edit;
}

QString UserFireDayText(int ADay)
{
    return ADay > 0 ? FormatDateOrEmpty(QStringLiteral("dd.mm.yyyy"), ADay) : QString();
}

} // namespace

TViewRequestUserFire::TViewRequestUserFire(TBroker *ABroker) : TViewRequestOf(ABroker), FUser(std::make_unique<TUser>())
{
    LabelPeopleUser = MakeDataValue(QStringLiteral("LabelPeopleUser"));
    LabelPeopleJob = MakeDataValue(QStringLiteral("LabelPeopleJob"));
    LabelPeopleDebt = MakeDataValue(QStringLiteral("LabelPeopleDebt"));
    LabelPeopleMaterialValues = MakeDataValue(QStringLiteral("LabelPeopleMaterialValues"));
    ButtonPeopleMaterialValues = MakeDataButton(QStringLiteral("ButtonPeopleMaterialValues"));
    LabelPeopleAssignments = MakeDataValue(QStringLiteral("LabelPeopleAssignments"));
    ButtonPeopleAssignments = MakeDataButton(QStringLiteral("ButtonPeopleAssignments"));
    LabelPeopleProjects = MakeDataValue(QStringLiteral("LabelPeopleProjects"));
    ButtonPeopleProjects = MakeDataButton(QStringLiteral("ButtonPeopleProjects"));
    AddDataRow(QStringLiteral("PeopleUser"), QStringLiteral("ФИО сотрудника"), QList<QWidget *>{LabelPeopleUser});
    AddDataRow(QStringLiteral("PeopleJob"), QStringLiteral("Должность"), QList<QWidget *>{LabelPeopleJob});
    AddDataRow(QStringLiteral("PeopleDebt"), QStringLiteral("Долг перед компанией"), QList<QWidget *>{LabelPeopleDebt});
    AddDataRow(QStringLiteral("PeopleMaterialValues"), QStringLiteral("Невозвращенные материальные ценности"),
               {LabelPeopleMaterialValues, ButtonPeopleMaterialValues});
    AddDataRow(QStringLiteral("PeopleAssignments"), QStringLiteral("Незавершенные задачи"),
               {LabelPeopleAssignments, ButtonPeopleAssignments});
    AddDataRow(QStringLiteral("PeopleProjects"), QStringLiteral("Незавершенные проекты"),
               {LabelPeopleProjects, ButtonPeopleProjects});

    LabelPeopleDissmisedMark = MakeDataMark(QStringLiteral("LabelPeopleDissmisedMark"));
    LabelPeopleDissmised = MakeDataValue(QStringLiteral("LabelPeopleDissmised"));
    EditPeopleDissmised = UserFireEdit("EditPeopleDissmised");
    EditPeopleDissmised->setFixedWidth(200);
    ButtonPeopleDissmised = MakeDropDownChoice(EditPeopleDissmised);
    AddDataRow(QStringLiteral("PeopleDissmised"), QStringLiteral("Последний день работы"),
               {LabelPeopleDissmised, EditPeopleDissmised}, LabelPeopleDissmisedMark);

    LabelPeopleSuccessorMark = MakeDataMark(QStringLiteral("LabelPeopleSuccessorMark"));
    LabelPeopleSuccessor = MakeDataValue(QStringLiteral("LabelPeopleSuccessor"));
    EditPeopleSuccessor = UserFireEdit("EditPeopleSuccessor");
    ButtonPeopleSuccessor = MakeDropDownChoice(EditPeopleSuccessor);
    AddDataRow(QStringLiteral("PeopleSuccessor"), QStringLiteral("Преемник по незавершенным делам"),
               {LabelPeopleSuccessor, EditPeopleSuccessor}, LabelPeopleSuccessorMark);

    LabelPeopleReasonMark = MakeDataMark(QStringLiteral("LabelPeopleReasonMark"));
    LabelPeopleReason = MakeDataValue(QStringLiteral("LabelPeopleReason"));
    LabelPeopleReason->setWordWrap(true);
    EditPeopleReason = UserFireEdit("EditPeopleReason");
    AddDataRow(QStringLiteral("PeopleReason"), QStringLiteral("Причина увольнения"),
               {LabelPeopleReason, EditPeopleReason}, LabelPeopleReasonMark);

    LabelPeopleDocumentMark = MakeDataMark(QStringLiteral("LabelPeopleDocumentMark"));
    ButtonPeopleDocumentView = MakeDataButton(QStringLiteral("ButtonPeopleDocumentView"));
    ButtonPeopleDocumentDelete = MakeDataButton(QStringLiteral("ButtonPeopleDocumentDelete"));
    ButtonPeopleDocumentSelect = MakeDataButton(QStringLiteral("ButtonPeopleDocumentSelect"));
    AddDataRow(QStringLiteral("PeopleDocument"), QStringLiteral("Заявление"),
               {ButtonPeopleDocumentView, ButtonPeopleDocumentDelete, ButtonPeopleDocumentSelect},
               LabelPeopleDocumentMark);

    CheckBoxPeopleVacation = new QCheckBox(QStringLiteral("Учесть неотгулянный отпуск"));
    CheckBoxPeopleVacation->setObjectName(QStringLiteral("CheckBoxPeopleVacation"));
    AddDataRow(QStringLiteral("PeopleVacation"), QString(), QList<QWidget *>{CheckBoxPeopleVacation});
    CheckBoxPeopleBonuses = new QCheckBox(QStringLiteral("Начислить бонусы"));
    CheckBoxPeopleBonuses->setObjectName(QStringLiteral("CheckBoxPeopleBonuses"));
    AddDataRow(QStringLiteral("PeopleBonuses"), QString(), QList<QWidget *>{CheckBoxPeopleBonuses});

    // The balances' details are not offered yet: their buttons only clear the marks.
    for (QPushButton *button : {ButtonPeopleMaterialValues, ButtonPeopleAssignments, ButtonPeopleProjects})
        connect(button, &QPushButton::clicked, this, [this] { ResetClick(); });
    connect(ButtonPeopleDissmised, &QToolButton::clicked, this, [this] { ButtonPeopleDissmisedClick(); });
    connect(ButtonPeopleSuccessor, &QToolButton::clicked, this, [this] { ButtonPeopleSuccessorClick(); });
    connect(ButtonPeopleDocumentSelect, &QPushButton::clicked, this, [this] { ButtonPeopleDocumentSelectClick(); });
    connect(ButtonPeopleDocumentView, &QPushButton::clicked, this, [this] { ButtonPeopleDocumentViewClick(); });
}

TViewRequestUserFire::~TViewRequestUserFire() = default;

void TViewRequestUserFire::InitializeComponents()
{
    TViewRequestOf::InitializeComponents();
    for (QPushButton *button : {ButtonPeopleMaterialValues, ButtonPeopleAssignments, ButtonPeopleProjects}) {
        InitializeButtonDetail(button, false);
        button->hide();
    }
    InitializeEdit(EditPeopleDissmised, ButtonPeopleDissmised, false, false);
    InitializeEdit(EditPeopleSuccessor, ButtonPeopleSuccessor, false, false);
    InitializeEdit(EditPeopleReason, false, false);
    InitializeButtonView(ButtonPeopleDocumentView, false);
    InitializeButtonDelete(ButtonPeopleDocumentDelete, false);
    InitializeButtonDetail(ButtonPeopleDocumentSelect, false);
    ButtonPeopleDocumentSelect->setText(QStringLiteral("..."));
    InitializeCheckBox(CheckBoxPeopleVacation, false);
    InitializeCheckBox(CheckBoxPeopleBonuses, false);
}

bool TViewRequestUserFire::IsDataEditable() const
{
    const std::int64_t me = Broker() ? Broker()->Auth().User().Id() : -1;
    const TRequest &request = *Request();
    return request.Id() < 0 || (request.AuthorId() == me && request.IsDataEditable(me, false));
}

// ---- display ----

void TViewRequestUserFire::ApplyRequestToComponents()
{
    TViewRequestOf::ApplyRequestToComponents();
    const TRequestUserFire &fire = Payload();
    const bool isEditable = IsDataEditable();
    LabelPeopleUser->setText(fire.User());
    SetTagString(LabelPeopleUser, QString::number(fire.UserId()));
    LabelPeopleJob->setText(fire.Job());
    SetTagString(LabelPeopleJob, QString::number(fire.JobId()));
    for (QLabel *label : {LabelPeopleDebt, LabelPeopleMaterialValues, LabelPeopleAssignments, LabelPeopleProjects})
        label->setText(QStringLiteral("0"));

    const int day = std::max(0, static_cast<int>(std::floor(fire.Dismissed())));
    for (QWidget *control : {static_cast<QWidget *>(LabelPeopleDissmised), static_cast<QWidget *>(EditPeopleDissmised)})
        SetTag(control, day);
    LabelPeopleDissmised->setText(UserFireDayText(day));
    EditPeopleDissmised->setText(UserFireDayText(day));

    const QString successorId = QString::number(fire.SuccessorId());
    SetTagString(LabelPeopleSuccessor, successorId);
    SetTagString(EditPeopleSuccessor, successorId);
    LabelPeopleSuccessor->setText(fire.Successor());
    EditPeopleSuccessor->setText(fire.Successor());
    LabelPeopleReason->setText(fire.Reason());
    EditPeopleReason->setText(fire.Reason());
    for (QLabel *label : {LabelPeopleDissmised, LabelPeopleSuccessor, LabelPeopleReason})
        label->setVisible(!isEditable);
    for (QWidget *control : {static_cast<QWidget *>(EditPeopleDissmised), static_cast<QWidget *>(EditPeopleSuccessor),
                             static_cast<QWidget *>(EditPeopleReason), static_cast<QWidget *>(LabelPeopleDissmisedMark),
                             static_cast<QWidget *>(LabelPeopleSuccessorMark),
                             static_cast<QWidget *>(LabelPeopleReasonMark),
                             static_cast<QWidget *>(LabelPeopleDocumentMark)})
        control->setVisible(isEditable);

    // The newest stored statement; a file picked before is forgotten.
    const TFileAttachments &files = Request()->FileAttachments();
    const int stored = files.LastIndexOfByContent(TRequestUserFire::DocumentContent.toString(), true);
    SetTagString(ButtonPeopleDocumentView, stored >= 0 ? files.GetItem(stored).Url() : QString());
    ButtonPeopleDocumentView->setVisible(stored >= 0);
    ButtonPeopleDocumentDelete->hide();
    SetTagString(ButtonPeopleDocumentSelect, QString());
    ButtonPeopleDocumentSelect->setVisible(isEditable);

    CheckBoxPeopleVacation->setChecked(fire.IsVacation());
    CheckBoxPeopleBonuses->setChecked(fire.IsBonuses());
}

void TViewRequestUserFire::ApplyComponentsToRequest()
{
    TViewRequestOf::ApplyComponentsToRequest();
    TRequestUserFire &fire = Payload();
    fire.SetTitle(Trim(LabelPeopleUser->text()));
    fire.SetUserId(SafeInt64(TagStringOf(LabelPeopleUser)));
    fire.SetUser(Trim(LabelPeopleUser->text()));
    fire.SetJobId(SafeInt64(TagStringOf(LabelPeopleJob)));
    fire.SetJob(Trim(LabelPeopleJob->text()));
    fire.SetDismissed(TagOf(EditPeopleDissmised));
    fire.SetSuccessorId(SafeInt64(TagStringOf(EditPeopleSuccessor)));
    fire.SetSuccessor(Trim(EditPeopleSuccessor->text()));
    fire.SetReason(Trim(EditPeopleReason->text()));
    if (const QString path = TagStringOf(ButtonPeopleDocumentSelect); !path.isEmpty()) {
        TFileAttachment statement;
        statement.SetContent(TRequestUserFire::DocumentContent.toString());
        statement.SetLocalFileName(path);
        fire.FileAttachments().Add(&statement);
    }
    fire.SetIsVacation(CheckBoxPeopleVacation->isChecked());
    fire.SetIsBonuses(CheckBoxPeopleBonuses->isChecked());
}

// ---- the new dismissal of a user ----

void TViewRequestUserFire::SetUser(const TUser *AValue)
{
    FUser->Assign(AValue);
    TRequestUserFire fire;
    fire.SetClientSystemId(FUser->ClientSystemId());
    fire.SetUserId(FUser->Id());
    fire.SetUser(FUser->Title());
    fire.SetJobId(FUser->JobId());
    fire.SetJob(FUser->Job());
    // The author approves first.
    TRequestActivities &steps = fire.Activities();
    steps.Add(-1, TRequestActivityType::Approval);
    TRequestActivity &step = steps.GetItem(steps.Count() - 1);
    step.SetActivityType(TRequestActivityType::Approval);
    if (Broker()) {
        const TUser &me = Broker()->Auth().User();
        step.SetPlannedSignerId(me.Id());
        step.SetPlannedSignerTitle(me.Title());
        step.SetPlannedSignerPhoto(me.PreviewPhotoUrl());
    }
    step.SetStatus(TRequestActivityStatus::New);
    SetRequest(&fire);
}

void HandOverDismissedUser(TViewBase *AView, TViewBase *APrevView)
{
    auto *card = dynamic_cast<TViewRequestUserFire *>(AView);
    const auto *userCard = dynamic_cast<const TViewUser *>(APrevView);
    if (!card)
        return;
    if (userCard && userCard->User().Id() >= 0) {
        card->SetUser(&userCard->User());
        card->StartRequestConfigRetrieve(card->Request()->ClientSystemId());
        return;
    }
    HandOverSelectedRequest(AView, APrevView);
}

// ---- checks ----

QStringList TViewRequestUserFire::CheckRequestData() const
{
    QStringList keys;
    if (TagOf(EditPeopleDissmised) <= 0)
        keys << QStringLiteral("#dissmissed");
    if (const QString successor = TagStringOf(EditPeopleSuccessor); successor.isEmpty() || successor == u"-1")
        keys << QStringLiteral("#successor");
    if (Trim(EditPeopleReason->text()).isEmpty())
        keys << QStringLiteral("#reason");
    const QString path = TagStringOf(ButtonPeopleDocumentSelect);
    if (path.isEmpty())
        keys << QStringLiteral("#doc_empty");
    else if (!QFileInfo(path).isFile())
        keys << QStringLiteral("#doc_wrong");
    return keys;
}

std::vector<TRequestErrorText> TViewRequestUserFire::KindErrorTexts() const
{
    return {
        {QStringLiteral("#dissmissed"), QStringLiteral("Пожалуйста укажите дату последнего дня работы"),
         EditPeopleDissmised},
        {QStringLiteral("#successor"), QStringLiteral("Пожалуйста укажите преемника по незавершенным делам"),
         EditPeopleSuccessor},
        {QStringLiteral("#reason"), QStringLiteral("Пожалуйста укажите причину увольнения"), EditPeopleReason},
        {QStringLiteral("#doc_empty"), QStringLiteral("Пожалуйста укажите заявление на увольнение")},
        {QStringLiteral("#doc_wrong"), QStringLiteral("Заявление на увольнение недоступно")},
    };
}

// ---- clicks ----

void TViewRequestUserFire::DisableClicks()
{
    TViewRequestOf::DisableClicks();
    for (QPushButton *button : {ButtonPeopleMaterialValues, ButtonPeopleAssignments, ButtonPeopleProjects,
                                ButtonPeopleDocumentView, ButtonPeopleDocumentDelete, ButtonPeopleDocumentSelect})
        DisableButton(button);
    DisableEdit(EditPeopleDissmised, ButtonPeopleDissmised);
    DisableEdit(EditPeopleSuccessor, ButtonPeopleSuccessor);
    DisableEdit(EditPeopleReason);
    DisableCheckBox(CheckBoxPeopleVacation);
    DisableCheckBox(CheckBoxPeopleBonuses);
}

void TViewRequestUserFire::EnableClicks()
{
    TViewRequestOf::EnableClicks();
    if (!IsEditable()) {
        DisableClicks();
        return;
    }
    for (QPushButton *button :
         {ButtonPeopleMaterialValues, ButtonPeopleAssignments, ButtonPeopleProjects, ButtonPeopleDocumentView})
        EnableButton(button);
    const bool isEditable = IsDataEditable();
    if (isEditable) {
        EnableEdit(EditPeopleDissmised, ButtonPeopleDissmised);
        EnableEdit(EditPeopleSuccessor, ButtonPeopleSuccessor);
        EnableEdit(EditPeopleReason);
    } else {
        DisableEdit(EditPeopleDissmised, ButtonPeopleDissmised);
        DisableEdit(EditPeopleSuccessor, ButtonPeopleSuccessor);
        DisableEdit(EditPeopleReason);
    }
    for (QPushButton *button : {ButtonPeopleDocumentDelete, ButtonPeopleDocumentSelect})
        isEditable ? EnableButton(button) : DisableButton(button);
    for (QCheckBox *box : {CheckBoxPeopleVacation, CheckBoxPeopleBonuses})
        isEditable ? EnableCheckBox(box) : DisableCheckBox(box);
}

void TViewRequestUserFire::ResetClick()
{
    ResetErrors();
    ResetEditFocuses();
}

void TViewRequestUserFire::ButtonPeopleDissmisedClick()
{
    ResetClick();
    try {
        TFormCalendar form(nullptr);
        TDate date = TagOf(EditPeopleDissmised);
        if (!RunPickerForm(*this, form, ButtonPeopleDissmised,
                           [&] { return form.StartModal(QStringLiteral("Выберите дату"), date); }))
            return;
        const int day = std::max(0, static_cast<int>(std::floor(date)));
        SetTag(EditPeopleDissmised, day);
        EditPeopleDissmised->setText(UserFireDayText(day));
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRequestUserFire.ButtonPeopleDissmisedClick"), e);
    }
}

void TViewRequestUserFire::ButtonPeopleSuccessorClick()
{
    ResetClick();
    if (!Broker())
        return;
    try {
        TUsersFindOptions options;
        options.FTitle = QStringLiteral("Выбор");
        options.FSearchTitle = QStringLiteral("Выберите преемника:");
        options.FIsUnselect = false;
        options.FFilter.SetClientSystemId(Request()->ClientSystemId());
        TFormUsersFind form(nullptr, Broker());
        if (!RunPickerForm(*this, form, ButtonPeopleSuccessor, [&] { return form.StartModal(&options, nullptr); }))
            return;
        const TUser *chosen = form.SelectedItem();
        if (!chosen || chosen->Id() < 0)
            return;
        SetTagString(EditPeopleSuccessor, QString::number(chosen->Id()));
        EditPeopleSuccessor->setText(chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRequestUserFire.ButtonPeopleSuccessorClick"), e);
    }
}

void TViewRequestUserFire::ButtonPeopleDocumentSelectClick()
{
    ResetClick();
    const QString chosen = ChooseOpenFile(this, QStringLiteral("Выберите заявление на увольнение"),
                                          QStringLiteral("Все файлы|*.*|Изображения|*.png;*.jpg;*.jpeg|Документы|*.pdf"),
                                          TagStringOf(ButtonPeopleDocumentSelect));
    if (!chosen.isEmpty())
        SetTagString(ButtonPeopleDocumentSelect, chosen);
}

void TViewRequestUserFire::ButtonPeopleDocumentViewClick()
{
    ResetClick();
    const QString url = TagStringOf(ButtonPeopleDocumentView);
    if (!url.isEmpty())
        OpenAttachmentFile(*this, QString(), url);
}
