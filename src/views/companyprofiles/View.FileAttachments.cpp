#include "views/companyprofiles/View.FileAttachments.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CORVANTA_VIEW_CLASS_IMPL(TViewFileAttachments, TViewBase)

namespace {
constexpr int FileAttachmentsHeaderHeight = 32;
constexpr int FileAttachmentsRowHeight = 28;
} // namespace

TViewFileAttachments::TViewFileAttachments(TBroker *ABroker)
    : TViewBase(ABroker), FAttachments(std::make_unique<TFileAttachments>())
{
    auto *layout = new QVBoxLayout(Container());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *header = new QWidget(Container());
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    LabelTitle = new QLabel(header);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    SetStyleName(LabelTitle, QStringLiteral("labelsubtitlestyle"));
    ButtonAdd = new QPushButton(QStringLiteral("+"), header);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    ButtonAdd->setFixedSize(26, 26);
    headerLayout->addWidget(LabelTitle);
    headerLayout->addSpacing(20);
    headerLayout->addWidget(ButtonAdd);
    headerLayout->addStretch();
    header->setFixedHeight(FileAttachmentsHeaderHeight);
    layout->addWidget(header);
    LayoutFiles = new QWidget(Container());
    LayoutFiles->setObjectName(QStringLiteral("LayoutFiles"));
    FRows = new QVBoxLayout(LayoutFiles);
    FRows->setContentsMargins(10, 0, 0, 0);
    FRows->setSpacing(0);
    layout->addWidget(LayoutFiles);
    layout->addStretch();
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
}

TViewFileAttachments::~TViewFileAttachments() = default;

void TViewFileAttachments::InitializeView()
{
    TViewBase::InitializeView();
    FOnHeightChange = nullptr;
    FOnResetErrors = nullptr;
    FIsExitsDeleteEnabled = false;
    InitializeButtonAdd(ButtonAdd, false);
    Redraw();
}

void TViewFileAttachments::SetTitle(const QString &AValue) { LabelTitle->setText(AValue); }

void TViewFileAttachments::SetAttachments(const TFileAttachments *AValue)
{
    FAttachments->Assign(AValue);
    Redraw();
}

void TViewFileAttachments::SetIsAddEnabled(bool AValue)
{
    FIsAddEnabled = AValue;
    ButtonAdd->setVisible(AValue);
}

void TViewFileAttachments::SetIsDeleteEnabled(bool AValue)
{
    FIsDeleteEnabled = AValue;
    Redraw();
}

void TViewFileAttachments::SetIsExitsDeleteEnabled(bool AValue)
{
    FIsExitsDeleteEnabled = AValue;
    Redraw();
}

void TViewFileAttachments::NotifyResetErrors()
{
    if (FOnResetErrors)
        FOnResetErrors(this);
}

void TViewFileAttachments::ButtonAddClick()
{
    try {
        if (!FIsAddEnabled)
            return;
        NotifyResetErrors();
        AddFiles(QFileDialog::getOpenFileNames(this, FDialogTitle, QString(), FDialogFilter));
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewFileAttachments.ButtonAddClick"), e);
    }
}

void TViewFileAttachments::AddFiles(const QStringList &AFileNames)
{
    for (const QString &name : AFileNames) {
        if (name.isEmpty())
            continue;
        TFileAttachment attachment;
        attachment.SetLocalFileName(name);
        attachment.SetContent(FNewContent);
        FAttachments->Add(&attachment);
    }
    Redraw();
}

void TViewFileAttachments::DeleteFile(int AIndex)
{
    if (AIndex < 0 || AIndex >= FAttachments->Count())
        return;
    NotifyResetErrors();
    FAttachments->Delete(AIndex);
    Redraw();
}

QPushButton *TViewFileAttachments::DeleteButton(int AIndex) const { return FDeleteButtons.value(AIndex); }

void TViewFileAttachments::Redraw()
{
    const double before = height();
    while (QLayoutItem *item = FRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    FDeleteButtons.clear();
    for (int i = 0; i < FAttachments->Count(); ++i) {
        const TFileAttachment &attachment = FAttachments->GetItem(i);
        auto *row = new QWidget(LayoutFiles);
        row->setFixedHeight(FileAttachmentsRowHeight);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(attachment.FileName(), row);
        SetStyleName(label, QStringLiteral("labelstyle"));
        rowLayout->addWidget(label);
        const bool isLocal = !attachment.LocalFileName().isEmpty();
        QPushButton *remove = nullptr;
        if (FIsDeleteEnabled && (isLocal || FIsExitsDeleteEnabled)) {
            remove = new QPushButton(QStringLiteral("✕"), row);
            remove->setFixedSize(22, 22);
            remove->setEnabled(FIsClicksEnabled);
            connect(remove, &QPushButton::clicked, this, [this, i] { DeleteFile(i); });
            rowLayout->addWidget(remove);
        }
        rowLayout->addStretch();
        FDeleteButtons << remove;
        FRows->addWidget(row);
    }
    setFixedHeight(int(RetrieveHeight()));
    if (before != height() && FOnHeightChange)
        FOnHeightChange(this);
}

double TViewFileAttachments::RetrieveHeight() const
{
    return FileAttachmentsHeaderHeight + 8 + FileAttachmentsRowHeight * std::max(1, FAttachments->Count());
}

void TViewFileAttachments::DisableClicks()
{
    TViewBase::DisableClicks();
    FIsClicksEnabled = false;
    DisableButton(ButtonAdd);
    for (QPushButton *button : FDeleteButtons)
        if (button)
            button->setEnabled(false);
}

void TViewFileAttachments::EnableClicks()
{
    TViewBase::EnableClicks();
    FIsClicksEnabled = true;
    EnableButton(ButtonAdd);
    for (QPushButton *button : FDeleteButtons)
        if (button)
            button->setEnabled(true);
}
