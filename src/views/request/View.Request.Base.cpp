#include "views/request/View.Request.Base.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Broker.Status.h"
#include "controllers/request/Controller.Request.h"
#include "controllers/role/Controller.Role.h"
#include "controllers/systemprocess/Controller.SystemProcess.h"
#include "core/Core.Common.Files.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "forms/users/Form.Users.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/requests/Model.Request.h"
#include "models/systemprocess/Model.SystemProcess.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Base.Host.h"
#include "views/base/View.Base.Pick.h"
#include "views/base/View.Translate.h"
#include "views/request/View.Request.Activities.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

CORVANTA_VIEW_CLASS_IMPL(TViewRequestBase, TViewBaseAuthRole)

using namespace ViewBuild;

// A row of the times section: what it shows, checks and reads.
namespace RequestCardTimes {

using TTimeGetter = Nullable<std::int32_t> (TRequestTimes::*)() const;
using TTimeSetter = void (TRequestTimes::*)(const Nullable<std::int32_t> &);

struct TTimeRowDecl
{
    const char *Name;
    const char *Title;
    const char *Unit;
    const char *UnitSpelling; // the unit label's name ends so
    const char *ErrorKey;     // "#error_" + this + "_empty#" / "_wrong#"
    const char *EmptyText;
    const char *WrongText;
    TSystemProcessBlock Block;
    bool IsTotal;
    TTimeGetter Get;
    TTimeSetter Set;
};

} // namespace RequestCardTimes

using RequestCardTimes::TTimeRowDecl;

namespace {

// The six rows of the times section, in the order they stack.
const TTimeRowDecl TimeRows[] = {
    {"ApprovalTotalTime", "Общее время на согласование задачи", "(дни)", "Decription", "approval_total_time",
     "Пожалуйста укажите значение общего времени на выполнение задачи при согласовании",
     "Пожалуйста укажите корректное значение общего времени на выполнение задачи при согласовании",
     TSystemProcessBlock::Approval, true, &TRequestTimes::ApprovalTotalTime, &TRequestTimes::SetApprovalTotalTime},
    {"ApprovalTime", "Чистое время на согласование задачи", "(мин)", "Decription", "approval_time",
     "Пожалуйста укажите значение чистого времени на выполнение задачи при согласовании",
     "Пожалуйста укажите корректное значение чистого времени на выполнение задачи при согласовании",
     TSystemProcessBlock::Approval, false, &TRequestTimes::ApprovalTime, &TRequestTimes::SetApprovalTime},
    {"ExecuteTotalTime", "Общее время на выполнение задачи", "(дни)", "Decription", "execute_total_time",
     "Пожалуйста укажите значение общего времени на выполнение задачи при исполнении",
     "Пожалуйста укажите корректное значение общего времени на выполнение задачи при исполнении",
     TSystemProcessBlock::Execute, true, &TRequestTimes::ExecuteTotalTime, &TRequestTimes::SetExecuteTotalTime},
    {"ExecuteTime", "Чистое время на выполнение задачи", "(мин)", "Decription", "execute_time",
     "Пожалуйста укажите значение чистого времени на выполнение задачи при исполнении",
     "Пожалуйста укажите корректное значение чистого времени на выполнение задачи при исполнении",
     TSystemProcessBlock::Execute, false, &TRequestTimes::ExecuteTime, &TRequestTimes::SetExecuteTime},
    {"ConfirmationTotalTime", "Общее время на подтверждение задачи", "(дни)", "Description",
     "confirmation_total_time",
     "Пожалуйста укажите значение общего времени на выполнение задачи при подтверждении",
     "Пожалуйста укажите корректное значение общего времени на выполнение задачи при подтверждении",
     TSystemProcessBlock::Confirmation, true, &TRequestTimes::ConfirmationTotalTime,
     &TRequestTimes::SetConfirmationTotalTime},
    {"ConfirmationTime", "Чистое время на подтверждение задачи", "(мин)", "Description", "confirmation_time",
     "Пожалуйста укажите значение чистого времени на выполнение задачи при подтверждении",
     "Пожалуйста укажите корректное значение чистого времени на выполнение задачи при подтверждении",
     TSystemProcessBlock::Confirmation, false, &TRequestTimes::ConfirmationTime, &TRequestTimes::SetConfirmationTime},
};

// The card's operation keys and their messages, in the order they are looked for.
const std::pair<const char *, const char *> ActionErrorTexts[] = {
    {"#error_request_add#", "Не удается отправить заявку на согласование"},
    {"#error_request_config_retrieve#", "Не удается загрузить конфигурацию заявки"},
    {"#error_request_update#", "Не удается обновить заявку"},
    {"#error_request_sign#", "Не удается подтвердить заявку"},
    {"#error_request_reject#", "Не удается отклонить заявку"},
    {"#error_request_reopen#", "Не удается открыть заявку повторно"},
    {"#error_request_signer_add#", "Не удается добавить подписанта в цепочку"},
};

const QString FileUnreadableKey = QStringLiteral("#error_file_unreadable#");

QString StatusText(TRequestStatus AStatus)
{
    switch (AStatus) {
    case TRequestStatus::WaitingApproval:
        return QStringLiteral("На согласовании");
    case TRequestStatus::WaitingExecute:
        return QStringLiteral("На исполнении");
    case TRequestStatus::WaitingConfirmation:
        return QStringLiteral("На проверке");
    case TRequestStatus::Finished:
        return QStringLiteral("Выполнена");
    case TRequestStatus::Rejected:
        return QStringLiteral("Отклонена");
    case TRequestStatus::Deleted:
        return QStringLiteral("Удаленная");
    default:
        return QStringLiteral("Новая");
    }
}

// Disabled by itself, not by a container that waits.
bool IsOwnDisabled(const QWidget *AWidget) { return AWidget->testAttribute(Qt::WA_ForceDisabled); }

int EvenDown(double AValue) { return int(AValue) / 2 * 2; }

// A whole number of 32 bits, or nothing.
std::optional<std::int32_t> ParseTime(const QString &AText)
{
    bool isOk = false;
    const int value = Trim(AText).toInt(&isOk);
    return isOk ? std::optional<std::int32_t>(value) : std::nullopt;
}

QWidget *MakeRow(QWidget *AParent, const QString &AName, QHBoxLayout *&ARow)
{
    auto *row = new QWidget(AParent);
    row->setObjectName(AName);
    ARow = new QHBoxLayout(row);
    ARow->setContentsMargins(0, 0, 0, 0);
    ARow->setSpacing(0);
    return row;
}

QVBoxLayout *MakeColumn(QWidget *AWidget, const QMargins &AMargins)
{
    auto *column = new QVBoxLayout(AWidget);
    column->setContentsMargins(AMargins);
    column->setSpacing(0);
    return column;
}

QLabel *MakeLabel(QWidget *AParent, const QString &AName, const QString &AText)
{
    auto *label = new QLabel(AText, AParent);
    label->setObjectName(AName);
    // The service's texts show as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    SetStyleName(label, QStringLiteral("labelstyle"));
    return label;
}

QPushButton *MakeButton(QWidget *AParent, const char *AName, QHBoxLayout *ARow)
{
    auto *button = MakeChild<QPushButton>(AParent, AName);
    button->setFixedHeight(30);
    ARow->addWidget(button);
    return button;
}

} // namespace

struct TViewRequestBase::TTimeRow
{
    const TTimeRowDecl *Decl = nullptr;
    QWidget *Layout = nullptr;
    QLabel *Title = nullptr;
    QLineEdit *Edit = nullptr;

    const TSystemProcessConfigBlock &Block(const TSystemProcessConfig &AConfig) const
    {
        return AConfig.Block(Decl->Block);
    }
    bool IsShown(const TSystemProcessConfig &AConfig) const
    {
        const TSystemProcessConfigBlock &block = Block(AConfig);
        return block.IsEnabled() && (Decl->IsTotal ? block.IsTotalTimeEditable() : block.IsTimeEditable());
    }
    QString Key(const char *ASuffix) const
    {
        return QStringLiteral("#error_") + QLatin1String(Decl->ErrorKey) + QLatin1String(ASuffix);
    }
};

// ---- construction ----

TViewRequestBase::TViewRequestBase(TBroker *ABroker, std::unique_ptr<TRequest> ARequest)
    : TViewBaseAuthRole(ABroker), FStatusRequestConfigRetrieve(std::make_shared<TBrokerTaskStatus<TSystemProcess>>()),
      FStatusSignerAdd(std::make_shared<TBrokerTaskStatus<TRequest>>()),
      FRequest(ARequest ? std::move(ARequest) : std::make_unique<TRequest>()),
      FRequestConfig(std::make_unique<TSystemProcessConfig>())
{
    ScrollBoxArea = MakeChild<QScrollArea>(Container(), "ScrollBoxArea");
    ScrollBoxArea->setFrameShape(QFrame::NoFrame);
    ScrollBoxArea->setWidgetResizable(true);
    ScrollBoxArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ScrollBoxArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place(ScrollBoxArea, TAlignLayout::Client, QMargins(20, 10, 20, 10), 0, 0);

    LayoutRequest = new QFrame;
    LayoutRequest->setObjectName(QStringLiteral("LayoutRequest"));
    ScrollBoxArea->setWidget(LayoutRequest);
    auto *card = MakeColumn(LayoutRequest, QMargins(10, 0, 10, 0));

    // The request part: header, data, times.
    RectangleArea = MakeChild<QFrame>(LayoutRequest, "RectangleArea");
    SetStyleName(RectangleArea, QStringLiteral("panelareastyle"));
    card->addWidget(RectangleArea);
    auto *area = MakeColumn(RectangleArea, QMargins(5, 5, 5, 5));

    QHBoxLayout *header = nullptr;
    LayoutHeader = MakeRow(RectangleArea, QStringLiteral("LayoutHeader"), header);
    LayoutHeader->setFixedHeight(36 + 6 + 15);
    header->setContentsMargins(5, 6, 5, 15);
    area->addWidget(LayoutHeader);
    SpeedButtonBookmark = MakeChild<QToolButton>(LayoutHeader, "SpeedButtonBookmark");
    SpeedButtonBookmark->setCheckable(true);
    SpeedButtonBookmark->setFixedSize(36, 36);
    header->addWidget(SpeedButtonBookmark);
    header->addSpacing(10);
    LabelHeaderTitle = MakeScreenTitle(LayoutHeader, QString());
    header->addWidget(LabelHeaderTitle);
    QHBoxLayout *number = nullptr;
    LayoutHeaderNumber = MakeRow(LayoutHeader, QStringLiteral("LayoutHeaderNumber"), number);
    number->setContentsMargins(10, 0, 0, 0);
    LabelHeaderNumberTitle = MakeScreenTitle(LayoutHeaderNumber, QStringLiteral("№"));
    LabelHeaderNumberTitle->setObjectName(QStringLiteral("LabelHeaderNumberTitle"));
    number->addWidget(LabelHeaderNumberTitle);
    RectangleHeaderNumber = MakeChild<QFrame>(LayoutHeaderNumber, "RectangleHeaderNumber");
    RectangleHeaderNumber->setStyleSheet(
        QStringLiteral("#RectangleHeaderNumber { border: none; border-bottom: 1px dashed #C8C8C8; }"));
    auto *numberFrame = new QHBoxLayout(RectangleHeaderNumber);
    numberFrame->setContentsMargins(5, 0, 0, 0);
    LabelHeaderNumber = MakeScreenTitle(RectangleHeaderNumber, QString());
    LabelHeaderNumber->setObjectName(QStringLiteral("LabelHeaderNumber"));
    LabelHeaderNumber->setTextFormat(Qt::PlainText);
    numberFrame->addWidget(LabelHeaderNumber);
    number->addWidget(RectangleHeaderNumber);
    header->addWidget(LayoutHeaderNumber);
    header->addStretch(1);
    RectangleStatus = MakeChild<QFrame>(LayoutHeader, "RectangleStatus");
    RectangleStatus->setFixedHeight(30);
    RectangleStatus->setStyleSheet(
        QStringLiteral("#RectangleStatus { background-color: #334D6E; border-radius: 5px; }"
                       " #LabelStatus { color: white; background: transparent; }"));
    auto *status = new QHBoxLayout(RectangleStatus);
    status->setContentsMargins(0, 0, 0, 0);
    LabelStatus = MakeLabel(RectangleStatus, QStringLiteral("LabelStatus"), QString());
    LabelStatus->setAlignment(Qt::AlignCenter);
    status->addWidget(LabelStatus);
    header->addWidget(RectangleStatus);

    ScrollBoxRequest = MakeChild<QWidget>(RectangleArea, "ScrollBoxRequest");
    auto *request = MakeColumn(ScrollBoxRequest, QMargins(5, 0, 5, 10));
    area->addWidget(ScrollBoxRequest);
    LayoutData = MakeChild<QWidget>(ScrollBoxRequest, "LayoutData");
    FDataLayout = MakeColumn(LayoutData, QMargins());
    FDataLayout->setSpacing(4);
    request->addWidget(LayoutData);
    LayoutTimes = MakeChild<QWidget>(ScrollBoxRequest, "LayoutTimes");
    auto *times = MakeColumn(LayoutTimes, QMargins(0, 10, 0, 0));
    LabelTimesTitle = MakeLabel(LayoutTimes, QStringLiteral("LabelTimesTitle"), QStringLiteral("ВРЕМЯ"));
    QFont timesFont(QStringLiteral("Arial"));
    timesFont.setPointSize(14);
    LabelTimesTitle->setFont(timesFont);
    times->addWidget(LabelTimesTitle);
    times->addSpacing(6);
    request->addWidget(LayoutTimes);
    BuildTimeRows();

    // The activities panels and the button row.
    PanelActivities = MakeChild<QFrame>(LayoutRequest, "PanelActivities");
    SetStyleName(PanelActivities, QStringLiteral("panelareastyle"));
    card->addSpacing(10);
    card->addWidget(PanelActivities);
    card->addStretch(1);
    auto *activities = MakeColumn(PanelActivities, QMargins(5, 0, 5, 0));
    LayoutActivities = MakeChild<QWidget>(PanelActivities, "LayoutActivities");
    auto *panels = MakeColumn(LayoutActivities, QMargins());
    panels->setSpacing(5);
    activities->addWidget(LayoutActivities);
    QHBoxLayout *buttons = nullptr;
    LayoutButtons = MakeRow(PanelActivities, QStringLiteral("LayoutButtons"), buttons);
    buttons->setContentsMargins(5, 10, 5, 10);
    LayoutButtons->setFixedHeight(50);
    activities->addWidget(LayoutButtons);
    ButtonRequestManual = MakeButton(LayoutButtons, "ButtonRequestManual", buttons);
    buttons->addStretch(1);
    QHBoxLayout *requestButtons = nullptr;
    LayoutButtonsRequest = MakeRow(LayoutButtons, QStringLiteral("LayoutButtonsRequest"), requestButtons);
    requestButtons->setSpacing(10);
    buttons->addWidget(LayoutButtonsRequest);
    ButtonRequestReopen = MakeButton(LayoutButtonsRequest, "ButtonRequestReopen", requestButtons);
    QHBoxLayout *signReject = nullptr;
    LayoutButtonsRequestSighReject =
        MakeRow(LayoutButtonsRequest, QStringLiteral("LayoutButtonsRequestSighReject"), signReject);
    signReject->setSpacing(10);
    requestButtons->addWidget(LayoutButtonsRequestSighReject);
    ButtonRequestSignerAdd = MakeButton(LayoutButtonsRequestSighReject, "ButtonRequestSignerAdd", signReject);
    ButtonRequestSign = MakeButton(LayoutButtonsRequestSighReject, "ButtonRequestSign", signReject);
    ButtonRequestReject = MakeButton(LayoutButtonsRequestSighReject, "ButtonRequestReject", signReject);
    QHBoxLayout *add = nullptr;
    LayoutRequestAdd = MakeRow(LayoutButtons, QStringLiteral("LayoutRequestAdd"), add);
    add->setSpacing(10);
    buttons->addWidget(LayoutRequestAdd);
    ButtonRequestAdd = MakeButton(LayoutRequestAdd, "ButtonRequestAdd", add);
    ButtonRequestAddAndSign = MakeButton(LayoutRequestAdd, "ButtonRequestAddAndSign", add);

    QObject::connect(ButtonRequestAdd, &QPushButton::clicked, this, [this] { ButtonRequestAddClick(); });
    QObject::connect(ButtonRequestAddAndSign, &QPushButton::clicked, this, [this] { ButtonRequestAddAndSignClick(); });
    QObject::connect(ButtonRequestManual, &QPushButton::clicked, this, [this] { ButtonRequestManualClick(); });
    QObject::connect(ButtonRequestSign, &QPushButton::clicked, this,
                     [this] { RunClick("ButtonRequestSignClick", [this] { ButtonRequestSignClicked(); }); });
    QObject::connect(ButtonRequestReject, &QPushButton::clicked, this,
                     [this] { RunClick("ButtonRequestRejectClick", [this] { ButtonRequestRejectClicked(); }); });
    QObject::connect(ButtonRequestReopen, &QPushButton::clicked, this,
                     [this] { RunClick("ButtonRequestReopenClick", [this] { ButtonRequestReopenClicked(); }); });
    QObject::connect(ButtonRequestSignerAdd, &QPushButton::clicked, this,
                     [this] { RunClick("ButtonRequestSignerAddClick", [this] { ButtonRequestSignerAddClicked(); }); });
}

TViewRequestBase::~TViewRequestBase()
{
    FreeViews();
}

void TViewRequestBase::BuildTimeRows()
{
    auto *times = static_cast<QVBoxLayout *>(LayoutTimes->layout());
    QLineEdit **edits[] = {&EditApprovalTotalTime, &EditApprovalTime,         &EditExecuteTotalTime,
                           &EditExecuteTime,       &EditConfirmationTotalTime, &EditConfirmationTime};
    int index = 0;
    for (const TTimeRowDecl &decl : TimeRows) {
        auto row = std::make_unique<TTimeRow>();
        row->Decl = &decl;
        const QString name = QLatin1String(decl.Name);
        QHBoxLayout *line = nullptr;
        row->Layout = MakeRow(LayoutTimes, QStringLiteral("Layout") + name, line);
        row->Layout->setFixedHeight(34 + 4);
        line->setContentsMargins(0, 2, 0, 2);
        QHBoxLayout *titleLine = nullptr;
        QWidget *titlePart = MakeRow(row->Layout, QStringLiteral("Layout") + name + QStringLiteral("Title"), titleLine);
        titlePart->setFixedWidth(260);
        row->Title = MakeLabel(titlePart, QStringLiteral("Label") + name + QStringLiteral("Title"),
                               QString::fromUtf8(decl.Title));
        titleLine->addWidget(row->Title);
        QLabel *mark = MakeLabel(titlePart, QStringLiteral("Label") + name + QStringLiteral("Mark"), QStringLiteral("*"));
        mark->setStyleSheet(QStringLiteral("color: red;"));
        titleLine->addWidget(mark);
        titleLine->addStretch(1);
        line->addWidget(titlePart);
        row->Edit = new QLineEdit(row->Layout);
        row->Edit->setObjectName(QStringLiteral("Edit") + name);
        row->Edit->setFixedSize(100, 30);
        line->addWidget(row->Edit);
        line->addSpacing(10);
        line->addWidget(MakeLabel(row->Layout, QStringLiteral("Label") + name + QLatin1String(decl.UnitSpelling),
                                  QString::fromUtf8(decl.Unit)));
        line->addStretch(1);
        times->addWidget(row->Layout);
        *edits[index++] = row->Edit;
        FTimeRows.push_back(std::move(row));
    }
}

QLabel *TViewRequestBase::AddDataRow(const QString &AName, const QString &ATitle, QWidget *AControl)
{
    QHBoxLayout *line = nullptr;
    QWidget *row = MakeRow(LayoutData, QStringLiteral("Layout") + AName, line);
    line->setSpacing(10);
    QLabel *title = MakeLabel(row, QStringLiteral("Label") + AName + QStringLiteral("Title"), ATitle);
    line->addWidget(title);
    if (AControl) {
        AControl->setParent(row);
        line->addWidget(AControl, 1);
    }
    FDataLayout->addWidget(row);
    FDataTitles << title;
    return title;
}

QLabel *TViewRequestBase::AddDataRow(const QString &AName, const QString &ATitle, const QList<QWidget *> &AControls,
                                     QLabel *AMark)
{
    auto *group = new QWidget;
    group->setObjectName(QStringLiteral("Layout") + AName + QStringLiteral("Value"));
    auto *line = new QHBoxLayout(group);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    if (AMark)
        line->addWidget(AMark);
    else
        line->addSpacing(DataMarkWidth + line->spacing());
    bool isExpanding = false;
    for (QWidget *control : AControls) {
        line->addWidget(control);
        isExpanding = isExpanding || (control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag);
    }
    // A control that expands takes the rest of the row.
    if (!isExpanding)
        line->addStretch(1);
    return AddDataRow(AName, ATitle, group);
}

QLabel *TViewRequestBase::MakeDataMark(const QString &AName)
{
    auto *mark = new QLabel(QStringLiteral("*"));
    mark->setObjectName(AName);
    mark->setStyleSheet(QStringLiteral("color: red;"));
    mark->setFixedWidth(DataMarkWidth);
    QSizePolicy policy = mark->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    mark->setSizePolicy(policy);
    return mark;
}

QLabel *TViewRequestBase::MakeDataValue(const QString &AName)
{
    auto *label = new QLabel;
    label->setObjectName(AName);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumHeight(30);
    return label;
}

QPushButton *TViewRequestBase::MakeDataButton(const QString &AName)
{
    auto *button = new QPushButton;
    button->setObjectName(AName);
    button->setFixedSize(30, 30);
    return button;
}

// ---- the kind's points ----

QString TViewRequestBase::RetrieveRequestType() const { return FRequest->RequestType(); }

void TViewRequestBase::InitializeComponents()
{
    const QString kind = RetrieveRequestType();
    LabelHeaderTitle->setText(TranslateText(kind, kind).toUpper());
}

void TViewRequestBase::ResizeDataTitles()
{
    // One title column: the widest caption and a "W"; the row keeps the rest for its value.
    if (FDataTitles.isEmpty())
        return;
    const QFontMetricsF metrics(FDataTitles.front()->font());
    double widest = 0;
    for (const QLabel *title : std::as_const(FDataTitles))
        widest = std::max(widest, metrics.horizontalAdvance(title->text()));
    const int width = int(widest + metrics.horizontalAdvance(QStringLiteral("W")));
    for (QLabel *title : std::as_const(FDataTitles))
        title->setFixedWidth(width);
}

void TViewRequestBase::SwitchToManual(RViewBase &ANewView)
{
    if (RViewBase help = FindViewClass(QStringLiteral("TViewRtfHelp")))
        ANewView = help;
}

// ---- properties ----

void TViewRequestBase::SetRequest(const TRequest *AValue)
{
    if (AValue)
        FRequest->Assign(AValue);
    else
        FRequest->Clear();
    PresetTimes();
    ApplyRequestToComponents();
    UpdateLayout();
}

void TViewRequestBase::SetRequestConfig(const TSystemProcessConfig *AValue)
{
    if (AValue)
        FRequestConfig->Assign(AValue);
    else
        FRequestConfig->Clear();
    PresetTimes();
    ApplyRequestToComponents();
}

void TViewRequestBase::PresetTimes()
{
    if (FRequest->Id() >= 0)
        return;
    TRequestTimes &times = FRequest->Times();
    for (const auto &row : FTimeRows) {
        const TSystemProcessConfigBlock &block = row->Block(*FRequestConfig);
        (times.*(row->Decl->Set))(row->Decl->IsTotal ? block.TotalTime() : block.Time());
    }
}

void TViewRequestBase::SetIsAdmin(bool AValue)
{
    FIsAdmin = AValue;
    ApplyRequestToComponents();
    UpdateLayout();
}

void TViewRequestBase::SetIsHeaderVisible(bool AValue)
{
    FIsHeaderVisible = AValue;
    UpdateLayout();
}

void TViewRequestBase::SetIsDataVisible(bool AValue)
{
    FIsDataVisible = AValue;
    UpdateLayout();
}

// ---- opening ----

void TViewRequestBase::OpenRequest(const TRequest *ARequest, std::int64_t AClientSystemId)
{
    if (ARequest) {
        SetRequest(ARequest);
    } else {
        TRequest fresh;
        if (AClientSystemId < 0 && Broker())
            AClientSystemId = Broker()->Auth().User().ClientSystemId();
        fresh.SetClientSystemId(AClientSystemId);
        SetRequest(&fresh);
    }
    StartRequestConfigRetrieve(FRequest->ClientSystemId());
}

void TViewRequestBase::StartRequestConfigRetrieve(std::int64_t AClientSystemId)
{
    SetRequestConfig(nullptr);
    if (!Broker())
        return;
    try {
        StartSystemProcessRetrieve(Broker(), FStatusRequestConfigRetrieve, AClientSystemId, RetrieveRequestType());
        SetWaitState(WaitConfig);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassName(StaticClassName(), ClassName()) + QStringLiteral(".StartRequestConfigRetrieve"),
                   e);
    }
    UpdateWait();
}

// ---- life cycle ----

QString TViewRequestBase::BookmarkTitle() const
{
    QString title = QStringLiteral("ЗАЯВКА");
    if (FRequest->Id() >= 0)
        title += QStringLiteral(" №") + FRequest->Number();
    return Trim(title) + u'\n' + LabelHeaderTitle->text();
}

void TViewRequestBase::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    FOnHeightChange = nullptr;
    FIsAdmin = false;
    FIsHeaderVisible = true;
    FIsViewsEnabled = false;
    FIsDataVisible = true;
    LayoutHeaderNumber->hide();
    InitializeButtonBookmark(SpeedButtonBookmark, false);
    InitializeComponents();
    InitializeTimeEdits();
    InitializeButtons();
    UpdateLayout();
}

void TViewRequestBase::InitializeTimeEdits()
{
    for (const auto &row : FTimeRows)
        InitializeEdit(row->Edit, false, false);
}

void TViewRequestBase::InitializeButtons()
{
    InitializeButton(ButtonRequestManual, QStringLiteral("ИНСТРУКЦИЯ"), false);
    InitializeButton(ButtonRequestReopen, QStringLiteral("ОТКРЫТЬ ПОВТОРНО"), false);
    InitializeButton(ButtonRequestSignerAdd, QStringLiteral("ИЗМЕНИТЬ ЦЕПОЧКУ"), false);
    InitializeButton(ButtonRequestSign, QStringLiteral("ПОДТВЕРДИТЬ"), false);
    InitializeButton(ButtonRequestAdd, QStringLiteral("СОХРАНИТЬ"), false);
    InitializeButton(ButtonRequestAddAndSign, QStringLiteral("СОХРАНИТЬ И СОГЛАСОВАТЬ"), false);
    InitializeButtonTintedRed(ButtonRequestReject, QStringLiteral("ОТКЛОНИТЬ"), false);
    ButtonRequestManual->hide();
    ResizeButtons();
}

void TViewRequestBase::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    FIsAdmin = false;
    FIsHeaderVisible = true;
    FIsDataVisible = true;
    FIsEditable = true;
    FRequest->Clear();
    FRequestConfig->Clear();
    ApplyRequestToComponents();
    UpdateLayout();
    ResetErrors();
}

void TViewRequestBase::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (IsViewHelp(PrevView()))
        return;
    SetAuthRole(nullptr);
    // The role arrives while the card is idle: the poll of state 0 takes it.
    StartAuthRoleRetrieve(GetWaitState());
}

void TViewRequestBase::AfterSwitchToView()
{
    TViewBaseAuthRole::AfterSwitchToView();
    FIsViewsEnabled = true;
    ApplyRequestToComponents();
    ForEachView("AfterSwitchToView", [](TViewRequestActivities &AView) { AView.AfterSwitchToView(); });
    HideWait();
    EnableClicks();
    UpdateWait();
    if (!IsViewHelp(PrevView())) {
        ScrollBoxArea->verticalScrollBar()->setValue(0);
        ScrollBoxArea->horizontalScrollBar()->setValue(0);
    }
}

void TViewRequestBase::AfterSwitchFromView()
{
    TViewBaseAuthRole::AfterSwitchFromView();
    FIsViewsEnabled = false;
}

void TViewRequestBase::ApplyAuthRoleToComponents()
{
    ApplyRequestToComponents();
    UpdateLayout();
}

void TViewRequestBase::ForEachView(const char *AStep,
                                   const std::function<void(TViewRequestActivities &)> &AAction) const
{
    // One panel's failure is logged and the others still get the step.
    for (size_t index = 0; index < FViews.size(); ++index) {
        try {
            AAction(*FViews[index]);
        } catch (const std::exception &e) {
            LogPanelFailure(AStep, index, e);
        }
    }
}

void TViewRequestBase::LogPanelFailure(const char *AStep, size_t AIndex, const std::exception &e) const
{
    TLogger::Send(QStringLiteral("[") + RetrieveClassName(StaticClassName(), ClassName()) + u'.' + QLatin1String(AStep)
                      + QStringLiteral("] index: ") + QString::number(AIndex) + QStringLiteral(", exception: ")
                      + ExceptionDetail(e),
                  TLogLevel::Error);
}

// ---- screen tasks ----

void TViewRequestBase::ScreenTasks(RViewBase &ANewView)
{
    const QString tag = RetrieveClassName(StaticClassName(), ClassName()) + QStringLiteral(".ScreenTasks");
    try {
        TViewBaseAuthRole::ScreenTasks(ANewView);
    } catch (const std::exception &e) {
        LogFailure(tag + QStringLiteral(".1"), e);
    }
    ForEachView("ScreenTasks.2", [&ANewView](TViewRequestActivities &AView) {
        RViewBase next = ANewView;
        AView.ScreenTasks(next);
    });
    if (!Broker())
        return;
    // The save, sign, reject or reopen under way reports here.
    const auto action = [this](const char *AKey, const char *ADoneMessage, const std::function<void()> &ADone = {}) {
        WaitRequestAction(FStatusRequestAction.get(), FStatusRequestAction ? &FStatusRequestAction->Request() : nullptr,
                          QLatin1String(AKey), QString::fromUtf8(ADoneMessage), ADone);
    };
    try {
        switch (GetWaitState()) {
        case WaitIdle:
            PollAuthRole();
            WaitKindState(WaitIdle, ANewView);
            break;
        case WaitManual:
            SwitchToManual(ANewView);
            SetWaitState(WaitIdle);
            UpdateWait();
            break;
        case WaitAdd:
            action("#error_request_add#", "Заявка сохранена успешно.");
            break;
        case WaitAddAndSign:
            action("#error_request_add#", "Заявка сохранена успешно.",
                              [this] {
                                  FStatusRequestAction =
                                      Broker()->StartRequestSign(FRequest->CurrentActivityId(FIsAdmin), GetCurrentComment());
                                  SetWaitState(WaitSign);
                              });
            break;
        case WaitConfig:
            WaitRequestConfigRetrieve();
            break;
        case WaitSign:
            action("#error_request_sign#", "Заявка подтверждена.");
            break;
        case WaitReject:
            action("#error_request_reject#", "Заявка отклонена.");
            break;
        case WaitReopen:
            action("#error_request_reopen#", "Заявка открыта повторно.");
            break;
        case WaitSignerAdd:
            WaitRequestAction(FStatusSignerAdd.get(), &FStatusSignerAdd->Entity(),
                              QStringLiteral("#error_request_signer_add#"),
                              QStringLiteral("Подписант добавлен в цепочку."));
            break;
        default:
            WaitKindState(GetWaitState(), ANewView);
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(tag + QStringLiteral(".3"), e);
    }
}

void TViewRequestBase::PollAuthRole()
{
    WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) {
        const TRoleRight *right = AuthRole()->Rights().GetItemById(RetrieveRoleRightId());
        SetIsAdmin(right && right->IsAdmin());
    });
}

void TViewRequestBase::WaitRequestConfigRetrieve()
{
    TSystemProcessConfig config;
    const TStatusOutcome outcome =
        WatchStatus(FStatusRequestConfigRetrieve.get(), QStringLiteral("#error_request_config_retrieve#"),
                    [&] { config.Assign(&FStatusRequestConfigRetrieve->Entity().Config()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitIdle);
    if (outcome.IsFailed())
        MakeError(outcome.Errors);
    else
        SetRequestConfig(&config);
    StartDataRetrieve();
    UpdateWait();
}

void TViewRequestBase::WaitRequestAction(TData *AStatus, const TRequest *AReturned, const QString &AErrorKey,
                                         const QString &ADoneMessage, const std::function<void()> &ADone)
{
    auto returned = FRequest->CreateSameKind();
    const TStatusOutcome outcome = WatchStatus(AStatus, AErrorKey, [&] {
        returned->Assign(AReturned);
        if (AReturned == &FStatusSignerAdd->Entity())
            FStatusSignerAdd->Entity().Clear();
    });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitIdle);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
    } else {
        SetRequest(returned.get());
        StartPopupMessage(ADoneMessage, ClassName(), TPopupMessageType::Info);
        if (ADone)
            ADone();
    }
    UpdateWait();
}

// ---- display ----

void TViewRequestBase::ApplyRequestToComponents()
{
    const bool isExisting = FRequest->Id() >= 0;
    LabelHeaderNumber->setText(FRequest->Number());
    LayoutHeaderNumber->setVisible(isExisting);
    ResizeHeaderNumber();
    UpdateBookmark();

    LabelStatus->setText(StatusText(FRequest->Status()));
    const QFontMetricsF metrics(LabelStatus->font());
    RectangleStatus->setFixedWidth(EvenDown(std::round(metrics.horizontalAdvance(LabelStatus->text() + QStringLiteral("WW")))));

    ResizeDataTitles();
    ApplyTimesToComponents();
    ApplyButtonsToComponents();
    if (FIsViewsEnabled)
        ApplyActivitiesToViews(LayoutButtonsRequestSighReject->isVisibleTo(this));
    ResizeAreaHeight();
    ResizeActivitiesPanel();
}

bool TViewRequestBase::IsTimesVisible() const
{
    if (!Broker())
        return false;
    bool isConfigurable = false;
    for (const auto &row : FTimeRows)
        isConfigurable = isConfigurable || row->IsShown(*FRequestConfig);
    const TRequestStatus status = FRequest->Status();
    const std::int64_t me = Broker()->Auth().User().Id();
    const bool isAuthor = ((status == TRequestStatus::Unknow || status == TRequestStatus::New) && FRequest->AuthorId() < 0)
                          || (status == TRequestStatus::Rejected && me >= 0 && FRequest->AuthorId() == me);
    return isConfigurable && isAuthor && ExecutorSignerId() < 0;
}

void TViewRequestBase::ApplyTimesToComponents()
{
    const bool isShown = IsTimesVisible();
    LayoutTimes->setVisible(isShown && FIsDataVisible);
    if (!isShown)
        return;
    const TRequestTimes &times = FRequest->Times();
    for (const auto &row : FTimeRows) {
        const bool isRowShown = row->IsShown(*FRequestConfig);
        row->Layout->setVisible(isRowShown);
        if (!isRowShown)
            continue;
        const Nullable<std::int32_t> value = (times.*(row->Decl->Get))();
        row->Edit->setText(value.IsEmpty() || value.Value() < 0 ? QString() : QString::number(value.Value()));
    }
    AlignTimeTitles();
}

std::int64_t TViewRequestBase::ExecutorSignerId() const
{
    const TRequestActivities &activities = FRequest->Activities();
    if (FRequest->Id() < 0 || FRequest->Status() != TRequestStatus::Rejected || activities.Count() == 0)
        return -1;
    if (activities.GetItem(activities.Count() - 1).ActivityType() != TRequestActivityType::Confirmation)
        return -1;
    std::int64_t signer = -1;
    for (const TRequestActivity *activity : activities.ToArray())
        if (activity->ActivityType() == TRequestActivityType::Execute)
            signer = activity->PlannedSignerId();
    return signer;
}

bool TViewRequestBase::IsPrivilegedOnRequest() const { return FIsAdmin || FRequest->IsPrivilegedRights(); }

void TViewRequestBase::ApplyButtonsToComponents()
{
    const bool isExisting = FRequest->Id() >= 0;
    const TRequestStatus status = FRequest->Status();
    const std::int64_t me = Broker() ? Broker()->Auth().User().Id() : -1;
    const std::int64_t executor = ExecutorSignerId();
    const bool isReopen = isExisting && status == TRequestStatus::Rejected
                          && (FRequest->IsPrivilegedRights() || (executor < 0 && me >= 0 && FRequest->AuthorId() == me)
                              || (executor >= 0 && executor == me));
    const bool isSign = isExisting && FRequest->IsActionEnabled(IsPrivilegedOnRequest())
                        && status != TRequestStatus::Finished && status != TRequestStatus::Rejected
                        && FRequest->BlockedRequestId() < 0;
    ButtonRequestReopen->setVisible(isReopen);
    LayoutButtonsRequestSighReject->setVisible(isSign);
    LayoutButtonsRequest->setVisible(isReopen || isSign);
    LayoutRequestAdd->setVisible(!isSign && !isExisting);
}

void TViewRequestBase::ApplyActivitiesToViews(bool AMayAct)
{
    bool canAct = FIsAdmin || AMayAct;
    int count = 0;
    TRequestActivities group;
    TRequestActivityType previous = TRequestActivityType::Other;
    const auto closeGroup = [&] {
        if (group.Count() == 0)
            return;
        SetViewActivities(count++, group);
        group.Clear();
    };
    TRequestActivities &activities = FRequest->Activities();
    for (int index = 0; index < activities.Count(); ++index) {
        TRequestActivity &activity = activities.GetItem(index);
        const TRequestActivityStatus state = activity.Status();
        if (state == TRequestActivityStatus::New || state == TRequestActivityStatus::Action) {
            canAct = false;
        } else if (state == TRequestActivityStatus::WaitingAction && canAct) {
            // Only the first step anyone may act on becomes the current one.
            activity.SetStatus(TRequestActivityStatus::Action);
            canAct = false;
        }
        // A run of one type is one panel; a step of no type is shown only
        // where it follows a typed run.
        const TRequestActivityType type = activity.ActivityType();
        if (type != previous) {
            if (previous != TRequestActivityType::Other)
                closeGroup();
            group.Clear();
            group.Add(&activity);
        } else if (type != TRequestActivityType::Other) {
            group.Add(&activity);
        }
        previous = type;
    }
    closeGroup();
    while (int(FViews.size()) > count)
        DeleteView(int(FViews.size()) - 1);
}

void TViewRequestBase::SetViewActivities(int AIndex, const TRequestActivities &AGroup)
{
    if (AIndex >= int(FViews.size())) {
        TViewLook look;
        look.BaseFontName = BaseFontName();
        look.BaseFontSize = BaseFontSize();
        look.Locale = Locale();
        look.Theme = Theme();
        look.Scale = Scale();
        auto *view = static_cast<TViewRequestActivities *>(
            CreateHostedView(TViewRequestActivities::StaticViewClass(), LayoutActivities, Broker(), look, QString()));
        try {
            view->SetThemeBitmaps(ThemeBitmaps());
            view->BeforeSwitchToView();
            view->SetOnResetErrors([this](TViewBase *) { ResetErrors(); });
            view->SetOnHeightChange([this](TViewBase *) { ResizeActivitiesPanel(); });
            static_cast<QVBoxLayout *>(LayoutActivities->layout())->addWidget(view);
            view->show();
        } catch (...) {
            delete view;
            throw;
        }
        FViews.push_back(view);
    }
    FViews[AIndex]->SetActivities(&AGroup);
}

void TViewRequestBase::DeleteView(int AIndex)
{
    TViewRequestActivities *view = FViews[AIndex];
    FViews.erase(FViews.begin() + AIndex);
    view->hide();
    view->setParent(nullptr);
    delete view;
}

void TViewRequestBase::FreeViews()
{
    while (!FViews.empty())
        DeleteView(int(FViews.size()) - 1);
}

// ---- layout ----

void TViewRequestBase::UpdateLayout()
{
    LayoutRequest->layout()->setContentsMargins(FIsHeaderVisible ? 10 : 0, 0, FIsHeaderVisible ? 10 : 0, 0);
    LayoutHeader->setVisible(FIsHeaderVisible);
    LayoutData->setVisible(FIsDataVisible);
    LayoutTimes->setVisible(FIsDataVisible && IsTimesVisible());
    ResizeActivitiesPanel();
    NotifyHeightChange();
}

void TViewRequestBase::NotifyHeightChange()
{
    if (FOnHeightChange)
        FOnHeightChange(this);
}

double TViewRequestBase::RetrieveHeight() const
{
    double height = TViewBaseAuthRole::RetrieveHeight();
    if (FIsHeaderVisible)
        height += LayoutHeader->height();
    if (FIsDataVisible)
        height += LayoutData->sizeHint().height();
    if (LayoutTimes->isVisibleTo(this))
        height += LayoutTimes->sizeHint().height();
    return height;
}

void TViewRequestBase::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    ResizeAreaWidth();
    ResizeHeaderNumber();
    ResizeDataTitles();
    AlignTimeTitles();
    ForEachView("ResizeViews", [](TViewRequestActivities &AView) { AView.ResizeView(); });
    ResizeButtons();
}

void TViewRequestBase::ResizeAreaWidth()
{
    const int available = Container()->width() - 40;
    if (FIsHeaderVisible)
        LayoutRequest->setFixedWidth(std::clamp(EvenDown(std::nearbyint(double(available))), 0, 1000));
    else
        LayoutRequest->setFixedWidth(std::max(Container()->width(), 0));
}

void TViewRequestBase::ResizeAreaHeight() { RectangleArea->adjustSize(); }

void TViewRequestBase::ResizeHeaderNumber()
{
    const QFontMetricsF metrics(LabelHeaderNumber->font());
    const double width = std::max(metrics.horizontalAdvance(QStringLiteral("WWW")),
                                  metrics.horizontalAdvance(LabelHeaderNumber->text() + QStringLiteral("WW")));
    LabelHeaderNumber->setFixedWidth(int(width));
}

void TViewRequestBase::ResizeActivitiesPanel()
{
    double height = 0;
    if (!FViews.empty())
        for (TViewRequestActivities *view : FViews)
            height += view->RetrieveHeight() + 5;
    for (TViewRequestActivities *view : FViews)
        view->setFixedHeight(int(view->RetrieveHeight()));
    if (LayoutButtons->isVisibleTo(this))
        height += LayoutButtons->height();
    const int whole = int(std::nearbyint(height));
    PanelActivities->setFixedHeight(int(std::nearbyint(whole / 2.0)) * 2);
}

void TViewRequestBase::AlignTimeTitles()
{
    if (!LayoutTimes->isVisibleTo(this))
        return;
    QList<QLabel *> titles;
    for (const auto &row : FTimeRows)
        titles << row->Title;
    const QFontMetricsF metrics(titles.front()->font());
    double widest = 0;
    for (QLabel *title : titles)
        widest = std::max(widest, metrics.horizontalAdvance(title->text()));
    const int width = int(widest + metrics.horizontalAdvance(QStringLiteral("W")));
    for (const auto &row : FTimeRows)
        row->Title->parentWidget()->setFixedWidth(width + 20);
}

void TViewRequestBase::ResizeButtons()
{
    for (QPushButton *button : {ButtonRequestManual, ButtonRequestReopen, ButtonRequestSignerAdd, ButtonRequestSign,
                                ButtonRequestReject, ButtonRequestAdd, ButtonRequestAddAndSign})
        UpdateWidth(button, QStringLiteral("WW"));
}

// ---- actions ----

void TViewRequestBase::RunClick(const char *AStep, const std::function<void()> &AAction)
{
    try {
        ResetErrors();
        ResetEditFocuses();
        AAction();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassName(StaticClassName(), ClassName()) + u'.' + QLatin1String(AStep), e);
    }
}

void TViewRequestBase::ButtonRequestAddClick()
{
    RunClick("ButtonRequestAddClick", [this] { ButtonRequestAddClicked(); });
}

void TViewRequestBase::ButtonRequestAddAndSignClick()
{
    if (!Broker())
        return;
    ButtonRequestAddClick();
    if (GetWaitState() == WaitAdd)
        SetWaitState(WaitAddAndSign);
    UpdateWait();
}

void TViewRequestBase::ButtonRequestManualClick()
{
    SetWaitState(WaitManual);
}

bool TViewRequestBase::StartSave(const std::function<void()> &AStart)
{
    TFileAttachments attachments;
    attachments.Assign(&FRequest->FileAttachments());
    ApplyComponentsToRequest();
    if (!CheckFiles()) {
        FRequest->SetFileAttachments(&attachments);
        return false;
    }
    AStart();
    return true;
}

void TViewRequestBase::ButtonRequestAddClicked()
{
    const QStringList keys = CheckRequestData();
    if (!keys.isEmpty()) {
        MakeError(keys.join(u','));
        return;
    }
    if (!CheckTimes())
        return;
    try {
        if (Broker())
            StartSave([this] {
                FStatusRequestAction = Broker()->StartRequestAdd(*FRequest, GetCurrentComment());
                SetWaitState(WaitAdd);
            });
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassName(StaticClassName(), ClassName()) + QStringLiteral(".ButtonRequestAddClicked"), e);
    }
    UpdateWait();
}

bool TViewRequestBase::ConfirmAction(const QString &AQuestion)
{
    ShowShadow();
    TModalResult answer = 0;
    try {
        answer = ShowMessageDialog(TMsgDlgType::Confirmation,
                                   TranslateText(QStringLiteral("warning"), QStringLiteral("Внимание")), AQuestion,
                                   TMsgDlgBtn::Yes | TMsgDlgBtn::No);
    } catch (...) {
        HideShadow();
        throw;
    }
    HideShadow();
    return answer == TModalResult(TMsgDlgBtn::Yes);
}

void TViewRequestBase::ButtonRequestSignClicked()
{
    if (!Broker())
        return;
    if (ConfirmAction(QStringLiteral("Подтвердить заявку?"))) {
        FStatusRequestAction =
            Broker()->StartRequestSign(FRequest->CurrentActivityId(IsPrivilegedOnRequest()), GetCurrentComment());
        SetWaitState(WaitSign);
    }
    UpdateWait();
}

void TViewRequestBase::ButtonRequestRejectClicked()
{
    if (!Broker())
        return;
    if (ConfirmAction(QStringLiteral("Отклонить заявку?"))) {
        FStatusRequestAction = Broker()->StartRequestReject(FRequest->CurrentActivityId(FIsAdmin), GetCurrentComment());
        SetWaitState(WaitReject);
    }
    UpdateWait();
}

void TViewRequestBase::ButtonRequestReopenClicked()
{
    if (!CheckTimes() || !Broker())
        return;
    if (ConfirmAction(QStringLiteral("Открыть повторно заявку?")))
        StartSave([this] {
            FStatusRequestAction = Broker()->StartRequestReopen(*FRequest, QString());
            SetWaitState(WaitReopen);
        });
    UpdateWait();
}

void TViewRequestBase::ButtonRequestSignerAddClicked()
{
    if (!Broker())
        return;
    TUsersFindOptions options;
    options.FTitle = QStringLiteral("Выбор");
    options.FSearchTitle = QStringLiteral("Выберите добавляемого подписанта:");
    options.FIsMultiSelect = false;
    options.FIsUnselect = false;
    options.FFilter.SetClientSystemId(FRequest->ClientSystemId());
    TFormUsersFind form(nullptr, Broker());
    if (!RunPickerForm(*this, form, ButtonRequestSignerAdd, [&] { return form.StartModal(&options, nullptr); }))
        return;
    const TUser *chosen = form.SelectedItem();
    if (!chosen || chosen->Id() < 0)
        return;
    StartRequestSignerAdd(Broker(), FStatusSignerAdd, FRequest.get(), chosen->Id());
    SetWaitState(WaitSignerAdd);
    UpdateWait();
}

QString TViewRequestBase::GetCurrentComment() const
{
    QString comment;
    for (size_t index = 0; index < FViews.size(); ++index) {
        try {
            if (FViews[index]->TryGetCurrentComment(comment))
                return comment;
        } catch (const std::exception &e) {
            LogPanelFailure("GetCurrentComment", index, e);
        }
    }
    return QString();
}

void TViewRequestBase::ApplyComponentsToRequest()
{
    if (!IsTimesVisible())
        return;
    TRequestTimes &times = FRequest->Times();
    for (const auto &row : FTimeRows) {
        if (!row->IsShown(*FRequestConfig))
            continue;
        const std::optional<std::int32_t> value = ParseTime(row->Edit->text());
        (times.*(row->Decl->Set))(value ? Nullable<std::int32_t>(*value) : Nullable<std::int32_t>(Null));
    }
}

bool TViewRequestBase::CheckTimes()
{
    if (!IsTimesVisible())
        return true;
    QStringList keys;
    for (const auto &row : FTimeRows) {
        if (!row->IsShown(*FRequestConfig))
            continue;
        const QString text = Trim(row->Edit->text());
        if (text.isEmpty())
            keys << row->Key("_empty#");
        else if (const std::optional<std::int32_t> value = ParseTime(text); !value || *value <= 0)
            keys << row->Key("_wrong#");
    }
    if (keys.isEmpty())
        return true;
    MakeError(keys.join(u','));
    return false;
}

bool TViewRequestBase::CheckFiles()
{
    for (const TFileAttachment *attachment : FRequest->FileAttachments().ToArray()) {
        const QString name = attachment->LocalFileName();
        if (!name.isEmpty() && !IsFileReadable(name)) {
            MakeError(FileUnreadableKey + u'[' + name + u']');
            return false;
        }
    }
    return true;
}

// ---- errors and clicks ----

void TViewRequestBase::MakeError(const QString &AErrorCodes)
{
    TViewBase::MakeError(AErrorCodes);
    QString message;
    QString code;
    if (CheckError(AErrorCodes, FileUnreadableKey, code))
        message = BuildErrorText(QStringLiteral("Не удается прочитать файл \"") + code
                                     + QStringLiteral("\". Если он открыт в другом приложении, то пожалуйста закройте "
                                                      "его и повторите попытку"),
                                 QString());
    for (const auto &row : FTimeRows) {
        const bool isEmpty = CheckError(AErrorCodes, row->Key("_empty#"));
        const bool isWrong = !isEmpty && CheckError(AErrorCodes, row->Key("_wrong#"));
        InitializeEdit(row->Edit, IsOwnDisabled(row->Edit), isEmpty || isWrong);
        if (message.isEmpty() && (isEmpty || isWrong))
            message = BuildErrorText(QString::fromUtf8(isEmpty ? row->Decl->EmptyText : row->Decl->WrongText), QString());
    }
    for (const auto &[key, text] : ActionErrorTexts)
        if (message.isEmpty() && CheckError(AErrorCodes, QLatin1String(key), code))
            message = BuildErrorText(QString::fromUtf8(text), code);
    for (const TRequestErrorText &item : KindErrorTexts()) {
        const bool isPresent = CheckError(AErrorCodes, item.Key, code);
        if (item.Edit)
            InitializeEdit(item.Edit, IsOwnDisabled(item.Edit), isPresent);
        if (message.isEmpty() && isPresent)
            message = BuildErrorText(item.Text, code);
    }
    if (AErrorCodes.isEmpty())
        return;
    if (message.isEmpty() && CheckError(AErrorCodes, QStringLiteral("#role"))) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    FinishMakeError(AErrorCodes, message);
}

void TViewRequestBase::DisableClicks()
{
    TViewBaseAuthRole::DisableClicks();
    for (const auto &row : FTimeRows)
        DisableEdit(row->Edit);
    ForEachView("DisableClicks", [](TViewRequestActivities &AView) { AView.DisableClicks(); });
    for (QPushButton *button : {ButtonRequestManual, ButtonRequestReopen, ButtonRequestSignerAdd, ButtonRequestSign,
                                ButtonRequestReject, ButtonRequestAdd, ButtonRequestAddAndSign})
        DisableButton(button);
}

void TViewRequestBase::EnableClicks()
{
    TViewBaseAuthRole::EnableClicks();
    if (!FIsEditable) {
        DisableClicks();
        return;
    }
    for (const auto &row : FTimeRows)
        EnableEdit(row->Edit);
    ForEachView("EnableClicks", [](TViewRequestActivities &AView) { AView.EnableClicks(); });
    EnableButton(ButtonRequestManual);
    const bool isNew = FRequest->Id() < 0;
    for (QPushButton *button : {ButtonRequestReopen, ButtonRequestSignerAdd, ButtonRequestSign, ButtonRequestReject})
        isNew ? DisableButton(button) : EnableButton(button);
    for (QPushButton *button : {ButtonRequestAdd, ButtonRequestAddAndSign})
        isNew ? EnableButton(button) : DisableButton(button);
}
