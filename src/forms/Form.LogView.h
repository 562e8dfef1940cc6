#pragma once
// A diagnostic window over the logger's in-memory entries: it takes over the
// entries made since it was started, every two seconds, into a three-column
// grid (time, level, message). Entries reach the logger's list only while
// its IsLogToList is set. Nothing in the program opens it by itself.
#include "core/Core.Logging.h"

#include <QSize>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;

class TFormLogView : public QWidget
{
    Q_OBJECT
public:
    // Messages longer than this are shown cut, followed by " ...".
    static constexpr int MaxShownLength = 4096;
    static constexpr int UpdateInterval = 2000;

    explicit TFormLogView(QWidget *parent = nullptr);
    ~TFormLogView() override;

    // The message's display form in the grid's mini-markup: <B>, </B>,
    // <FONT color="gcGreen">/<FONT color="gcRed">, </FONT> and <br>.
    static QString FormatLogText(const QString &AText);
    // The message as shown before formatting.
    static QString CutLogText(const QString &AText);

    // Event handlers (UI thread).
    void ButtonStartClick();
    void ButtonStopClick();
    void ButtonClearClick();
    void CheckBoxLogToFileChange();
    // Takes over the logger's new entries; the timer calls it.
    void TimerUpdateTimer();
    void GridLogViewCellClick(int ARow, int AColumn);
    void MenuItemCopyClick();

    QWidget *PanelControl = nullptr;
    QPushButton *ButtonStart = nullptr;
    QPushButton *ButtonStop = nullptr;
    QPushButton *ButtonClear = nullptr;
    QWidget *LayoutOptions = nullptr;
    QCheckBox *CheckBoxLogToFile = nullptr;
    QTableWidget *GridLogView = nullptr;
    QMenu *PopupMenuGridLogView = nullptr;
    QAction *MenuItemCopy = nullptr;
    QTimer *TimerUpdate = nullptr;

protected:
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    void FormResize();
    void AddLogMessage(const TLogMessage &AMessage);
    void UpdateRowHeight(int ARow, bool AIsExpanded);
    // The size of a text in the grid's cell font, laid out within AWidth.
    QSize MeasureLogText(const QString &AText, int AWidth) const;
    void GridLogViewCellRightClick(const QPoint &APosition);

    std::int64_t FLastLogMessageId = -1;
    std::vector<TLogMessage> FLogMessages;
    QStringList FUnformattedTexts;
};
