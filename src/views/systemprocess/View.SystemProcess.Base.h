#pragma once
// TViewSystemProcessBase: the editor of one block of a system process
// (approval, execution or confirmation) inside the process card. It edits
// its own copy of the block: the switch, the assignee algorithm with its
// fixed user, executor per legal entity or user list with one default, the
// conditions, permissions and notifications (select dialogs), the total and
// net time, the bonus and penalty ranges and the instruction (RTF). The
// algorithm, the people and the three flag groups go into the block as they
// are chosen; Check validates the typed inputs, marks the faulty edits and
// writes them into the block. The editor never talks to the service itself
// beyond the users picker.
//
// The three blocks differ only in their type: their title and whether the
// algorithm choice offers the time-plan executor and the current profile's
// user (execution and confirmation do, approval does not).
#include "models/systemprocess/Model.SystemProcess.Config.h"
#include "views/base/View.Base.AuthRole.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCompanies;
class TDropDownEditButton;
class TGrid;
class TRichTextEditor;

class TViewSystemProcessBase : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewSystemProcessBase)

public:
    using TNotifyEvent = std::function<void(TViewBase *ASender)>;
    enum TCompaniesColumn : int { ColumnCompany = 0, ColumnExecutor = 1, ColumnExecutorButton = 2 };
    enum TUsersColumn : int { ColumnUser = 0, ColumnDefault = 1, ColumnDelete = 2 };

    explicit TViewSystemProcessBase(TBroker *ABroker, TSystemProcessBlock ABlockType = TSystemProcessBlock::Approval);
    ~TViewSystemProcessBase() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("system_process_base"); }
    static QString TranslateTitleItem() { return QStringLiteral("system_process_base_title"); }
    static QString TranslateVideoItem() { return QStringLiteral("system_process_base_video"); }

    // The type of the block edited here.
    TSystemProcessBlock BlockType() const;

    // The block being edited. Writing copies ABlock (null clears it) and shows it.
    const TSystemProcessConfigBlock &Block() const { return *FBlock; }
    void SetBlock(const TSystemProcessConfigBlock *ABlock);
    // The tenant's own companies. Writing copies the list and rebuilds the
    // executors per legal entity from it: one entry per company, keeping the
    // executor stored for it; entries of other companies go. An empty list
    // leaves the stored entries as they are.
    const TCompanies &Companies() const { return *FCompanies; }
    void SetCompanies(const TCompanies *ACompanies);
    // Raised by the user's actions in the block, so the card clears its errors.
    void SetOnResetErrors(TNotifyEvent AValue) { FOnResetErrors = std::move(AValue); }

    // Validates the typed inputs and writes them into Block; false (with the
    // faulty edits marked and one pop-up) when the block may not be saved.
    // A switched-off block passes at once.
    virtual bool Check();

    // ---- what the user does ----
    void CheckBoxIsEnabledChange();
    void ButtonAlgorithmClick();
    void ButtonUserClick();
    void ButtonUserAddClick();
    void ButtonConditionsClick();
    void ButtonPermissionsClick();
    void ButtonMessagesClick();
    void CheckBoxIsMotivationChange();
    void CheckBoxIsManualChange();
    // The executor picker of the company in data row AIndex (0-based).
    void GridCompaniesExecutorClick(int AIndex);
    // Asks, then removes the user of data row AIndex.
    void GridUsersDeleteClick(int AIndex);
    // The default box of data row AIndex after a click: ticked, it becomes
    // the list's only default; unticked, that user is no default any more.
    void GridUsersDefaultClick(int AIndex);

    // ---- from the base ----
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void ResizeView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;

    // ---- components ----
    QWidget *LayoutIsEnabled = nullptr;
    QCheckBox *CheckBoxIsEnabled = nullptr;
    QLabel *LabelIsEnabledTitle = nullptr;
    QWidget *PanelData = nullptr;
    QLineEdit *EditAlgorithm = nullptr;
    TDropDownEditButton *ButtonAlgorithm = nullptr;
    QWidget *LayoutAlgorithmDetail = nullptr;
    QWidget *LayoutUser = nullptr;
    QLineEdit *EditUser = nullptr;
    TDropDownEditButton *ButtonUser = nullptr;
    QWidget *LayoutCompanies = nullptr;
    TGrid *GridCompanies = nullptr;
    QWidget *LayoutUsers = nullptr;
    QPushButton *ButtonUserAdd = nullptr;
    TGrid *GridUsers = nullptr;
    QLineEdit *EditConditions = nullptr;
    TDropDownEditButton *ButtonConditions = nullptr;
    QLineEdit *EditPermissions = nullptr;
    TDropDownEditButton *ButtonPermissions = nullptr;
    QLineEdit *EditMessages = nullptr;
    TDropDownEditButton *ButtonMessages = nullptr;
    QLineEdit *EditTotalTime = nullptr;
    QLineEdit *EditTime = nullptr;
    QCheckBox *CheckBoxIsMotivation = nullptr;
    QWidget *LayoutMotivationDetail = nullptr;
    QLabel *LabelBonusTitle = nullptr;
    QLineEdit *EditBonusStart = nullptr;
    QLineEdit *EditBonusEnd = nullptr;
    QLabel *LabelPenaltyTitle = nullptr;
    QLineEdit *EditPenaltyStart = nullptr;
    QLineEdit *EditPenaltyEnd = nullptr;
    QCheckBox *CheckBoxIsManual = nullptr;
    QWidget *LayoutManualDetail = nullptr;
    TRichTextEditor *RichEditorManual = nullptr;

protected:
    // The translated text of a key of this view's groups.
    QString BlockText(const char *AKey) const;

private:
    void CreateComponents();
    QWidget *AddRow(QWidget *AParent, const QString &ACaption, QWidget *AInput, bool AIsRequired,
                    const QString &AHint = QString());
    QLineEdit *MakeChoiceEdit(QWidget *AParent, const char *AName, TDropDownEditButton *&AButton,
                              void (TViewSystemProcessBase::*AClick)());
    // The block on screen; the handlers of the three boxes stay quiet.
    void UpdateView();
    void UpdateAlgorithm();
    void UpdateHeights();
    void UpdateGridCompanies();
    void UpdateGridCompaniesRow(int AIndex);
    // The executor button shows in one row at most: the hovered or selected one.
    void ShowGridCompaniesButton(int ARow);
    void UpdateGridUsers();
    void UpdateGridUsersRow(int AIndex);
    void UpdateConditions();
    void UpdatePermissions();
    void UpdateMessages();
    void NotifyResetErrors();
    // The three flag dialogs: one table each.
    struct TFlagItem;
    void ChooseFlags(QWidget *AButton, const char *ATitleKey, std::initializer_list<TFlagItem> AItems);
    void ChooseFlagsOrRaise(QWidget *AButton, const char *ATitleKey, std::initializer_list<TFlagItem> AItems);
    // The users picker for one user: AId and the names in and out; true on a confirmed choice.
    bool PickUser(QWidget *AButton, bool AIsUnselect, std::int64_t &AId, QString &ALastName, QString &AFirstName,
                  QString &AMiddleName);
    QString GetManual() const;
    void SetManual(const QString &AValue);
    QList<QLineEdit *> CheckedEdits() const;

    struct TErrorMark;
    static const TErrorMark ErrorMarks[];

    std::unique_ptr<TSystemProcessConfigBlock> FBlock;
    std::unique_ptr<TCompanies> FCompanies;
    TNotifyEvent FOnResetErrors;
    QList<QLabel *> FRowTitles;
    int FSelectedCompanyRow = -1;
    bool FIsClicksEnabled = true;
    // Both directions of DisableClicks/EnableClicks for the block's own controls.
    void SetBlockClicks(bool AIsEnabled);
    bool FIsUpdating = false;
};

class TViewSystemProcessApproval : public TViewSystemProcessBase
{
    CORVANTA_VIEW_CLASS(TViewSystemProcessApproval)
public:
    explicit TViewSystemProcessApproval(TBroker *ABroker) : TViewSystemProcessBase(ABroker, TSystemProcessBlock::Approval) {}
    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("system_process_approval"); }
    static QString TranslateTitleItem() { return QStringLiteral("system_process_approval_title"); }
    static QString TranslateVideoItem() { return QStringLiteral("system_process_approval_video"); }
};

class TViewSystemProcessExecute : public TViewSystemProcessBase
{
    CORVANTA_VIEW_CLASS(TViewSystemProcessExecute)
public:
    explicit TViewSystemProcessExecute(TBroker *ABroker) : TViewSystemProcessBase(ABroker, TSystemProcessBlock::Execute) {}
    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("system_process_execute"); }
    static QString TranslateTitleItem() { return QStringLiteral("system_process_execute_title"); }
    static QString TranslateVideoItem() { return QStringLiteral("system_process_execute_video"); }
};

class TViewSystemProcessConfirmation : public TViewSystemProcessBase
{
    CORVANTA_VIEW_CLASS(TViewSystemProcessConfirmation)
public:
    explicit TViewSystemProcessConfirmation(TBroker *ABroker) : TViewSystemProcessBase(ABroker, TSystemProcessBlock::Confirmation) {}
    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("system_process_confirmation"); }
    static QString TranslateTitleItem() { return QStringLiteral("system_process_confirmation_title"); }
    static QString TranslateVideoItem() { return QStringLiteral("system_process_confirmation_video"); }
};
