#pragma once
// TViewFileAttachments: the attached files of one kind of one record, as a
// panel inside a card. It lists the files (open, name, who uploaded it,
// date, remove), sorted by a click on the name, author or date header (by
// date, newest first, at the start), adds a file the user picks in the
// open-file dialog as a new one of the kind NewContent, opens a picked file
// from its place and a stored one only from the download cache, and removes
// files: a picked one always, a stored one only while IsExitsDeleteEnabled.
// Nothing is sent from here: the host reads Attachments when it saves, and
// starts the downloads of stored files itself; the panel only watches the
// cache on the ticks its host passes on, and shows a stored file's open
// button once its copy is there.
//
// OnAttachmentsChange tells the host the user added or removed a file,
// OnHeightChange that the panel grew or shrank (3 to 10 rows high),
// OnResetErrors that the user acted in it.
#include "models/common/Model.FileAttachment.h"
#include "views/base/View.Base.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

class TViewFileAttachments : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewFileAttachments)

public:
    using TNotifyEvent = std::function<void(TViewBase *ASender)>;
    static constexpr int HeaderHeight = 30;
    static constexpr int GridHeaderHeight = 29;
    static constexpr int RowHeight = 26;
    // Columns.
    enum : int { ColumnView, ColumnDescription, ColumnAuthor, ColumnDate, ColumnDelete, ColumnCount };

    explicit TViewFileAttachments(TBroker *ABroker);
    ~TViewFileAttachments() override;

    // ---- components ----
    QWidget *LayoutHeaderTitle = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonAdd = nullptr;
    QTableWidget *GridData = nullptr;
    QWidget *LayoutIcons = nullptr;

    // The table of files, or in its place the empty icon area.
    bool IsTable() const;
    void SetIsTable(bool AValue);
    QString Title() const;
    void SetTitle(const QString &AValue);
    const TFileAttachments &Attachments() const { return *FAttachments; }
    // Copies the list (null empties it), sorted as shown; no change is told.
    void SetAttachments(const TFileAttachments *AValue);
    bool IsAddEnabled() const { return FIsAddEnabled; }
    void SetIsAddEnabled(bool AValue);
    bool IsDeleteEnabled() const;
    // The remove column shown or not.
    void SetIsDeleteEnabled(bool AValue);
    // Stored files may be removed too (picked ones always may).
    void SetIsExitsDeleteEnabled(bool AValue);
    void SetDialogTitle(const QString &AValue) { FDialogTitle = AValue; }
    // "Все файлы|*.*|Документы|*.doc;*.pdf" (Platform.FileDialog.h).
    void SetDialogFilter(const QString &AValue) { FDialogFilter = AValue; }
    const QString &NewContent() const { return FNewContent; }
    void SetNewContent(const QString &AValue) { FNewContent = AValue; }
    void SetOnAttachmentsChange(TNotifyEvent AValue) { FOnAttachmentsChange = std::move(AValue); }
    void SetOnHeightChange(TNotifyEvent AValue) { FOnHeightChange = std::move(AValue); }
    void SetOnResetErrors(TNotifyEvent AValue) { FOnResetErrors = std::move(AValue); }
    // The sort column (ColumnDescription, ColumnAuthor or ColumnDate) and its direction.
    int SortColumn() const { return FSortColumn; }
    bool IsSortAsc() const { return FIsSortAsc; }

    // ---- what the user does ----
    // The open-file dialog; a chosen file is added.
    void ButtonAddClick();
    // Picked paths as new attachments of the kind NewContent, by the signed-in user.
    void AddFiles(const QStringList &AFileNames);
    // A click on the header of AColumn: the sort column, or the other direction.
    void GridColumnClick(int AColumn);
    // The open button of row AIndex: the picked file, or the cache's copy of a
    // stored one; a warning when there is nothing to open.
    void OpenFile(int AIndex);
    // The remove button of row AIndex: a picked file, or a stored one while IsExitsDeleteEnabled.
    void DeleteFile(int AIndex);
    // The buttons and pictures of row AIndex; null past the last row.
    QPushButton *ViewButton(int AIndex) const;
    QPushButton *DeleteButton(int AIndex) const;
    QLabel *WaitImage(int AIndex) const;
    QLabel *ErrorImage(int AIndex) const;

    // ---- from the base ----
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void DisableClicks() override;
    void EnableClicks() override;
    double RetrieveHeight() const override;
    void ScreenTasks(RViewBase &ANewView) override;
    // {"Config":{"ViewWidth":"80","DescriptionWidth":"300",...}}: numbers as strings, read back as either.
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;

private:
    struct TGridRow
    {
        QWidget *LayoutView = nullptr;
        QLabel *ImageViewError = nullptr;
        QLabel *ImageViewWait = nullptr;
        QPushButton *ButtonView = nullptr;
        QWidget *LayoutDelete = nullptr;
        QPushButton *ButtonDelete = nullptr;
    };

    void NotifyResetErrors();
    void NotifyAttachmentsChange();
    void SortAttachments();
    void UpdateSortHeaders();
    void UpdateGridRows();
    void GridRowAdd();
    void GridRowUpdate(int AIndex);
    void GridRowDelete(int AIndex);
    // The stored copy of a downloaded file, empty while it is awaited.
    QString CachedFileName(const TFileAttachment &AAttachment) const;
    // Turns awaited files whose copy has come into open buttons.
    void CheckFiles();
    void UpdateHeight();
    int RowIndexOf(const QObject *ASender) const;

    std::unique_ptr<TFileAttachments> FAttachments;
    std::vector<TGridRow> FGridRows;
    QString FDialogTitle;
    QString FDialogFilter;
    QString FNewContent;
    bool FIsAddEnabled = false;
    bool FIsExitsDeleteEnabled = false;
    bool FIsClicksEnabled = true;
    int FSortColumn = ColumnDate;
    bool FIsSortAsc = false;
    TNotifyEvent FOnAttachmentsChange;
    TNotifyEvent FOnHeightChange;
    TNotifyEvent FOnResetErrors;
};

// Opens a picked file (ALocalFileName) where it lies, else a stored one
// (AUrl) only from the download cache, never from anything the service
// names. When nothing opens, AView warns "Не удается открыть файл "<the path,
// else the link>"." behind its shadow. True when it opened.
bool OpenAttachmentFile(TViewBase &AView, const QString &ALocalFileName, const QString &AUrl);
