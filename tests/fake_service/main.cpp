// The stand-in as a program for tools/run: serves demo data on 127.0.0.1,
// prints its base URL on the first line and runs until SIGINT or SIGTERM.
//   corvanta_fake_service_app [--port N] [--login L] [--password P]
// (demo sign-in by default: admin@corvanta.test / demo)
#include "FakeService.ClientSystems.h"
#include "FakeService.h"
#include "FakeService.Roles.h"
#include "FakeService.Users.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void AddDemoData(FakeService &service, const std::string &login, const std::string &password)
{
    AddFakeClientSystems(service);
    SeedFakeClientSystems(service);
    AddFakeRoles(service);
    SeedFakeRoles(service, 1);
    AddUserEndpoints(service);
    service.AddRecord("/users", R"({"id":1,"client_system_id":1,"role_id":1,"role":{"name":"Администратор"},)"
                                R"("super_admin":true,"locale":"ru","email":)" + JsonQuote(login) +
                                    R"(,"surname":"Администратор","name":"Демо","online":true})");
    service.AddRecord("/users", R"({"id":2,"client_system_id":1,"role_id":1,"role":{"name":"Администратор"},)"
                                R"("locale":"ru","email":"manager@corvanta.test","phone":"+79000000002",)"
                                R"("surname":"Смирнова","name":"Ольга","patronymic":"Ивановна","leader_id":1,)"
                                R"("leader":{"surname":"Администратор","name":"Демо"},"date_employment":"2023-02-01"})");
    service.AddUser({login,
                     password,
                     {R"({"id":1,"client_system_id":1,"role_id":1,"super_admin":true,"locale":"ru",)"
                      R"("email":)" + JsonQuote(login) +
                      R"(,"surname":"Администратор","name":"Демо","patronymic":""})",
                      // A second account on the same e-mail, in another tenant: the sign-in offers the choice.
                      R"({"id":3,"client_system_id":2,"role_id":1,"locale":"ru","email":)" + JsonQuote(login) +
                          R"(,"surname":"Администратор","name":"Филиал","patronymic":""})"}});
}

} // namespace

int main(int argc, char **argv)
{
    int port = 0;
    std::string login = "admin@corvanta.test";
    std::string password = "demo";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--port")
            port = std::atoi(argv[i + 1]);
        else if (option == "--login")
            login = argv[i + 1];
        else if (option == "--password")
            password = argv[i + 1];
        else {
            std::cerr << "unknown option " << option << "\n";
            return 2;
        }
    }

    // Blocked before any thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        FakeService service(port);
        AddDemoData(service, login, password);
        std::cout << service.BaseUrl() << std::endl;
        // Demo credentials of a local stand-in, not a secret.
        std::cerr << "Demo sign-in: " << login << " / " << password << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception &e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
