#include "views/request/View.Request.Activity.Comment.h"

#include "core/Core.Strings.h"
#include "helpers/Helper.Align.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

CORVANTA_VIEW_CLASS_IMPL(TViewRequestActivityComment, TViewBase)

namespace {

constexpr TViewTextDefault RequestActivityCommentTexts[] = {
    {"request_activity_comment_title", "Комментарий"},
    {"request_activity_comment_header", "Комментарий:"},
};

constexpr int ButtonGap = 5;

} // namespace

TViewRequestActivityComment::TViewRequestActivityComment(TBroker *ABroker) : TViewBase(ABroker)
{
    using namespace ViewBuild;
    SetPadding(Container(), QMargins(0, 10, 0, 0));
    LayoutHeader = MakeChild<QWidget>(Container(), "LayoutHeader");
    Place(LayoutHeader, TAlignLayout::Top, QMargins(10, 0, 10, 0), 0, 34);
    SetPadding(LayoutHeader, QMargins(0, 2, 0, 2));
    LabelHeaderTitle = MakeDialogTitle(LayoutHeader);
    LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
    LabelHeaderTitle->setTextFormat(Qt::PlainText);
    Place(LabelHeaderTitle, TAlignLayout::Client, QMargins(), 0, 0);
    LayoutComment = MakeChild<QWidget>(Container(), "LayoutComment");
    Place(LayoutComment, TAlignLayout::Top, QMargins(10, 0, 10, 0), 0, 186);
    MemoComment = MakeChild<QPlainTextEdit>(LayoutComment, "MemoComment");
    MemoComment->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoComment->setTabChangesFocus(true);
    Place(MemoComment, TAlignLayout::Client, QMargins(), 0, 0);
    LayoutButtons = MakeChild<QWidget>(Container(), "LayoutButtons");
    Place(LayoutButtons, TAlignLayout::Bottom, QMargins(10, 30, 10, 10), 0, 30);
    ButtonCancel = MakeChild<QPushButton>(LayoutButtons, "ButtonCancel");
    ButtonOk = MakeChild<QPushButton>(LayoutButtons, "ButtonOk");
    for (QPushButton *button : {ButtonOk, ButtonCancel}) {
        button->resize(100, 30);
        SetMargins(button, QMargins(ButtonGap, 0, 0, 0));
    }
    OnResize(LayoutButtons, [this] { PlaceButtons(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

void TViewRequestActivityComment::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), RequestActivityCommentTexts);
}

QString TViewRequestActivityComment::Text(const char *AKey) const
{
    return TranslateViewText(RequestActivityCommentTexts, QString::fromLatin1(AKey));
}

void TViewRequestActivityComment::InitializeView()
{
    TViewBase::InitializeView();
    InitializeMemo(MemoComment, false);
    FIsOk = false;
    FIsCancel = false;
    InitializeButton(ButtonOk, TranslateText(QStringLiteral("button_ok"), QStringLiteral("OK")), false);
    InitializeButton(ButtonCancel, TranslateText(QStringLiteral("button_cancel"), QStringLiteral("ОТМЕНА")), false);
    PlaceButtons();
    // Enter outside the comment field confirms; the dialog takes its default here, once it hosts the view.
    ButtonCancel->setAutoDefault(false);
    ButtonOk->setDefault(true);
    ApplyDefaultValues();
}

void TViewRequestActivityComment::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    SetComment(QString());
    SetIsReadOnly(true);
}

void TViewRequestActivityComment::ApplyScreenOptions()
{
    try {
        TViewBase::ApplyScreenOptions();
        QPalette palette = Container()->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(GetThemeColor(QStringLiteral("dialog_backgound"))));
        Container()->setPalette(palette);
        Container()->setAutoFillBackground(true);
        LabelHeaderTitle->setText(Text("request_activity_comment_header"));
        ButtonOk->setText(TranslateText(QStringLiteral("button_ok"), QStringLiteral("OK")));
        ButtonCancel->setText(TranslateText(QStringLiteral("button_cancel"), QStringLiteral("ОТМЕНА")));
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewRequestActivityComment::AfterSwitchToView()
{
    TViewBase::AfterSwitchToView();
    MemoComment->setFocus();
}

void TViewRequestActivityComment::DisableClicks()
{
    TViewBase::DisableClicks();
    MemoComment->setReadOnly(true);
    DisableButton(ButtonOk);
    DisableButton(ButtonCancel);
}

void TViewRequestActivityComment::EnableClicks()
{
    TViewBase::EnableClicks();
    MemoComment->setReadOnly(FIsReadOnly);
    EnableButton(ButtonOk);
    EnableButton(ButtonCancel);
}

void TViewRequestActivityComment::ResizeView()
{
    TViewBase::ResizeView();
    UpdateButtonWidth(ButtonOk, 6, QStringLiteral("WW"));
    UpdateButtonWidth(ButtonCancel, 6, QStringLiteral("WW"));
    PlaceButtons();
}

// OK at the right edge, Cancel to its left.
void TViewRequestActivityComment::PlaceButtons()
{
    const int okX = LayoutButtons->width() - ButtonOk->width();
    ButtonOk->move(okX, 0);
    ButtonCancel->move(okX - MarginsOf(ButtonOk).left() - ButtonCancel->width(), 0);
}

QString TViewRequestActivityComment::Comment() const
{
    return LinesToBrText(MemoComment->toPlainText());
}

void TViewRequestActivityComment::SetComment(const QString &AValue)
{
    // Plain text: markup in a comment is shown as typed, never rendered.
    MemoComment->setPlainText(BrTextToLines(AValue));
}

void TViewRequestActivityComment::SetIsReadOnly(bool AValue)
{
    FIsReadOnly = AValue;
    MemoComment->setReadOnly(AValue);
    ButtonCancel->hide();
    PlaceButtons();
    if (!AValue)
        ButtonCancel->show();
}

void TViewRequestActivityComment::ScreenTasks(bool &AIsOk, bool &AIsCancel) const
{
    AIsOk = FIsOk;
    AIsCancel = FIsCancel;
}

void TViewRequestActivityComment::UpdateHeight()
{
    const auto outer = [](const QWidget *AControl) {
        const QMargins m = MarginsOf(AControl);
        return m.top() + AControl->height() + m.bottom();
    };
    const int total = outer(LayoutHeader) + outer(LayoutComment) + outer(LayoutButtons);
    setFixedHeight(total / 2 * 2 + 2);
}
