#pragma once
// TFormImportExcel: the modal window around TViewImportExcel. The caller
// creates it without a parent, runs StartModal once with its groups, fields
// and record picker, and after OK reads SelectedFields (to which it may add
// its fixed record fields), FileName, FirstRow and LastRow before deleting it.
#include "forms/Form.Base.Modal.h"
#include "views/tools/View.Import.Excel.h"

class TFormImportExcel : public TFormBaseModal
{
    Q_OBJECT
public:
    // AParent is not used (the form has no owner).
    explicit TFormImportExcel(QWidget *AParent = nullptr);

    // True when the dialog was closed with OK (a readable file, the rows and
    // every mandatory field given).
    bool StartModal(const TImportExcelGroups *AGroups, const TImportExcelFields *AFields,
                    TImportExcelEntityFindEvent AOnEntityFind);
    // AStyleBook is the style sheet the form takes.
    void ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                    int ABaseFontSize, const QString &ALocale);

    // Null, empty or -1 without a view.
    TImportExcelFields *SelectedFields() const;
    QString FileName() const;
    int FirstRow() const;
    int LastRow() const;
    // The buttons' row; 300 without a view.
    int MinClientWidth() const override;
    TViewImportExcel *View() const { return static_cast<TViewImportExcel *>(HostedView()); }

protected:
    void PollView(bool &AIsOk, bool &AIsCancel) override;
    // The caption is the view's translated title.
    void FormShow() override;
    QString LogClassName() const override { return QStringLiteral("TFormImportExcel"); }
    // The width the content needs, centred over the main window.
    void UpdateClientWidth() override;
};
