#include "views/users/View.User.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.Legacy.h"
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "forms/Form.Base.Select.h"
#include "forms/Form.Calendar.h"
#include "forms/companies/Form.Companies.Find.h"
#include "forms/geography/Form.Cities.Find.h"
#include "forms/motivation/Form.TypeMotivations.Find.h"
#include "forms/roles/Form.Roles.Find.h"
#include "forms/structure/Form.Departments.Find.h"
#include "forms/structure/Form.Structures.Find.h"
#include "forms/typedicts/Form.TypeDicts.Find.h"
#include "forms/users/Form.Users.Find.h"
#include "forms/workdicts/Form.WorkDicts.Find.h"
#include "helpers/Helper.Align.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Desktop.h"
#include "platform/Platform.FileDialog.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Base.Pick.h"
#include "views/base/View.Translate.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

CORVANTA_VIEW_CLASS_IMPL(TViewUser, TViewBaseAuthRole)

namespace {

constexpr int UserCardRowHeight = 34;
constexpr char UserCardErrorMark[] = "IsErrorMarked";

TViewUser::TFileChooser &UserCardFileChooser()
{
    static TViewUser::TFileChooser chooser;
    return chooser;
}

std::int64_t UserCardPickedId(const QLineEdit *AEdit) { return SafeInt64(TagStringOf(AEdit)); }

void UserCardSetPicked(QLineEdit *AEdit, std::int64_t AId, const QString &ATitle)
{
    SetTagString(AEdit, IdToStr(AId));
    AEdit->setText(ATitle);
    // A long title reads from its start.
    AEdit->setCursorPosition(0);
}

// A whole number as the system writes it, with its decimal separator.
QString UserCardNumber(double AValue)
{
    QString text = QString::number(AValue, 'g', 15);
    return text.replace(u'.', QLocale::system().decimalPoint());
}

// A 32-bit whole number, 0 when the text is none.
std::int32_t UserCardInteger(const QString &AText)
{
    bool ok = false;
    const int value = Trim(AText).toInt(&ok);
    return ok ? value : 0;
}

QString UserCardDateFormat() { return TLocaleManager::GetLocaleValue(QStringLiteral("52"), QStringLiteral("dd.mm.yyyy")); }

void UserCardSetDate(QLineEdit *AEdit, TDate ADate)
{
    const int day = static_cast<int>(std::floor(ADate));
    SetTag(AEdit, day > 0 ? day : 0);
    AEdit->setText(day > 0 ? FormatDateOrEmpty(UserCardDateFormat(), ADate) : QString());
}

void UserCardMark(QLineEdit *AEdit, bool AIsError)
{
    AEdit->setProperty(UserCardErrorMark, AIsError);
    AEdit->setStyleSheet(AIsError ? QStringLiteral("QLineEdit { border: 1px solid #e53935; }") : QString());
}

struct TUserCardDocument
{
    const char *ChooseTitle;
    const char *OpenFailure;
};

constexpr TUserCardDocument UserCardDocuments[] = {
    {"Выберите резюме", "Не удается открыть резюме."},
    {"Выберите характеристику", "Не удается открыть характеристику."},
    {"Выберите аттестационный лист", "Не удается открыть аттестационный лист."},
};

} // namespace

TViewUser::TFileChooser TViewUser::SetFileChooser(TFileChooser AChooser)
{
    return std::exchange(UserCardFileChooser(), std::move(AChooser));
}

TViewUser::TViewUser(TBroker *ABroker) : TViewBaseAuthRole(ABroker), FUser(std::make_unique<TUser>())
{
    CreateComponents();
}

TViewUser::~TViewUser() = default;

void TViewUser::RegisterHelp()
{
    SetHelp({QStringLiteral("Экран «ПРОФИЛЬ ПОЛЬЗОВАТЕЛЯ» предназначен для внесения и хранения персональных данных, "
                            "а также для настройки работы пользователей Corvanta (сотрудников компании и её "
                            "подрядчиков)."),
             QString(),
             QStringLiteral("Доступ к работе с данным экраном предназначен для генерального директора или директора "
                            "по персоналу компании.")});
}

// ---- building ----

void TViewUser::CreateComponents()
{
    using namespace ViewBuild;
    // The area is centred and grows up to its widest; the sides take the rest.
    auto *outer = new QHBoxLayout(Container());
    outer->setContentsMargins(20, 10, 20, 10);
    auto *area = MakeChild<QFrame>(Container(), "RectangleArea");
    SetStyleName(area, QStringLiteral("panelareastyle"));
    area->setMaximumWidth(1100);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    outer->addStretch(1);
    outer->addWidget(area, 1000);
    outer->addStretch(1);
    auto *areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(10, 10, 10, 10);

    // Header: photo, name and job, bookmark.
    auto *header = MakeChild<QWidget>(area, "LayoutHeader");
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto *photo = MakeChild<QWidget>(header, "RectanglePhoto");
    photo->setFixedSize(64, 64);
    CirclePhoto = MakeChild<QLabel>(photo, "CirclePhoto");
    CirclePhoto->setGeometry(0, 0, 64, 64);
    CirclePhoto->setScaledContents(true);
    ImagePhotoEmpty = MakeChild<QLabel>(photo, "ImagePhotoEmpty");
    ImagePhotoEmpty->setGeometry(0, 0, 64, 64);
    ImagePhotoEmpty->setScaledContents(true);
    headerLayout->addWidget(photo);
    auto *names = new QVBoxLayout;
    LabelTitle = MakeScreenTitle(header, QString());
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelPosition = MakeChild<QLabel>(header, "LabelPosition");
    SetStyleName(LabelPosition, QStringLiteral("labelstyle"));
    names->addWidget(LabelTitle);
    names->addWidget(LabelPosition);
    headerLayout->addLayout(names, 1);
    SpeedButtonBookmark = MakeChild<QToolButton>(header, "SpeedButtonBookmark");
    SpeedButtonBookmark->setCheckable(true);
    SpeedButtonBookmark->setFixedSize(36, 36);
    headerLayout->addWidget(SpeedButtonBookmark, 0, Qt::AlignTop);
    areaLayout->addWidget(header);

    VertScrollBoxData = MakeChild<QScrollArea>(area, "VertScrollBoxData");
    VertScrollBoxData->setWidgetResizable(true);
    VertScrollBoxData->setFrameShape(QFrame::NoFrame);
    VertScrollBoxData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    areaLayout->addWidget(VertScrollBoxData, 1);
    auto *content = MakeChild<QWidget>(VertScrollBoxData, "LayoutData");
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 12, 0);
    contentLayout->setSpacing(4);
    VertScrollBoxData->setWidget(content);

    const auto subtitle = [&](const QString &AText) {
        auto *label = new QLabel(AText, content);
        SetStyleName(label, QStringLiteral("labelsubtitlestyle"));
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(18);
        label->setFont(font);
        label->setMinimumHeight(40);
        return label;
    };
    const auto panel = [&](const char *AName) {
        auto *widget = MakeChild<QWidget>(content, AName);
        auto *layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return widget;
    };
    // A titled column; two of them side by side, or one above the other in a
    // narrow window (ResizeView).
    const auto column = [&](QLabel *ATitle, QWidget *APanel) {
        auto *box = new QVBoxLayout;
        box->setSpacing(0);
        box->addWidget(ATitle);
        if (APanel)
            box->addWidget(APanel);
        box->addStretch(1);
        return box;
    };
    PanelMainSettings = panel("PanelMainSettings");
    PanelExtSettings = panel("PanelExtSettings");
    PanelPeopleInfo = panel("PanelPeopleInfo");
    auto *actions = subtitle(QString());
    actions->setObjectName(QStringLiteral("LabelActionsTitle"));
    for (auto [left, right] : {std::pair{column(subtitle(QStringLiteral("Основные настройки")), PanelMainSettings),
                                         column(subtitle(QStringLiteral("Дополнительные настройки")), PanelExtSettings)},
                               std::pair{column(subtitle(QStringLiteral("Информация")), PanelPeopleInfo),
                                         column(actions, nullptr)}}) {
        auto *pair = new QBoxLayout(QBoxLayout::LeftToRight);
        pair->setSpacing(20);
        pair->addLayout(left, 1);
        pair->addLayout(right, 1);
        contentLayout->addLayout(pair);
        FColumnPairs << pair;
    }
    contentLayout->addStretch(1);

    // One row: the title (with the red mark of a required field) and the value.
    const auto row = [&](QWidget *APanel, const char *ATitleName, const QString &ACaption, bool AIsRequired,
                         const char *AHint, QWidget *AValue) {
        auto *line = new QWidget(APanel);
        line->setFixedHeight(UserCardRowHeight);
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 2, 0, 2);
        auto *title = new QLabel(ACaption + (AIsRequired ? QStringLiteral(" <span style='color:red'>*</span>") : QString()),
                                 line);
        title->setObjectName(QString::fromLatin1(ATitleName));
        SetStyleName(title, QStringLiteral("labelstyle"));
        title->setProperty("Hint", QString::fromUtf8(AHint));
        FTitleLabels << title;
        lineLayout->addWidget(title);
        AValue->setParent(line);
        lineLayout->addWidget(AValue, 1);
        APanel->layout()->addWidget(line);
        return line;
    };
    const auto edit = [&](const char *AName) {
        auto *e = new QLineEdit(content);
        e->setObjectName(QString::fromLatin1(AName));
        return e;
    };
    const auto picker = [&](const char *AName, TDropDownEditButton *&AButton, void (TViewUser::*AClick)()) {
        QLineEdit *e = edit(AName);
        AButton = MakeDropDownChoice(e);
        connect(AButton, &QToolButton::clicked, this, [this, AClick] { (this->*AClick)(); });
        return e;
    };
    const auto value = [&](const char *AName) {
        auto *label = new QLabel(content);
        label->setObjectName(QString::fromLatin1(AName));
        SetStyleName(label, QStringLiteral("labelstyle"));
        return label;
    };
    const auto fileButton = [&](const char *AName) {
        auto *button = new QPushButton(QStringLiteral("..."), content);
        button->setObjectName(QString::fromLatin1(AName));
        button->setFixedSize(40, 26);
        return button;
    };
    // A file row: the view button (only while there is a document) and the "..." button.
    const auto files = [&](QPushButton *&AView, const char *AViewName, QPushButton *&AFile, const char *AFileName) {
        auto *box = new QWidget(content);
        auto *boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        AView = fileButton(AViewName);
        AView->setText(QString());
        AView->setParent(box);
        AFile = fileButton(AFileName);
        AFile->setParent(box);
        boxLayout->addWidget(AView);
        boxLayout->addWidget(AFile);
        boxLayout->addStretch(1);
        return box;
    };
    const auto alone = [&](QWidget *AControl) {
        auto *box = new QWidget(content);
        auto *boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        AControl->setParent(box);
        boxLayout->addWidget(AControl);
        boxLayout->addStretch(1);
        return box;
    };

    QWidget *m = PanelMainSettings;
    EditLastName = edit("EditLastName");
    row(m, "LabelLastNameTitle", QStringLiteral("Фамилия"), true,
        "<b>ФАМИЛИЯ</b><br>Укажите фамилию сотрудника, как в паспорте.", EditLastName);
    EditFirstName = edit("EditFirstName");
    row(m, "LabelFirstNameTitle", QStringLiteral("Имя"), true,
        "<b>ИМЯ</b><br>Укажите имя сотрудника, как в паспорте.", EditFirstName);
    EditMiddleName = edit("EditMiddleName");
    row(m, "LabelMiddleNameTitle", QStringLiteral("Отчество"), false,
        "<b>ОТЧЕСТВО</b><br>Укажите отчество сотрудника, как в паспорте, если оно есть.", EditMiddleName);
    EditPeopleRole = picker("EditPeopleRole", ButtonPeopleRole, &TViewUser::ButtonPeopleRoleClick);
    row(m, "LabelPeopleRoleTitle", QStringLiteral("Роль"), true,
        "<b>РОЛЬ</b><br>Необходимо выбрать название роли из выпадающего списка.<br>Роль – обеспечивает сотруднику "
        "различный доступ к различным<br>экранам Corvanta, с которыми он сможет работать.<br>Есть ряд заранее "
        "настроенных ролей: менеджер по работе с клиентами,<br>бухгалтер, юрист, кладовщик, кадровик, генеральный "
        "директор.<br>При необходимости можно создавать новые роли и настраивать<br>для них доступы к различным "
        "экранам Corvanta<br>Сделать это можно в разделе <i>Администрирование/Типы ролей</i>",
        EditPeopleRole);
    ButtonPeoplePhoto = fileButton("ButtonPeoplePhoto");
    row(m, "LabelPeoplePhotoTitle", QStringLiteral("Фото сотрудника"), false,
        "<b>ФОТО СОТРУДНИКА</b><br>Поле для загрузки фотографии сотрудника, которая будет<br>отображаться на тех "
        "экранах, для которых она предназначена.",
        alone(ButtonPeoplePhoto));
    LabelPeopleCurrentStatus = value("LabelPeopleCurrentStatus");
    FStatusRows << row(m, "LabelPeopleCurrentStatusTitle", QStringLiteral("Текущий статус"), false,
                       "<b>ТЕКУЩИЙ СТАТУС</b><br>Показывает, использует ли пользователь Corvanta прямо сейчас.",
                       LabelPeopleCurrentStatus);
    LabelPeopleActived = value("LabelPeopleActived");
    FStatusRows << row(m, "LabelPeopleActivedTitle", QStringLiteral("Дата последнего входа"), false,
                       "<b>ДАТА ПОСЛЕДНЕГО ВХОДА</b><br>Показывает, когда в последний раз пользователь заходил в "
                       "Corvanta.",
                       LabelPeopleActived);
    EditPeoplePhone = edit("EditPeoplePhone");
    row(m, "LabelPeoplePhoneTitle", QStringLiteral("Телефон"), true,
        "<b>НОМЕР ТЕЛЕФОНА</b><br>Укажите номер телефона сотрудника в международном формате.<br>Данный номер "
        "телефона является логинои авторизации пользователя.",
        EditPeoplePhone);
    EditPeopleEmail = edit("EditPeopleEmail");
    row(m, "LabelPeopleEmailTitle", QStringLiteral("E-mail"), true,
        "<b>E-MAIL</b><br>Укажите адрес электронной почты сотрудника.", EditPeopleEmail);
    EditPeopleCity = picker("EditPeopleCity", ButtonPeopleCity, &TViewUser::ButtonPeopleCityClick);
    row(m, "LabelPeopleCityTitle", QStringLiteral("Город"), true,
        "<b>ГОРОД</b><br>Укажите город, в котором фактически работает сотрудник.<br>В дальнейшем это поле ни на "
        "что не влияет.",
        EditPeopleCity);

    QWidget *x = PanelExtSettings;
    EditPeopleJob = picker("EditPeopleJob", ButtonPeopleJob, &TViewUser::ButtonPeopleJobClick);
    row(x, "LabelPeopleJobTitle", QStringLiteral("Должность"), true,
        "<b>ДОЛЖНОСТЬ</b><br>Выберите название должности из выпадающего списка.<br>Оно будет отображаться в личном "
        "кабинете пользователя.<br>При необходимости создания новой должности это делается<br>через "
        "<i>Администрирование</i>/<i>Должности</i>",
        EditPeopleJob);
    EditPeopleStructure = picker("EditPeopleStructure", ButtonPeopleStructure, &TViewUser::ButtonPeopleStructureClick);
    row(x, "LabelPeopleStructureTitle", QStringLiteral("Компания"), true,
        "<b>КОМПАНИЯ</b><br>Выберите из выпадающего списка название компании,<br>в котором будет работать "
        "сотрудник. Это важное поле, влияющее,<br>например, на формирование финансовой отчётности по компаниям.",
        EditPeopleStructure);
    EditPeopleCompany = picker("EditPeopleCompany", ButtonPeopleCompany, &TViewUser::ButtonPeopleCompanyClick);
    row(x, "LabelPeopleCompanyTitle", QStringLiteral("Юр. лицо"), true,
        "<b>ЮРИДИЧЕСКОЕ ЛИЦО</b><br>Выберите из выпадающего списка название юридического лица,<br>в котором "
        "оформлен сотрудник. Это важно поле влияющее<br>на кадровый документооборот и расчёт заработной платы.",
        EditPeopleCompany);
    EditPeopleDepartment =
        picker("EditPeopleDepartment", ButtonPeopleDepartment, &TViewUser::ButtonPeopleDepartmentClick);
    row(x, "LabelPeopleDepartmentTitle", QStringLiteral("Отдел"), false,
        "<b>ОТДЕЛ</b><br>Выберите из выпадающего списка название отдела,<br>в котором будет работать сотрудник. Это "
        "важное поле, влияющее,<br>например, на формирование финансовой отчётности по отделам.",
        EditPeopleDepartment);
    EditPeopleLeader = picker("EditPeopleLeader", ButtonPeopleLeader, &TViewUser::ButtonPeopleLeaderClick);
    row(x, "LabelPeopleLeaderTitle", QStringLiteral("Руководитель"), false,
        "<b>РУКОВОДИТЕЛЬ</b><br>Выберите из выпадающего списка того пользователя, который будет<br>являться "
        "непосредственным руководителем текущего пользователя.<br>Это важное поле, которое влияет на цепочку "
        "подписания документов<br>и позволяет руководителю видеть задачи своего подчинённого,<br>создавать на него "
        "заработную плату и так далее.",
        EditPeopleLeader);
    EditPeopleTypeContract =
        picker("EditPeopleTypeContract", ButtonPeopleTypeContract, &TViewUser::ButtonPeopleTypeContractClick);
    row(x, "LabelPeopleTypeContractTitle", QStringLiteral("Договорные отношения"), true,
        "<b>ДОГОВОРНЫЕ ОТНОШЕНИЯ</b><br>Выберите из выпадающего списка тип договора, на основе которого<br>строится "
        "юридическое взаимодействие с сотрудником. Это поле будет<br>влиять на кадровый и бухгалтерский "
        "документооборот.",
        EditPeopleTypeContract);
    EditPeopleGrade = picker("EditPeopleGrade", ButtonPeopleGrade, &TViewUser::ButtonPeopleGradeClick);
    row(x, "LabelPeopleGradeTitle", QStringLiteral("Грейд"), false,
        "<b>ГРЕЙД</b><br>В случае, если в компании принята грейдовая система, укажите<br>номер грейда. Он будет "
        "отображаться в личном кабинете сотрудника.<br>При использовании грейдов автоматически будут настроены "
        "некоторые<br>параметры работы с сотрудником, такие как рекомендованная заработная<br>плата, надбавки и "
        "прочее. Если грейдовая система в компании<br>не применяется, оставьте поле не заполненным.",
        EditPeopleGrade);
    LabelPeopleGradeSalary = value("LabelPeopleGradeSalary");
    row(x, "LabelPeopleGradeSalaryTitle", QStringLiteral("Оклад по грейду"), false,
        "<b>ОКЛАД ПО ГРЕЙДУ</b><br>В компаниях, использующих грейдовую систему, в этом поле<br>отображается "
        "рекомендованная заработная плата сотрудника<br>(на руки) для выбранного грейда.<br>Это значение, в "
        "дальнейшем, ни на что не влияет и является<br>справочным. Корректировку размера зарплат можно "
        "проводить<br>через <i>Администрирование</i>/<i>Грейды</i>",
        LabelPeopleGradeSalary);
    EditPeopleSalary = edit("EditPeopleSalary");
    row(x, "LabelPeopleSalaryTitle", QStringLiteral("Зарплата"), true,
        "<b>ЗАРПЛАТА</b><br>Укажите сумму вознаграждения, которую сотрудник<br>должен получать в месяц на руки.",
        EditPeopleSalary);
    EditPeopleSalarySchedule = edit("EditPeopleSalarySchedule");
    row(x, "LabelPeopleSalaryScheduleTitle", QStringLiteral("Оклад по штатному расписанию"), false,
        "<b>ОКЛАД ПО ШТАТНОМУ РАСПИСАНИЮ</b><br>Укажите ту часть вознаграждения, которая относится<br>к официальной "
        "окладной части, без учёта бонусов<br>и компенсаций. Эта сумма важна для кадрового<br>и бухгалтерского "
        "учёта.<br>Сумма может совпадать или не совпадать с суммой<br>зарплаты на руки, по вашему решению.",
        EditPeopleSalarySchedule);
    EditPeopleTypeMotivation =
        picker("EditPeopleTypeMotivation", ButtonPeopleTypeMotivation, &TViewUser::ButtonPeopleTypeMotivationClick);
    row(x, "LabelPeopleTypeMotivationTitle", QStringLiteral("Тип мотивационной системы"), false,
        "<b>ТИП МОТИВАЦИОННОЙ СИСТЕМЫ</b><br>Выберите из выпадающего списка тип мотивационной системы<br>для "
        "данного пользователя. Создать и настроить типы<br>мотивационных систем можно через<br>"
        "<i>Администрирование</i>/<i>Типы мотивационных систем</i>",
        EditPeopleTypeMotivation);
    EditPeopleLocale = picker("EditPeopleLocale", ButtonPeopleLocale, &TViewUser::ButtonPeopleLocaleClick);
    row(x, "LabelPeopleLocaleTitle", QStringLiteral("Язык интерфейса"), false,
        "<b>ЯЗЫК ИНТЕРФЕЙСА</b><br>Поле позволяет установить для сотрудника язык Corvanta<br>В дальнейшем сотрудник "
        "самостоятельно может изменять<br>эту настройку в своём личном кабинете.",
        EditPeopleLocale);

    QWidget *i = PanelPeopleInfo;
    EditPeopleHomeAddress = edit("EditPeopleHomeAddress");
    row(i, "LabelPeopleHomeAddressTitle", QStringLiteral("Домашний адрес"), false,
        "<b>ДОМАШНИЙ АДРЕС</b><br>Укажите адрес фактического проживания сотрудника (не прописка).",
        EditPeopleHomeAddress);
    EditPeopleEducation = edit("EditPeopleEducation");
    row(i, "LabelPeopleEducationTitle", QStringLiteral("Образование"), false,
        "<b>ОБРАЗОВАНИЕ</b><br>Укажите название учебного заведения которое закончил сотрудник,<br>а также его "
        "специализация. Можно указать несколько учебных заведений.",
        EditPeopleEducation);
    row(i, "LabelPeopleCVTitle", QStringLiteral("Резюме"), false,
        "<b>РЕЗЮМЕ</b><br>Поле предназначено для загрузки и просмотра ранее загруженного<br>резюме сотрудника, с "
        "которым он был принят на работу.",
        files(ButtonPeopleCVView, "ButtonPeopleCVView", ButtonPeopleCV, "ButtonPeopleCV"));
    row(i, "LabelPeopleCharacteristicsTitle", QStringLiteral("Характеристики"), false,
        "<b>ХАРАКТЕРИСТИКИ</b><br>Поле предназначено для загрузки и просмотра ранее загруженных<br>характеристик "
        "сотрудника.",
        files(ButtonPeopleCharacteristicsView, "ButtonPeopleCharacteristicsView", ButtonPeopleCharacteristics,
              "ButtonPeopleCharacteristics"));
    row(i, "LabelPeopleCertificateTitle", QStringLiteral("Аттестационный лист"), false,
        "<b>АТТЕСТАЦИОННЫЙ ЛИСТ</b><br>Поле предназначено для загрузки и просмотра ранее загруженных<br>протоколов "
        "аттестации сотрудника.",
        files(ButtonPeopleCertificateView, "ButtonPeopleCertificateView", ButtonPeopleCertificate,
              "ButtonPeopleCertificate"));
    EditPeopleForeignLangs = edit("EditPeopleForeignLangs");
    row(i, "LabelPeopleForeignLangsTitle", QStringLiteral("Иностранные языки"), false,
        "<b>ИНОСТРАННЫЕ ЯЗЫКИ</b><br>Укажите какими иностранными языками владеет сотрудник.<br>Данное поле ни на "
        "что не влияет и является справочным.",
        EditPeopleForeignLangs);
    EditPeopleBirthday = picker("EditPeopleBirthday", ButtonPeopleBirthday, &TViewUser::ButtonPeopleBirthdayClick);
    row(i, "LabelPeopleBirthdayTitle", QStringLiteral("Дата рождения"), false,
        "<b>ДАТА РОЖДЕНИЯ</b><br>Укажите дату рождения пользователя. Это справочная информация.", EditPeopleBirthday);
    EditPeopleSigned = picker("EditPeopleSigned", ButtonPeopleSigned, &TViewUser::ButtonPeopleSignedClick);
    row(i, "LabelPeopleSignedTitle", QStringLiteral("Дата начала работы"), true,
        "<b>ДАТА НАЧАЛА РАБОТЫ</b><br>Укажите дату первого рабочего дня сотрудника. Эта дата будет влиять<br>на "
        "расчёт заработной платы за первый месяц и стаж сотрудника в организации.",
        EditPeopleSigned);
    LabelPeopleDissmised = value("LabelPeopleDissmised");
    row(i, "LabelPeopleDissmisedTitle", QStringLiteral("Дата увольнения"), false,
        "<b>ДАТА УВОЛЬНЕНИЯ</b><br>В это поле выводится дата последнего рабочего дня сотрудника в организации.<br> "
        "Эта дата берётся из заявки на увольнение. Данная дата влияет на расчёт заработной<br>платы сотрудника за "
        "последний месяц работы. Если вы хотите уволить данного<br>сотрудника самостоятельно, воспользуйтесь кнопкой "
        "УВОЛИТЬ в верхнем правом углу экрана.",
        LabelPeopleDissmised);
    LabelPeopleExperienceWork = value("LabelPeopleExperienceWork");
    row(i, "LabelPeopleExperienceWorkTitle", QStringLiteral("Стаж работы в компании (мес)"), false,
        "<b>СТАЖ РАБОТЫ В КОМПАНИИ</b><br>В этом поле автоматически появляется информация о кол-ве месяцев,<br>"
        "отработанных сотрудником в организации.<br>Этот показатель может влиять на надбавку за стаж в тех "
        "компаниях,<br>где такая надбавка применяется.",
        LabelPeopleExperienceWork);
    EditPeopleVacation = edit("EditPeopleVacation");
    row(i, "LabelPeopleUnusedVacationTitle", QStringLiteral("Количество дней неотгуленного отпуска"), false,
        "<b>КОЛИЧЕСТВО НЕОТГУЛЕННЫХ ДНЕЙ ОТПУСКА</b><br>В этом поле автоматически появляется информация о том,<br>"
        "сколько дней отпуска накоплено и не отгулено сотрудником.<br>Эта информация влияет на расчёт "
        "вознаграждения сотрудника при увольнении.",
        EditPeopleVacation);
    LabelPeopleDebt = value("LabelPeopleDebt");
    row(i, "LabelPeopleDebtTitle", QStringLiteral("Долг перед компанией"), false,
        "<b>ДОЛГ ПЕРЕД КОМПАНИЕЙ</b><br>В этом поле автоматически попадает информация о сумме, которую<br>сотрудник "
        "должен организации из-за невозвращённого займа, расходов<br>по которым не был произведён отчёт или "
        "возникшей по вине сотрудника<br>материальной ответственности.<br>Найти источники этого долга можно в "
        "следующих разделах: <i>Займы</i>,<br><i>Неотчитанные расходы</i>, <i>Проекты</i>.<br>Поле не "
        "редактируется. Это справочная информация.",
        LabelPeopleDebt);
    ButtonPeopleListMaterialValues = fileButton("ButtonPeopleListMaterialValues");
    row(i, "LabelPeopleMaterialValuesTitle", QStringLiteral("Наличие закреплённых за сотрудником мат.ценностей"), false,
        "<b>НАЛИЧИЕ ЗАКРЕПЛЕННЫХ ЗА СОТРУДНИКОМ МАТ.ЦЕННОСТЕЙ</b><br>В это поле автоматически попадает общее кол-во "
        "мат.ценностей<br>из реестра материальных ценностей, за которые отвечает сотрудник<br>(например ноутбук, "
        "мышь). Перед увольнением эти материальные ценности<br>должны быть переданы другому сотруднику организации "
        "на ответственное<br>хранение. Нажав на кнопку, вы можете перейти к списку мат.ценностей,<br>закреплённых за "
        "сотрудником.",
        alone(ButtonPeopleListMaterialValues));

    // The buttons and the legend.
    auto *buttons = MakeChild<QWidget>(area, "LayoutButtons");
    buttons->setFixedHeight(50);
    auto *buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 8, 10, 4);
    auto *legend = new QLabel(QStringLiteral("<span style='color:red'>*</span> - обязательные поля для заполнения"),
                              buttons);
    SetStyleName(legend, QStringLiteral("labelstyle"));
    buttonsLayout->addWidget(legend);
    buttonsLayout->addStretch();
    ButtonSave = MakeChild<QPushButton>(buttons, "ButtonSave");
    ButtonFire = MakeChild<QPushButton>(buttons, "ButtonFire");
    ButtonClear = MakeChild<QPushButton>(buttons, "ButtonClear");
    buttonsLayout->addWidget(ButtonSave);
    buttonsLayout->addWidget(ButtonFire);
    buttonsLayout->addWidget(ButtonClear);
    areaLayout->addWidget(buttons);

    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(ButtonClear, &QPushButton::clicked, this, [this] { ButtonClearClick(); });
    connect(ButtonFire, &QPushButton::clicked, this, [this] { ButtonFireClick(); });
    connect(ButtonPeoplePhoto, &QPushButton::clicked, this, [this] { ButtonPeoplePhotoClick(); });
    connect(ButtonPeopleListMaterialValues, &QPushButton::clicked, this, [this] { ButtonPeopleListMaterialValuesClick(); });
    const std::pair<QPushButton *, QPushButton *> documents[] = {
        {ButtonPeopleCV, ButtonPeopleCVView},
        {ButtonPeopleCharacteristics, ButtonPeopleCharacteristicsView},
        {ButtonPeopleCertificate, ButtonPeopleCertificateView}};
    for (int n = 0; n < 3; ++n) {
        connect(documents[n].first, &QPushButton::clicked, this, [this, n] { ButtonPeopleDocumentClick(n); });
        connect(documents[n].second, &QPushButton::clicked, this, [this, n] { ButtonPeopleDocumentViewClick(n); });
    }
}

QList<QLineEdit *> TViewUser::TextEdits() const
{
    return {EditLastName,     EditFirstName,         EditMiddleName,      EditPeoplePhone,
            EditPeopleEmail,  EditPeopleSalary,      EditPeopleSalarySchedule, EditPeopleHomeAddress,
            EditPeopleEducation, EditPeopleForeignLangs, EditPeopleVacation};
}

QList<std::pair<QLineEdit *, TDropDownEditButton *>> TViewUser::PickerEdits() const
{
    return {{EditPeopleRole, ButtonPeopleRole},         {EditPeopleCity, ButtonPeopleCity},
            {EditPeopleJob, ButtonPeopleJob},           {EditPeopleStructure, ButtonPeopleStructure},
            {EditPeopleCompany, ButtonPeopleCompany},   {EditPeopleDepartment, ButtonPeopleDepartment},
            {EditPeopleLeader, ButtonPeopleLeader},     {EditPeopleTypeContract, ButtonPeopleTypeContract},
            {EditPeopleGrade, ButtonPeopleGrade},       {EditPeopleLocale, ButtonPeopleLocale},
            {EditPeopleBirthday, ButtonPeopleBirthday}, {EditPeopleSigned, ButtonPeopleSigned},
            {EditPeopleTypeMotivation, ButtonPeopleTypeMotivation}};
}

QList<QPushButton *> TViewUser::FileButtons() const
{
    return {ButtonPeoplePhoto,           ButtonPeopleCV,          ButtonPeopleCVView,
            ButtonPeopleCharacteristics, ButtonPeopleCharacteristicsView, ButtonPeopleCertificate,
            ButtonPeopleCertificateView, ButtonPeopleListMaterialValues};
}

void TViewUser::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    SetUser(nullptr);
    InitializeButton(ButtonSave, QStringLiteral("СОХРАНИТЬ"), false);
    InitializeButton(ButtonClear, QStringLiteral("ОЧИСТИТЬ"), false);
    InitializeButtonTintedRed(ButtonFire, QStringLiteral("УВОЛИТЬ"), false);
    for (QPushButton *b : {ButtonSave, ButtonClear, ButtonFire})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text() + QStringLiteral("WW")));
    InitializeButtonBookmark(SpeedButtonBookmark, false);
    LoadImageResource(ImagePhotoEmpty, QStringLiteral("res_empty_photo_75x75"), QString());
    for (QLineEdit *e : TextEdits())
        InitializeEdit(e, false, false);
    for (const auto &[e, b] : PickerEdits())
        InitializeEdit(e, b, false, false);
    for (QPushButton *b : {ButtonPeoplePhoto, ButtonPeopleCV, ButtonPeopleCharacteristics, ButtonPeopleCertificate,
                           ButtonPeopleListMaterialValues})
        InitializeButtonDetails(b, false);
    for (QPushButton *b : {ButtonPeopleCVView, ButtonPeopleCharacteristicsView, ButtonPeopleCertificateView})
        InitializeButtonView(b, false);
    // The looks draw no picture of their own: the buttons say what they do.
    for (QPushButton *b : {ButtonPeoplePhoto, ButtonPeopleCV, ButtonPeopleCharacteristics, ButtonPeopleCertificate,
                           ButtonPeopleListMaterialValues})
        b->setText(QStringLiteral("..."));
    for (QPushButton *b : {ButtonPeopleCVView, ButtonPeopleCharacteristicsView, ButtonPeopleCertificateView}) {
        b->setText(QStringLiteral("Открыть"));
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text() + QStringLiteral("WW")));
    }
    // One title column per panel, as wide as its widest title.
    for (QWidget *panel : {PanelMainSettings, PanelExtSettings, PanelPeopleInfo}) {
        int width = 0;
        const QList<QLabel *> titles = panel->findChildren<QLabel *>(QRegularExpression(QStringLiteral("Title$")));
        for (QLabel *title : titles)
            width = std::max(width, title->fontMetrics().horizontalAdvance(
                                        QTextDocumentFragment::fromHtml(title->text()).toPlainText() + u'W'));
        for (QLabel *title : titles) {
            title->setFixedWidth(std::min(width, 240));
            title->setWordWrap(true);
        }
    }
    ApplyUserToComponents();
}

void TViewUser::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    constexpr int UserCardTwoColumnsWidth = 900;
    const auto direction =
        Container()->width() >= UserCardTwoColumnsWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    for (QBoxLayout *pair : FColumnPairs)
        pair->setDirection(direction);
}

// ---- showing the user ----

void TViewUser::SetUser(const TUser *AValue)
{
    FUser->Assign(AValue);
    ApplyUserToComponents();
}

QString TViewUser::BookmarkTitle() const
{
    if (FUser->Id() < 0)
        return QStringLiteral("ПОЛЬЗОВАТЕЛЬ");
    return Trim(QStringLiteral("ПОЛЬЗОВАТЕЛЬ \n") + FUser->Title());
}


bool TViewUser::ShowPhoto()
{
    if (LoadPhoto(TagStringOf(ButtonPeoplePhoto), CirclePhoto, ImagePhotoEmpty, true))
        return true;
    if (LoadPhoto(FUser->PhotoFileName(), CirclePhoto, ImagePhotoEmpty, true))
        return true;
    return LoadDownloadedPhoto(FUser->PreviewPhotoUrl(), CirclePhoto, ImagePhotoEmpty, true);
}

void TViewUser::ApplyUserToComponents()
{
    const TUser &u = *FUser;
    const bool isSaved = u.Id() >= 0;
    SetTagString(ButtonPeoplePhoto, QString());
    ShowPhoto();
    LabelTitle->setText(u.Title());
    LabelPosition->setText(u.Job());

    EditLastName->setText(u.LastName());
    EditFirstName->setText(u.FirstName());
    EditMiddleName->setText(u.MiddleName());
    SetTagString(EditPeopleRole, QString::number(u.RoleId()));
    EditPeopleRole->setText(u.Role());
    LabelPeopleCurrentStatus->setText(!isSaved ? QString()
                                      : u.IsOnline() ? QStringLiteral("онлайн")
                                                     : QStringLiteral("оффлайн"));
    QString actived;
    if (isSaved && std::floor(u.Actived()) > 0) {
        const double today = std::floor(CurrentTime());
        const double day = std::floor(u.Actived());
        const QString time = FormatDateTime(QStringLiteral("hh:nn"), u.Actived());
        if (u.IsOnline())
            actived = QStringLiteral("сейчас");
        else if (day == today)
            actived = QStringLiteral("сегодня, в ") + time;
        else if (day == today - 1)
            actived = QStringLiteral("вчера, в ") + time;
        else
            actived = FormatDateOrEmpty(UserCardDateFormat(), u.Actived());
    }
    LabelPeopleActived->setText(actived);
    for (QWidget *row : FStatusRows)
        row->setVisible(isSaved);
    EditPeoplePhone->setText(u.Phone());
    EditPeopleEmail->setText(u.Email());
    UserCardSetPicked(EditPeopleCity, u.CityId(), u.City());

    UserCardSetPicked(EditPeopleJob, u.JobId(), u.Job());
    UserCardSetPicked(EditPeopleStructure, u.StructureId(), u.Structure());
    UserCardSetPicked(EditPeopleCompany, u.CompanyId(), u.Company());
    UserCardSetPicked(EditPeopleDepartment, u.DepartmentId(), u.Department());
    UserCardSetPicked(EditPeopleLeader, u.LeaderId(), u.Leader());
    UserCardSetPicked(EditPeopleTypeContract, u.TypeContractId(), u.TypeContract());
    UserCardSetPicked(EditPeopleGrade, u.GradeId(), u.Grade());
    UserCardSetPicked(EditPeopleTypeMotivation, u.TypeMotivationId(), u.TypeMotivation());
    LabelPeopleGradeSalary->setText(QString::number(u.GradeSalary()));
    EditPeopleSalary->setText(UserCardNumber(u.Salary()));
    EditPeopleSalarySchedule->setText(UserCardNumber(u.SalaryShedule()));
    const TLocales &locales = TLocaleManager::GetLocales();
    TLocale locale;
    if (locales.contains(u.LocaleId()))
        locale = locales.value(u.LocaleId());
    else if (Broker() && locales.contains(Broker()->Auth().User().LocaleId()))
        locale = locales.value(Broker()->Auth().User().LocaleId());
    SetTagString(EditPeopleLocale, locale.Code);
    EditPeopleLocale->setText(locale.FullTitle());

    EditPeopleHomeAddress->setText(u.HomeAddress());
    EditPeopleEducation->setText(u.Education());
    SetTagString(ButtonPeopleCVView, u.CVUrl());
    SetTagString(ButtonPeopleCharacteristicsView, u.CharacteristicsUrl());
    SetTagString(ButtonPeopleCertificateView, u.CertificateUrl());
    for (QPushButton *b : {ButtonPeopleCV, ButtonPeopleCharacteristics, ButtonPeopleCertificate})
        SetTagString(b, QString());
    for (int n = 0; n < 3; ++n)
        ArrangeDocument(n);
    EditPeopleForeignLangs->setText(u.Languages());
    UserCardSetDate(EditPeopleBirthday, u.Birthday());
    UserCardSetDate(EditPeopleSigned, u.Signed());
    LabelPeopleDissmised->setText(std::floor(u.Dissmised()) > 0 ? FormatDateOrEmpty(QStringLiteral("dd.mm.yyyy"), u.Dissmised())
                                                                : QString());
    LabelPeopleExperienceWork->setText(std::floor(u.Signed()) > 0 ? QString::number(u.ExperienceWork()) : QString());
    EditPeopleVacation->setText(QString::number(u.Vacation()));
    LabelPeopleDebt->setText(QString::number(static_cast<qint64>(u.Debt())));

    UpdateBookmark();
    ArrangeButtons();
    // Editing oneself: the program's own copy of the signed-in user follows.
    if (Broker() && isSaved) {
        TUser &signedIn = Broker()->Auth().User();
        if (signedIn.Id() == u.Id())
            signedIn.Assign(&u);
    }
}

void TViewUser::ArrangeDocument(int ADocument)
{
    QPushButton *const views[] = {ButtonPeopleCVView, ButtonPeopleCharacteristicsView, ButtonPeopleCertificateView};
    views[ADocument]->setVisible(!TagStringOf(views[ADocument]).isEmpty());
}

void TViewUser::ArrangeButtons()
{
    const bool isEmployed = FUser->Id() >= 0 && std::floor(FUser->Dissmised()) <= 0;
    // Until the role has come the dismissal stays out of reach.
    ButtonFire->setVisible(isEmployed && GetWaitState() != WaitRole);
    ButtonClear->setVisible(!isEmployed);
    ButtonSave->setVisible(true);
}

// ---- the life cycle ----

void TViewUser::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    const std::int64_t clientSystemId = FUser->ClientSystemId();
    FUser->Clear();
    FUser->SetClientSystemId(clientSystemId);
    ApplyUserToComponents();
}

void TViewUser::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (IsViewHelp(PrevView()) || FUser->Id() < 0)
        return;
    StartAuthRoleRetrieve(WaitRole);
    ArrangeButtons();
    DisableClicks();
}

void TViewUser::AfterSwitchToView()
{
    TViewBaseAuthRole::AfterSwitchToView();
    HideWait();
    EnableClicks();
    if (!IsViewHelp(PrevView()))
        VertScrollBoxData->verticalScrollBar()->setValue(0);
}

void TViewUser::DisableClicks()
{
    TViewBaseAuthRole::DisableClicks();
    for (QPushButton *b : {ButtonSave, ButtonClear, ButtonFire})
        DisableButton(b);
    for (QLineEdit *e : TextEdits())
        DisableEdit(e);
    for (const auto &[e, b] : PickerEdits())
        DisableEdit(e, b);
    for (QPushButton *b : FileButtons())
        DisableButton(b);
    for (QLabel *title : FTitleLabels)
        DisableHitTest(title);
}

void TViewUser::EnableClicks()
{
    TViewBaseAuthRole::EnableClicks();
    // A dismissed user is read-only; until the signed-in role has come nothing
    // may be picked, since the user is shown again then.
    if (std::floor(FUser->Dissmised()) > 0 || GetWaitState() != 0) {
        DisableClicks();
        return;
    }
    for (QPushButton *b : {ButtonSave, ButtonClear, ButtonFire})
        EnableButton(b);
    for (QLineEdit *e : TextEdits())
        EnableEdit(e);
    for (const auto &[e, b] : PickerEdits())
        EnableEdit(e, b);
    for (QPushButton *b : FileButtons())
        EnableButton(b);
    for (QLabel *title : FTitleLabels)
        EnableHitTest(title);
}

// ---- the tick ----

void TViewUser::ScreenTasks(RViewBase &ANewView)
{
    try {
        TViewBaseAuthRole::ScreenTasks(ANewView);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ScreenTasks.1"), e);
    }
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case 0:
            if (FUser->Id() >= 0 && FUser->PhotoFileName().isEmpty() && TagStringOf(ButtonPeoplePhoto).isEmpty() &&
                !FUser->PreviewPhotoUrl().isEmpty() && !CirclePhoto->isVisible())
                LoadDownloadedPhoto(FUser->PreviewPhotoUrl(), CirclePhoto, ImagePhotoEmpty, true);
            break;
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) {
                ApplyUserToComponents();
                HideWait();
                EnableClicks();
            });
            break;
        case WaitUserFire:
            SetWaitState(0);
            ANewView = FindViewClass(QStringLiteral("TViewRequestUserFire"));
            UpdateWait();
            break;
        case WaitUserAdd:
        case WaitUserUpdate:
            WaitSave(GetWaitState());
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ScreenTasks.2"), e);
    }
}

void TViewUser::WaitSave(std::uint16_t AState)
{
    const bool isAdd = AState == WaitUserAdd;
    TData *status = isAdd ? static_cast<TData *>(&Broker()->StatusUserAdd()) : &Broker()->StatusUserUpdate();
    std::int64_t newId = -1;
    const TStatusOutcome outcome =
        WatchStatus(status, isAdd ? QStringLiteral("#user_add") : QStringLiteral("#user_update"), [&] {
            if (isAdd)
                newId = Broker()->StatusUserAdd().UserId();
        });
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        return;
    }
    if (isAdd)
        FUser->SetId(newId);
    ApplyUserToComponents();
    StartPopupMessage(isAdd ? QStringLiteral("Сотрудник добавлен успешно.") : QStringLiteral("Сотрудник обновлен успешно."),
                      ClassName(), TPopupMessageType::Info);
    UpdateWait();
}

// ---- errors ----

void TViewUser::MakeError(const QString &AErrorCodes)
{
    // "#role[<code>]" is the role fetch refused; "#role" alone the empty role field.
    if (QString code; CheckError(AErrorCodes, QStringLiteral("#role"), code) && !code.isEmpty()) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    TViewBaseAuthRole::MakeError(QString());
    const bool isPhoneEmpty = CheckError(AErrorCodes, QStringLiteral("#phone_empty"));
    const bool isEmailEmpty = CheckError(AErrorCodes, QStringLiteral("#email_empty"));
    struct TField
    {
        QStringList Keys;
        QString Text;
        QLineEdit *Edit;
    };
    const TField fields[] = {
        {{QStringLiteral("#lastname")}, QStringLiteral("Пожалуйста укажите фамилию"), EditLastName},
        {{QStringLiteral("#firstname")}, QStringLiteral("Пожалуйста укажите имя"), EditFirstName},
        {{QStringLiteral("#role")}, QStringLiteral("Пожалуйста укажите роль"), EditPeopleRole},
        {{QStringLiteral("#phone_empty"), QStringLiteral("#phone_wrong")},
         isPhoneEmpty ? QStringLiteral("Пожалуйста укажите номер телефона")
                      : QStringLiteral("Пожалуйста укажите правильный номер телефона"),
         EditPeoplePhone},
        {{QStringLiteral("#email_empty"), QStringLiteral("#email_wrong")},
         isEmailEmpty ? QStringLiteral("Пожалуйста укажите адрес электронной почты")
                      : QStringLiteral("Пожалуйста укажите правильный адрес электронной почты"),
         EditPeopleEmail},
        {{QStringLiteral("#city")}, QStringLiteral("Пожалуйста укажите город"), EditPeopleCity},
        {{QStringLiteral("#job")}, QStringLiteral("Пожалуйста укажите должность"), EditPeopleJob},
        {{QStringLiteral("#structure")}, QStringLiteral("Пожалуйста укажите компанию"), EditPeopleStructure},
        {{QStringLiteral("#company")}, QStringLiteral("Пожалуйста укажите юр. лицо"), EditPeopleCompany},
        {{QStringLiteral("#tce")}, QStringLiteral("Пожалуйста укажите договорные отношения"), EditPeopleTypeContract},
        {{QStringLiteral("#salary")}, QStringLiteral("Пожалуйста укажите зарплату"), EditPeopleSalary},
        {{QStringLiteral("#signed")}, QStringLiteral("Пожалуйста укажите дату начала работы"), EditPeopleSigned},
    };
    QString message;
    for (const TField &field : fields) {
        bool isHere = false;
        for (const QString &key : field.Keys)
            isHere = isHere || CheckError(AErrorCodes, key);
        UserCardMark(field.Edit, isHere);
        if (isHere && message.isEmpty())
            message = BuildErrorText(field.Text, QString());
    }
    if (message.isEmpty() &&
        FinishTaggedError(AErrorCodes, {{QStringLiteral("#user_add"), QStringLiteral("Не удается добавить сотрудника")},
                                        {QStringLiteral("#user_update"), QStringLiteral("Не удается обновить сотрудника")}}))
        return;
    FinishMakeError(AErrorCodes, message);
}

// ---- saving ----

void TViewUser::ApplyComponentsToUser()
{
    TUser &u = *FUser;
    u.SetLastName(Trim(EditLastName->text()));
    u.SetFirstName(Trim(EditFirstName->text()));
    u.SetMiddleName(Trim(EditMiddleName->text()));
    u.SetRoleId(UserCardPickedId(EditPeopleRole));
    u.SetRole(Trim(EditPeopleRole->text()));
    u.SetPhotoFileName(TagStringOf(ButtonPeoplePhoto));
    u.SetPhone(Trim(EditPeoplePhone->text()));
    u.SetEmail(Trim(EditPeopleEmail->text()));
    u.SetCityId(UserCardPickedId(EditPeopleCity));
    u.SetCity(Trim(EditPeopleCity->text()));
    u.SetJobId(UserCardPickedId(EditPeopleJob));
    u.SetJob(Trim(EditPeopleJob->text()));
    u.SetStructureId(UserCardPickedId(EditPeopleStructure));
    u.SetStructure(Trim(EditPeopleStructure->text()));
    u.SetCompanyId(UserCardPickedId(EditPeopleCompany));
    u.SetCompany(Trim(EditPeopleCompany->text()));
    u.SetDepartmentId(UserCardPickedId(EditPeopleDepartment));
    u.SetDepartment(Trim(EditPeopleDepartment->text()));
    u.SetLeaderId(UserCardPickedId(EditPeopleLeader));
    u.SetLeader(Trim(EditPeopleLeader->text()));
    u.SetTypeContractId(UserCardPickedId(EditPeopleTypeContract));
    u.SetTypeContract(Trim(EditPeopleTypeContract->text()));
    const std::int64_t gradeId = UserCardPickedId(EditPeopleGrade);
    u.SetGradeId(gradeId >= 0 && gradeId <= INT32_MAX ? static_cast<std::int32_t>(gradeId) : -1);
    u.SetGrade(Trim(EditPeopleGrade->text()));
    u.SetGradeSalary(UserCardInteger(LabelPeopleGradeSalary->text()));
    u.SetSalary(SafeNumber(EditPeopleSalary->text(), 0));
    u.SetSalaryShedule(SafeNumber(EditPeopleSalarySchedule->text(), 0));
    u.SetTypeMotivationId(UserCardPickedId(EditPeopleTypeMotivation));
    u.SetTypeMotivation(Trim(EditPeopleTypeMotivation->text()));
    u.SetLocaleId(TagStringOf(EditPeopleLocale));
    u.SetLocale(Trim(EditPeopleLocale->text()));
    u.SetHomeAddress(Trim(EditPeopleHomeAddress->text()));
    u.SetEducation(Trim(EditPeopleEducation->text()));
    u.SetCVFileName(TagStringOf(ButtonPeopleCV));
    u.SetCharacteristicsFileName(TagStringOf(ButtonPeopleCharacteristics));
    u.SetCertificateFileName(TagStringOf(ButtonPeopleCertificate));
    u.SetLanguages(Trim(EditPeopleForeignLangs->text()));
    u.SetBirthday(TagOf(EditPeopleBirthday));
    u.SetSigned(TagOf(EditPeopleSigned));
    u.SetVacation(UserCardInteger(EditPeopleVacation->text()));
}

void TViewUser::ButtonSaveClick()
{
    try {
        if (!Broker() || GetWaitState() != 0)
            return;
        ResetErrors();
        ResetEditFocuses();
        QStringList errors;
        const auto empty = [](const QLineEdit *AEdit) { return Trim(AEdit->text()).isEmpty(); };
        if (empty(EditLastName))
            errors << QStringLiteral("#lastname");
        if (empty(EditFirstName))
            errors << QStringLiteral("#firstname");
        if (empty(EditPeopleRole))
            errors << QStringLiteral("#role");
        if (empty(EditPeoplePhone))
            errors << QStringLiteral("#phone_empty");
        else if (!IsValidPhone(EditPeoplePhone->text()))
            errors << QStringLiteral("#phone_wrong");
        if (empty(EditPeopleEmail))
            errors << QStringLiteral("#email_empty");
        else if (!IsValidEmail(EditPeopleEmail->text()))
            errors << QStringLiteral("#email_wrong");
        const std::pair<QLineEdit *, const char *> required[] = {{EditPeopleCity, "#city"},
                                                                 {EditPeopleJob, "#job"},
                                                                 {EditPeopleStructure, "#structure"},
                                                                 {EditPeopleCompany, "#company"},
                                                                 {EditPeopleTypeContract, "#tce"}};
        for (const auto &[e, key] : required)
            if (empty(e))
                errors << QString::fromLatin1(key);
        if (!empty(EditPeopleSalary) && !IsValidNumber(EditPeopleSalary->text()))
            errors << QStringLiteral("#salary");
        if (empty(EditPeopleSigned))
            errors << QStringLiteral("#signed");
        if (!errors.isEmpty()) {
            MakeError(errors.join(u','));
            return;
        }
        ApplyComponentsToUser();
        // A new user joins the tenant the program works in when the card was
        // handed none (the service needs one to create the user).
        if (FUser->Id() < 0 && FUser->ClientSystemId() < 0)
            FUser->SetClientSystemId(Broker()->Auth().User().ClientSystemId());
        if (FUser->Id() < 0) {
            Broker()->StartUserAdd(*FUser, false);
            SetWaitState(WaitUserAdd);
        } else {
            Broker()->StartUserUpdate(*FUser);
            SetWaitState(WaitUserUpdate);
        }
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonSaveClick"), e);
    }
}

void TViewUser::ButtonClearClick() { SetUser(nullptr); }

void TViewUser::ButtonFireClick()
{
    ResetErrors();
    ResetEditFocuses();
    if (FUser->Id() < 0)
        return;
    SetWaitState(WaitUserFire);
    UpdateWait();
}

void TViewUser::ButtonPeopleListMaterialValuesClick()
{
    ResetErrors();
    ResetEditFocuses();
}

// ---- pickers ----

namespace {

// The tenant the card's pickers list: the user's, else the one the program works in.
std::int64_t UserCardClientSystem(const TUser &AUser, TBroker *ABroker)
{
    if (AUser.ClientSystemId() >= 0 || !ABroker)
        return AUser.ClientSystemId();
    return ABroker->Auth().User().ClientSystemId();
}

} // namespace

bool TViewUser::BeginPick()
{
    ResetErrors();
    ResetEditFocuses();
    return Broker() != nullptr;
}

void TViewUser::ButtonPeopleRoleClick()
{
    if (!BeginPick())
        return;
    const std::int64_t clientSystemId = UserCardClientSystem(*FUser, Broker());
    try {
        TRole current;
        current.SetId(UserCardPickedId(EditPeopleRole));
        current.SetClientSystemId(clientSystemId);
        TFormRolesFind form(nullptr, Broker());
        if (RunPickerForm(*this, form, ButtonPeopleRole,
                          [&] { return form.StartModal(QStringLiteral("Выберите роль:"), clientSystemId, &current); }))
            if (const TRole *chosen = form.SelectedItem())
                UserCardSetPicked(EditPeopleRole, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleRoleClick"), e);
    }
}

void TViewUser::ButtonPeopleCityClick()
{
    if (!BeginPick())
        return;
    try {
        TCity current;
        current.SetId(UserCardPickedId(EditPeopleCity));
        current.SetTitle(EditPeopleCity->text());
        TCitiesFindOptions options;
        options.FIsMultiSelect = false;
        options.FIsUnselect = false;
        options.FIsRegistration = false;
        options.FTitle = TranslateText(QStringLiteral("select_items"), QStringLiteral("Выбор"));
        options.FSearchTitle = QStringLiteral("Выберите город:");
        options.FCountry.Assign(&Broker()->Auth().Country());
        TFormCitiesFind form(nullptr, Broker());
        if (RunPickerForm(*this, form, ButtonPeopleCity, [&] { return form.StartModal(&options, &current); }))
            if (const TCity *chosen = form.SelectedItem())
                UserCardSetPicked(EditPeopleCity, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleCityClick"), e);
    }
}

void TViewUser::ButtonPeopleJobClick()
{
    if (!BeginPick())
        return;
    const std::int64_t clientSystemId = UserCardClientSystem(*FUser, Broker());
    try {
        TJob current;
        current.SetId(UserCardPickedId(EditPeopleJob));
        current.SetClientSystemId(clientSystemId);
        TFormJobsFind form(nullptr, Broker());
        if (RunPickerForm(*this, form, ButtonPeopleJob,
                      [&] { return form.StartModal(QStringLiteral("Выберите должность:"), clientSystemId, &current); }))
            if (const TJob *chosen = form.SelectedItem()) {
                UserCardSetPicked(EditPeopleJob, chosen->Id(), chosen->Title());
                LabelPosition->setText(chosen->Title());
            }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleJobClick"), e);
    }
}

void TViewUser::ButtonPeopleStructureClick()
{
    if (!BeginPick())
        return;
    const std::int64_t clientSystemId = UserCardClientSystem(*FUser, Broker());
    try {
        TStructure current;
        current.SetId(UserCardPickedId(EditPeopleStructure));
        current.SetClientSystemId(clientSystemId);
        TFormStructuresFind form(nullptr, Broker());
        if (RunPickerForm(*this, form, ButtonPeopleStructure,
                      [&] { return form.StartModal(QStringLiteral("Выберите компанию:"), clientSystemId, &current); }))
            if (const TStructure *chosen = form.SelectedItem())
                UserCardSetPicked(EditPeopleStructure, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleStructureClick"), e);
    }
}

void TViewUser::ButtonPeopleCompanyClick()
{
    if (!BeginPick())
        return;
    const std::int64_t clientSystemId = UserCardClientSystem(*FUser, Broker());
    try {
        TCompany current;
        current.SetId(UserCardPickedId(EditPeopleCompany));
        current.SetClientSystemId(clientSystemId);
        TFormCompaniesFind form(nullptr, Broker());
        if (RunPickerForm(*this, form, ButtonPeopleCompany, [&] {
                return form.StartModal(QStringLiteral("Выберите юридическое лицо:"), clientSystemId, &current);
            }))
            if (const TCompany *chosen = form.SelectedItem())
                UserCardSetPicked(EditPeopleCompany, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleCompanyClick"), e);
    }
}

void TViewUser::ButtonPeopleDepartmentClick()
{
    if (!BeginPick())
        return;
    const std::int64_t clientSystemId = UserCardClientSystem(*FUser, Broker());
    try {
        TDepartment current;
        current.SetId(UserCardPickedId(EditPeopleDepartment));
        current.SetClientSystemId(clientSystemId);
        current.SetTitle(EditPeopleDepartment->text());
        TDepartmentsFindOptions options;
        options.FTitle = QStringLiteral("Выбор");
        options.FSearchTitle = QStringLiteral("Выберите отдел:");
        options.FIsMultiSelect = false;
        options.FIsUnselect = true;
        options.FFilter.SetClientSystemId(clientSystemId);
        options.FFilter.SetIsSortByTitle(true);
        options.FFilter.SetIsSortAsc(true);
        TFormDepartmentsFind form(nullptr, Broker());
        if (!RunPickerForm(*this, form, ButtonPeopleDepartment, [&] { return form.StartModal(&options, &current); }))
            return;
        // Unselecting takes the department away.
        const TDepartment *chosen = form.SelectedItem();
        UserCardSetPicked(EditPeopleDepartment, chosen ? chosen->Id() : -1, chosen ? chosen->Title() : QString());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleDepartmentClick"), e);
    }
}

void TViewUser::ButtonPeopleLeaderClick()
{
    if (!BeginPick())
        return;
    const std::int64_t clientSystemId = UserCardClientSystem(*FUser, Broker());
    try {
        TUser current;
        current.SetId(UserCardPickedId(EditPeopleLeader));
        current.SetClientSystemId(clientSystemId);
        TFilterUsers filter;
        filter.SetClientSystemId(clientSystemId);
        // A saved user's possible leaders come from the service; a new one has
        // no id to ask with, so any user of the tenant may be chosen.
        if (FUser->Id() >= 0) {
            filter.SetMode(TFilterModeUsers::Leader);
            filter.SetUserId(FUser->Id());
        }
        filter.SetIsSortByTitle(true);
        filter.SetIsSortAsc(true);
        TFormUsersFind form(nullptr, Broker());
        if (RunPickerForm(*this, form, ButtonPeopleLeader,
                      [&] { return form.StartModal(QStringLiteral("Выберите руководителя:"), &filter, &current); }))
            if (const TUser *chosen = form.SelectedItem())
                UserCardSetPicked(EditPeopleLeader, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleLeaderClick"), e);
    }
}

void TViewUser::ButtonPeopleTypeContractClick()
{
    if (!BeginPick())
        return;
    const std::int64_t clientSystemId = UserCardClientSystem(*FUser, Broker());
    try {
        TTypeContract current;
        current.SetId(UserCardPickedId(EditPeopleTypeContract));
        current.SetClientSystemId(clientSystemId);
        TFormTypeContractsFind form(nullptr, Broker());
        if (RunPickerForm(*this, form, ButtonPeopleTypeContract, [&] {
                return form.StartModal(QStringLiteral("Выберите тип договора с сотрудником:"), clientSystemId,
                                       &current);
            }))
            if (const TTypeContract *chosen = form.SelectedItem())
                UserCardSetPicked(EditPeopleTypeContract, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleTypeContractClick"), e);
    }
}

void TViewUser::ButtonPeopleTypeMotivationClick()
{
    if (!BeginPick())
        return;
    const std::int64_t clientSystemId = UserCardClientSystem(*FUser, Broker());
    try {
        TTypeMotivation current;
        current.SetId(UserCardPickedId(EditPeopleTypeMotivation));
        current.SetClientSystemId(clientSystemId);
        current.SetTitle(EditPeopleTypeMotivation->text());
        TFilterTypeMotivations filter;
        filter.SetClientSystemId(clientSystemId);
        TFormTypeMotivationsFind form(nullptr, Broker());
        if (!RunPickerForm(*this, form, ButtonPeopleTypeMotivation, [&] {
                return form.StartModal(TViewTypeMotivationsFind::PromptType, true, &filter, &current);
            }))
            return;
        // Unselecting takes the type away.
        const TTypeMotivation *chosen = form.SelectedItem();
        UserCardSetPicked(EditPeopleTypeMotivation, chosen ? chosen->Id() : -1, chosen ? chosen->Title() : QString());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleTypeMotivationClick"), e);
    }
}

void TViewUser::ButtonPeopleGradeClick()
{
    if (!BeginPick())
        return;
    const std::int64_t clientSystemId = UserCardClientSystem(*FUser, Broker());
    try {
        TGrade current;
        current.SetId(UserCardPickedId(EditPeopleGrade));
        current.SetClientSystemId(clientSystemId);
        TFormGradesFind form(nullptr, Broker());
        if (!RunPickerForm(*this, form, ButtonPeopleGrade,
                       [&] { return form.StartModal(QStringLiteral("Выберите грейд:"), true, clientSystemId, &current); }))
            return;
        if (const TGrade *chosen = form.SelectedItem()) {
            UserCardSetPicked(EditPeopleGrade, chosen->Id(),
                              QString::number(chosen->Level()) + QStringLiteral(" - ") + chosen->Title());
            LabelPeopleGradeSalary->setText(UserCardNumber(chosen->Salary()));
        } else {
            UserCardSetPicked(EditPeopleGrade, -1, QString());
            LabelPeopleGradeSalary->clear();
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleGradeClick"), e);
    }
}

void TViewUser::ButtonPeopleLocaleClick()
{
    if (!BeginPick())
        return;
    try {
        const TSortedLocales &sorted = TLocaleManager::GetSortedLocales();
        TSelectItems items;
        for (int n = 0; n < sorted.Count(); ++n) {
            const TLocale locale = sorted.GetItem(n);
            TSelectItem item;
            item.Id = n;
            item.Title = locale.FullTitle();
            item.IsSelected = SameText(locale.Code, TagStringOf(EditPeopleLocale));
            items.append(item);
        }
        TFormBaseSelect form(nullptr);
        form.resize(std::max(form.MinClientWidth(), EditPeopleLocale->width()), form.height());
        const bool isOk = RunPickerForm(*this, form, ButtonPeopleLocale, [&] {
            return form.StartModal(QStringLiteral("Выберите язык интерфейса:"), &items, false, false, false, false,
                                   nullptr);
        });
        const TSelectItems *selected = isOk ? form.SelectedItems() : nullptr;
        if (!selected)
            return;
        for (const TSelectItem &item : *selected) {
            if (!item.IsSelected || item.Id < 0 || item.Id >= sorted.Count())
                continue;
            const QString code = TLocaleManager::IdToCode(sorted.GetItem(static_cast<int>(item.Id)).Id);
            const TLocales &locales = TLocaleManager::GetLocales();
            if (locales.contains(code)) {
                SetTagString(EditPeopleLocale, code);
                EditPeopleLocale->setText(locales.value(code).FullTitle());
            }
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.SelectLocale"), e);
    }
}

void TViewUser::PickDate(QLineEdit *AEdit, QWidget *AButton)
{
    TFormCalendar form(nullptr);
    TDate date = TagOf(AEdit);
    if (!RunPickerForm(*this, form, AButton, [&] { return form.StartModal(QStringLiteral("Выберите дату"), date); }))
        return;
    UserCardSetDate(AEdit, date);
}

void TViewUser::ButtonPeopleBirthdayClick()
{
    if (!BeginPick())
        return;
    try {
        PickDate(EditPeopleBirthday, ButtonPeopleBirthday);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleBirthdayClick"), e);
    }
}

void TViewUser::ButtonPeopleSignedClick()
{
    if (!BeginPick())
        return;
    try {
        PickDate(EditPeopleSigned, ButtonPeopleSigned);
        // The months of work follow the first working day at once.
        FUser->SetSigned(TagOf(EditPeopleSigned));
        LabelPeopleExperienceWork->setText(std::floor(FUser->Signed()) > 0 ? QString::number(FUser->ExperienceWork())
                                                                           : QString());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleSignedClick"), e);
    }
}

// ---- files ----

namespace {

QString UserCardChooseFile(QWidget *AParent, const QString &ATitle, const QString &AFilter, const QString &AFileName)
{
    if (const auto &chooser = UserCardFileChooser())
        return chooser(ATitle, AFilter, AFileName);
    return ChooseOpenFile(AParent, ATitle, AFilter, AFileName);
}

} // namespace

void TViewUser::ButtonPeoplePhotoClick()
{
    try {
        ResetErrors();
        ResetEditFocuses();
        ShowShadow();
        const QString chosen = UserCardChooseFile(this, QStringLiteral("Выберите фото сотрудника"),
                                                  QStringLiteral("Изображения|*.png;*.jpg;*.jpeg"),
                                                  TagStringOf(ButtonPeoplePhoto));
        HideShadow();
        if (chosen.isEmpty())
            return;
        SetTagString(ButtonPeoplePhoto, chosen);
        // A file that is no picture keeps what was shown, and stays the pending photo.
        ShowPhoto();
    } catch (const std::exception &e) {
        HideShadow();
        LogFailure(QStringLiteral("TViewUser.ButtonPeoplePhotoClick"), e);
    }
}

void TViewUser::ButtonPeopleDocumentClick(int ADocument)
{
    QPushButton *const buttons[] = {ButtonPeopleCV, ButtonPeopleCharacteristics, ButtonPeopleCertificate};
    QPushButton *const views[] = {ButtonPeopleCVView, ButtonPeopleCharacteristicsView, ButtonPeopleCertificateView};
    try {
        ResetErrors();
        ResetEditFocuses();
        ShowShadow();
        const QString chosen = UserCardChooseFile(
            this, QString::fromUtf8(UserCardDocuments[ADocument].ChooseTitle),
            QStringLiteral("Все файлы|*.*;*.png;*.jpg;*.jpeg;*.doc;*.docx;*.pdf;*.rtf;*.xls;*.xlsx|Изображения|*.png;"
                           "*.jpg;*.jpeg|Документы|*.doc;*.docx;*.pdf;*.rtf;*.xls;*.xlsx"),
            TagStringOf(buttons[ADocument]));
        HideShadow();
        if (chosen.isEmpty())
            return;
        SetTagString(buttons[ADocument], chosen);
        views[ADocument]->setVisible(true);
    } catch (const std::exception &e) {
        HideShadow();
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleDocumentClick"), e);
    }
}

void TViewUser::ButtonPeopleDocumentViewClick(int ADocument)
{
    QPushButton *const buttons[] = {ButtonPeopleCV, ButtonPeopleCharacteristics, ButtonPeopleCertificate};
    QPushButton *const views[] = {ButtonPeopleCVView, ButtonPeopleCharacteristicsView, ButtonPeopleCertificateView};
    ResetErrors();
    ResetEditFocuses();
    QString path = TagStringOf(buttons[ADocument]);
    if (path.isEmpty() && Broker())
        path = Broker()->RetrieveDownloadedFileName(TagStringOf(views[ADocument]));
    if (path.isEmpty())
        return;
    bool isOpened = false;
    try {
        isOpened = OpenDocument(path);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewUser.ButtonPeopleDocumentViewClick"), e);
    }
    if (isOpened)
        return;
    ShowShadow();
    ShowMessageDialog(TMsgDlgType::Warning, Translate(QStringLiteral("warning")),
                      QString::fromUtf8(UserCardDocuments[ADocument].OpenFailure), TMsgDlgButtons(TMsgDlgBtn::OK));
    HideShadow();
}
