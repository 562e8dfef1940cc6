// The production calendar screen opens from the main menu ("Рабочий календарь").
#include "views/base/View.Registrations.h"
#include "views/calendar/View.ProductionCalendar.h"

void RegisterViewsCalendar(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewProductionCalendar::StaticViewClass());
}
