#pragma once
// TViewImportExcel: the mapping of a spreadsheet import. The user chooses an
// ".xls" or ".xlsx" file, the first and the last sheet row, a column (A..Z)
// for each field that comes from the sheet and a record for each field that
// takes one fixed record. It works on its own copies of the caller's groups
// and fields, reads no sheet and asks no service; OK (with a readable file)
// and Cancel only raise flags that the host form polls.
#include "models/tools/Model.Import.Excel.h"
#include "views/base/View.Base.h"

#include <QList>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;
class TDropDownEditButton;

// The caller's picker for a record field: it gets the field's code, the
// current id (-1: none) and title, and writes the chosen ones back.
using TImportExcelEntityFindEvent = std::function<void(QObject *ASender, const QString &AFieldCode,
                                                       std::int64_t &AEntityId, QString &AEntity)>;

class TViewImportExcel : public TViewBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewImportExcel)
public:
    explicit TViewImportExcel(TBroker *ABroker);
    ~TViewImportExcel() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("import_excel"); }
    static QString TranslateTitleItem() { return QStringLiteral("import_excel_title"); }

    // Writing copies (the caller keeps its lists); writing the fields rebuilds the rows.
    const TImportExcelGroups &Groups() const { return FGroups; }
    void SetGroups(const TImportExcelGroups *AValue);
    const TImportExcelFields &Fields() const { return FFields; }
    void SetFields(const TImportExcelFields *AValue);
    const TImportExcelEntityFindEvent &OnEntityFind() const { return FOnEntityFind; }
    void SetOnEntityFind(TImportExcelEntityFindEvent AValue) { FOnEntityFind = std::move(AValue); }
    // Copies of the mapped fields in declaration order.
    const TImportExcelFields &SelectedFields() const { return FSelectedFields; }
    // The same list for the caller after OK, which may add its fixed record fields.
    TImportExcelFields &SelectedFieldsForCaller() { return FSelectedFields; }
    // Stored trimmed.
    QString FileName() const { return FFileName; }
    void SetFileName(const QString &AValue);
    // The edit's whole number, -1 when it holds none; 0 or less empties the edit.
    int FirstRow() const;
    void SetFirstRow(int AValue);
    int LastRow() const;
    void SetLastRow(int AValue);

    // The host form's poll: whether OK or Cancel was pressed.
    using TViewBase::ScreenTasks;
    void ScreenTasks(bool &AIsOk, bool &AIsCancel) const;

    void InitializeView() override;
    void ApplyScreenOptions() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void AfterSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void ResizeView() override;

    // The width the titles and controls need; sets the title widths on the way.
    double RetrieveContentWidth();
    // Sizes the view to its panels (even heights).
    void UpdateHeight();

    // Handlers (public so hosts and tests can drive them).
    void ComboBoxFieldChange(QObject *ASender);
    void ButtonEntityClick(QObject *ASender);
    void ButtonSourceFileViewClick();
    void ButtonSourceFileDeleteClick();
    void ButtonSourceFileSelectClick();
    void ButtonOkClick();
    void ButtonCancelClick();

    // The controls of one field row.
    struct TFieldRow
    {
        QWidget *LayoutField = nullptr;
        QWidget *LayoutTitle = nullptr;
        QLabel *LabelTitle = nullptr;
        QLabel *LabelMark = nullptr;
        QComboBox *ComboBoxColumn = nullptr;
        QLineEdit *EditEntity = nullptr;
        TDropDownEditButton *ButtonEntity = nullptr;
    };
    const QList<TFieldRow> &FieldRows() const { return FFieldRows; }

    QWidget *PanelFields = nullptr;
    QScrollArea *VertScrollBoxFields = nullptr;
    QWidget *PanelSettings = nullptr;
    QWidget *LayoutSettings = nullptr;
    QWidget *LayoutSourceFile = nullptr;
    QWidget *LayoutSourceFileTitle = nullptr;
    QLabel *LabelSourceFileTitle = nullptr;
    QLabel *LabelSourceFileMark = nullptr;
    QPushButton *ButtonSourceFileView = nullptr;
    QPushButton *ButtonSourceFileDelete = nullptr;
    QPushButton *ButtonSourceFileSelect = nullptr;
    QLabel *LabelSourceFileName = nullptr;
    QWidget *LayoutFirstRow = nullptr;
    QWidget *LayoutFirstRowTitle = nullptr;
    QLabel *LabelFirstRowTitle = nullptr;
    QLabel *LabelFirstRowMark = nullptr;
    QLineEdit *EditFirstRow = nullptr;
    QWidget *LayoutLastRow = nullptr;
    QWidget *LayoutLastRowTitle = nullptr;
    QLabel *LabelLastRowTitle = nullptr;
    QLabel *LabelLastRowMark = nullptr;
    QLineEdit *EditLastRow = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonCancel = nullptr;
    QPushButton *ButtonOk = nullptr;

private:
    QString Tag(const char *ARoutine) const;
    void UpdateFieldRows();
    void AddFieldRow(const TImportExcelField &AField, const QStringList &AColumns);
    void GridRowUpdate(int AIndex, const TImportExcelField &AField, const QStringList &AColumns);
    void DeleteFieldRow(int AIndex);
    void ClearFieldRows();
    void UpdateSelectedFields();
    void UpdateButtonOk();
    bool IsFieldMapped(int AIndex) const;
    void ShowFileBusy();

    TImportExcelGroups FGroups;
    TImportExcelFields FFields;
    TImportExcelFields FSelectedFields;
    QList<TFieldRow> FFieldRows;
    TImportExcelEntityFindEvent FOnEntityFind;
    QString FFileName;
    bool FIsOk = false;
    bool FIsCancel = false;
    bool FIsClicksEnabled = false;
    QWidget *FFieldsBox = nullptr;
};

// Makes TViewImportExcel known to the view factory (once); a failure is logged.
void RegisterViewImportExcel();
