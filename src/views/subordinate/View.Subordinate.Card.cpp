#include "views/subordinate/View.Subordinate.Card.h"

#include "core/Core.Common.Release.h"
#include "models/subordinate/Model.Subordinate.h"
#include "platform/Platform.DownloadedImage.h"
#include "views/base/View.Base.Build.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewSubordinateCard, TViewBase)

using namespace ViewBuild;

namespace {

constexpr int SubordinateCardHeight = 60;
constexpr int SubordinatePhotoSize = 60;
constexpr int SubordinatePhotoMargin = 7;

QFont SubordinateCardFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    return font;
}

} // namespace

TViewSubordinateCard::TViewSubordinateCard(TBroker *ABroker)
    : TViewBase(ABroker), FSubordinate(std::make_unique<TSubordinate>())
{
    CreateComponents();
}

TViewSubordinateCard::~TViewSubordinateCard() = default;

void TViewSubordinateCard::CreateComponents()
{
    RectangleCard = MakeChild<QFrame>(Container(), "RectangleCard");
    RectangleCard->setAttribute(Qt::WA_StyledBackground);
    RectangleCard->setStyleSheet(QStringLiteral("#RectangleCard { background: white; border: none; }"));
    RectangleCard->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(RectangleCard, TAlignLayout::Client, QMargins(), 0, 0);

    LayoutBirthday = MakeChild<QWidget>(RectangleCard, "LayoutBirthday");
    Place(LayoutBirthday, TAlignLayout::Right, QMargins(), 79, 0);
    LabelDate = MakeChild<QLabel>(LayoutBirthday, "LabelDate");
    LabelDate->setFont(SubordinateCardFont());
    LabelDate->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Place(LabelDate, TAlignLayout::Top, QMargins(), 0, SubordinateCardHeight / 2);
    LabelAge = MakeChild<QLabel>(LayoutBirthday, "LabelAge");
    QFont ageFont = SubordinateCardFont();
    ageFont.setBold(true);
    LabelAge->setFont(ageFont);
    LabelAge->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Place(LabelAge, TAlignLayout::Client, QMargins(), 0, SubordinateCardHeight / 2);

    LabelTitle = MakeChild<QLabel>(RectangleCard, "LabelTitle");
    LabelTitle->setFont(SubordinateCardFont());
    LabelTitle->setAlignment(Qt::AlignCenter);
    LabelTitle->setWordWrap(true);
    Place(LabelTitle, TAlignLayout::Left, QMargins(5, 0, 0, 0), 110, 0);
    LayoutPhoto = MakeChild<QWidget>(RectangleCard, "LayoutPhoto");
    LayoutPhoto->move(120, 0);
    Place(LayoutPhoto, TAlignLayout::Left, QMargins(), SubordinatePhotoSize, SubordinatePhotoSize);
    const QMargins photoMargins(SubordinatePhotoMargin, SubordinatePhotoMargin, SubordinatePhotoMargin,
                                SubordinatePhotoMargin);
    ImagePhotoEmpty = MakeChild<QLabel>(LayoutPhoto, "ImagePhotoEmpty");
    ImagePhotoEmpty->setScaledContents(true);
    Place(ImagePhotoEmpty, TAlignLayout::Client, photoMargins, 0, 0);
    CirclePhoto = MakeChild<QLabel>(LayoutPhoto, "CirclePhoto");
    CirclePhoto->setScaledContents(true);
    Place(CirclePhoto, TAlignLayout::Client, photoMargins, 0, 0);
    LabelJob = MakeChild<QLabel>(RectangleCard, "LabelJob");
    LabelJob->setFont(SubordinateCardFont());
    LabelJob->setAlignment(Qt::AlignCenter);
    LabelJob->setWordWrap(true);
    LabelJob->move(180, 0);
    Place(LabelJob, TAlignLayout::Left, QMargins(), 100, 0);

    Container()->installEventFilter(this);
}

void TViewSubordinateCard::InitializeView()
{
    TViewBase::InitializeView();
    LoadImageResource(ImagePhotoEmpty, QStringLiteral("res_empty_photo_75x75"), QString());
    SetSubordinate(nullptr);
    SetIsBirthdayEnabled(false);
    SetIsProfileEnabled(false);
    FOnProfile = nullptr;
    ChangeEditStyle(Container(), nullptr, false, false, false);
    resize(width(), SubordinateCardHeight);
    setFixedHeight(SubordinateCardHeight);
    EnableClicks();
}

void TViewSubordinateCard::SetSubordinate(const TSubordinate *AValue)
{
    if (AValue)
        FSubordinate->Assign(AValue);
    else
        FSubordinate->Clear();
    Redraw();
}

void TViewSubordinateCard::SetIsBirthdayEnabled(bool AValue)
{
    FIsBirthdayEnabled = AValue;
    setFixedWidth(AValue ? WidthWithBirthday : WidthWithoutBirthday);
    LayoutBirthday->setVisible(AValue);
}

void TViewSubordinateCard::SetIsProfileEnabled(bool AValue)
{
    FIsProfileEnabled = AValue;
    Redraw();
}

QString TViewSubordinateCard::BirthdayText(TDateTime ABirthday)
{
    static const char *const months[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                         "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    if (ABirthday <= 1)
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(ABirthday, year, month, day);
    return QString::number(day) + u' ' + QString::fromUtf8(months[month - 1]);
}

int TViewSubordinateCard::ComingAge(TDateTime ABirthday, TDate AToday)
{
    int birthYear = 0;
    int birthMonth = 0;
    int birthDay = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(ABirthday, birthYear, birthMonth, birthDay);
    DecodeDate(AToday, year, month, day);
    // Once this year's birthday has passed, the coming one is next year's.
    int age = year - birthYear + (month * 100 + day > birthMonth * 100 + birthDay ? 1 : 0);
    return std::max(age, 0);
}

QString TViewSubordinateCard::AgeText(int AAge)
{
    if (AAge > 101)
        return QString::number(AAge) + QStringLiteral(" г.");
    const int last = AAge % 10;
    const int lastTwo = AAge % 100;
    const bool isTeen = lastTwo >= 11 && lastTwo <= 14;
    const QString word = last == 1 && !isTeen                ? QStringLiteral("год")
                         : last >= 2 && last <= 4 && !isTeen ? QStringLiteral("года")
                                                             : QStringLiteral("лет");
    return QString::number(AAge) + u' ' + word;
}

void TViewSubordinateCard::Redraw()
{
    ImagePhotoEmpty->show();
    CirclePhoto->hide();
    LabelDate->clear();
    LabelAge->clear();
    LabelTitle->setText(FSubordinate->Title());
    UpdatePhoto();
    LabelJob->setText(FSubordinate->Job());
    const TDateTime birthday = FSubordinate->Birthday();
    if (birthday > 1) {
        LabelDate->setText(BirthdayText(birthday));
        LabelAge->setText(AgeText(ComingAge(birthday, DateOf(CurrentTime()))));
    }
}

void TViewSubordinateCard::UpdatePhoto()
{
    const QString url = FSubordinate->PreviewPhotoUrl();
    if (ImagePhotoEmpty->isHidden() || url.isEmpty())
        return;
    QImage image;
    RetrieveDownloadedImage(Broker(), url, image);
    const bool isPresent = image.width() > 1;
    if (isPresent)
        CirclePhoto->setPixmap(QPixmap::fromImage(MakeRoundBitmap(&image, 2 * CirclePhoto->width())));
    CirclePhoto->setVisible(isPresent);
    ImagePhotoEmpty->setVisible(!isPresent);
}

void TViewSubordinateCard::ScreenTasks(RViewBase &ANewView)
{
    TViewBase::ScreenTasks(ANewView);
    try {
        UpdatePhoto();
    } catch (const std::exception &e) {
        CoreRelease::LogFailure("[TViewSubordinateCard.ScreenTasks.1] exception: ", &e);
    }
}

void TViewSubordinateCard::DisableClicks()
{
    TViewBase::DisableClicks();
    Container()->setCursor(Qt::ArrowCursor);
    Container()->setProperty("IsClickable", false);
}

void TViewSubordinateCard::EnableClicks()
{
    TViewBase::EnableClicks();
    Container()->setCursor(Qt::PointingHandCursor);
    Container()->setProperty("IsClickable", true);
}

void TViewSubordinateCard::ProfileClick()
{
    if (!FOnProfile)
        return;
    try {
        FOnProfile(this);
    } catch (const std::exception &e) {
        CoreRelease::LogFailure("[TViewSubordinateCard.ProfileClick] exception: ", &e);
    }
}

bool TViewSubordinateCard::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AWatched == Container() && AEvent->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(AEvent)->button() == Qt::LeftButton &&
        Container()->property("IsClickable").toBool())
        ProfileClick();
    return TViewBase::eventFilter(AWatched, AEvent);
}
