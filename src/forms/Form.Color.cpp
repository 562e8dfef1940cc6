#include "forms/Form.Color.h"

#include "components/Component.ColorPanel.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "forms/Form.Dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr QRgb Opaque = 0xFF000000;

QLineEdit *AddComponentRow(QWidget *AParent, QVBoxLayout *ARows, const QString &AName, const QString &ACaption,
                           int ATag, QLabel *&ALabel)
{
    auto *row = new QWidget(AParent);
    row->setObjectName(QStringLiteral("Layout") + AName);
    row->setFixedHeight(30);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ALabel = new QLabel(ACaption, row);
    ALabel->setFixedWidth(65);
    layout->addWidget(ALabel);
    auto *edit = new QLineEdit(row);
    edit->setObjectName(QStringLiteral("Edit") + AName);
    edit->setProperty("Tag", ATag);
    layout->addWidget(edit, 1);
    ARows->addWidget(row);
    return edit;
}

// The part of AColor an edit's Tag names: 1 red, 2 green, 3 blue.
int ComponentShift(int ATag) { return ATag == 1 ? 16 : ATag == 2 ? 8 : 0; }
} // namespace

TFormColor::TFormColor(QWidget *AParent) : QDialog(AParent)
{
    RectangleBackground =
        InitializeDialogFrame(this, QStringLiteral("FormColor"), QStringLiteral("Выберите дату"), 414, 235);
    auto *layout = new QHBoxLayout(RectangleBackground);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);

    TabControlColor = new QTabWidget(RectangleBackground);
    TabControlColor->setObjectName(QStringLiteral("TabControlColor"));
    TabItemSpectre = new QWidget(TabControlColor);
    TabItemSpectre->setObjectName(QStringLiteral("TabItemSpectre"));
    TabControlColor->addTab(TabItemSpectre, QStringLiteral("Спектр"));
    auto *tab = new QHBoxLayout(TabItemSpectre);
    tab->setContentsMargins(10, 10, 10, 10);
    tab->setSpacing(10);
    ColorPanelNew = new TColorPanel(TabItemSpectre);
    ColorPanelNew->setObjectName(QStringLiteral("ColorPanelNew"));
    ColorPanelNew->setFixedSize(135, 169);
    tab->addWidget(ColorPanelNew);
    LayoutColors = new QWidget(TabItemSpectre);
    LayoutColors->setObjectName(QStringLiteral("LayoutColors"));
    auto *rows = new QVBoxLayout(LayoutColors);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(5);
    EditRed = AddComponentRow(LayoutColors, rows, QStringLiteral("Red"), QStringLiteral("Красный"), 1, LabelRedTitle);
    EditGreen = AddComponentRow(LayoutColors, rows, QStringLiteral("Green"), QStringLiteral("Зеленый"), 2, LabelGreen);
    EditBlue = AddComponentRow(LayoutColors, rows, QStringLiteral("Blue"), QStringLiteral("Синий"), 3, LabelBlue);
    rows->addStretch(1);
    tab->addWidget(LayoutColors, 1);
    layout->addWidget(TabControlColor, 1);

    LayoutButtons = new QWidget(RectangleBackground);
    LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
    LayoutButtons->setFixedWidth(88);
    auto *column = new QVBoxLayout(LayoutButtons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    ButtonOk = new QPushButton(QStringLiteral("OK"), LayoutButtons);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonCancel = new QPushButton(QStringLiteral("ОТМЕНА"), LayoutButtons);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    for (QPushButton *button : {ButtonOk, ButtonCancel}) {
        button->setProperty("StyleName", QStringLiteral("buttonstyle"));
        button->setFixedSize(88, 30);
        button->setCursor(Qt::PointingHandCursor);
        // Enter in an edit confirms the edit, not the dialog.
        button->setAutoDefault(false);
        column->addWidget(button);
    }
    column->addStretch(1);
    LabelNew = new QLabel(QStringLiteral("Новый"), LayoutButtons);
    LabelNew->setObjectName(QStringLiteral("LabelNew"));
    LabelNew->setAlignment(Qt::AlignCenter);
    column->addWidget(LabelNew);
    RectangleColors = new QFrame(LayoutButtons);
    RectangleColors->setObjectName(QStringLiteral("RectangleColors"));
    RectangleColors->setFixedSize(88, 50);
    auto *boxes = new QVBoxLayout(RectangleColors);
    boxes->setContentsMargins(1, 1, 1, 1);
    boxes->setSpacing(0);
    ColorBoxNew = new TColorBox(RectangleColors);
    ColorBoxNew->setObjectName(QStringLiteral("ColorBoxNew"));
    ColorBoxCurrent = new TColorBox(RectangleColors);
    ColorBoxCurrent->setObjectName(QStringLiteral("ColorBoxCurrent"));
    boxes->addWidget(ColorBoxNew);
    boxes->addWidget(ColorBoxCurrent);
    column->addWidget(RectangleColors);
    LabelCurrent = new QLabel(QStringLiteral("Текущий"), LayoutButtons);
    LabelCurrent->setObjectName(QStringLiteral("LabelCurrent"));
    LabelCurrent->setAlignment(Qt::AlignCenter);
    column->addWidget(LabelCurrent);
    layout->addWidget(LayoutButtons);

    ColorPanelNew->SetColorBox(ColorBoxNew);
    connect(ColorPanelNew, &TColorPanel::ColorChanged, this, [this] { ColorPanelNewChange(); });
    for (QLineEdit *edit : {EditRed, EditGreen, EditBlue})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { EditChange(edit); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { accept(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool TFormColor::StartModal(const QString &ATitle, QRgb &AColor)
{
    try {
        setWindowTitle(ATitle);
        AColor |= Opaque;
        ColorBoxCurrent->SetColor(AColor);
        {
            const QSignalBlocker blocker(ColorPanelNew);
            ColorPanelNew->SetColor(AColor);
        }
        ColorPanelNewChange();
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormColor.StartModal] exception: ") + ExceptionDetail(e), TLogLevel::Error);
        return false;
    }
    MoveDialogToActiveWindow(this);
    if (exec() != QDialog::Accepted)
        return false;
    AColor = ColorPanelNew->Color() | Opaque;
    return true;
}

int TFormColor::ReadComponent(const QString &AText)
{
    const QString text = Trim(AText);
    if (text.isEmpty())
        return 255;
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return 255;
    bool isNumber = false;
    const qulonglong value = text.toULongLong(&isNumber);
    return isNumber && value < 255 ? int(value) : 255;
}

void TFormColor::ColorPanelNewChange()
{
    const QRgb color = ColorPanelNew->Color();
    const QSignalBlocker red(EditRed);
    const QSignalBlocker green(EditGreen);
    const QSignalBlocker blue(EditBlue);
    EditRed->setText(QString::number(qRed(color)));
    EditGreen->setText(QString::number(qGreen(color)));
    EditBlue->setText(QString::number(qBlue(color)));
}

void TFormColor::EditChange(QLineEdit *AEdit)
{
    const int value = ReadComponent(AEdit->text());
    QRgb color = ColorPanelNew->Color() | Opaque;
    {
        const QSignalBlocker blocker(AEdit);
        AEdit->setText(QString::number(value));
    }
    const int shift = ComponentShift(AEdit->property("Tag").toInt());
    color = (color & ~(QRgb(0xFF) << shift)) | (QRgb(value) << shift);
    const QSignalBlocker blocker(ColorPanelNew);
    ColorPanelNew->SetColor(color);
}
