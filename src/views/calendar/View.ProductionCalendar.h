#pragma once
// The production calendar screen ("КАЛЕНДАРЬ РАБОЧИХ ДНЕЙ"): the twelve
// months of one year in a grid of three months by four, each day coloured as
// a working day, a day off or a holiday. With the admin level of the right
// "production_calendar" the user ticks the weekly days off, clicks days of
// the months the service lets change into holidays and back, and saves; a
// service administrator with that level also picks the tenant. Everyone else
// sees the calendar read-only. The year is picked from seven years around
// the current one; a new year or tenant is fetched at once.
#include "models/calendar/Model.ProductionCalendar.h"
#include "models/users/Model.RoleRight.h"
#include "views/base/View.Base.AuthRole.h"

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TDropDownEditButton;

class TViewProductionCalendar : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewProductionCalendar)

public:
    enum TWait : std::uint16_t { WaitNone = 0, WaitRole = 1, WaitClientSystems = 2, WaitRetrieve = 3, WaitUpdate = 4 };

    explicit TViewProductionCalendar(TBroker *ABroker);
    ~TViewProductionCalendar() override;


    // ---- components ----
    QToolButton *SpeedButtonBookmark = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QLineEdit *EditYear = nullptr;
    TDropDownEditButton *ButtonYear = nullptr;
    QWidget *LayoutClientSystem = nullptr;
    QLabel *LabelClientSystemTitle = nullptr;
    QLineEdit *EditClientSystem = nullptr;
    TDropDownEditButton *ButtonClientSystem = nullptr;
    QWidget *LayoutOptions = nullptr;
    // Monday .. Sunday; the weekday number is the index + 1.
    std::array<QCheckBox *, 7> CheckBoxWeekdays{};
    QPushButton *ButtonUpdate = nullptr;
    QLabel *LabelWorkDays = nullptr;
    QLabel *LabelWeekends = nullptr;
    QLabel *LabelHolidays = nullptr;
    QTableWidget *GridData = nullptr;

    // The calendar shown; writing copies (null: a cleared calendar of the
    // current year), shows its year and weekly days off and refills the days.
    const TProductionCalendar &Calendar() const { return *FCalendar; }
    void SetCalendar(const TProductionCalendar *AValue);
    // The year in the year edit.
    int SelectedYear() const { return FSelectedYear; }
    // The user's right on the section (cleared when the role has none).
    const TRoleRight &UserRoleRight() const { return FUserRoleRight; }

    // Grid geometry: the month of a cell (0 outside the week rows of a
    // block), the weekday of a column (1 = Monday, 0 between blocks), the day
    // number shown in a cell (0 for an empty one).
    static int CellMonth(int ACol, int ARow);
    static int ColumnWeekday(int ACol);
    int CellDay(int ACol, int ARow) const;
    // The cell of a day of the shown year; false when the month has no such day.
    bool FindDayCell(int AMonth, int ADay, int &ACol, int &ARow) const;
    // Whether a click on the cell changes something.
    bool IsDayCell(int ACol, int ARow) const;
    // The fill and the text colour a cell is painted with.
    QColor CellFill(int ACol, int ARow) const;
    QColor CellTextColor(int ACol, int ARow) const;

    // ---- handlers ----
    void ButtonYearClick();
    // A year confirmed in the year picker: shown and fetched.
    void YearChosen(int AYear);
    void ButtonClientSystemClick();
    // A tenant confirmed in the tenant picker: shown, made the user's and fetched.
    void ClientSystemChosen(std::int64_t AId, const QString &ATitle);
    void GridDataCellClick(int ACol, int ARow);
    void CheckBoxWeekendClick(int AWeekday, bool AIsChecked);
    void ButtonUpdateClick();

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    bool IsBackAvaliable() const override { return false; }
    QString Config() const override;
    void SetConfig(const QString &AValue) override;
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void AfterSwitchToView() override;
    void ResizeView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;

private:
    void CreateComponents();
    void LayoutGrid();
    void FitGrid();
    void FillDays();
    void RepaintGrid();
    void SetYearEdit(int AYear);
    std::int64_t RetrieveClientSystemId() const;
    void StartCalendarRetrieve();
    void RoleArrived();
    void WaitClientSystemsRetrieve();
    void WaitCalendarRetrieve();
    void WaitCalendarUpdate();
    bool IsEditAllowed() const;

    std::unique_ptr<TProductionCalendar> FCalendar;
    TRoleRight FUserRoleRight;
    std::int64_t FSelectedClientSystemId = -1;
    int FSelectedYear = 0;
    std::shared_ptr<TBrokerTaskStatus<TProductionCalendar>> FStatusCalendarRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TProductionCalendar>> FStatusCalendarUpdate;
};
