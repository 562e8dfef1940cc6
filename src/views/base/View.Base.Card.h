#pragma once
// TViewBaseCard: the card of one record. It opens a record by id (or a new
// one), shows it in the editors bound to the record's fields, saves it as an
// add (new) or an update (loaded) with the screen's field mask, deletes it
// after the user agrees and the service's check says it is not used
// elsewhere, and keeps the wait overlay up while it loads or saves. A failed
// save leaves the user's typing in the editors; every failure reaches the
// user through MakeError:
//
//   "#retrieve[<code>]"  the record could not be loaded
//   "#save[<code>]"      the add or update was refused or failed
//   "#check[<code>]", "#delete[<code>]"   the delete failed
//   "#in_use"            the service reports the record as used elsewhere
//   "#connection"        no answer at all
//
// and the screen's own check before a save (CheckBeforeSave) may add keys
// of its own. The task side is a descendant's: TViewCardOf<TDecl>
// (View.Base.Card.Of.h) binds it to an engine declaration. After a delete
// the card asks the host to return to the screen it came from.
#include "views/base/View.Base.h"

#include <functional>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct TStatusOutcome;

class TViewBaseCard : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewBaseCard)
public:
    // What the card waits for (GetWaitState).
    enum TCardWait : std::uint16_t { CardWaitNone = 0, CardWaitLoad = 1, CardWaitSave = 2, CardWaitCheck = 3, CardWaitDelete = 4 };

    explicit TViewBaseCard(TBroker *ABroker);

    // ---- components ----
    QFrame *PanelArea = nullptr;
    QLabel *LabelTitle = nullptr;
    QWidget *LayoutFields = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonSave = nullptr;
    QPushButton *ButtonDelete = nullptr;

    // The record to show: its id, or below 0 for a new one. It is loaded when
    // the card is shown (StartDataRetrieve).
    void SetEntityId(std::int64_t AId) { FOpenId = AId; }
    std::int64_t EntityId() const override;
    bool IsNew() const { return EntityId() < 0; }
    // Whether an editor differs from the record as loaded or last saved.
    bool IsModified() const;

    // ---- from the base ----
    bool IsBackAvaliable() const override { return true; }
    QString BookmarkTitle() const override;
    void InitializeView() override;
    void ApplyScreenOptions() override;
    void ApplyDefaultValues() override;
    void AfterSwitchToView() override;
    void ResizeView() override;
    void StartDataRetrieve() override;
    void ScreenTasks(RViewBase &ANewView) override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBase::MakeError;
    void MakeError(const QString &AErrorCodes) override;

    // ---- actions (public so hosts and tests can drive them) ----
    void ButtonSaveClick();
    // Asks first; Yes starts the in-use check, a free record is then deleted.
    void ButtonDeleteClick();

protected:
    // ---- what a card states ----
    // The heading above the fields.
    virtual QString CardTitle() const { return {}; }
    // The tags of the fields a save sends ("#base#"); rows without a tag always go.
    virtual QString SaveMask() const { return {}; }
    // Error keys of the screen's own checks ("#title_empty"); empty: the save goes on.
    virtual QString CheckBeforeSave() const { return {}; }
    // The message of an error key (without "#"): "retrieve", "save",
    // "delete", "in_use", or one of the screen's own.
    virtual QString CardErrorText(const QString &AKey) const;
    // The question before a delete.
    virtual QString DeleteQuestion() const;

    // ---- editors bound to the record (the binding's side) ----
    struct TFieldBinding
    {
        QWidget *Editor = nullptr;
        // The record's value into the editor, and whether they differ.
        std::function<void()> Show;
        std::function<bool()> IsChanged;
    };
    // One titled row in LayoutFields holding AEditor; returns the editor.
    QWidget *AddFieldRow(const QString &ATitle, QWidget *AEditor);
    void AddBinding(TFieldBinding ABinding) { FBindings.push_back(std::move(ABinding)); }
    const std::vector<TFieldBinding> &Bindings() const { return FBindings; }
    // Every editor from the record.
    void ShowEntity();

    // ---- the task side (TViewCardOf); the defaults hold no record ----
    virtual std::int64_t RecordId() const { return -1; }
    // An empty record with no id.
    virtual void ClearRecord() {}
    virtual void StartLoad(std::int64_t AId) { Q_UNUSED(AId) }
    virtual void StartSave(bool AIsNew, const QString &AMask) { Q_UNUSED(AIsNew) Q_UNUSED(AMask) }
    virtual void StartCheck(std::int64_t AId) { Q_UNUSED(AId) }
    virtual void StartDelete(std::int64_t AId) { Q_UNUSED(AId) }
    // Load and save copy the record the service returned.
    virtual TStatusOutcome WaitLoad();
    virtual TStatusOutcome WaitSave();
    virtual TStatusOutcome WaitCheck(bool &AIsUsed);
    virtual TStatusOutcome WaitDelete();
    // After a loaded or saved record is shown.
    virtual void AfterShowRecord() {}

private:
    void CreateComponents();
    void Wait(TCardWait AWait);
    // One tick of the current wait; true when the host should go back.
    bool WaitStep();
    void UpdateButtons();

    std::vector<TFieldBinding> FBindings;
    std::int64_t FOpenId = -1;
    int FRowCount = 0;
};
