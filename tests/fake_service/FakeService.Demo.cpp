#include "fake_service/FakeService.Demo.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Companies.h"
#include "fake_service/FakeService.CompanyProfiles.h"
#include "fake_service/FakeService.Departments.h"
#include "fake_service/FakeService.Geography.h"
#include "fake_service/FakeService.Balance.h"
#include "fake_service/FakeService.Calendar.h"
#include "fake_service/FakeService.h"
#include "fake_service/FakeService.Products.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.RoleScreens.h"
#include "fake_service/FakeService.Tariffs.h"
#include "fake_service/FakeService.DocumentTemplates.h"
#include "fake_service/FakeService.SignUp.h"
#include "fake_service/FakeService.Structures.h"
#include "fake_service/FakeService.Subordinates.h"
#include "fake_service/FakeService.TypeDicts.h"
#include "fake_service/FakeService.Users.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "fake_service/FakeService.Tools.h"
#include "fake_service/FakeService.EmailTemplates.h"
#include "fake_service/FakeService.MotivationTypes.h"
#include "fake_service/FakeService.SystemProcesses.h"
#include "fake_service/FakeService.Requests.h"
#include "fake_service/FakeService.WorkProcedures.h"
#include "fake_service/FakeService.Changelogs.h"
#include "fake_service/FakeService.Projects.h"
#include "fake_service/FakeService.RequestGroups.h"

#include <QDate>

void AddFakeDemoData(FakeService &service, const std::string &login, const std::string &password)
{
    AddFakeClientSystems(service);
    SeedFakeClientSystems(service);
    AddFakeGeography(service);
    SeedFakeGeography(service);
    AddFakeTypeDicts(service);
    SeedFakeTypeDicts(service);
    AddFakeWorkDicts(service);
    SeedFakeWorkDicts(service);
    AddFakeProducts(service);
    SeedFakeProducts(service);
    AddFakeRoles(service);
    SeedFakeRoles(service, 1);
    AddFakeRolesOrder(service);
    AddFakeStructures(service);
    SeedFakeStructures(service);
    AddFakeDepartments(service);
    SeedFakeDepartments(service, 1);
    AddFakeCompanies(service);
    SeedFakeCompanies(service, 1);
    AddUserEndpoints(service);
    AddFakeSubordinates(service);
    SeedFakeSubordinates(service);
    AddFakeTools(service);
    const FakeCalendars calendars = AddFakeProductionCalendars(service, "[6,7,8,9,10,11,12]");
    for (const int year : {QDate::currentDate().year() - 1, QDate::currentDate().year(), QDate::currentDate().year() + 1})
        calendars.Seed(1, year, FakeFiveDayCalendar(1, year));
    AddFakeSystemLocales(service).SetLocaleTable("ru", "id=1049\ncode=ru\ntitle=Русский\n");
    AddFakeSignUp(service);
    AddFakeCompanyProfiles(service);
    SeedFakeCompanyProfiles(service, 1);
    AddFakeDocumentTemplates(service);
    SeedFakeDocumentTemplates(service);
    const FakeTariffs tariffs = AddFakeTariffs(service);
    AddFakeBalance(service);
    SeedFakeBalance(service, tariffs, 1, "Демо");
    SeedFakeBalance(service, tariffs, 2, "Демо, филиал");
    // Last: tenant 1's tariff state is the tariff demo's (its balance is short of the dearer plans).
    SeedFakeTariffs(tariffs, 1);
    AddFakeEmailTemplates(service);
    SeedFakeEmailTemplates(service, 1);
    SeedFakeMotivationTypes(service, AddFakeMotivationTypes(service), 1);
    service.AddRecord("/users", R"({"id":1,"client_system_id":1,"role_id":1,"role":{"name":"Администратор"},)"
                                R"("super_admin":true,"locale":"ru","email":)" + JsonQuote(login) +
                                    R"(,"surname":"Администратор","name":"Демо","online":true})");
    service.AddRecord("/users", R"({"id":2,"client_system_id":1,"role_id":1,"role":{"name":"Администратор"},)"
                                R"("locale":"ru","email":"manager@corvanta.test","phone":"+79000000002",)"
                                R"("surname":"Смирнова","name":"Ольга","patronymic":"Ивановна","leader_id":1,)"
                                R"("leader":{"surname":"Администратор","name":"Демо"},"date_employment":"2023-02-01"})");
    SeedFakeUsers(service, 1);
    service.AddUser({login,
                     password,
                     {R"({"id":1,"client_system_id":1,"role_id":1,"super_admin":true,"locale":"ru",)"
                      R"("email":)" + JsonQuote(login) +
                      R"(,"surname":"Администратор","name":"Демо","patronymic":""})",
                      // A second account on the same e-mail, in another tenant: the sign-in offers the choice.
                      R"({"id":3,"client_system_id":2,"role_id":1,"locale":"ru","email":)" + JsonQuote(login) +
                          R"(,"surname":"Администратор","name":"Филиал","patronymic":""})"}});
    AddFakeSystemProcesses(service);
    SeedFakeSystemProcesses(service, 1);
    AddFakeRequestGroups(service);
    SeedFakeRequests(AddFakeRequests(service), 1);
    AddFakeWorkProcedures(service);
    SeedFakeWorkProcedures(service, 1);
    AddFakeChangelogs(service);
    SeedFakeChangelogs(service);
    AddFakeProjects(service);
}
