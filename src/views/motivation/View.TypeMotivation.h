#pragma once
// TViewTypeMotivation: the card "НАСТРОЙКА ТИПА МОТИВАЦИИ" of one motivation
// type's settings: the percent components with their modes, the on/off
// motivations and the three correction scales in grids (View.TypeMotivation.Grids.h),
// the complex-bonus switch, and the org structures and own legal entities a
// director's bonus is computed over, shown as removable cards. The name and
// the visibility of the type belong to the types list.
//
// Opened from the list, it shows the type the list fetched (SetTypeMotivation)
// and does not fetch it again; opened any other way it fetches the type whose
// id it holds, once the signed-in role has come. A card without a type fetches
// and saves nothing. Saving sends the settings record alone: the first save
// of a type creates it, and the record's id is kept from the reply, so a
// second save replaces the same record.
//
// A scale or the director's section shows only while a component uses it;
// collapsed, it keeps its values and they are saved with the rest. Only the
// data-access and view levels of the role's "type_motivations" right allow
// changes.
#include "views/base/View.Base.AuthRole.h"

#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class TFlowLayout;
class TSimpleItem;
class TTypeMotivation;
class TTypeMotivationComponentsGrid;
class TTypeMotivationGrid;
class TTypeMotivationScaleGrid;
template <class T>
class TBrokerTaskStatus;

class TViewTypeMotivation : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewTypeMotivation)

public:
    enum : std::uint16_t { WaitRole = 1, WaitTypeRetrieve = 2, WaitTypeUpdate = 3 };
    // What a binding card stands for, kept in its close button's Tag.
    enum : int { BindingStructure = 1, BindingCompany = 2 };
    // The delay before a closed binding card goes.
    static constexpr int CardRemoveDelayMs = 300;

    // One binding card; the controls belong to PanelLeaderBonus.
    struct TLeaderBonusCard
    {
        QFrame *RectangleCard = nullptr;
        QWidget *LayoutButtonClose = nullptr;
        QToolButton *ButtonClose = nullptr;
        QLabel *LabelTitle = nullptr;
    };

    explicit TViewTypeMotivation(TBroker *ABroker);
    ~TViewTypeMotivation() override;

    // ---- components ----
    QToolButton *SpeedButtonBookmark = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QLabel *LabelHeaderValue = nullptr;
    QScrollArea *VertScrollBoxData = nullptr;
    TTypeMotivationComponentsGrid *GridData1 = nullptr;
    QWidget *LayoutGrid2 = nullptr;
    QWidget *LayoutGrid3 = nullptr;
    QWidget *LayoutGrid4 = nullptr;
    TTypeMotivationScaleGrid *GridData2 = nullptr;
    TTypeMotivationScaleGrid *GridData3 = nullptr;
    TTypeMotivationScaleGrid *GridData4 = nullptr;
    QCheckBox *CheckBoxDisableComplexBonus = nullptr;
    QLabel *LabelDisableComplexBonus = nullptr;
    QWidget *LayoutLeaderBonus = nullptr;
    QWidget *PanelLeaderBonus = nullptr;
    QPushButton *ButtonStructureAdd = nullptr;
    QPushButton *ButtonCompanyAdd = nullptr;
    QPushButton *ButtonSave = nullptr;

    // ---- the type ----
    // The card's own copy, as last shown or saved (the controls may differ).
    const TTypeMotivation &TypeMotivation() const { return *FTypeMotivation; }
    // Copies AValue (null clears the copy) and shows it.
    void SetTypeMotivation(const TTypeMotivation *AValue);
    const std::vector<TLeaderBonusCard> &LeaderBonusCards() const { return FLeaderBonusCards; }
    // Whether a section below the components grid is open.
    static bool IsSectionShown(const QWidget *ASection);
    // The role's "type_motivations" right with its data-access and view levels.
    bool RetrieveIsEditAllowed() const;

    // ---- what the user does ----
    void ButtonSaveClick();
    void ButtonStructureAddClick();
    void ButtonCompanyAddClick();
    // A card's close button: the card goes CardRemoveDelayMs later.
    void ButtonCloseClick(QObject *ASender);

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
    void InitializeView() override;
    void ApplyScreenOptions() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void AfterSwitchToView() override;
    void ResizeView() override;
    void ScreenTasks(RViewBase &ANewView) override;
    void DisableClicks() override;
    void EnableClicks() override;
    void ResetEditFocuses() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;

private:
    void CreateComponents();
    QWidget *CreateScaleSection(QWidget *AParent, const char *AName, const char *ATitleName,
                                TTypeMotivationScaleGrid *AGrid);
    std::vector<TTypeMotivationGrid *> Grids() const;
    void ApplyTypeMotivationToComponents();
    void ApplyComponentsToTypeMotivation();
    void UpdateSections();
    static void ShowSection(QWidget *ASection, bool AIsShown);
    void EnableEditing(bool AIsEnabled);
    void AddBinding(bool AIsCompany, QWidget *AButton);
    void LeaderBonusCardAdd(bool AIsCompany, const TSimpleItem &AItem);
    void LeaderBonusCardDelete(std::size_t AIndex);
    void LeaderBonusCardsClear();
    void LeaderBonusCardsApply();
    int IndexOfLeaderBonusCard(int AKind, const QString &AKey) const;
    void WaitTypeMotivationRetrieve();
    void WaitTypeMotivationUpdate();

    std::unique_ptr<TTypeMotivation> FTypeMotivation;
    std::vector<TLeaderBonusCard> FLeaderBonusCards;
    TFlowLayout *FLeaderBonusFlow = nullptr;
    // Shared with the running tasks: dropping the card never frees one under them.
    std::shared_ptr<TBrokerTaskStatus<TTypeMotivation>> FStatusTypeMotivationRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TTypeMotivation>> FStatusTypeMotivationUpdate;
};
