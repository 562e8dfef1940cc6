#pragma once
// TViewSystemProcess ("СИСТЕМНЫЙ ПРОЦЕСС"): the card of one system process.
// It shows the process's header (title, project or not, description,
// comment, all as the service sent them, in plain text), the process switch
// and the three block editors, approval, execution and confirmation. The
// list hands over the process it shows (SetSystemProcess); once the user's
// role has come the card reloads it by its configuration id, then fetches
// every page of the tenant's companies for the executors per legal entity.
// Save lets each block check and write back its inputs and, only when all
// three pass, sends the whole configuration. Nothing can be saved before a
// process has been loaded; a primary process cannot be switched off here.
#include "views/base/View.Base.AuthRole.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class TCompanies;
class TSystemProcess;
class TViewSystemProcessBase;

class TViewSystemProcess : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewSystemProcess)

public:
    enum : std::uint16_t { WaitStateAuthRole = 1 };

    explicit TViewSystemProcess(TBroker *ABroker);
    ~TViewSystemProcess() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("system_process"); }
    static QString TranslateTitleItem() { return QStringLiteral("system_process_title"); }
    static QString TranslateVideoItem() { return QStringLiteral("system_process_video"); }

    // The process shown. Writing copies AValue (null clears it) and shows it.
    const TSystemProcess &SystemProcess() const { return *FProcess; }
    void SetSystemProcess(const TSystemProcess *AValue);
    // 0 approval, 1 execution, 2 confirmation.
    TViewSystemProcessBase *BlockViews(int AIndex) const { return FBlockViews.at(AIndex); }
    // Whether a process has come from the service, so that it can be saved.
    bool IsLoaded() const { return FIsLoaded; }

    void ButtonSaveClick();
    // The blocks' error reset.
    void ViewResetErrors();

    // ---- from the base ----
    QString BookmarkTitle() const override;
    void SetIsBookmarked(bool AValue) override;
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void AfterSwitchToView() override;
    void ResizeView() override;
    void StartDataRetrieve() override;
    void ScreenTasks(RViewBase &ANewView) override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;

    // ---- components ----
    QToolButton *SpeedButtonBookmark = nullptr;
    QCheckBox *CheckBoxIsEnabled = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QScrollArea *VertScrollBoxProcess = nullptr;
    QLabel *LabelIsProject = nullptr;
    QLabel *LabelDescription = nullptr;
    QLabel *LabelComment = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonSave = nullptr;

private:
    struct TStatuses;

    void CreateComponents();
    void UpdateView();
    void UpdateConfig();
    void UpdateSwitch();
    // Asks for one page of the tenant's companies.
    void StartCompaniesRetrieve(int APage);
    void WaitCompaniesRetrieve();
    void WaitProcessRetrieve();
    void WaitProcessUpdate();

    std::unique_ptr<TStatuses> FStatuses;
    std::unique_ptr<TSystemProcess> FProcess;
    // The pages of companies gathered so far.
    std::unique_ptr<TCompanies> FCompanies;
    std::array<TViewSystemProcessBase *, 3> FBlockViews{};
    bool FIsLoaded = false;
    bool FIsClicksEnabled = true;
};
