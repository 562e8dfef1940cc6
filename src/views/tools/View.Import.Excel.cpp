#include "views/tools/View.Import.Excel.h"

#include "components/Component.Controls.h"
#include "core/Core.Common.Files.h"
#include "core/Core.Common.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "models/common/Model.Translate.h"
#include "platform/Platform.Desktop.h"
#include "platform/Platform.FileDialog.h"
#include "platform/Platform.TextMeasure.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Base.Build.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int RowHeight = 34;
constexpr int RowPadding = 2;
constexpr int TitleWidth = 160;
constexpr int VisibleRows = 10;
constexpr int BoxMargin = 6;
constexpr int ButtonsHeight = 30;
constexpr int ButtonGap = 5;
constexpr int EntityRoom = 120;
constexpr int ScrollBarAllowance = 20;
constexpr int LastColumn = 25; // Z
const char FileFilter[] = "Microsoft Excel|*.xls;*.xlsx";

// The empty entry, then "A" to "Z".
QStringList ColumnList()
{
    QStringList columns{QString()};
    for (int column = 0; column <= LastColumn; ++column)
        columns << ColumnIndexToLetter(column);
    return columns;
}

QFont TitleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    return font;
}

QLabel *MakeTitleLabel(QWidget *AParent, const char *AName)
{
    auto *label = ViewBuild::MakeChild<QLabel>(AParent, AName);
    SetStyleName(label, QStringLiteral("labelstyle"));
    label->setFont(TitleFont());
    return label;
}

QLabel *MakeMarkLabel(QWidget *AParent, const char *AName)
{
    auto *mark = ViewBuild::MakeChild<QLabel>(AParent, AName);
    SetStyleName(mark, QStringLiteral("labelmarkstyle"));
    mark->setFont(TitleFont());
    mark->setText(QStringLiteral("*"));
    // Red whatever the theme draws.
    mark->setStyleSheet(QStringLiteral("color:#e53935;"));
    return mark;
}

// A row 34 high: the title part (title and mark) of a fixed width, then
// whatever the caller adds to the returned layout.
QHBoxLayout *MakeRow(QWidget *AParent, const char *AName, const char *ATitleName, const char *ATitleLabelName,
                     const char *AMarkName, QWidget *&ARow, QWidget *&ATitle, QLabel *&ALabel, QLabel *&AMark)
{
    ARow = ViewBuild::MakeChild<QWidget>(AParent, AName);
    ARow->setFixedHeight(RowHeight);
    auto *row = new QHBoxLayout(ARow);
    row->setContentsMargins(0, RowPadding, 0, RowPadding);
    row->setSpacing(0);
    ATitle = ViewBuild::MakeChild<QWidget>(ARow, ATitleName);
    ATitle->setFixedWidth(TitleWidth);
    auto *title = new QHBoxLayout(ATitle);
    title->setContentsMargins(0, 0, 0, 0);
    title->setSpacing(2);
    ALabel = MakeTitleLabel(ATitle, ATitleLabelName);
    AMark = MakeMarkLabel(ATitle, AMarkName);
    title->addWidget(ALabel);
    title->addWidget(AMark);
    title->addStretch(1);
    row->addWidget(ATitle);
    return row;
}

QPushButton *MakeFileButton(QWidget *AParent, const char *AName, int ASize)
{
    auto *button = ViewBuild::MakeChild<QPushButton>(AParent, AName);
    button->setFixedSize(ASize, ASize);
    button->setAutoDefault(false);
    return button;
}
} // namespace

CORVANTA_VIEW_CLASS_IMPL(TViewImportExcel, TViewBase)


TViewImportExcel::TViewImportExcel(TBroker *ABroker) : TViewBase(ABroker)
{
    QFrame *container = Container();
    SetPadding(container, QMargins(0, 10, 0, 0));

    PanelFields = ViewBuild::MakeChild<QFrame>(container, "PanelFields");
    PanelFields->setFixedHeight(2 * BoxMargin);
    SetAlignOrder(PanelFields, 1);
    ViewBuild::Place(PanelFields, TAlignLayout::Top, QMargins(10, 4, 10, 4), 0, 0);
    VertScrollBoxFields = ViewBuild::MakeChild<QScrollArea>(PanelFields, "VertScrollBoxFields");
    VertScrollBoxFields->setFrameShape(QFrame::NoFrame);
    VertScrollBoxFields->setWidgetResizable(true);
    VertScrollBoxFields->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ViewBuild::Place(VertScrollBoxFields, TAlignLayout::Client, QMargins(BoxMargin, BoxMargin, BoxMargin, BoxMargin),
                     0, 0);
    FFieldsBox = new QWidget;
    FFieldsBox->setObjectName(QStringLiteral("FieldsBox"));
    FFieldsBox->setAutoFillBackground(false);
    auto *fields = new QVBoxLayout(FFieldsBox);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(0);
    fields->addStretch(1);
    VertScrollBoxFields->setWidget(FFieldsBox);
    VertScrollBoxFields->viewport()->setAutoFillBackground(false);

    PanelSettings = ViewBuild::MakeChild<QFrame>(container, "PanelSettings");
    PanelSettings->setFixedHeight(3 * RowHeight + 2 * BoxMargin);
    SetAlignOrder(PanelSettings, 2);
    ViewBuild::Place(PanelSettings, TAlignLayout::Top, QMargins(10, 0, 10, 4), 0, 0);
    LayoutSettings = ViewBuild::MakeChild<QWidget>(PanelSettings, "LayoutSettings");
    ViewBuild::Place(LayoutSettings, TAlignLayout::Client, QMargins(BoxMargin, BoxMargin, BoxMargin, BoxMargin), 0,
                     0);
    auto *settings = new QVBoxLayout(LayoutSettings);
    settings->setContentsMargins(0, 0, 0, 0);
    settings->setSpacing(0);

    QHBoxLayout *file = MakeRow(LayoutSettings, "LayoutSourceFile", "LayoutSourceFileTitle", "LabelSourceFileTitle",
                                "LabelSourceFileMark", LayoutSourceFile, LayoutSourceFileTitle, LabelSourceFileTitle,
                                LabelSourceFileMark);
    ButtonSourceFileView = MakeFileButton(LayoutSourceFile, "ButtonSourceFileView", 30);
    ButtonSourceFileDelete = MakeFileButton(LayoutSourceFile, "ButtonSourceFileDelete", 22);
    ButtonSourceFileSelect = MakeFileButton(LayoutSourceFile, "ButtonSourceFileSelect", 30);
    LabelSourceFileName = ViewBuild::MakeChild<QLabel>(LayoutSourceFile, "LabelSourceFileName");
    SetStyleName(LabelSourceFileName, QStringLiteral("labelstyle"));
    LabelSourceFileName->setMinimumWidth(1);
    LabelSourceFileName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    file->addWidget(ButtonSourceFileView, 0, Qt::AlignVCenter);
    file->addSpacing(4);
    file->addWidget(ButtonSourceFileDelete, 0, Qt::AlignVCenter);
    file->addWidget(ButtonSourceFileSelect, 0, Qt::AlignVCenter);
    file->addSpacing(6);
    file->addWidget(LabelSourceFileName, 1);
    settings->addWidget(LayoutSourceFile);

    QHBoxLayout *first = MakeRow(LayoutSettings, "LayoutFirstRow", "LayoutFirstRowTitle", "LabelFirstRowTitle",
                                 "LabelFirstRowMark", LayoutFirstRow, LayoutFirstRowTitle, LabelFirstRowTitle,
                                 LabelFirstRowMark);
    EditFirstRow = ViewBuild::MakeChild<QLineEdit>(LayoutFirstRow, "EditFirstRow");
    first->addWidget(EditFirstRow, 1);
    settings->addWidget(LayoutFirstRow);

    QHBoxLayout *last = MakeRow(LayoutSettings, "LayoutLastRow", "LayoutLastRowTitle", "LabelLastRowTitle",
                                "LabelLastRowMark", LayoutLastRow, LayoutLastRowTitle, LabelLastRowTitle,
                                LabelLastRowMark);
    EditLastRow = ViewBuild::MakeChild<QLineEdit>(LayoutLastRow, "EditLastRow");
    last->addWidget(EditLastRow, 1);
    settings->addWidget(LayoutLastRow);

    LayoutButtons = ViewBuild::MakeChild<QWidget>(container, "LayoutButtons");
    LayoutButtons->setFixedHeight(ButtonsHeight);
    auto *buttons = new QHBoxLayout(LayoutButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(ButtonGap);
    ButtonCancel = ViewBuild::MakeChild<QPushButton>(LayoutButtons, "ButtonCancel");
    ButtonOk = ViewBuild::MakeChild<QPushButton>(LayoutButtons, "ButtonOk");
    SetMargins(ButtonOk, QMargins(ButtonGap, 0, 0, 0));
    // OK at the right end, Cancel just left of it; Enter presses OK.
    buttons->addStretch(1);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonOk);
    ButtonCancel->setAutoDefault(false);
    ButtonOk->setDefault(true);
    ViewBuild::Place(LayoutButtons, TAlignLayout::Bottom, QMargins(10, 10, 10, 10), 0, 0);

    connect(ButtonSourceFileView, &QPushButton::clicked, this, [this] { ButtonSourceFileViewClick(); });
    connect(ButtonSourceFileDelete, &QPushButton::clicked, this, [this] { ButtonSourceFileDeleteClick(); });
    connect(ButtonSourceFileSelect, &QPushButton::clicked, this, [this] { ButtonSourceFileSelectClick(); });
    connect(EditFirstRow, &QLineEdit::textChanged, this, [this] { UpdateButtonOk(); });
    connect(EditLastRow, &QLineEdit::textChanged, this, [this] { UpdateButtonOk(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

TViewImportExcel::~TViewImportExcel() = default;

QString TViewImportExcel::Tag(const char *ARoutine) const
{
    return RetrieveClassName(StaticClassName(), ClassName()) + u'.' + QLatin1String(ARoutine);
}

void TViewImportExcel::LazyRegisterView(RViewBase ASelf)
{
    Q_UNUSED(ASelf)
    const QString group = RetrieveTranslateGroup();
    TTranslatesManager::Register(group);
    TTranslatesManager::Register(group, TranslateTitleItem(), QStringLiteral("Выбор"));
    TTranslatesManager::Register(group, QStringLiteral("import_excel_error_file_busy"),
                                 QStringLiteral("Не удается открыть файл. Если он открыт в другом приложении, то "
                                                "пожалуйста закройте его и повторите попытку"));
    TTranslatesManager::Register(group, QStringLiteral("import_excel_grid_file"), QStringLiteral("Файл"));
    TTranslatesManager::Register(group, QStringLiteral("import_excel_grid_first_row"),
                                 QStringLiteral("Первая строка"));
    TTranslatesManager::Register(group, QStringLiteral("import_excel_grid_last_row"),
                                 QStringLiteral("Последняя строка"));
}

void RegisterViewImportExcel()
{
    try {
        if (TViewFactory::GetClass(TViewImportExcel::StaticClassName()) != TViewImportExcel::StaticViewClass())
            TViewFactory::ViewRegister(TViewImportExcel::StaticViewClass());
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[View.Import.Excel.DoInitialize] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

// ---- properties ----

void TViewImportExcel::SetGroups(const TImportExcelGroups *AValue) { FGroups.Assign(AValue); }

void TViewImportExcel::SetFields(const TImportExcelFields *AValue)
{
    FFields.Assign(AValue);
    UpdateFieldRows();
}

void TViewImportExcel::SetFileName(const QString &AValue)
{
    FFileName = Trim(AValue);
    const bool isChosen = !FFileName.isEmpty();
    ButtonSourceFileSelect->setVisible(!isChosen);
    ButtonSourceFileView->setVisible(isChosen);
    ButtonSourceFileDelete->setVisible(isChosen);
    LabelSourceFileName->setText(isChosen ? QFileInfo(FFileName).fileName() : QString());
    LabelSourceFileName->setToolTip(FFileName);
    if (ButtonCancel->isEnabled())
        UpdateButtonOk();
    else
        ButtonOk->setEnabled(false);
}

namespace {
int RowNumber(const QLineEdit *AEdit)
{
    bool ok = false;
    const int value = Trim(AEdit->text()).toInt(&ok);
    return ok ? value : -1;
}

void SetRowNumber(QLineEdit *AEdit, int AValue)
{
    AEdit->setText(AValue <= 0 ? QString() : QString::number(AValue));
}
} // namespace

int TViewImportExcel::FirstRow() const { return RowNumber(EditFirstRow); }
void TViewImportExcel::SetFirstRow(int AValue) { SetRowNumber(EditFirstRow, AValue); }
int TViewImportExcel::LastRow() const { return RowNumber(EditLastRow); }
void TViewImportExcel::SetLastRow(int AValue) { SetRowNumber(EditLastRow, AValue); }

void TViewImportExcel::ScreenTasks(bool &AIsOk, bool &AIsCancel) const
{
    AIsOk = FIsOk;
    AIsCancel = FIsCancel;
}

// ---- life cycle ----

void TViewImportExcel::InitializeView()
{
    TViewBase::InitializeView();
    FIsOk = false;
    FIsCancel = false;
    FOnEntityFind = nullptr;
    InitializeButtonView(ButtonSourceFileView, false);
    InitializeButtonDelete(ButtonSourceFileDelete, false);
    InitializeButtonDetails(ButtonSourceFileSelect, false);
    // The looks may bring no picture: the texts say what the buttons do.
    ButtonSourceFileView->setText(QStringLiteral("view"));
    ButtonSourceFileDelete->setText(QStringLiteral("x"));
    ButtonSourceFileSelect->setText(QStringLiteral("..."));
    InitializeEdit(EditFirstRow, false, false);
    InitializeEdit(EditLastRow, false, false);
    InitializeButton(ButtonOk, Translate(QStringLiteral("button_ok")), false);
    InitializeButton(ButtonCancel, Translate(QStringLiteral("button_cancel")), false);
    ApplyDefaultValues();
}

void TViewImportExcel::ApplyScreenOptions()
{
    TViewBase::ApplyScreenOptions();
    try {
        QPalette palette = Container()->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(GetThemeColor(QStringLiteral("dialog_backgound"))));
        Container()->setPalette(palette);
        LabelSourceFileTitle->setText(Translate(QStringLiteral("import_excel_grid_file")));
        LabelFirstRowTitle->setText(Translate(QStringLiteral("import_excel_grid_first_row")));
        LabelLastRowTitle->setText(Translate(QStringLiteral("import_excel_grid_last_row")));
        ButtonOk->setText(Translate(QStringLiteral("button_ok")));
        ButtonCancel->setText(Translate(QStringLiteral("button_cancel")));
    } catch (const std::exception &e) {
        LogFailure(Tag("ApplyScreenOptions"), e);
    }
}

void TViewImportExcel::ApplyDefaultValues()
{
    SetFileName(QString());
    SetFirstRow(-1);
    SetLastRow(-1);
    FFields.Clear();
    FSelectedFields.Clear();
    ClearFieldRows();
    UpdateSelectedFields();
}

void TViewImportExcel::BeforeSwitchToView()
{
    if (IsViewHelp(PrevView()))
        return;
    UpdateFieldRows();
    UpdateSelectedFields();
}

void TViewImportExcel::AfterSwitchToView()
{
    TViewBase::AfterSwitchToView();
    VertScrollBoxFields->verticalScrollBar()->setValue(0);
    QTimer::singleShot(200, this, [this] { update(); });
}

void TViewImportExcel::DisableClicks()
{
    TViewBase::DisableClicks();
    for (const TFieldRow &row : FFieldRows)
        DisableComboBox(row.ComboBoxColumn);
    for (QPushButton *button : {ButtonSourceFileView, ButtonSourceFileDelete, ButtonSourceFileSelect, ButtonCancel,
                                ButtonOk})
        DisableButton(button);
    DisableEdit(EditFirstRow);
    DisableEdit(EditLastRow);
}

void TViewImportExcel::EnableClicks()
{
    TViewBase::EnableClicks();
    for (const TFieldRow &row : FFieldRows)
        EnableComboBox(row.ComboBoxColumn);
    for (QPushButton *button : {ButtonSourceFileView, ButtonSourceFileDelete, ButtonSourceFileSelect, ButtonCancel})
        EnableButton(button);
    EnableEdit(EditFirstRow);
    EnableEdit(EditLastRow);
    UpdateButtonOk();
}

void TViewImportExcel::ResizeView()
{
    TViewBase::ResizeView();
    for (QPushButton *button : {ButtonOk, ButtonCancel})
        UpdateButtonWidth(button, 6, QStringLiteral("WW"));
}

// ---- sizes ----

double TViewImportExcel::RetrieveContentWidth()
{
    TTextSettings settings;
    settings.Font = LabelSourceFileTitle->font();
    const auto widthOf = [&](const QString &AText) {
        return MeasureTextWidth(AText + QStringLiteral("WW"), &settings, 0);
    };
    double titleWidth = 0;
    bool isAnyEntity = false;
    for (const TImportExcelField *field : FFields.ToArray()) {
        UpdateMax(titleWidth, widthOf(field->Title()));
        isAnyEntity = isAnyEntity || field->FieldType() == TImportExcelFieldType::Entity;
    }
    for (const QLabel *label : {LabelSourceFileTitle, LabelFirstRowTitle, LabelLastRowTitle})
        UpdateMax(titleWidth, widthOf(label->text()));
    const int title = int(std::ceil(titleWidth));
    for (int i = 0; i < FFieldRows.size() && i < FFields.Count(); ++i) {
        const TFieldRow &row = FFieldRows[i];
        row.LayoutTitle->setFixedWidth(title);
        // Column choices stay narrow beside the wider record choices.
        const bool isColumn = FFields.GetItem(i).FieldType() == TImportExcelFieldType::ExcelColumn;
        row.LayoutField->layout()->setContentsMargins(0, RowPadding, isAnyEntity && isColumn ? EntityRoom : 0,
                                                      RowPadding);
    }
    for (QWidget *layout : {LayoutSourceFileTitle, LayoutFirstRowTitle, LayoutLastRowTitle})
        layout->setFixedWidth(title);
    const QMargins panel = MarginsOf(PanelFields);
    return (isAnyEntity ? 200 : 100) + titleWidth + (FFields.Count() > VisibleRows ? ScrollBarAllowance : 0)
           + 2 * BoxMargin + panel.left() + panel.right();
}

void TViewImportExcel::UpdateHeight()
{
    const auto rowHeight = [](const QWidget *AControl) {
        const QMargins m = MarginsOf(AControl);
        return double(m.top() + AControl->height() + m.bottom());
    };
    const double sum = PaddingOf(Container()).top() + rowHeight(PanelFields) + rowHeight(PanelSettings)
                       + rowHeight(LayoutButtons);
    setFixedHeight(int(std::lround(sum)) / 2 * 2 + 2);
}

// ---- field rows ----

void TViewImportExcel::UpdateFieldRows()
{
    const QStringList columns = ColumnList();
    const int count = FFields.Count();
    PanelFields->setFixedHeight(BoxMargin + std::min(count, VisibleRows) * RowHeight + BoxMargin);
    PanelFields->setVisible(count > 0);
    FFieldsBox->setUpdatesEnabled(false);
    for (int i = 0; i < count; ++i) {
        if (i < FFieldRows.size())
            GridRowUpdate(i, FFields.GetItem(i), columns);
        else
            AddFieldRow(FFields.GetItem(i), columns);
    }
    for (int i = int(FFieldRows.size()) - 1; i >= count; --i)
        DeleteFieldRow(i);
    FFieldsBox->setUpdatesEnabled(true);
    RealignChildren(Container());
    UpdateSelectedFields();
}

void TViewImportExcel::AddFieldRow(const TImportExcelField &AField, const QStringList &AColumns)
{
    try {
        TFieldRow row;
        const QString suffix = QString::number(FFieldRows.size());
        auto *layout = static_cast<QVBoxLayout *>(FFieldsBox->layout());
        QHBoxLayout *line = MakeRow(FFieldsBox, "LayoutField", "LayoutTitle", "LabelTitle", "LabelMark",
                                    row.LayoutField, row.LayoutTitle, row.LabelTitle, row.LabelMark);
        row.LayoutField->setObjectName(row.LayoutField->objectName() + suffix);
        row.LayoutTitle->setFixedWidth(LayoutSourceFileTitle->width());
        // The look of the file row's title, whatever the screen options set on it.
        row.LabelTitle->setFont(LabelSourceFileTitle->font());
        row.LabelTitle->setPalette(LabelSourceFileTitle->palette());
        row.LabelMark->setFont(LabelSourceFileMark->font());
        row.LabelMark->hide();
        row.ComboBoxColumn = ViewBuild::MakeChild<QComboBox>(row.LayoutField, "ComboBoxColumn");
        row.ComboBoxColumn->setObjectName(QStringLiteral("ComboBoxColumn") + suffix);
        InitializeComboBox(row.ComboBoxColumn, !ButtonCancel->isEnabled());
        row.ComboBoxColumn->hide();
        row.EditEntity = ViewBuild::MakeChild<QLineEdit>(row.LayoutField, "EditEntity");
        row.EditEntity->setObjectName(QStringLiteral("EditEntity") + suffix);
        row.EditEntity->setReadOnly(true);
        row.ButtonEntity = new TDropDownEditButton(row.EditEntity);
        row.ButtonEntity->setObjectName(QStringLiteral("ButtonEntity") + suffix);
        InitializeEdit(row.EditEntity, row.ButtonEntity, false, false);
        row.EditEntity->hide();
        line->addWidget(row.ComboBoxColumn, 1);
        line->addWidget(row.EditEntity, 1);
        // Before the closing stretch.
        layout->insertWidget(layout->count() - 1, row.LayoutField);
        QComboBox *combo = row.ComboBoxColumn;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { ComboBoxFieldChange(combo); });
        TDropDownEditButton *button = row.ButtonEntity;
        connect(button, &QToolButton::clicked, this, [this, button] { ButtonEntityClick(button); });
        FFieldRows.append(row);
        GridRowUpdate(int(FFieldRows.size()) - 1, AField, AColumns);
    } catch (const std::exception &e) {
        LogFailure(Tag("AddFieldRow"), e);
    }
}

void TViewImportExcel::GridRowUpdate(int AIndex, const TImportExcelField &AField, const QStringList &AColumns)
{
    try {
        const TFieldRow &row = FFieldRows[AIndex];
        row.LabelMark->hide();
        row.LabelTitle->setText(AField.Title());
        row.LabelMark->setVisible(AField.IsMandatory());
        if (AField.FieldType() == TImportExcelFieldType::ExcelColumn) {
            row.EditEntity->hide();
            SetTagString(row.ComboBoxColumn, AField.Code());
            const QSignalBlocker blocker(row.ComboBoxColumn);
            row.ComboBoxColumn->clear();
            row.ComboBoxColumn->addItems(AColumns);
            const int entry = AField.ExcelColumnNumber() + 1;
            row.ComboBoxColumn->setCurrentIndex(entry >= 0 && entry < AColumns.size() ? entry : 0);
            row.ComboBoxColumn->show();
        } else {
            row.ComboBoxColumn->hide();
            SetTagString(row.ButtonEntity, AField.Code());
            row.EditEntity->setText(AField.EntityTitle());
            row.EditEntity->setCursorPosition(0);
            row.EditEntity->show();
        }
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[") + Tag("GridRowUpdate") + QStringLiteral("] index: ") + QString::number(AIndex)
                          + QStringLiteral(", exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

void TViewImportExcel::DeleteFieldRow(int AIndex)
{
    if (AIndex < 0 || AIndex >= FFieldRows.size())
        return;
    // The row's controls are its children.
    delete FFieldRows.takeAt(AIndex).LayoutField;
}

void TViewImportExcel::ClearFieldRows()
{
    for (int i = int(FFieldRows.size()) - 1; i >= 0; --i)
        DeleteFieldRow(i);
}

bool TViewImportExcel::IsFieldMapped(int AIndex) const
{
    const TImportExcelField &field = FFields.GetItem(AIndex);
    if (field.FieldType() == TImportExcelFieldType::Entity)
        return field.EntityId() >= 0;
    return AIndex < FFieldRows.size() && FFieldRows[AIndex].ComboBoxColumn->currentIndex() > 0;
}

void TViewImportExcel::UpdateSelectedFields()
{
    try {
        FSelectedFields.Clear();
        for (int i = 0; i < FFields.Count(); ++i)
            if (IsFieldMapped(i))
                FSelectedFields.Add(&FFields.GetItem(i));
        if (ButtonCancel->isEnabled())
            UpdateButtonOk();
        else
            ButtonOk->setEnabled(false);
    } catch (const std::exception &e) {
        LogFailure(Tag("UpdateSelectedFields"), e);
    }
}

void TViewImportExcel::UpdateButtonOk()
{
    try {
        const int first = FirstRow();
        const int last = LastRow();
        bool isOk = !FFileName.isEmpty() && first > 0 && last > 0 && last >= first && FSelectedFields.Count() > 0;
        for (int i = 0; isOk && i < FFields.Count(); ++i)
            isOk = !FFields.GetItem(i).IsMandatory() || IsFieldMapped(i);
        ButtonOk->setEnabled(isOk);
    } catch (const std::exception &e) {
        LogFailure(Tag("UpdateButtonOk"), e);
    }
}

// ---- handlers ----

void TViewImportExcel::ComboBoxFieldChange(QObject *ASender)
{
    try {
        auto *combo = qobject_cast<QComboBox *>(ASender);
        if (!combo)
            return;
        const int index = FFields.IndexOfByCode(TagStringOf(combo), false);
        if (index < 0)
            return;
        const int entry = combo->currentIndex();
        FFields.GetItem(index).SetExcelColumnNumber(entry < 1 ? -1 : entry - 1);
        UpdateSelectedFields();
    } catch (const std::exception &e) {
        LogFailure(Tag("ComboBoxFieldChange"), e);
    }
}

void TViewImportExcel::ButtonEntityClick(QObject *ASender)
{
    try {
        auto *button = qobject_cast<TDropDownEditButton *>(ASender);
        if (!FOnEntityFind || !button)
            return;
        const int index = FFields.IndexOfByCode(TagStringOf(button), false);
        if (index < 0 || index >= FFieldRows.size())
            return;
        TImportExcelField &field = FFields.GetItem(index);
        std::int64_t id = field.EntityId();
        QString title = FFieldRows[index].EditEntity->text();
        FOnEntityFind(ASender, field.Code(), id, title);
        field.SetEntityId(id);
        field.SetEntityTitle(title);
        FFieldRows[index].EditEntity->setText(title);
        FFieldRows[index].EditEntity->setCursorPosition(0);
        UpdateSelectedFields();
    } catch (const std::exception &e) {
        LogFailure(Tag("ButtonEntityClick"), e);
    }
}

void TViewImportExcel::ShowFileBusy()
{
    ShowShadow();
    ShowMessageDialog(TMsgDlgType::Warning, Translate(QStringLiteral("warning")),
                      Translate(QStringLiteral("import_excel_error_file_busy")), TMsgDlgButtons(TMsgDlgBtn::OK));
    HideShadow();
}

void TViewImportExcel::ButtonSourceFileViewClick()
{
    ResetErrors();
    ResetEditFocuses();
    if (FFileName.isEmpty())
        return;
    if (!OpenDocument(FFileName))
        ShowFileBusy();
}

void TViewImportExcel::ButtonSourceFileDeleteClick() { SetFileName(QString()); }

void TViewImportExcel::ButtonSourceFileSelectClick()
{
    const QString title = Translate(QStringLiteral("select_file"));
    const QString filter = QLatin1String(FileFilter);
    const QString chosen = ChooseOpenFile(this, title, filter, FFileName);
    if (!chosen.isEmpty())
        SetFileName(chosen);
}

void TViewImportExcel::ButtonOkClick()
{
    if (IsFileReadable(FFileName))
        FIsOk = true;
    else
        ShowFileBusy();
}

void TViewImportExcel::ButtonCancelClick() { FIsCancel = true; }
