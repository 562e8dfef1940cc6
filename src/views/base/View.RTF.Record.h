#pragma once
// TViewRtfRecord: a screen that reads or edits the rich-text document of
// one record (a job's brief, a work procedure): the record's title over the
// editor, "СОХРАНИТЬ" and "ОТМЕНА" ("ЗАКРЫТЬ" when read only) below it.
// Saving stores the editor's RTF in the record and sends the whole record as
// its update, then stays on the screen; the other button goes back without
// a request. With no record handed over (one the service does not know)
// there is nothing to save: the save button stays hidden and a save sends
// nothing. TViewRtfRecordOf<TDecl> binds it to an engine declaration whose
// update reports into the broker (Controller.Broker.Entity.Held.h).
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Status.h"
#include "views/base/View.RTF.Editor.h"

#include <cstdint>

class QPushButton;

class TViewRtfRecord : public TViewRtfEditor
{
public:
    // The wait states besides 0 (idle).
    enum : std::uint16_t { WaitStateSave = 1, WaitStateLeave = 2 };

    // AHeading: the first heading line ("Должностная инструкция").
    TViewRtfRecord(TBroker *ABroker, const QString &AHeading);

    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonSave = nullptr;
    QPushButton *ButtonCancel = nullptr;

    void SetIsEditable(bool AValue) override;
    void InitializeView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void ResizeView() override;
    void ScreenTasks(RViewBase &ANewView) override;
    using TViewRtfEditor::MakeError;
    void MakeError(const QString &AErrorCodes) override;

    void ButtonSaveClick();
    void ButtonCancelClick();

protected:
    // A record the service knows is on screen: only then is there something to save.
    virtual bool IsRecordLoaded() const = 0;
    // Puts ADocument into the record and starts its update.
    virtual void StartRecordSave(const QString &ADocument) = 0;
    // Where the update reports; null without a broker.
    virtual TRemoteData *SaveStatus() const = 0;
    // "Должностная инструкция сохранена." and "Не удается сохранить должностную инструкцию."
    virtual QString SavedText() const = 0;
    virtual QString SaveErrorText() const = 0;

    // The record's title in the second heading, its document in the editor.
    void ShowRecord(const QString &ATitle, const QString &ADocument);

private:
    // The save button shows where there is something to save and the user may.
    void UpdateButtons();
};

template <class TDecl>
class TViewRtfRecordOf : public TViewRtfRecord
{
public:
    using TEntity = typename TDecl::TEntity;
    using TGetDocument = QString (TEntity::*)() const;
    using TSetDocument = void (TEntity::*)(const QString &);

    TViewRtfRecordOf(TBroker *ABroker, const QString &AHeading, TGetDocument AGet, TSetDocument ASet)
        : TViewRtfRecord(ABroker, AHeading), FGet(AGet), FSet(ASet)
    {
    }

    const TEntity &Record() const { return FRecord; }
    // Copies ARecord (null: an empty record, id -1) and shows it.
    void SetRecord(const TEntity *ARecord)
    {
        if (ARecord)
            FRecord.Assign(ARecord);
        else
            FRecord.Clear();
        ShowRecord(FRecord.Title(), (FRecord.*FGet)());
    }

    void ApplyDefaultValues() override
    {
        TViewRtfRecord::ApplyDefaultValues();
        SetRecord(nullptr);
    }

protected:
    bool IsRecordLoaded() const override { return FRecord.Id() >= 0; }
    void StartRecordSave(const QString &ADocument) override
    {
        (FRecord.*FSet)(ADocument);
        StartHeldEntityUpdate<TDecl>(*Broker(), FRecord);
    }
    TRemoteData *SaveStatus() const override { return Broker() ? &TDecl::HeldUpdate(*Broker()) : nullptr; }

private:
    TGetDocument FGet;
    TSetDocument FSet;
    TEntity FRecord;
};
