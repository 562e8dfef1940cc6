#include "views/attachments/View.FileAttachments.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Files.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Strings.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Desktop.h"
#include "platform/Platform.FileDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

CORVANTA_VIEW_CLASS_IMPL(TViewFileAttachments, TViewBase)

namespace {

constexpr int FileAttachmentsBottomMargin = 10;
constexpr int FileAttachmentsTitleGap = 40;
constexpr char FileAttachmentsRowProperty[] = "RowIndex";

struct TFileAttachmentsColumn
{
    const char *Caption;
    const char *ConfigKey;
    int Width;
};

constexpr std::array<TFileAttachmentsColumn, TViewFileAttachments::ColumnCount> FileAttachmentsColumns{{
    {"Открыть", "ViewWidth", 80},
    {"Файл", "DescriptionWidth", 300},
    {"Кем загружен", "AuthorWidth", 250},
    {"Дата", "DateWidth", 120},
    {"Удаление", "DeleteWidth", 80},
}};

QWidget *MakeFileAttachmentsCell(QWidget *AParent)
{
    auto *cell = new QWidget(AParent);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return cell;
}

QLabel *MakeFileAttachmentsMark(QWidget *ACell, const QString &AText, const QString &AColor)
{
    auto *mark = new QLabel(AText, ACell);
    mark->setFixedSize(18, 18);
    mark->setAlignment(Qt::AlignCenter);
    mark->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(AColor));
    ACell->layout()->addWidget(mark);
    static_cast<QHBoxLayout *>(ACell->layout())->setAlignment(mark, Qt::AlignCenter);
    return mark;
}

// What a row names: the URL of a stored file, else the picked path.
QString FileAttachmentName(const TFileAttachment &AAttachment)
{
    const QString url = AAttachment.Url();
    return Trim(url.isEmpty() ? AAttachment.LocalFileName() : url);
}

} // namespace

TViewFileAttachments::TViewFileAttachments(TBroker *ABroker)
    : TViewBase(ABroker), FAttachments(std::make_unique<TFileAttachments>())
{
    auto *layout = new QVBoxLayout(Container());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    LayoutHeaderTitle = new QWidget(Container());
    LayoutHeaderTitle->setObjectName(QStringLiteral("LayoutHeaderTitle"));
    auto *headerLayout = new QHBoxLayout(LayoutHeaderTitle);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    LabelHeaderTitle = new QLabel(LayoutHeaderTitle);
    LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
    SetStyleName(LabelHeaderTitle, QStringLiteral("labelsubtitlestyle"));
    ButtonAdd = new QPushButton(QStringLiteral("+"), LayoutHeaderTitle);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    ButtonAdd->setFixedSize(26, 26);
    headerLayout->addWidget(LabelHeaderTitle);
    headerLayout->addSpacing(FileAttachmentsTitleGap);
    headerLayout->addWidget(ButtonAdd);
    headerLayout->addStretch(1);
    layout->addWidget(LayoutHeaderTitle);
    // The grid's distance from the header line (UpdateHeight).
    layout->addSpacing(0);

    GridData = new QTableWidget(0, ColumnCount, Container());
    GridData->setObjectName(QStringLiteral("GridData"));
    GridData->setFrameShape(QFrame::NoFrame);
    GridData->verticalHeader()->hide();
    GridData->verticalHeader()->setDefaultSectionSize(RowHeight);
    GridData->horizontalHeader()->setFixedHeight(GridHeaderHeight);
    GridData->horizontalHeader()->setSectionsClickable(true);
    GridData->horizontalHeader()->setHighlightSections(false);
    GridData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridData->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridData->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int column = 0; column < ColumnCount; ++column) {
        auto *item = new QTableWidgetItem(QString::fromUtf8(FileAttachmentsColumns[column].Caption));
        item->setTextAlignment(column == ColumnDescription || column == ColumnAuthor ? Qt::AlignLeft | Qt::AlignVCenter
                                                                                    : Qt::AlignCenter);
        GridData->setHorizontalHeaderItem(column, item);
        GridData->setColumnWidth(column, FileAttachmentsColumns[column].Width);
    }
    layout->addWidget(GridData);
    // Shown in the table's place when a host turns the table off; nothing is drawn in it.
    LayoutIcons = new QWidget(Container());
    LayoutIcons->setObjectName(QStringLiteral("LayoutIcons"));
    LayoutIcons->setMinimumSize(145, 65);
    LayoutIcons->hide();
    layout->addWidget(LayoutIcons);
    layout->addSpacing(FileAttachmentsBottomMargin);
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    connect(GridData->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int AColumn) { GridColumnClick(AColumn); });
    UpdateSortHeaders();
}

TViewFileAttachments::~TViewFileAttachments() = default;

bool TViewFileAttachments::IsTable() const { return !GridData->isHidden(); }

void TViewFileAttachments::SetIsTable(bool AValue)
{
    GridData->setVisible(AValue);
    LayoutIcons->setVisible(!AValue);
}

void TViewFileAttachments::InitializeView()
{
    TViewBase::InitializeView();
    InitializeButtonAdd(ButtonAdd, false);
    ButtonAdd->setText(QStringLiteral("+"));
    FIsExitsDeleteEnabled = false;
    FOnAttachmentsChange = nullptr;
    FOnHeightChange = nullptr;
    FOnResetErrors = nullptr;
    FSortColumn = ColumnDate;
    FIsSortAsc = false;
    UpdateSortHeaders();
    ApplyDefaultValues();
}

void TViewFileAttachments::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    LabelHeaderTitle->clear();
    FDialogTitle.clear();
    FDialogFilter.clear();
    FNewContent.clear();
    SetIsAddEnabled(false);
    SetAttachments(nullptr);
}

// ---- properties ----

QString TViewFileAttachments::Title() const { return LabelHeaderTitle->text(); }

void TViewFileAttachments::SetTitle(const QString &AValue)
{
    LabelHeaderTitle->setText(Trim(AValue));
    // The add button keeps its distance from a title, and sits at the left without one.
    auto *layout = static_cast<QHBoxLayout *>(LayoutHeaderTitle->layout());
    if (QLayoutItem *gap = layout->itemAt(1); gap && gap->spacerItem())
        gap->spacerItem()->changeSize(LabelHeaderTitle->text().isEmpty() ? 0 : FileAttachmentsTitleGap, 0);
    layout->invalidate();
    UpdateHeight();
}

void TViewFileAttachments::SetAttachments(const TFileAttachments *AValue)
{
    FAttachments->Assign(AValue);
    SortAttachments();
    UpdateGridRows();
    UpdateHeight();
}

void TViewFileAttachments::SetIsAddEnabled(bool AValue)
{
    FIsAddEnabled = AValue;
    ButtonAdd->setVisible(AValue);
    UpdateHeight();
}

bool TViewFileAttachments::IsDeleteEnabled() const { return !GridData->isColumnHidden(ColumnDelete); }

void TViewFileAttachments::SetIsDeleteEnabled(bool AValue) { GridData->setColumnHidden(ColumnDelete, !AValue); }

void TViewFileAttachments::SetIsExitsDeleteEnabled(bool AValue)
{
    FIsExitsDeleteEnabled = AValue;
    UpdateGridRows();
}

QPushButton *TViewFileAttachments::ViewButton(int AIndex) const
{
    return AIndex >= 0 && AIndex < int(FGridRows.size()) ? FGridRows[AIndex].ButtonView : nullptr;
}

QPushButton *TViewFileAttachments::DeleteButton(int AIndex) const
{
    return AIndex >= 0 && AIndex < int(FGridRows.size()) ? FGridRows[AIndex].ButtonDelete : nullptr;
}

QLabel *TViewFileAttachments::WaitImage(int AIndex) const
{
    return AIndex >= 0 && AIndex < int(FGridRows.size()) ? FGridRows[AIndex].ImageViewWait : nullptr;
}

QLabel *TViewFileAttachments::ErrorImage(int AIndex) const
{
    return AIndex >= 0 && AIndex < int(FGridRows.size()) ? FGridRows[AIndex].ImageViewError : nullptr;
}

void TViewFileAttachments::NotifyResetErrors()
{
    if (FOnResetErrors)
        FOnResetErrors(this);
}

void TViewFileAttachments::NotifyAttachmentsChange()
{
    if (FOnAttachmentsChange)
        FOnAttachmentsChange(this);
}

// ---- sorting ----

void TViewFileAttachments::SortAttachments()
{
    switch (FSortColumn) {
    case ColumnDescription: FAttachments->SortByDescription(FIsSortAsc); break;
    case ColumnAuthor: FAttachments->SortByAuthor(FIsSortAsc); break;
    case ColumnDate: FAttachments->SortByChanged(FIsSortAsc); break;
    default: break;
    }
}

void TViewFileAttachments::UpdateSortHeaders()
{
    for (const int column : {ColumnDescription, ColumnAuthor, ColumnDate}) {
        QString caption = QString::fromUtf8(FileAttachmentsColumns[column].Caption);
        if (column == FSortColumn)
            caption += FIsSortAsc ? QStringLiteral(" ▲") : QStringLiteral(" ▼");
        GridData->horizontalHeaderItem(column)->setText(caption);
    }
}

void TViewFileAttachments::GridColumnClick(int AColumn)
{
    if (!FIsClicksEnabled || (AColumn != ColumnDescription && AColumn != ColumnAuthor && AColumn != ColumnDate))
        return;
    NotifyResetErrors();
    // The first choice of a column sorts up, a repeated one reverses.
    FIsSortAsc = AColumn == FSortColumn ? !FIsSortAsc : true;
    FSortColumn = AColumn;
    UpdateSortHeaders();
    SortAttachments();
    UpdateGridRows();
}

// ---- rows ----

void TViewFileAttachments::UpdateGridRows()
{
    const int count = FAttachments->Count();
    GridData->setUpdatesEnabled(false);
    for (int i = 0; i < count; ++i) {
        if (i >= int(FGridRows.size()))
            GridRowAdd();
        GridRowUpdate(i);
    }
    while (int(FGridRows.size()) > count)
        GridRowDelete(int(FGridRows.size()) - 1);
    GridData->setUpdatesEnabled(true);
}

void TViewFileAttachments::GridRowAdd()
{
    const int row = int(FGridRows.size());
    GridData->insertRow(row);
    TGridRow controls;
    controls.LayoutView = MakeFileAttachmentsCell(GridData);
    controls.ImageViewError = MakeFileAttachmentsMark(controls.LayoutView, QStringLiteral("!"), QStringLiteral("#D32F2F"));
    controls.ImageViewWait = MakeFileAttachmentsMark(controls.LayoutView, QStringLiteral("…"), QStringLiteral("#7A8A99"));
    controls.ButtonView = new QPushButton(controls.LayoutView);
    controls.ButtonView->setObjectName(QStringLiteral("ButtonView"));
    InitializeButtonDetail(controls.ButtonView, false);
    controls.ButtonView->setText(QStringLiteral("›"));
    controls.ButtonView->setFixedSize(22, 22);
    controls.LayoutView->layout()->addWidget(controls.ButtonView);
    static_cast<QHBoxLayout *>(controls.LayoutView->layout())->setAlignment(controls.ButtonView, Qt::AlignCenter);
    connect(controls.ButtonView, &QPushButton::clicked, this,
            [this, button = controls.ButtonView] { OpenFile(RowIndexOf(button)); });
    controls.LayoutDelete = MakeFileAttachmentsCell(GridData);
    controls.ButtonDelete = new QPushButton(controls.LayoutDelete);
    controls.ButtonDelete->setObjectName(QStringLiteral("ButtonDelete"));
    InitializeButtonDelete(controls.ButtonDelete, false);
    controls.ButtonDelete->setText(QStringLiteral("✕"));
    controls.ButtonDelete->setFixedSize(22, 22);
    controls.LayoutDelete->layout()->addWidget(controls.ButtonDelete);
    static_cast<QHBoxLayout *>(controls.LayoutDelete->layout())->setAlignment(controls.ButtonDelete, Qt::AlignCenter);
    connect(controls.ButtonDelete, &QPushButton::clicked, this,
            [this, button = controls.ButtonDelete] { DeleteFile(RowIndexOf(button)); });
    GridData->setCellWidget(row, ColumnView, controls.LayoutView);
    GridData->setCellWidget(row, ColumnDelete, controls.LayoutDelete);
    for (const int column : {ColumnDescription, ColumnAuthor, ColumnDate}) {
        auto *item = new QTableWidgetItem;
        item->setTextAlignment(column == ColumnDate ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        GridData->setItem(row, column, item);
    }
    FGridRows.push_back(controls);
}

void TViewFileAttachments::GridRowUpdate(int AIndex)
{
    if (AIndex < 0 || AIndex >= int(FGridRows.size()) || AIndex >= FAttachments->Count())
        return;
    const TFileAttachment &attachment = FAttachments->GetItem(AIndex);
    const TGridRow &row = FGridRows[AIndex];
    const QString name = FileAttachmentName(attachment);
    const bool isWaiting = !attachment.Url().isEmpty() && CachedFileName(attachment).isEmpty();
    for (QPushButton *button : {row.ButtonView, row.ButtonDelete})
        button->setProperty(FileAttachmentsRowProperty, AIndex);
    row.ImageViewError->setVisible(name.isEmpty());
    row.ImageViewWait->setVisible(!name.isEmpty() && isWaiting);
    row.ButtonView->setVisible(!name.isEmpty() && !isWaiting);
    row.ButtonView->setEnabled(FIsClicksEnabled);
    GridData->item(AIndex, ColumnDescription)->setText(attachment.Description());
    GridData->item(AIndex, ColumnAuthor)->setText(attachment.Author());
    GridData->item(AIndex, ColumnDate)
        ->setText(FormatDateTimeOrEmpty(TLocaleManager::GetLocaleValue(QStringLiteral("54"), QStringLiteral("dd.mm.yyyy hh:nn")),
                                        attachment.Changed()));
    // Picked files can always be removed, stored ones only when the host allows it.
    row.ButtonDelete->setVisible(FIsExitsDeleteEnabled || !attachment.LocalFileName().isEmpty());
    row.ButtonDelete->setEnabled(FIsClicksEnabled);
}

void TViewFileAttachments::GridRowDelete(int AIndex)
{
    if (AIndex < 0 || AIndex >= int(FGridRows.size()))
        return;
    // The row's widgets go with it (a clicked button only once its click is over).
    GridData->removeRow(AIndex);
    FGridRows.erase(FGridRows.begin() + AIndex);
}

int TViewFileAttachments::RowIndexOf(const QObject *ASender) const
{
    bool isNumber = false;
    const int index = ASender ? ASender->property(FileAttachmentsRowProperty).toInt(&isNumber) : -1;
    return isNumber && index >= 0 && index < FAttachments->Count() ? index : -1;
}

// ---- the files ----

QString TViewFileAttachments::CachedFileName(const TFileAttachment &AAttachment) const
{
    const QString url = AAttachment.Url();
    return url.isEmpty() || !Broker() ? QString() : Broker()->RetrieveDownloadedFileName(url);
}

void TViewFileAttachments::CheckFiles()
{
    for (int i = 0; i < int(FGridRows.size()) && i < FAttachments->Count(); ++i)
        if (!FGridRows[i].ImageViewWait->isHidden())
            GridRowUpdate(i);
}

void TViewFileAttachments::ButtonAddClick()
{
    try {
        if (!FIsAddEnabled || !FIsClicksEnabled)
            return;
        NotifyResetErrors();
        const QString chosen = ChooseOpenFile(this, FDialogTitle, FDialogFilter);
        if (!chosen.isEmpty())
            AddFiles({chosen});
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewFileAttachments.ButtonAddClick"), e);
    }
}

void TViewFileAttachments::AddFiles(const QStringList &AFileNames)
{
    bool isAdded = false;
    for (const QString &path : AFileNames) {
        if (path.isEmpty())
            continue;
        TFileAttachment attachment;
        attachment.SetContent(FNewContent);
        attachment.SetDescription(path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1));
        attachment.SetSize(FileSize(path));
        attachment.SetLocalFileName(path);
        if (Broker()) {
            const TUser &user = Broker()->Auth().User();
            attachment.SetAuthorId(user.Id());
            attachment.SetAuthor(user.Title());
        }
        isAdded = FAttachments->Add(&attachment) == 0 || isAdded;
    }
    if (!isAdded)
        return;
    SortAttachments();
    UpdateGridRows();
    UpdateHeight();
    NotifyAttachmentsChange();
}

void TViewFileAttachments::OpenFile(int AIndex)
{
    NotifyResetErrors();
    if (AIndex < 0 || AIndex >= FAttachments->Count())
        return;
    const TFileAttachment &attachment = FAttachments->GetItem(AIndex);
    OpenAttachmentFile(*this, attachment.LocalFileName(), attachment.Url());
}

void TViewFileAttachments::DeleteFile(int AIndex)
{
    NotifyResetErrors();
    if (AIndex < 0 || AIndex >= FAttachments->Count() || AIndex >= int(FGridRows.size()))
        return;
    if (!FIsExitsDeleteEnabled && FAttachments->GetItem(AIndex).LocalFileName().isEmpty())
        return;
    // The clicked button lives on until its click is over (the grid lets its
    // row's widgets go later); a second click on it meanwhile names no row.
    for (QPushButton *button : {FGridRows[AIndex].ButtonView, FGridRows[AIndex].ButtonDelete})
        button->setProperty(FileAttachmentsRowProperty, -1);
    GridRowDelete(AIndex);
    FAttachments->Delete(AIndex);
    UpdateGridRows();
    UpdateHeight();
    NotifyAttachmentsChange();
}

// ---- height and clicks ----

double TViewFileAttachments::RetrieveHeight() const
{
    const bool hasHeader = !LabelHeaderTitle->text().isEmpty() || FIsAddEnabled;
    const int rows = std::clamp(FAttachments->Count(), 3, 10);
    return (hasHeader ? HeaderHeight : 1) + GridHeaderHeight + (hasHeader ? 0 : 10) + FileAttachmentsBottomMargin
           + RowHeight * rows;
}

void TViewFileAttachments::UpdateHeight()
{
    try {
        const int before = height();
        const bool hasHeader = !LabelHeaderTitle->text().isEmpty() || FIsAddEnabled;
        LayoutHeaderTitle->setFixedHeight(hasHeader ? HeaderHeight : 1);
        QLayout *layout = Container()->layout();
        if (QLayoutItem *gap = layout->itemAt(1); gap && gap->spacerItem())
            gap->spacerItem()->changeSize(0, hasHeader ? 0 : 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout->invalidate();
        setFixedHeight(int(RetrieveHeight()));
        if (height() != before && FOnHeightChange)
            FOnHeightChange(this);
        update();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewFileAttachments.UpdateHeight"), e);
    }
}

void TViewFileAttachments::DisableClicks()
{
    TViewBase::DisableClicks();
    FIsClicksEnabled = false;
    DisableButton(ButtonAdd);
    GridData->horizontalHeader()->setSectionsClickable(false);
    for (const TGridRow &row : FGridRows) {
        row.ButtonView->setEnabled(false);
        row.ButtonDelete->setEnabled(false);
    }
}

void TViewFileAttachments::EnableClicks()
{
    TViewBase::EnableClicks();
    FIsClicksEnabled = true;
    EnableButton(ButtonAdd);
    GridData->horizontalHeader()->setSectionsClickable(true);
    for (const TGridRow &row : FGridRows) {
        row.ButtonView->setEnabled(true);
        row.ButtonDelete->setEnabled(true);
    }
}

void TViewFileAttachments::ScreenTasks(RViewBase &ANewView)
{
    TViewBase::ScreenTasks(ANewView);
    try {
        if (Broker() && GetWaitState() == 0)
            CheckFiles();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewFileAttachments.CheckFiles"), e);
    }
}

TJsonValue TViewFileAttachments::JsonConfig() const
{
    TJsonValue values = TJsonValue::Object();
    for (int column = 0; column < ColumnCount; ++column)
        values.Add(QString::fromLatin1(FileAttachmentsColumns[column].ConfigKey),
                   TJsonValue::String(QString::number(GridData->columnWidth(column))));
    TJsonValue config = TJsonValue::Object();
    config.Add(QStringLiteral("Config"), std::move(values));
    return config;
}

void TViewFileAttachments::SetJsonConfig(const TJsonValue *AValue)
{
    const TJsonValue *values = AValue && AValue->IsObject() ? AValue->Find(u"Config") : nullptr;
    if (!values || !values->IsObject())
        return;
    for (int column = 0; column < ColumnCount; ++column) {
        const int width = SafeJsonInteger(values->Find(QLatin1StringView(FileAttachmentsColumns[column].ConfigKey)),
                                          std::int32_t(GridData->columnWidth(column)));
        GridData->setColumnWidth(column, std::max(0, width));
    }
}

bool OpenAttachmentFile(TViewBase &AView, const QString &ALocalFileName, const QString &AUrl)
{
    QString path = ALocalFileName;
    if (path.isEmpty() && !AUrl.isEmpty() && AView.Broker())
        path = AView.Broker()->RetrieveDownloadedFileName(AUrl);
    bool isOpened = false;
    try {
        isOpened = !path.isEmpty() && OpenDocument(path);
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[") + AView.ClassName() + QStringLiteral(".OpenAttachmentFile] exception: ")
                          + ExceptionDetail(e),
                      TLogLevel::Error);
    }
    if (isOpened)
        return true;
    const QString shown = ALocalFileName.isEmpty() ? AUrl : ALocalFileName;
    AView.ShowShadow();
    AView.ShowMessageDialog(TMsgDlgType::Warning, AView.Translate(QStringLiteral("warning")),
                            QStringLiteral("Не удается открыть файл \"") + shown + QStringLiteral("\"."),
                            TMsgDlgButtons(TMsgDlgBtn::OK));
    AView.HideShadow();
    return false;
}
