#include "forms/Form.LogView.h"

#include "core/Core.Strings.h"
#include "helpers/Helper.UpdateBracket.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr int LevelColumn = 1;
constexpr int MessageColumn = 2;
constexpr int CellFontSize = 12;
// Room around the text inside a message cell.
constexpr double CellTextMargin = 2;
const QString SevenLines = QStringLiteral("W<br>W<br>W<br>W<br>W<br>W<br>W");

// Known fragments of the program's own log lines and their highlighted form.
const std::array<std::pair<QStringView, QStringView>, 15> Highlights = {{
    {u"[TFormMain.SwitchToView]", u"[TFormMain.<B>SwitchToView</B>]"},
    {u"[TBrokerHttpThread.Delete]", u"[TBrokerHttpThread.<B>DELETE</B>]"},
    {u"[TBrokerHttpThread.Get]", u"[TBrokerHttpThread.<B>GET</B>]"},
    {u"[TBrokerHttpThread.GetFile]", u"[TBrokerHttpThread.<B>GetFile</B>]"},
    {u"[TBrokerHttpThread.GetWithPagesInfo]", u"[TBrokerHttpThread.<B>GET</B>WithPagesInfo]"},
    {u"[TBrokerHttpThread.Post.", u"[TBrokerHttpThread.<B>POST</B>."},
    {u"[TBrokerHttpThread.Post]", u"[TBrokerHttpThread.<B>POST</B>]"},
    {u"[TBrokerHttpThread.Put.", u"[TBrokerHttpThread.<B>PUT</B>."},
    {u"[TBrokerHttpThread.Put]", u"[TBrokerHttpThread.<B>PUT</B>]"},
    {u"end, state: Success, task count", u"end, state: <B><FONT color=\"gcGreen\">Success</FONT></B>, task count"},
    {u"end, state: Failed, task count", u"end, state: <B><FONT color=\"gcRed\">Failed</FONT></B>, task count"},
    {u"server answer: \"{\"success\":true", u"server answer: \"{\"success\":<B><FONT color=\"gcGreen\">true</FONT></B>"},
    {u"server answer: \"{\"success\":false", u"server answer: \"{\"success\":<B><FONT color=\"gcRed\">false</FONT></B>"},
    {u"server answer code: 200 (", u"server answer code: <B><FONT color=\"gcGreen\">200</FONT></B> ("},
    {u"server answer code: 201 (", u"server answer code: <B><FONT color=\"gcGreen\">201</FONT></B> ("},
}};

// --- The grid's mini-markup ------------------------------------------------
// Only the tags the window writes itself are markup; any other "<" in a
// message is text, so nothing a log line holds can change how it is drawn.

enum class TMarkupTag { BoldOn, BoldOff, Green, Red, ColourOff, LineBreak };

const std::array<std::pair<QStringView, TMarkupTag>, 6> MarkupTags = {{
    {u"<B>", TMarkupTag::BoldOn},
    {u"</B>", TMarkupTag::BoldOff},
    {u"<FONT color=\"gcGreen\">", TMarkupTag::Green},
    {u"<FONT color=\"gcRed\">", TMarkupTag::Red},
    {u"</FONT>", TMarkupTag::ColourOff},
    {u"<br>", TMarkupTag::LineBreak},
}};

// Lays the marked-up text out in ADocument, in AFont and AColour by default.
void FillDocument(QTextDocument &ADocument, const QString &AText, const QFont &AFont, const QColor &AColour)
{
    ADocument.setDefaultFont(AFont);
    ADocument.setDocumentMargin(CellTextMargin);
    QTextCursor cursor(&ADocument);
    QTextCharFormat format;
    format.setForeground(AColour);
    QString run;
    const auto flush = [&] {
        if (!run.isEmpty())
            cursor.insertText(run, format);
        run.clear();
    };
    const QStringView text(AText);
    for (qsizetype i = 0; i < text.size();) {
        const auto tag = text.at(i) != u'<' ? MarkupTags.end()
                                            : std::find_if(MarkupTags.begin(), MarkupTags.end(), [&](const auto &ATag) {
                                                  return text.mid(i).startsWith(ATag.first, Qt::CaseInsensitive);
                                              });
        if (tag == MarkupTags.end()) {
            run += text.at(i++);
            continue;
        }
        flush();
        i += tag->first.size();
        switch (tag->second) {
        case TMarkupTag::BoldOn:
            format.setFontWeight(QFont::Bold);
            break;
        case TMarkupTag::BoldOff:
            format.setFontWeight(QFont::Normal);
            break;
        case TMarkupTag::Green:
            format.setForeground(QColor(0, 128, 0));
            break;
        case TMarkupTag::Red:
            format.setForeground(QColor(Qt::red));
            break;
        case TMarkupTag::ColourOff:
            format.setForeground(AColour);
            break;
        case TMarkupTag::LineBreak:
            cursor.insertBlock();
            break;
        }
    }
    flush();
}

// Draws the message column: marked-up, word-wrapped text at the top of the cell.
class TLogTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *APainter, const QStyleOptionViewItem &AOption, const QModelIndex &AIndex) const override
    {
        QStyleOptionViewItem option = AOption;
        initStyleOption(&option, AIndex);
        const QString text = option.text;
        option.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, APainter, widget);

        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QColor colour = selected ? option.palette.color(QPalette::HighlightedText)
                                       : AIndex.data(Qt::ForegroundRole).value<QBrush>().color();
        QTextDocument document;
        FillDocument(document, text, option.font, colour);
        // The whole cell, as the row height was measured; the document keeps its own margin.
        const QRect rect = option.rect;
        document.setTextWidth(rect.width());
        APainter->save();
        APainter->translate(rect.topLeft());
        APainter->setClipRect(QRect(QPoint(0, 0), rect.size()));
        document.drawContents(APainter);
        APainter->restore();
    }
};

// Holds the logger's lock for a scope.
class TLoggerLock
{
public:
    TLoggerLock() { TLogger::Lock(); }
    ~TLoggerLock() { TLogger::UnLock(); }
    TLoggerLock(const TLoggerLock &) = delete;
    TLoggerLock &operator=(const TLoggerLock &) = delete;
};

void SetClickable(QPushButton *AButton, bool AIsEnabled)
{
    AButton->setEnabled(AIsEnabled);
    AButton->setCursor(AIsEnabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QPushButton *MakeButton(QWidget *AParent, const QString &AName, const QString &ACaption)
{
    auto *button = new QPushButton(ACaption, AParent);
    button->setObjectName(AName);
    button->setFixedSize(80, 30);
    return button;
}

} // namespace

TFormLogView::TFormLogView(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Log view"));
    resize(800, 600);

    PanelControl = new QWidget(this);
    PanelControl->setObjectName(QStringLiteral("PanelControl"));
    PanelControl->setFixedHeight(40);
    ButtonStart = MakeButton(PanelControl, QStringLiteral("ButtonStart"), QStringLiteral("СТАРТ"));
    ButtonStop = MakeButton(PanelControl, QStringLiteral("ButtonStop"), QStringLiteral("СТОП"));
    ButtonClear = MakeButton(PanelControl, QStringLiteral("ButtonClear"), QStringLiteral("ОЧИСТИТЬ"));
    LayoutOptions = new QWidget(PanelControl);
    LayoutOptions->setObjectName(QStringLiteral("LayoutOptions"));
    CheckBoxLogToFile = new QCheckBox(QStringLiteral("Записывать лог в файл"), LayoutOptions);
    CheckBoxLogToFile->setObjectName(QStringLiteral("CheckBoxLogToFile"));
    auto *optionsLayout = new QHBoxLayout(LayoutOptions);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->addWidget(CheckBoxLogToFile);
    auto *panelLayout = new QHBoxLayout(PanelControl);
    panelLayout->setContentsMargins(5, 5, 5, 5);
    panelLayout->setSpacing(5);
    panelLayout->addWidget(ButtonStart);
    panelLayout->addWidget(ButtonStop);
    panelLayout->addSpacing(15);
    panelLayout->addWidget(ButtonClear);
    panelLayout->addSpacing(15);
    panelLayout->addWidget(LayoutOptions);
    panelLayout->addStretch();

    GridLogView = new QTableWidget(0, 3, this);
    GridLogView->setObjectName(QStringLiteral("GridLogView"));
    GridLogView->horizontalHeader()->hide();
    GridLogView->verticalHeader()->hide();
    GridLogView->setAlternatingRowColors(true);
    GridLogView->setShowGrid(false);
    GridLogView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLogView->setSelectionMode(QAbstractItemView::ContiguousSelection);
    GridLogView->setSelectionBehavior(QAbstractItemView::SelectItems);
    GridLogView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridLogView->setWordWrap(true);
    QFont cellFont = GridLogView->font();
    cellFont.setPixelSize(CellFontSize);
    GridLogView->setFont(cellFont);
    GridLogView->setColumnWidth(0, 150);
    GridLogView->setColumnWidth(LevelColumn, 90);
    GridLogView->setColumnWidth(MessageColumn, 500);
    GridLogView->setItemDelegateForColumn(MessageColumn, new TLogTextDelegate(GridLogView));
    GridLogView->setContextMenuPolicy(Qt::CustomContextMenu);

    PopupMenuGridLogView = new QMenu(this);
    PopupMenuGridLogView->setObjectName(QStringLiteral("PopupMenuGridLogView"));
    MenuItemCopy = PopupMenuGridLogView->addAction(QStringLiteral("Копировать"));
    MenuItemCopy->setObjectName(QStringLiteral("MenuItemCopy"));

    TimerUpdate = new QTimer(this);
    TimerUpdate->setObjectName(QStringLiteral("TimerUpdate"));
    TimerUpdate->setInterval(UpdateInterval);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->setSpacing(0);
    layout->addWidget(PanelControl);
    layout->addWidget(GridLogView);

    connect(ButtonStart, &QPushButton::clicked, this, &TFormLogView::ButtonStartClick);
    connect(ButtonStop, &QPushButton::clicked, this, &TFormLogView::ButtonStopClick);
    connect(ButtonClear, &QPushButton::clicked, this, &TFormLogView::ButtonClearClick);
    connect(TimerUpdate, &QTimer::timeout, this, &TFormLogView::TimerUpdateTimer);
    connect(GridLogView, &QTableWidget::cellClicked, this, &TFormLogView::GridLogViewCellClick);
    connect(GridLogView, &QWidget::customContextMenuRequested, this, &TFormLogView::GridLogViewCellRightClick);
    connect(MenuItemCopy, &QAction::triggered, this, &TFormLogView::MenuItemCopyClick);

    ButtonClearClick();
    ButtonStartClick();
    // Shows the logger's setting without writing it back.
    CheckBoxLogToFile->setChecked(TLogger::IsLogToFile());
    connect(CheckBoxLogToFile, &QCheckBox::toggled, this, &TFormLogView::CheckBoxLogToFileChange);
    FormResize();
}

TFormLogView::~TFormLogView()
{
    TimerUpdate->stop();
}

QString TFormLogView::CutLogText(const QString &AText)
{
    return AText.size() > MaxShownLength ? AText.left(MaxShownLength) + QStringLiteral(" ...") : AText;
}

QString TFormLogView::FormatLogText(const QString &AText)
{
    QString text = AText;
    for (const auto &[fragment, highlighted] : Highlights)
        text.replace(fragment.toString(), highlighted.toString());

    // The first failing answer code (3xx, then 4xx, then 5xx) is shown red wherever it stands.
    const QString codeMarker = QStringLiteral("server answer code: ");
    qsizetype codeAt = -1;
    for (const QChar digit : {u'3', u'4', u'5'}) {
        codeAt = text.indexOf(codeMarker + digit);
        if (codeAt >= 0)
            break;
    }
    if (codeAt >= 0) {
        const qsizetype codeStart = codeAt + codeMarker.size();
        const qsizetype codeEnd = text.indexOf(QStringLiteral(" ("), codeStart);
        if (codeEnd > codeStart) {
            const QString code = text.mid(codeStart, codeEnd - codeStart);
            text.replace(codeMarker + code,
                         codeMarker + QStringLiteral("<B><FONT color=\"gcRed\">") + code + QStringLiteral("</FONT></B>"));
        }
    }

    // The address of a request in bold, without its query.
    const QString urlMarker = QStringLiteral("] url: \"");
    const qsizetype urlAt = text.indexOf(urlMarker);
    if (urlAt >= 0) {
        const qsizetype start = urlAt + urlMarker.size();
        const qsizetype query = text.indexOf(u'?', start);
        const qsizetype quote = text.indexOf(u'"', start);
        const qsizetype end = query < 0 ? quote : (quote < 0 ? query : std::min(query, quote));
        if (end > start) {
            const QString address = text.mid(start, end - start);
            text.replace(urlMarker + address, urlMarker + QStringLiteral("<B>") + address + QStringLiteral("</B>"));
        }
    }

    // The view switched to, in bold.
    const QString currentMarker = QStringLiteral(", current: ");
    if (text.contains(QStringLiteral("[TFormMain.<B>SwitchToView</B>]"))) {
        const qsizetype currentAt = text.indexOf(currentMarker);
        if (currentAt >= 0) {
            const qsizetype nameAt = currentAt + currentMarker.size();
            text = text.left(nameAt) + QStringLiteral("<B>") + Trim(text.mid(nameAt)) + QStringLiteral("</B>");
        }
    }

    text.replace(u',', QStringLiteral(", "));
    return text;
}

void TFormLogView::ButtonStartClick()
{
    FLastLogMessageId = TLogger::LastMessageId();
    SetClickable(ButtonStart, false);
    SetClickable(ButtonStop, true);
    TimerUpdate->start();
}

void TFormLogView::ButtonStopClick()
{
    SetClickable(ButtonStop, false);
    SetClickable(ButtonStart, true);
    TimerUpdate->stop();
}

void TFormLogView::ButtonClearClick()
{
    const TUpdateBracket update(GridLogView);
    GridLogView->setRowCount(0);
    FLogMessages.clear();
    FUnformattedTexts.clear();
}

void TFormLogView::CheckBoxLogToFileChange()
{
    TLogger::SetIsLogToFile(CheckBoxLogToFile->isChecked());
}

void TFormLogView::TimerUpdateTimer()
{
    int followColumn = -1;
    try {
        const TLoggerLock lock;
        const auto &messages = TLogger::Messages();
        if (!messages.empty() && FLastLogMessageId < TLogger::LastMessageId()) {
            std::size_t first = messages.size();
            while (first > 0 && messages[first - 1].Id > FLastLogMessageId)
                --first;

            // Follow the newest row unless the user selected something elsewhere.
            const QList<QTableWidgetSelectionRange> ranges = GridLogView->selectedRanges();
            if (ranges.isEmpty())
                followColumn = 0;
            else if (ranges.size() == 1 && ranges[0].rowCount() == 1 && ranges[0].columnCount() == 1
                     && ranges[0].topRow() == GridLogView->rowCount() - 1)
                followColumn = ranges[0].leftColumn();

            const TUpdateBracket update(GridLogView);
            for (std::size_t i = first; i < messages.size(); ++i)
                AddLogMessage(messages[i]);
        }
    } catch (...) {
        // The next tick tries again.
    }
    const int lastRow = GridLogView->rowCount() - 1;
    if (followColumn >= 0 && lastRow >= 0)
        GridLogView->setCurrentCell(lastRow, followColumn, QItemSelectionModel::ClearAndSelect);
}

void TFormLogView::AddLogMessage(const TLogMessage &AMessage)
{
    FLastLogMessageId = AMessage.Id;
    FLogMessages.push_back(AMessage);
    FUnformattedTexts.append(CutLogText(AMessage.Message));

    const int row = GridLogView->rowCount();
    GridLogView->insertRow(row);
    const QColor colour = AMessage.LogLevel == TLogLevel::Error ? QColor(Qt::red) : QColor(Qt::black);
    const std::array<QString, 3> texts = {AMessage.DateTime.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")),
                                          TLogLevelHelper::ToString(AMessage.LogLevel),
                                          FormatLogText(FUnformattedTexts.back())};
    for (int column = 0; column < 3; ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        item->setForeground(colour);
        item->setTextAlignment((column == MessageColumn ? Qt::AlignLeading : Qt::AlignHCenter) | Qt::AlignTop);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        GridLogView->setItem(row, column, item);
    }
    UpdateRowHeight(row, false);
}

QSize TFormLogView::MeasureLogText(const QString &AText, int AWidth) const
{
    QTextDocument document;
    FillDocument(document, AText, GridLogView->font(), QColor(Qt::black));
    document.setTextWidth(AWidth);
    return {static_cast<int>(std::lround(document.idealWidth())),
            static_cast<int>(std::lround(document.size().height())) + 8};
}

void TFormLogView::UpdateRowHeight(int ARow, bool AIsExpanded)
{
    const int width = GridLogView->columnWidth(MessageColumn);
    const int textHeight = MeasureLogText(FUnformattedTexts[ARow], width).height();
    const int defaultHeight = GridLogView->verticalHeader()->defaultSectionSize();
    int height = textHeight;
    bool isCut = false;
    if (defaultHeight > textHeight) {
        height = defaultHeight;
    } else if (!AIsExpanded) {
        const int sevenLines = MeasureLogText(SevenLines, width).height();
        if (sevenLines < textHeight) {
            height = sevenLines;
            isCut = true;
        }
    }
    GridLogView->setRowHeight(ARow, height);
    GridLogView->removeCellWidget(ARow, LevelColumn);
    if (!isCut)
        return;
    // A "..." button at the bottom of the level cell marks a cut message.
    auto *holder = new QWidget();
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 2);
    holderLayout->addStretch();
    auto *button = new QToolButton(holder);
    button->setObjectName(QStringLiteral("ButtonExpand"));
    button->setText(QStringLiteral("..."));
    button->setFixedSize(20, 20);
    holderLayout->addWidget(button, 0, Qt::AlignHCenter | Qt::AlignBottom);
    connect(button, &QToolButton::clicked, this, [this, ARow] { GridLogViewCellClick(ARow, LevelColumn); });
    GridLogView->setCellWidget(ARow, LevelColumn, holder);
}

void TFormLogView::GridLogViewCellClick(int ARow, int)
{
    if (ARow < 0 || ARow >= FUnformattedTexts.size())
        return;
    const TUpdateBracket update(GridLogView);
    UpdateRowHeight(ARow, true);
}

void TFormLogView::GridLogViewCellRightClick(const QPoint &APosition)
{
    PopupMenuGridLogView->popup(GridLogView->viewport()->mapToGlobal(APosition));
}

void TFormLogView::MenuItemCopyClick()
{
    // Rows by line, cells by tab; a message as logged, without the markup.
    QStringList lines;
    for (const QTableWidgetSelectionRange &range : GridLogView->selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            QStringList cells;
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
                const QTableWidgetItem *item = GridLogView->item(row, column);
                cells.append(column == MessageColumn ? FUnformattedTexts.value(row) : (item ? item->text() : QString()));
            }
            lines.append(cells.join(u'\t'));
        }
    }
    QApplication::clipboard()->setText(lines.join(u'\n'));
}

void TFormLogView::resizeEvent(QResizeEvent *AEvent)
{
    QWidget::resizeEvent(AEvent);
    FormResize();
}

void TFormLogView::FormResize()
{
    const TUpdateBracket update(GridLogView);
    const int timeWidth = MeasureLogText(QStringLiteral("W99.99.9999W99:99:99W"), 10000).width();
    const int levelWidth = MeasureLogText(QStringLiteral("WWWWWWWWW"), 10000).width();
    GridLogView->setColumnWidth(0, timeWidth);
    GridLogView->setColumnWidth(LevelColumn, levelWidth);
    GridLogView->setColumnWidth(MessageColumn, std::max(1, width() - timeWidth - levelWidth - 30));
    for (int row = 0; row < GridLogView->rowCount(); ++row)
        UpdateRowHeight(row, false);
}
