#pragma once
// The translation editor ("ЛОКАЛИЗАЦИЯ"): on the left the translation groups
// the client registers (filtered by their title), on the right one row per
// key of the selected group and one column per interface locale with the
// texts stored on the service. An edited cell adds the key's record for that
// locale, or updates it once the record exists; each locale column exports
// the service's whole table to a ".lang" file and imports one. Editing,
// export and import need the admin level stored in the role for
// "system_locales"; the section's special flag alone does not give it.
#include "controllers/translate/Controller.Translate.h"
#include "core/Core.DateTime.h"
#include "views/base/View.Base.AuthRole.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTableWidgetItem;

class TViewTranslates : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewTranslates)

public:
    enum TWait : std::uint16_t { WaitNone = 0, WaitRole = 1, WaitExport = 2, WaitImport = 3 };

    // A group of the left grid: its registered name, its shown title and its rank.
    struct TSortedGroup
    {
        QString Group;
        QString Title;
        int Priority = 0;
    };
    // One locale column: its list retrieve and its header with the two buttons.
    struct TGridTranslatesItem
    {
        QString Locale;
        std::shared_ptr<TBrokerTaskStatus<TTranslates>> StatusTranslatesRetrieve;
        QWidget *RectangleHeader = nullptr;
        QLabel *LabelHeader = nullptr;
        QPushButton *ButtonExport = nullptr;
        QPushButton *ButtonImport = nullptr;
    };
    // Asks the user for a file: the path, empty when cancelled. The program
    // shows the desktop's dialogs; tests put an answer in their place.
    using TFileChooser = std::function<QString(bool AIsSave, const QString &AProposedName)>;
    static TFileChooser SetFileChooser(TFileChooser AChooser);

    explicit TViewTranslates(TBroker *ABroker);
    ~TViewTranslates() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("translates"); }

    // ---- components ----
    QLabel *LabelHeaderTitle = nullptr;
    QSplitter *SplitterEntity = nullptr;
    QWidget *LayoutGridGroups = nullptr;
    QLineEdit *EditGridGroupsHeaderFilter = nullptr;
    QTableWidget *GridGroups = nullptr;
    QWidget *RectangleGridTranslatesHeader = nullptr;
    QWidget *RectangleGridTranslatesHeaderCode = nullptr;
    QTableWidget *GridTranslates = nullptr;

    const std::vector<TSortedGroup> &Groups() const { return FGroups; }
    const QString &SelectedGroup() const { return FSelectedGroup; }
    const TTranslates &Translates() const { return FTranslates; }
    const std::vector<TGridTranslatesItem> &Columns() const { return FColumns; }
    // Editing, export and import are allowed.
    bool IsEditAllowed() const;
    // The order of an exported table: <0 when ALeft comes first.
    static int CompareLocaleLines(const QString &ALeft, const QString &ARight);

    // ---- handlers ----
    void GridGroupsSelectedCell(int ARow);
    void GridEditFilterTyping();
    void GridTranslatesCellEditDone(int ACol, int ARow, const QString &AText);
    void ButtonExportClick(const QString &ALocale);
    void ButtonImportClick(const QString &ALocale);

    // ---- from the bases ----
    QString Config() const override;
    void SetConfig(const QString &AValue) override;
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void ResizeView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;

private:
    // An edit on its way to the service.
    struct TTranslateEdit
    {
        std::shared_ptr<TBrokerTaskStatus<TTranslate>> Status;
        QString Code;
        bool IsAdd = false;
    };

    void CreateComponents();
    void AddGridTranslatesItem(int AIndex);
    void FillGroups();
    void FillGridGroups();
    void SelectGroupRow(int ARow);
    void FillGridTranslates();
    void RetrieveTranslates();
    void RefillColumn(int AColumn);
    void RoleArrived();
    void CheckFilterChanged();
    void CheckTranslatesRetrieve();
    void CheckTranslateEdits();
    void WaitFileRetrieve();
    void WaitFileUpload();
    // Sends one locale's text of a row: an add while the key has no record,
    // held while its add runs, else an update.
    void SendTranslate(int ARow, const QString &ALocale, const QString &AText);
    void StartTranslateEdit(const TTranslate &ATranslate, const QString &ALocale);
    int RowOfCode(const QString &ACode) const;
    void SyncHeaderWidths();
    void ApplyGroupsWidth();

    std::vector<TSortedGroup> FGroups;
    QString FSelectedGroup;
    TTranslates FTranslates;
    std::vector<TGridTranslatesItem> FColumns;
    std::vector<TTranslateEdit> FEdits;
    // Keys (upper case) whose add runs, with the texts edited meanwhile (locale, text).
    QHash<QString, QList<QPair<QString, QString>>> FHeldEdits;
    std::shared_ptr<TStatusFileTranslates> FStatusFileRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusFileUpload;
    TDateTime FLastFilterChanged = 0;
    // The width of the groups panel, put into the splitter once it has room.
    int FGroupsWidth = 202;
    bool FIsGroupsWidthApplied = false;
    bool FIsFilling = false;
};
