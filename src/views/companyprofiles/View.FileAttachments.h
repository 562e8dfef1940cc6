#pragma once
// TViewFileAttachments: one titled section of attached files inside a card.
// It lists the files (stored ones by name, picked ones by their local name),
// adds files picked in the open-file dialog as new ones of the kind
// NewContent, and removes files: a picked one simply leaves, a stored one
// only while IsExitsDeleteEnabled. Nothing is sent from here: the host reads
// Attachments when it saves. OnHeightChange tells the host that the section
// grew or shrank; OnResetErrors that the user acted in it.
#include "models/common/Model.FileAttachment.h"
#include "views/base/View.Base.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;

class TViewFileAttachments : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewFileAttachments)

public:
    using TNotifyEvent = std::function<void(TViewBase *ASender)>;

    explicit TViewFileAttachments(TBroker *ABroker);
    ~TViewFileAttachments() override;

    // ---- components ----
    QLabel *LabelTitle = nullptr;
    QPushButton *ButtonAdd = nullptr;
    QWidget *LayoutFiles = nullptr;

    void SetTitle(const QString &AValue);
    const TFileAttachments &Attachments() const { return *FAttachments; }
    // Copies the list (null empties it) and redraws.
    void SetAttachments(const TFileAttachments *AValue);
    void SetIsAddEnabled(bool AValue);
    void SetIsDeleteEnabled(bool AValue);
    // Stored files may be removed too (picked ones always may).
    void SetIsExitsDeleteEnabled(bool AValue);
    void SetDialogTitle(const QString &AValue) { FDialogTitle = AValue; }
    void SetDialogFilter(const QString &AValue) { FDialogFilter = AValue; }
    const QString &NewContent() const { return FNewContent; }
    void SetNewContent(const QString &AValue) { FNewContent = AValue; }
    void SetOnHeightChange(TNotifyEvent AValue) { FOnHeightChange = std::move(AValue); }
    void SetOnResetErrors(TNotifyEvent AValue) { FOnResetErrors = std::move(AValue); }

    // ---- what the user does ----
    // The open-file dialog; the chosen files are added.
    void ButtonAddClick();
    // Files as new attachments of the kind NewContent.
    void AddFiles(const QStringList &AFileNames);
    void DeleteFile(int AIndex);
    // The delete button of the row AIndex; null when there is none.
    QPushButton *DeleteButton(int AIndex) const;

    // ---- from the base ----
    void InitializeView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    double RetrieveHeight() const override;

private:
    void Redraw();
    void NotifyResetErrors();

    std::unique_ptr<TFileAttachments> FAttachments;
    QVBoxLayout *FRows = nullptr;
    QList<QPushButton *> FDeleteButtons;
    QString FDialogTitle;
    QString FDialogFilter;
    QString FNewContent;
    bool FIsAddEnabled = false;
    bool FIsDeleteEnabled = false;
    bool FIsExitsDeleteEnabled = false;
    bool FIsClicksEnabled = true;
    TNotifyEvent FOnHeightChange;
    TNotifyEvent FOnResetErrors;
};
