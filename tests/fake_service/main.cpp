// The stand-in as a program for tools/run: serves demo data on 127.0.0.1,
// prints its base URL on the first line and runs until SIGINT or SIGTERM.
//   corvanta_fake_service_app [--port N] [--login L] [--password P]
// (demo sign-in by default: admin@corvanta.test / demo)
#include "fake_service/FakeService.Demo.h"
#include "fake_service/FakeService.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    int port = 0;
    std::string login = FakeDemoLogin;
    std::string password = FakeDemoPassword;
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
        AddFakeDemoData(service, login, password);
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
