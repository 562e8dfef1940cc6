#include "forms/tools/Form.Import.Excel.h"

#include "helpers/Helper.Align.h"

#include <QPushButton>

#include <cmath>

namespace {
constexpr int ClientWidth = 460;
constexpr int ClientHeight = 560;
constexpr int MinWidthWithoutView = 300;
} // namespace

TFormImportExcel::TFormImportExcel(QWidget *AParent)
    : TFormBaseModal(QStringLiteral("FormImportExcel"), ClientWidth, ClientHeight)
{
    Q_UNUSED(AParent)
    CreateHostedView(TViewImportExcel::StaticViewClass(), TViewImportExcel::StaticViewClass(), nullptr,
                     QStringLiteral("import"), false);
    SetSizedToView(true);
    PlaceView();
}

void TFormImportExcel::ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                                  int ABaseFontSize, const QString &ALocale)
{
    ApplyHostedTheme(AStyleBook, ATheme, ABaseFontName, ABaseFontSize, ALocale);
}

TImportExcelFields *TFormImportExcel::SelectedFields() const
{
    return View() ? &View()->SelectedFieldsForCaller() : nullptr;
}

QString TFormImportExcel::FileName() const { return View() ? View()->FileName() : QString(); }
int TFormImportExcel::FirstRow() const { return View() ? View()->FirstRow() : -1; }
int TFormImportExcel::LastRow() const { return View() ? View()->LastRow() : -1; }

int TFormImportExcel::MinClientWidth() const
{
    const TViewImportExcel *view = View();
    return view ? ButtonRowWidth(view->LayoutButtons, view->ButtonOk, view->ButtonCancel) : MinWidthWithoutView;
}

void TFormImportExcel::UpdateClientWidth()
{
    TViewImportExcel *view = View();
    FitWidthCentred(view ? int(std::lround(view->RetrieveContentWidth())) : 0);
}

bool TFormImportExcel::StartModal(const TImportExcelGroups *AGroups, const TImportExcelFields *AFields,
                                  TImportExcelEntityFindEvent AOnEntityFind)
{
    bool result = false;
    try {
        TViewImportExcel *view = View();
        if (!view)
            return false;
        view->SetIsInitialized(true);
        view->ApplyScreenOptions();
        view->ApplyDefaultValues();
        view->SetGroups(AGroups);
        view->SetFields(AFields);
        view->SetOnEntityFind(std::move(AOnEntityFind));
        view->EnableClicks();
        // The buttons take their final widths first: the minimum width is made of them.
        view->ResizeView();

        UpdateClientWidth();
        view->UpdateHeight();
        resize(width(), view->height());
        PlaceView();
        view->ResizeView();

        result = RunModal();
    } catch (const std::exception &e) {
        LogFailure("StartModal", e);
        result = false;
    }
    return result;
}

void TFormImportExcel::PollView(bool &AIsOk, bool &AIsCancel) { View()->ScreenTasks(AIsOk, AIsCancel); }

void TFormImportExcel::FormShow() { ShowTitledView(); }
