#pragma once
// TViewRequestActivityComment: the body of the comment dialog of a request
// step: a heading, a multi-line plain-text field and OK / Cancel. Step
// comments keep their line breaks as "<br>"; here they are plain lines.
// Read-only, it offers OK alone. It talks to no service; its host form
// (TFormRequestActivityComment) polls ScreenTasks for the clicks.
#include "views/base/View.Base.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TViewRequestActivityComment : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewRequestActivityComment)

public:
    explicit TViewRequestActivityComment(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("request_activity_comment"); }
    static QString TranslateTitleItem() { return QStringLiteral("request_activity_comment_title"); }

    // ---- components ----
    QWidget *LayoutHeader = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QWidget *LayoutComment = nullptr;
    QPlainTextEdit *MemoComment = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonOk = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // The lines joined with "<br>"; written, the text is split there into lines.
    QString Comment() const;
    void SetComment(const QString &AValue);
    bool IsReadOnly() const { return FIsReadOnly; }
    // Read-only: the text cannot change and Cancel is hidden.
    void SetIsReadOnly(bool AValue);

    void ButtonOkClick() { FIsOk = true; }
    void ButtonCancelClick() { FIsCancel = true; }
    // The host's poll: which button was clicked.
    using TViewBase::ScreenTasks;
    void ScreenTasks(bool &AIsOk, bool &AIsCancel) const;
    double RetrieveContentWidth() const { return 500; }
    // Header, comment and buttons with their margins, made even.
    void UpdateHeight();

    // ---- from the base ----
    QString TranslateTitle() const override { return Text("request_activity_comment_title"); }
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void AfterSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void ResizeView() override;

private:
    void PlaceButtons();
    QString Text(const char *AKey) const;

    bool FIsReadOnly = true;
    bool FIsOk = false;
    bool FIsCancel = false;
};
