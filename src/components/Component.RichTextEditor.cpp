#include "components/Component.RichTextEditor.h"

#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "platform/Platform.Rtf.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString ToolBarFontName = QStringLiteral("Segoe UI");

QIcon SwatchIcon(const QColor &AColor)
{
    QPixmap swatch(14, 14);
    swatch.fill(AColor.isValid() ? AColor : QColor(Qt::transparent));
    return QIcon(swatch);
}

void LogFailure(const QString &ATag, const std::exception &e)
{
    TLogger::Send(QStringLiteral("[") + ATag + QStringLiteral("] exception: ") + ExceptionDetail(e), TLogLevel::Error);
}

} // namespace

TRichTextEditor::TRichTextEditor(QWidget *AParent, const QString &ALogName) : QWidget(AParent), FLogName(ALogName)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    RectangleToolBar = new QFrame(this);
    RectangleToolBar->setObjectName(QStringLiteral("RectangleToolBar"));
    RectangleToolBar->setFixedHeight(30);
    RectangleToolBar->setStyleSheet(QStringLiteral("#RectangleToolBar { background: transparent; border: 1px solid lightgray; }"));
    layout->addWidget(RectangleToolBar);

    RichEditor = new QTextEdit(this);
    RichEditor->setObjectName(QStringLiteral("RichEditor"));
    RichEditor->setFont(QFont(ToolBarFontName, 14));
    RichEditor->setAutoFormatting(QTextEdit::AutoNone);
    RichEditor->setAcceptRichText(true);
    RichEditor->viewport()->setCursor(Qt::IBeamCursor);
    layout->addWidget(RichEditor, 1);

    auto *barLayout = new QHBoxLayout(RectangleToolBar);
    barLayout->setContentsMargins(1, 1, 1, 1);
    barLayout->setSpacing(0);
    CreateEditToolBar();
    CreateFormatToolBar();
    barLayout->addWidget(RichEditorEditToolBar);
    barLayout->addWidget(RichEditorFormatToolBar);
    barLayout->addStretch(1);

    connect(RichEditor, &QTextEdit::currentCharFormatChanged, this,
            [this](const QTextCharFormat &AFormat) { CurrentFormatChanged(AFormat); });
    connect(RichEditor, &QTextEdit::cursorPositionChanged, this, [this] { CursorPositionChanged(); });
    CurrentFormatChanged(RichEditor->currentCharFormat());
    CursorPositionChanged();
}

void TRichTextEditor::CreateEditToolBar()
{
    RichEditorEditToolBar = new QToolBar(RectangleToolBar);
    RichEditorEditToolBar->setObjectName(QStringLiteral("RichEditorEditToolBar"));
    RichEditorEditToolBar->setFont(QFont(ToolBarFontName));
    RichEditorEditToolBar->setFixedWidth(210);
    RichEditorEditToolBar->setIconSize(QSize(16, 16));
    auto add = [this](const QString &AIcon, const QString &AText, const QString &AHint, auto ASlot) {
        QAction *action = RichEditorEditToolBar->addAction(QIcon::fromTheme(AIcon), AText);
        action->setToolTip(AHint);
        connect(action, &QAction::triggered, RichEditor, ASlot);
        return action;
    };
    ActionOpen = RichEditorEditToolBar->addAction(QIcon::fromTheme(QStringLiteral("document-open")), QStringLiteral("Открыть"));
    ActionOpen->setToolTip(QStringLiteral("Открыть файл"));
    connect(ActionOpen, &QAction::triggered, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть файл"), QString(),
                                                          QStringLiteral("RTF (*.rtf);;Текст (*.txt)"));
        if (!name.isEmpty())
            OpenDocumentFile(name);
    });
    ActionCut = add(QStringLiteral("edit-cut"), QStringLiteral("Вырезать"), QStringLiteral("Вырезать"), &QTextEdit::cut);
    ActionCopy = add(QStringLiteral("edit-copy"), QStringLiteral("Копировать"), QStringLiteral("Копировать"), &QTextEdit::copy);
    ActionPaste = add(QStringLiteral("edit-paste"), QStringLiteral("Вставить"), QStringLiteral("Вставить"), &QTextEdit::paste);
    ActionUndo = add(QStringLiteral("edit-undo"), QStringLiteral("Отменить"), QStringLiteral("Отменить"), &QTextEdit::undo);
    ActionRedo = add(QStringLiteral("edit-redo"), QStringLiteral("Повторить"), QStringLiteral("Повторить"), &QTextEdit::redo);
}

QAction *TRichTextEditor::AddToggle(const QString &AText, const QString &AHint, const std::function<void(bool)> &AApply)
{
    QAction *action = RichEditorFormatToolBar->addAction(AText);
    action->setToolTip(AHint);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [AApply](bool AChecked) { AApply(AChecked); });
    return action;
}

QAction *TRichTextEditor::AddColorButton(const QString &AText, const QString &AHint, bool AIsBackground)
{
    auto *menu = new QMenu(this);
    QAction *action = RichEditorFormatToolBar->addAction(AText);
    action->setToolTip(AHint);
    action->setMenu(menu);
    // the button itself applies the colour chosen last
    auto apply = [this, action, AIsBackground](const QColor &AColor) {
        action->setData(AColor);
        action->setIcon(SwatchIcon(AColor));
        QTextCharFormat format;
        const QBrush brush = AColor.isValid() ? QBrush(AColor) : QBrush();
        if (AIsBackground)
            format.setBackground(brush);
        else
            format.setForeground(brush);
        MergeFormat(format);
    };
    for (const QColor &color : PaletteColors()) {
        QAction *item = menu->addAction(SwatchIcon(color), color.isValid() ? color.name() : QStringLiteral("Авто"));
        connect(item, &QAction::triggered, this, [apply, color] { apply(color); });
    }
    connect(action, &QAction::triggered, this, [apply, action] { apply(action->data().value<QColor>()); });
    if (auto *button = qobject_cast<QToolButton *>(RichEditorFormatToolBar->widgetForAction(action)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    return action;
}

QList<QColor> TRichTextEditor::PaletteColors()
{
    return {QColor(), QColor(0, 0, 0), QColor(127, 127, 127), QColor(192, 0, 0), QColor(255, 0, 0),
            QColor(255, 192, 0), QColor(255, 255, 0), QColor(0, 176, 80), QColor(0, 176, 240),
            QColor(0, 112, 192), QColor(0, 32, 96), QColor(112, 48, 160), QColor(255, 255, 255)};
}

void TRichTextEditor::CreateFormatToolBar()
{
    RichEditorFormatToolBar = new QToolBar(RectangleToolBar);
    RichEditorFormatToolBar->setObjectName(QStringLiteral("RichEditorFormatToolBar"));
    RichEditorFormatToolBar->setFont(QFont(ToolBarFontName));
    RichEditorFormatToolBar->setMaximumWidth(692);

    ComboFontName = new QFontComboBox(RichEditorFormatToolBar);
    ComboFontName->setObjectName(QStringLiteral("ComboFontName"));
    ComboFontName->setMaximumWidth(170);
    RichEditorFormatToolBar->addWidget(ComboFontName);
    connect(ComboFontName, &QComboBox::textActivated, this, [this](const QString &AFamily) {
        QTextCharFormat format;
        format.setFontFamilies({AFamily});
        MergeFormat(format);
    });

    ComboFontSize = new QComboBox(RichEditorFormatToolBar);
    ComboFontSize->setObjectName(QStringLiteral("ComboFontSize"));
    ComboFontSize->setEditable(true);
    for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        ComboFontSize->addItem(QString::number(size));
    RichEditorFormatToolBar->addWidget(ComboFontSize);
    connect(ComboFontSize, &QComboBox::textActivated, this, [this](const QString &AText) {
        bool ok = false;
        const double size = AText.toDouble(&ok);
        if (!ok || size < 1 || size > 1638)
            return; // RTF keeps sizes in half points below 3277
        QTextCharFormat format;
        format.setFontPointSize(size);
        MergeFormat(format);
    });

    RichEditorFormatToolBar->addSeparator();
    // Each style button: its letter shown in its own style, and the format it sets.
    auto style = [this](const QString &AText, const QString &AHint, void (QFont::*AShow)(bool),
                        void (QTextCharFormat::*ASet)(bool)) {
        QAction *action = AddToggle(AText, AHint, [this, ASet](bool AOn) {
            QTextCharFormat format;
            (format.*ASet)(AOn);
            MergeFormat(format);
        });
        QFont font = action->font();
        (font.*AShow)(true);
        action->setFont(font);
        return action;
    };
    ActionBold = AddToggle(QStringLiteral("Ж"), QStringLiteral("Жирный"), [this](bool AOn) {
        QTextCharFormat format;
        format.setFontWeight(AOn ? QFont::Bold : QFont::Normal);
        MergeFormat(format);
    });
    QFont bold = ActionBold->font();
    bold.setBold(true);
    ActionBold->setFont(bold);
    ActionBold->setShortcut(QKeySequence::Bold);
    ActionItalic = style(QStringLiteral("К"), QStringLiteral("Курсив"), &QFont::setItalic, &QTextCharFormat::setFontItalic);
    ActionItalic->setShortcut(QKeySequence::Italic);
    ActionUnderline = style(QStringLiteral("Ч"), QStringLiteral("Подчёркнутый"), &QFont::setUnderline,
                            &QTextCharFormat::setFontUnderline);
    ActionUnderline->setShortcut(QKeySequence::Underline);
    ActionStrikeOut = style(QStringLiteral("З"), QStringLiteral("Зачёркнутый"), &QFont::setStrikeOut,
                            &QTextCharFormat::setFontStrikeOut);

    RichEditorFormatToolBar->addSeparator();
    FAlignGroup = new QActionGroup(this);
    auto align = [this](const QString &AIcon, const QString &AText, const QString &AHint, Qt::Alignment AAlign) {
        QAction *action = RichEditorFormatToolBar->addAction(QIcon::fromTheme(AIcon), AText);
        action->setToolTip(AHint);
        action->setCheckable(true);
        FAlignGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, AAlign] { RichEditor->setAlignment(AAlign); });
        return action;
    };
    ActionAlignLeft = align(QStringLiteral("format-justify-left"), QStringLiteral("Л"), QStringLiteral("По левому краю"),
                            Qt::AlignLeft | Qt::AlignAbsolute);
    ActionAlignCenter = align(QStringLiteral("format-justify-center"), QStringLiteral("Ц"), QStringLiteral("По центру"),
                              Qt::AlignHCenter);
    ActionAlignRight = align(QStringLiteral("format-justify-right"), QStringLiteral("П"), QStringLiteral("По правому краю"),
                             Qt::AlignRight | Qt::AlignAbsolute);
    ActionAlignJustify = align(QStringLiteral("format-justify-fill"), QStringLiteral("Ш"), QStringLiteral("По ширине"),
                               Qt::AlignJustify);

    RichEditorFormatToolBar->addSeparator();
    ActionTextColor = AddColorButton(QStringLiteral("А"), QStringLiteral("Цвет текста"), false);
    ActionBackgroundColor = AddColorButton(QStringLiteral("Ф"), QStringLiteral("Цвет фона"), true);

    RichEditorFormatToolBar->addSeparator();
    ActionBulletList = AddToggle(QStringLiteral("•"), QStringLiteral("Маркированный список"),
                                 [this](bool AOn) { ToggleList(QTextListFormat::ListDisc, AOn); });
    ActionNumberedList = AddToggle(QStringLiteral("1."), QStringLiteral("Нумерованный список"),
                                   [this](bool AOn) { ToggleList(QTextListFormat::ListDecimal, AOn); });
}

void TRichTextEditor::MergeFormat(const QTextCharFormat &AFormat)
{
    if (RichEditor->isReadOnly())
        return;
    // the selection, else what is typed next
    RichEditor->mergeCurrentCharFormat(AFormat);
    RichEditor->setFocus();
}

void TRichTextEditor::ToggleList(QTextListFormat::Style AStyle, bool AChecked)
{
    if (RichEditor->isReadOnly())
        return;
    QTextCursor cursor = RichEditor->textCursor();
    cursor.beginEditBlock();
    if (!AChecked) {
        // every selected paragraph leaves its list
        QTextDocument *document = RichEditor->document();
        const QTextBlock last = document->findBlock(cursor.selectionEnd());
        for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
            if (QTextList *list = block.textList())
                list->remove(block);
            if (block == last)
                break;
        }
    } else if (QTextList *list = cursor.currentList()) {
        QTextListFormat format = list->format();
        format.setStyle(AStyle);
        list->setFormat(format);
    } else {
        cursor.createList(AStyle);
    }
    cursor.endEditBlock();
    CursorPositionChanged();
    RichEditor->setFocus();
}

void TRichTextEditor::CurrentFormatChanged(const QTextCharFormat &AFormat)
{
    ActionBold->setChecked(AFormat.fontWeight() >= QFont::DemiBold);
    ActionItalic->setChecked(AFormat.fontItalic());
    ActionUnderline->setChecked(AFormat.fontUnderline());
    ActionStrikeOut->setChecked(AFormat.fontStrikeOut());
    const QSignalBlocker blockName(ComboFontName);
    const QSignalBlocker blockSize(ComboFontSize);
    const QStringList families = AFormat.property(QTextFormat::FontFamilies).toStringList();
    const QFont font = RichEditor->document()->defaultFont();
    ComboFontName->setCurrentFont(QFont(families.isEmpty() ? font.family() : families.first()));
    const double size = AFormat.hasProperty(QTextFormat::FontPointSize) ? AFormat.fontPointSize() : font.pointSizeF();
    ComboFontSize->setEditText(QString::number(size));
}

void TRichTextEditor::CursorPositionChanged()
{
    const Qt::Alignment align = RichEditor->alignment();
    if (align & Qt::AlignHCenter)
        ActionAlignCenter->setChecked(true);
    else if (align & Qt::AlignJustify)
        ActionAlignJustify->setChecked(true);
    else if (align & Qt::AlignRight)
        ActionAlignRight->setChecked(true);
    else
        ActionAlignLeft->setChecked(true);
    const QTextList *list = RichEditor->textCursor().currentList();
    const QTextListFormat::Style style = list ? list->format().style() : QTextListFormat::ListStyleUndefined;
    // disc, circle and square are the bullets; the rest count
    const bool isBullet = list && style <= QTextListFormat::ListDisc && style >= QTextListFormat::ListSquare;
    ActionBulletList->setChecked(isBullet);
    ActionNumberedList->setChecked(list && !isBullet);
}

void TRichTextEditor::SetIsEditable(bool AValue)
{
    FIsEditable = AValue;
    SetClicksEnabled(true);
}

void TRichTextEditor::SetClicksEnabled(bool AValue)
{
    RectangleToolBar->setEnabled(AValue && FIsEditable);
    RichEditor->setReadOnly(!(AValue && FIsEditable));
}

QString TRichTextEditor::Document() const
{
    try {
        return DocumentToRtf(*RichEditor->document());
    } catch (const std::exception &e) {
        LogFailure(FLogName + QStringLiteral(".GetDocument"), e);
        return {};
    }
}

void TRichTextEditor::SetDocument(const QString &AValue)
{
    QTextDocument *document = RichEditor->document();
    // Loading is no edit the user could undo; the update ends whatever happens.
    struct TUpdate
    {
        QTextEdit *Editor;
        QTextDocument *Document;
        TUpdate(QTextEdit *AEditor, QTextDocument *ADocument) : Editor(AEditor), Document(ADocument)
        {
            Editor->setUpdatesEnabled(false);
            Document->setUndoRedoEnabled(false);
        }
        ~TUpdate()
        {
            Document->setUndoRedoEnabled(true);
            Editor->setUpdatesEnabled(true);
        }
    } update(RichEditor, document);
    try {
        RtfToDocument(AValue, *document);
    } catch (const std::exception &e) {
        LogFailure(FLogName + QStringLiteral(".SetDocument"), e);
    }
}

void TRichTextEditor::OpenDocumentFile(const QString &AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        TLogger::Send(QStringLiteral("[") + FLogName + QStringLiteral(".OpenDocumentFile] cannot read: ") + file.errorString(),
                      TLogLevel::Error);
        return;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().startsWith("{\\rtf"))
        SetDocument(RtfFileText(bytes));
    else
        RichEditor->setPlainText(QString::fromUtf8(bytes));
}

