#pragma once
// TFormList: a small modal dialog that picks one text out of a list,
// narrowing it as the user types into the filter box. The caller creates it
// without a parent and calls StartModal; the form deletes itself when it
// closes and reports the index of the chosen text in the caller's list (-1
// for no choice) to the done event while it is being destroyed.
#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QVariantAnimation;
class QWidget;

using TFormListDoneEvent = std::function<void(QObject *ASender, int AIndex)>;

class TFormList : public QDialog
{
    Q_OBJECT
public:
    explicit TFormList(QWidget *AParent = nullptr);
    ~TFormList() override;

    // Shows the form modally; returns after it has closed and reported.
    void StartModal(TFormListDoneEvent ADoneEvent, const QString &ATitle, const QStringList &AItems,
                    int ASelectedIndex);
    // Shows the texts that hold the filter (blanks around it ignored, any case).
    void ApplyFilter(const QString &AFilter);
    // The caller-list index of the selected row, or -1.
    int SelectedIndex() const;

    QFrame *RectangleBackground = nullptr;
    QTableWidget *GridItems = nullptr;
    QLabel *ImageIcon = nullptr;
    QFrame *RectangleEditFilter = nullptr;
    QFrame *RectangleButtonOk = nullptr;
    QLabel *LabelButtonOk = nullptr;
    QVariantAnimation *AnimationButtonCloseOpacity = nullptr;
    QVariantAnimation *AnimationButtonCloseColor = nullptr;
    QWidget *LayoutButtons = nullptr;
    QFrame *RectangleButtonCancel = nullptr;
    QLabel *LabelButtonCancel = nullptr;
    QVariantAnimation *AnimationButtonCancelOpacity = nullptr;
    QVariantAnimation *AnimationButtonCancelColor = nullptr;
    QLineEdit *EditFilter = nullptr;

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    void FormResize();
    void EditFilterChange();
    void GridItemsCellDblClick();
    void RectangleButtonOkClick();
    void RectangleButtonCancelClick();
    void AnimationButtonCloseColorFinish();
    void AnimationButtonCancelColorFinish();
    void SelectRow(int ARow);
    int SelectedRow() const;

    QStringList FItems;
    QStringList FFilteredItems;
    QList<int> FFilteredIndexes;
    TFormListDoneEvent FOnDoneEvent;
    // Set only by OK and a double click: every other way out is a cancel.
    bool FIsPicked = false;
};
