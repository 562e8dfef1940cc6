#include "components/Component.BookmarkSelector.h"
#include "helpers/Helper.Properties.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "platform/Platform.TextMeasure.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

constexpr int SelectorPaddingTop = 4;
constexpr int ClearWidth = 18;
constexpr int ClearMarginRight = 30;
constexpr int ArrowWidth = 20;
constexpr int TitleMargin = 10;
constexpr int CloseWidth = 18;
constexpr int CloseMarginRight = 10;
constexpr int TitleMaxShown = 31;

void SetSelectorStyle(QWidget *AWidget, const QString &AStyleName)
{
    AWidget->setProperty("StyleName", AStyleName);
    AWidget->style()->unpolish(AWidget);
    AWidget->style()->polish(AWidget);
}

int TagOf(const QObject *AObject)
{
    const QVariant tag = AObject ? AObject->property(TagProperty) : QVariant();
    return tag.isValid() ? tag.toInt() : -1;
}

} // namespace

// --- Card ----------------------------------------------------------------------

TBookmarkSelector::TBookmarkCard::TBookmarkCard(QWidget *AParent) : QFrame(AParent)
{
    setObjectName(QStringLiteral("BookmarkCard"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty(TagProperty, -1);
    FLabelTitle = new QLabel(this);
    FLabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    FLabelTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLabelTitle->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    FLabelTitle->setWordWrap(true);
    FLayoutClose = new QWidget(this);
    FButtonClose = new QToolButton(FLayoutClose);
    FButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    FButtonClose->setFixedSize(CloseWidth, CloseWidth);
    FButtonClose->setProperty(TagProperty, -1);
    SetSelectorStyle(FButtonClose, QStringLiteral("cleareditbutton"));
    // A flat cross: an empty square button reads as a check box.
    FButtonClose->setAutoRaise(true);
    FButtonClose->setText(QStringLiteral("\u00D7"));
    FButtonClose->setToolTip(QStringLiteral("Закрыть вкладку"));
    connect(FButtonClose, &QToolButton::clicked, this, [this] {
        if (OnDeleteClicked)
            OnDeleteClicked(FButtonClose);
    });
    UpdateWidth();
}

int TBookmarkSelector::TBookmarkCard::Index() const { return TagOf(this); }

void TBookmarkSelector::TBookmarkCard::SetIndex(int AValue)
{
    setProperty(TagProperty, AValue);
    FButtonClose->setProperty(TagProperty, AValue);
}

QString TBookmarkSelector::TBookmarkCard::Title() const { return FLabelTitle ? FLabelTitle->text() : QString(); }

void TBookmarkSelector::TBookmarkCard::SetTitle(const QString &AValue)
{
    FLabelTitle->setText(TBookmarkSelector::ShownTitle(AValue));
    UpdateWidth();
}

void TBookmarkSelector::TBookmarkCard::UpdateWidth()
{
    TTextSettings settings;
    settings.Font = FLabelTitle->font();
    const double measure = MeasureTextWidth(FLabelTitle->text() + u'W', &settings, 0);
    const double width = measure + TitleMargin + TitleMargin + CloseWidth + CloseMarginRight;
    const int even = int(std::lround(width)) / 2 * 2;
    resize(even, height());
    const int h = height();
    FLayoutClose->setGeometry(even - CloseMarginRight - CloseWidth, 0, CloseWidth, h);
    FButtonClose->move(0, (h - CloseWidth) / 2);
    FLabelTitle->setGeometry(TitleMargin, 0, qMax(0, even - 2 * TitleMargin - CloseWidth - CloseMarginRight), h);
}

void TBookmarkSelector::TBookmarkCard::Active()
{
    FIsActive = true;
    SetSelectorStyle(this, QStringLiteral("bookmarkselectorcardactive"));
    setCursor(FCursorDisabled);
    FButtonClose->setCursor(FCursorEnabled);
}

void TBookmarkSelector::TBookmarkCard::Unactive()
{
    FIsActive = false;
    SetSelectorStyle(this, QStringLiteral("bookmarkselectorcardunactive"));
    setCursor(FCursorEnabled);
    FButtonClose->setCursor(FCursorEnabled);
}

void TBookmarkSelector::TBookmarkCard::mouseReleaseEvent(QMouseEvent *AEvent)
{
    // The active card takes no clicks.
    if (!FIsActive && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()) &&
        OnItemClicked)
        OnItemClicked(this);
    QFrame::mouseReleaseEvent(AEvent);
}

// --- Selector ------------------------------------------------------------------

TBookmarkSelector::TBookmarkSelector(QWidget *AParent) : QFrame(AParent)
{
    setObjectName(QStringLiteral("BookmarkSelector"));
    CreateControls();
    ApplyTheme(QString());
    Resize();
}

TBookmarkSelector::~TBookmarkSelector()
{
    // The cards go first, without events.
    FOnItemClicked = nullptr;
    FOnClearClicked = nullptr;
    FOnDeleteClicked = nullptr;
    for (int i = Count() - 1; i >= 0; --i)
        DeleteCard(i);
}

void TBookmarkSelector::CreateControls()
{
    FLayoutButtonClear = new QWidget(this);
    FButtonClear = new QToolButton(FLayoutButtonClear);
    FButtonClear->setObjectName(QStringLiteral("ButtonClear"));
    FButtonClear->setFixedSize(ClearWidth, ClearWidth);
    SetSelectorStyle(FButtonClear, QStringLiteral("deletetoolbutton"));
    FButtonClear->setAutoRaise(true);
    FButtonClear->setText(QStringLiteral("\u2715"));
    FButtonClear->setToolTip(QStringLiteral("Закрыть все вкладки"));
    connect(FButtonClear, &QToolButton::clicked, this, &TBookmarkSelector::DoButtonClearClick);

    FButtonLeft = new QToolButton(this);
    FButtonLeft->setObjectName(QStringLiteral("ButtonLeft"));
    SetSelectorStyle(FButtonLeft, QStringLiteral("prevbuttonstyle"));
    FButtonLeft->setArrowType(Qt::LeftArrow);
    FButtonLeft->setAutoRaise(true);
    connect(FButtonLeft, &QToolButton::clicked, this, &TBookmarkSelector::DoButtonLeftClick);
    FButtonRight = new QToolButton(this);
    FButtonRight->setObjectName(QStringLiteral("ButtonRight"));
    SetSelectorStyle(FButtonRight, QStringLiteral("nextbuttonstyle"));
    FButtonRight->setArrowType(Qt::RightArrow);
    FButtonRight->setAutoRaise(true);
    connect(FButtonRight, &QToolButton::clicked, this, &TBookmarkSelector::DoButtonRightClick);
    FButtonLeft->hide();
    FButtonRight->hide();

    FContainerOuter = new QWidget(this);
    FContainerOuter->setObjectName(QStringLiteral("ContainerOuter"));
    FContainerInner = new QFrame(FContainerOuter);
    FContainerInner->setObjectName(QStringLiteral("ContainerInner"));
    SetSelectorStyle(FContainerInner, QStringLiteral("bookmarkselectorstyle"));
    LayoutControls();
}

// Aligned as the strip expects: the clear button right with its margin, the
// right arrow just left of it, the left arrow at the left edge, the clipping
// window in between.
void TBookmarkSelector::LayoutControls()
{
    const int h = qMax(0, height() - SelectorPaddingTop);
    const int clearX = width() - ClearMarginRight - ClearWidth;
    FLayoutButtonClear->setGeometry(clearX, SelectorPaddingTop, ClearWidth, h);
    FButtonClear->move(0, (h - ClearWidth) / 2);
    const bool left = !FButtonLeft->isHidden();
    const bool right = !FButtonRight->isHidden();
    FButtonLeft->setGeometry(0, SelectorPaddingTop, ArrowWidth, h);
    FButtonRight->setGeometry(clearX - ArrowWidth, SelectorPaddingTop, ArrowWidth, h);
    const int outerLeft = left ? ArrowWidth : 0;
    const int outerRight = right ? clearX - ArrowWidth : clearX;
    FContainerOuter->setGeometry(outerLeft, SelectorPaddingTop, qMax(0, outerRight - outerLeft), h);
    PlaceStrip();
}

void TBookmarkSelector::PlaceStrip()
{
    const int h = FContainerOuter->height();
    FContainerInner->setGeometry(FStripMargin, 0, CardsWidth(), h);
    int x = 0;
    for (TBookmarkCard *card : FCards) {
        card->setGeometry(x, 0, card->width(), h);
        x += card->width();
    }
}

QString TBookmarkSelector::ShownTitle(const QString &ATitle)
{
    return ATitle.size() > TitleMaxShown ? ATitle.left(TitleMaxShown) + QStringLiteral("...") : ATitle;
}

TBookmarkSelector::TBookmarkCard *TBookmarkSelector::Card(int AIndex) const
{
    return AIndex >= 0 && AIndex < Count() ? FCards[size_t(AIndex)] : nullptr;
}

QString TBookmarkSelector::CardTitle(int AIndex) const
{
    const TBookmarkCard *card = Card(AIndex);
    return card ? card->Title() : QString();
}

void TBookmarkSelector::ApplyTheme(const QString &)
{
    SetCursorDisabled(Qt::ArrowCursor);
    SetCursorEnabled(Qt::PointingHandCursor);
}

void TBookmarkSelector::SetCursorDisabled(Qt::CursorShape AValue)
{
    FCursorDisabled = AValue;
    for (TBookmarkCard *card : FCards)
        card->SetCursorDisabled(AValue);
}

void TBookmarkSelector::SetCursorEnabled(Qt::CursorShape AValue)
{
    FCursorEnabled = AValue;
    FButtonLeft->setCursor(AValue);
    FButtonRight->setCursor(AValue);
    FButtonClear->setCursor(AValue);
    for (TBookmarkCard *card : FCards)
        card->SetCursorEnabled(AValue);
}

void TBookmarkSelector::AddCard(const QString &ATitle)
{
    try {
        auto *card = new TBookmarkCard(FContainerInner);
        card->SetCursorDisabled(FCursorDisabled);
        card->SetCursorEnabled(FCursorEnabled);
        card->OnItemClicked = [this](QObject *ASender) { DoCardClick(ASender); };
        card->OnDeleteClicked = [this](QObject *ASender) { DoBookmarkCloseClick(ASender); };
        card->show();
        FCards.push_back(card);
        UpdateCard(Count() - 1, ATitle);
        FButtonClear->show();
        Resize();
        SetActiveIndex(Count() - 1);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral(".AddCard] exception: "), e);
    }
}

void TBookmarkSelector::UpdateCard(int AIndex, const QString &ATitle)
{
    TBookmarkCard *card = Card(AIndex);
    if (!card)
        return;
    try {
        card->SetIndex(AIndex);
        card->SetTitle(ATitle);
        Resize();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral(".UpdateCard] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "),
                   e);
    }
}

void TBookmarkSelector::SetActiveIndex(int AValue)
{
    if (AValue == FActiveIndex)
        return;
    if (AValue < 0 || AValue >= Count())
        AValue = Count() > 0 ? 0 : -1;
    FActiveIndex = AValue;
    ApplyActive();
    if (FOnItemClicked)
        FOnItemClicked(FActiveIndex);
}

void TBookmarkSelector::ApplyActive()
{
    for (int i = 0; i < Count(); ++i) {
        if (i == FActiveIndex)
            FCards[size_t(i)]->Active();
        else
            FCards[size_t(i)]->Unactive();
    }
}

void TBookmarkSelector::DoCardClick(QObject *ASender)
{
    const int tag = TagOf(ASender);
    if (tag >= 0)
        SetActiveIndex(tag);
}

int TBookmarkSelector::CardsWidth() const
{
    int sum = 0;
    for (const TBookmarkCard *card : FCards)
        sum += card->width();
    return sum;
}

void TBookmarkSelector::resizeEvent(QResizeEvent *AEvent)
{
    QFrame::resizeEvent(AEvent);
    for (TBookmarkCard *card : FCards)
        card->resize(card->width(), qMax(0, height() - SelectorPaddingTop));
    Resize();
}

void TBookmarkSelector::Resize()
{
    try {
        LayoutControls();
        const bool overflow = Count() > 1 && CardsWidth() > width();
        if (FButtonLeft->isHidden() && overflow) {
            // Scrolling starts at the first card.
            FFirstVisibledCardIndex = 0;
            FButtonLeft->show();
            DisableArrowButton(FButtonLeft);
            FButtonRight->show();
            EnableArrowButton(FButtonRight);
            FStripMargin = 0;
            LayoutControls();
        } else if (!FButtonLeft->isHidden() && !overflow) {
            FButtonLeft->hide();
            FButtonRight->hide();
            FStripMargin = 0;
            LayoutControls();
        }
        if (!FButtonLeft->isHidden() && overflow) {
            const int first = qMax(0, RetrieveFirstVisibledCardIndex());
            if (first != FFirstVisibledCardIndex) {
                FFirstVisibledCardIndex = first;
                FStripMargin = -RetrieveCardOffset(first);
                if (first > 0)
                    EnableArrowButton(FButtonLeft);
                else
                    DisableArrowButton(FButtonLeft);
                if (FStripMargin + CardsWidth() > FContainerOuter->width())
                    EnableArrowButton(FButtonRight);
                else
                    DisableArrowButton(FButtonRight);
                PlaceStrip();
            }
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral(".Resize] exception: "), e);
    }
}

int TBookmarkSelector::RetrieveCardOffset(int AIndex) const
{
    if (AIndex < 0)
        return 0;
    int offset = 0;
    for (int i = 0; i < AIndex && i < Count(); ++i)
        offset += FCards[size_t(i)]->width();
    return offset;
}

int TBookmarkSelector::RetrieveFirstVisibledCardIndex() const
{
    int result = -5;
    int room = FContainerOuter->width();
    for (int i = Count() - 1; i >= 0; --i) {
        const int cardWidth = FCards[size_t(i)]->width();
        if (room - cardWidth < 0)
            break;
        room -= cardWidth;
        result = i;
    }
    return result;
}

void TBookmarkSelector::EnableArrowButton(QToolButton *AButton)
{
    AButton->setEnabled(true);
    AButton->setCursor(FCursorEnabled);
}

void TBookmarkSelector::DisableArrowButton(QToolButton *AButton)
{
    AButton->setEnabled(false);
    AButton->setCursor(FCursorDisabled);
}

void TBookmarkSelector::DoButtonLeftClick()
{
    if (FButtonLeft->isHidden() || FFirstVisibledCardIndex <= 0)
        return;
    --FFirstVisibledCardIndex;
    FStripMargin = -RetrieveCardOffset(FFirstVisibledCardIndex);
    if (FFirstVisibledCardIndex == 0)
        DisableArrowButton(FButtonLeft);
    else
        EnableArrowButton(FButtonLeft);
    EnableArrowButton(FButtonRight);
    PlaceStrip();
}

void TBookmarkSelector::DoButtonRightClick()
{
    // Never past the last card (a single card wider than the window would
    // otherwise scroll into nothing).
    if (FButtonRight->isHidden() || FFirstVisibledCardIndex >= Count() - 1)
        return;
    ++FFirstVisibledCardIndex;
    FStripMargin = -RetrieveCardOffset(FFirstVisibledCardIndex);
    EnableArrowButton(FButtonLeft);
    if (FStripMargin + CardsWidth() > FContainerOuter->width() && FFirstVisibledCardIndex < Count() - 1)
        EnableArrowButton(FButtonRight);
    else
        DisableArrowButton(FButtonRight);
    PlaceStrip();
}

void TBookmarkSelector::DoButtonClearClick()
{
    if (FCards.empty())
        return;
    try {
        bool isEnable = true;
        if (FOnClearClicked)
            FOnClearClicked(isEnable);
        if (!isEnable)
            return;
        ClearCards();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral(".DoButtonClearClick] exception: "), e);
    }
}

void TBookmarkSelector::ClearCards()
{
    for (int i = Count() - 1; i >= 0; --i)
        DeleteCard(i);
    FButtonClear->hide();
    FActiveIndex = -1;
    Resize();
}

void TBookmarkSelector::DeleteCard(int AIndex)
{
    TBookmarkCard *card = Card(AIndex);
    if (!card)
        return;
    FCards.erase(FCards.begin() + AIndex);
    try {
        delete card;
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral(".DeleteCard] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "),
                   e);
    }
    FButtonClear->setVisible(!FCards.empty());
}

void TBookmarkSelector::DoBookmarkCloseClick(QObject *ASender)
{
    try {
        auto *button = qobject_cast<QToolButton *>(ASender);
        const int index = TagOf(button);
        TBookmarkCard *card = Card(index);
        // A card whose removal is pending takes no second close.
        if (!button || !card || card->IsClosing())
            return;
        bool isEnable = true;
        if (FOnDeleteClicked)
            FOnDeleteClicked(index, isEnable);
        if (!isEnable)
            return;
        const int oldActive = FActiveIndex;
        int activate = FActiveIndex;
        if (activate >= index)
            --activate;
        if (Count() > 1 && activate < 0)
            activate = 0;
        card->SetIsClosing(true);
        const bool wasActive = index == oldActive;
        QPointer<QToolButton> guard(button);
        QTimer::singleShot(FCloseDelay, this, [this, guard, activate, wasActive, oldActive] {
            if (guard)
                RemoveClosedCard(guard, activate, wasActive, oldActive);
        });
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral(".DoBookmarkCloseClick] exception: "), e);
    }
}

void TBookmarkSelector::RemoveClosedCard(QToolButton *AButton, int AActivate, bool AWasActive, int AOldActive)
{
    try {
        // The index is read again: an earlier removal may have renumbered the cards.
        DeleteCard(TagOf(AButton));
        if (AActivate != FActiveIndex) {
            SetActiveIndex(AActivate);
        } else if (AWasActive && AActivate == AOldActive && AActivate >= 0 && AActivate < Count()) {
            // The active first card closed while others remain: the new first
            // card becomes active and the host hears of it all the same.
            ApplyActive();
            if (FOnItemClicked)
                FOnItemClicked(FActiveIndex);
        }
        for (int i = 0; i < Count(); ++i)
            UpdateCard(i, FCards[size_t(i)]->Title());
        FButtonClear->setVisible(!FCards.empty());
        Resize();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral(".DoBookmarkCloseClick] exception: "), e);
    }
}

void TBookmarkSelector::LogFailure(const QString &AStep, const std::exception &AError) const
{
    TLogger::Send(QStringLiteral("[TBookmarkSelector") + AStep + ExceptionDetail(AError), TLogLevel::Error);
}
