#pragma once
// TBookmarkSelector: the tab strip of the main window. One card per open tab
// with its title and a close button, a clear-all button, and arrow buttons
// that scroll the strip one card at a time when the cards do not fit. It
// knows nothing of views: it reports clicks to its host, which may refuse a
// close or a clear.
#include <QFrame>
#include <functional>
#include <vector>

class QLabel;
class QToolButton;
class QWidget;

class TBookmarkSelector : public QFrame
{
    Q_OBJECT
public:
    // The active card changed (-1: none left).
    using TItemClicked = std::function<void(int AIndex)>;
    // AIsEnable comes in true; the host sets it false to refuse.
    using TClearClicked = std::function<void(bool &AIsEnable)>;
    using TDeleteClicked = std::function<void(int AIndex, bool &AIsEnable)>;

    class TBookmarkCard;

    explicit TBookmarkSelector(QWidget *AParent = nullptr);
    ~TBookmarkSelector() override;

    // Appends a card and makes it active.
    void AddCard(const QString &ATitle);
    // An index outside the cards is ignored.
    void UpdateCard(int AIndex, const QString &ATitle);
    // Arrow and hand-point cursors whatever the theme.
    void ApplyTheme(const QString &AThemeName);
    // Removes every card without an event; no active card afterwards.
    void ClearCards();

    int ActiveIndex() const { return FActiveIndex; }
    // Raises OnItemClicked on every change; a value outside the cards becomes
    // 0 (or -1 without cards).
    void SetActiveIndex(int AValue);
    void SetCursorDisabled(Qt::CursorShape AValue);
    void SetCursorEnabled(Qt::CursorShape AValue);

    void SetOnItemClicked(TItemClicked AValue) { FOnItemClicked = std::move(AValue); }
    void SetOnClearClicked(TClearClicked AValue) { FOnClearClicked = std::move(AValue); }
    void SetOnDeleteClicked(TDeleteClicked AValue) { FOnDeleteClicked = std::move(AValue); }

    // The removal of a closed card waits this long, so that the card whose
    // button was clicked is freed after its click handler returned.
    void SetCloseDelay(int AMilliseconds) { FCloseDelay = AMilliseconds; }

    int Count() const { return int(FCards.size()); }
    TBookmarkCard *Card(int AIndex) const;
    QString CardTitle(int AIndex) const;
    int FirstVisibledCardIndex() const { return FFirstVisibledCardIndex; }
    QToolButton *ButtonLeft() const { return FButtonLeft; }
    QToolButton *ButtonRight() const { return FButtonRight; }
    QToolButton *ButtonClear() const { return FButtonClear; }
    // The strip's left margin (0 or negative while scrolled).
    int StripOffset() const { return FStripMargin; }

    // Titles of 32 characters or more show 31 and "...".
    static QString ShownTitle(const QString &ATitle);

    // The handlers, public so that the host's tests can drive them.
    void DoCardClick(QObject *ASender);
    void DoButtonLeftClick();
    void DoButtonRightClick();
    void DoButtonClearClick();
    void DoBookmarkCloseClick(QObject *ASender);

protected:
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    void CreateControls();
    void Resize();
    void LayoutControls();
    void PlaceStrip();
    void DeleteCard(int AIndex);
    void RemoveClosedCard(QToolButton *AButton, int AActivate, bool AWasActive, int AOldActive);
    void ApplyActive();
    int RetrieveCardOffset(int AIndex) const;
    int RetrieveFirstVisibledCardIndex() const;
    int CardsWidth() const;
    void EnableArrowButton(QToolButton *AButton);
    void DisableArrowButton(QToolButton *AButton);
    void LogFailure(const QString &AStep, const std::exception &AError) const;

    int FActiveIndex = -1;
    Qt::CursorShape FCursorDisabled = Qt::ArrowCursor;
    Qt::CursorShape FCursorEnabled = Qt::ArrowCursor;
    QWidget *FLayoutButtonClear = nullptr;
    QToolButton *FButtonClear = nullptr;
    QToolButton *FButtonLeft = nullptr;
    QToolButton *FButtonRight = nullptr;
    QWidget *FContainerOuter = nullptr;
    QFrame *FContainerInner = nullptr;
    std::vector<TBookmarkCard *> FCards;
    int FFirstVisibledCardIndex = -1;
    int FStripMargin = 0;
    int FCloseDelay = 50;
    TItemClicked FOnItemClicked;
    TClearClicked FOnClearClicked;
    TDeleteClicked FOnDeleteClicked;
};

// One card: the title and the close button, whose "Tag" property holds the
// card's index.
class TBookmarkSelector::TBookmarkCard : public QFrame
{
    Q_OBJECT
public:
    explicit TBookmarkCard(QWidget *AParent);

    int Index() const;
    void SetIndex(int AValue);
    QString Title() const;
    void SetTitle(const QString &AValue);
    void Active();
    void Unactive();
    bool IsActive() const { return FIsActive; }
    QToolButton *ButtonClose() const { return FButtonClose; }
    QLabel *LabelTitle() const { return FLabelTitle; }
    void SetCursorDisabled(Qt::CursorShape AValue) { FCursorDisabled = AValue; }
    void SetCursorEnabled(Qt::CursorShape AValue) { FCursorEnabled = AValue; }
    // A close was accepted and the card waits for its removal.
    bool IsClosing() const { return FIsClosing; }
    void SetIsClosing(bool AValue) { FIsClosing = AValue; }
    std::function<void(QObject *)> OnItemClicked;
    std::function<void(QObject *)> OnDeleteClicked;

protected:
    void mouseReleaseEvent(QMouseEvent *AEvent) override;

private:
    // The title's width plus "W", the label's margins and the close button's room, made even.
    void UpdateWidth();

    Qt::CursorShape FCursorDisabled = Qt::ArrowCursor;
    Qt::CursorShape FCursorEnabled = Qt::ArrowCursor;
    QWidget *FLayoutClose = nullptr;
    QToolButton *FButtonClose = nullptr;
    QLabel *FLabelTitle = nullptr;
    bool FIsActive = false;
    bool FIsClosing = false;
};
