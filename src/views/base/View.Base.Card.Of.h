#pragma once
// TViewCardOf<TDecl>: a card bound to an engine declaration
// (Controller.Broker.Entity.h). It owns the record and the status objects of
// its load, save, check and delete, and binds editors to the record's
// accessors. A card states its title, its editors and its mask:
//
//   class TViewGadget : public TViewCardOf<TGadgetEntity>
//   {
//       CORVANTA_VIEW_CLASS(TViewGadget)
//   public:
//       explicit TViewGadget(TBroker *ABroker) : TViewCardOf(ABroker)
//       {
//           EditTitle = BindText("EditTitle", u"Название", &TGadget::Title, &TGadget::SetTitle);
//           EditPrice = BindNumber("EditPrice", u"Цена", &TGadget::Price, &TGadget::SetPrice);
//           CheckBoxIsActive = BindCheck("CheckBoxIsActive", u"Активен", &TGadget::IsActive, &TGadget::SetIsActive);
//       }
//   protected:
//       QString CardTitle() const override { return QStringLiteral("ГАДЖЕТ"); }
//       QString SaveMask() const override { return QStringLiteral("#base#"); }
//   };
//   CORVANTA_VIEW_CLASS_IMPL(TViewGadget, TViewBaseCard)     // in its .cpp
#include "controllers/Controller.Broker.Entity.h"
#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "views/base/View.Base.Card.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>

template <class TDecl>
class TViewCardOf : public TViewBaseCard
{
public:
    using TEntity = typename TDecl::TEntity;

    explicit TViewCardOf(TBroker *ABroker) : TViewBaseCard(ABroker) { FRecord.Clear(); }

    // The record as loaded or last saved (the editors may differ).
    const TEntity &Record() const { return FRecord; }

protected:
    // A text editor for a QString field.
    template <class TGet, class TSet>
    QLineEdit *BindText(const char *AName, QStringView ATitle, TGet AGet, TSet ASet)
    {
        auto *edit = MakeEditor<QLineEdit>(AName, ATitle);
        Bind(edit, [edit](const QString &AValue) { edit->setText(AValue); }, [edit] { return edit->text(); }, AGet,
             ASet);
        return edit;
    }
    // A number typed with "." or "," (the record keeps 0 for what does not read as one).
    template <class TGet, class TSet>
    QLineEdit *BindNumber(const char *AName, QStringView ATitle, TGet AGet, TSet ASet)
    {
        auto *edit = MakeEditor<QLineEdit>(AName, ATitle);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Bind(edit, [edit](double AValue) { edit->setText(FloatToText(AValue)); },
             [edit] { return SafeNumber(edit->text(), 0); }, AGet, ASet);
        return edit;
    }
    template <class TGet, class TSet>
    QCheckBox *BindCheck(const char *AName, QStringView ATitle, TGet AGet, TSet ASet)
    {
        auto *check = MakeEditor<QCheckBox>(AName, ATitle);
        Bind(check, [check](bool AValue) { check->setChecked(AValue); }, [check] { return check->isChecked(); }, AGet,
             ASet);
        return check;
    }

    std::int64_t RecordId() const override { return FRecord.Id(); }
    void ClearRecord() override { FRecord.Clear(); }
    void StartLoad(std::int64_t AId) override
    {
        FStatusRecord = std::make_shared<TBrokerTaskStatus<TEntity>>();
        StartEntityRetrieve<TDecl>(Broker(), FStatusRecord, AId);
    }
    void StartSave(bool AIsNew, const QString &AMask) override
    {
        TEntity edited;
        edited.Assign(&FRecord);
        TakeInto(edited);
        FStatusRecord = std::make_shared<TBrokerTaskStatus<TEntity>>();
        if (AIsNew)
            StartEntityAdd<TDecl>(Broker(), FStatusRecord, &edited, AMask);
        else
            StartEntityUpdate<TDecl>(Broker(), FStatusRecord, &edited, AMask);
    }
    void StartCheck(std::int64_t AId) override
    {
        FStatusCheck = std::make_shared<TBrokerTaskStatus<TEntityCheck>>();
        StartEntityCheck<TDecl>(Broker(), FStatusCheck, AId);
    }
    void StartDelete(std::int64_t AId) override
    {
        FStatusDelete = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
        StartEntityDelete<TDecl>(Broker(), FStatusDelete, AId);
    }
    TStatusOutcome WaitLoad() override { return WaitRecord(QStringLiteral("#retrieve")); }
    TStatusOutcome WaitSave() override { return WaitRecord(QStringLiteral("#save")); }
    TStatusOutcome WaitCheck(bool &AIsUsed) override
    {
        return WatchStatus(FStatusCheck.get(), QStringLiteral("#check"),
                           [&] { AIsUsed = FStatusCheck->Entity().IsUsed(); });
    }
    TStatusOutcome WaitDelete() override { return WatchStatus(FStatusDelete.get(), QStringLiteral("#delete")); }

private:
    template <class TEditor>
    TEditor *MakeEditor(const char *AName, QStringView ATitle)
    {
        auto *editor = new TEditor(this);
        editor->setObjectName(QString::fromLatin1(AName));
        AddFieldRow(ATitle.toString(), editor);
        return editor;
    }
    // AShow puts a value into the editor, ARead reads the editor's.
    template <class TShow, class TRead, class TGet, class TSet>
    void Bind(QWidget *AEditor, TShow AShow, TRead ARead, TGet AGet, TSet ASet)
    {
        TFieldBinding binding;
        binding.Editor = AEditor;
        binding.Show = [this, AShow, AGet] { AShow(std::invoke(AGet, FRecord)); };
        binding.IsChanged = [this, ARead, AGet] { return ARead() != std::invoke(AGet, FRecord); };
        AddBinding(std::move(binding));
        FTakers.push_back([ARead, ASet](TEntity &ATarget) { std::invoke(ASet, ATarget, ARead()); });
    }
    void TakeInto(TEntity &ATarget) const
    {
        for (const auto &take : FTakers)
            take(ATarget);
    }
    TStatusOutcome WaitRecord(const QString &AErrorKey)
    {
        return WatchStatus(FStatusRecord.get(), AErrorKey, [this] { FRecord.Assign(&FStatusRecord->Entity()); });
    }

    TEntity FRecord;
    std::vector<std::function<void(TEntity &)>> FTakers;
    std::shared_ptr<TBrokerTaskStatus<TEntity>> FStatusRecord;
    std::shared_ptr<TBrokerTaskStatus<TEntityCheck>> FStatusCheck;
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusDelete;
};
