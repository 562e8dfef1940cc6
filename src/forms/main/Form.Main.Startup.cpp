#include "forms/main/Form.Main.Startup.h"
#include "controllers/auth/Controller.Auth.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.Exceptions.h"
#include "core/Core.LocaleManager.h"
#include "forms/main/Form.Main.h"
#include "core/Core.Logging.h"
#include "models/geography/Model.Currency.h"
#include "models/users/Model.RoleRight.h"
#include "platform/Platform.Application.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/Core.ViewFactory.Shared.h"

#include <QMainWindow>

namespace {
// At the end of the run: the factory's views, then the shared calculator
// they may have used. Lives between the application object and the main
// window, so the window goes first and the application object last.
struct TStartupViewFactoryExit
{
    TStartupViewFactoryExit() = default;
    TStartupViewFactoryExit(const TStartupViewFactoryExit &) = delete;
    TStartupViewFactoryExit &operator=(const TStartupViewFactoryExit &) = delete;
    ~TStartupViewFactoryExit()
    {
        TViewFactory::Finalize();
        TViewFactoryShared::Finalize();
    }
};
} // namespace

int RunApplication(int &argc, char **argv, const TMainWindowFactory &AMakeMainWindow)
{
    // The reporter's hook for exceptions nothing catches is in place before anything runs.
    TErExceptionReporter::Instance();
    // The registries the screens read are filled here, in one place, before any screen exists.
    RegisterCoreLocales();
    RegisterControllerAuth();
    RegisterRoleRights();
    RegisterFormMain();
    RegisterCurrencies();
    TViewFactoryShared::Initialize();
    try {
        std::unique_ptr<TApplication> application;
        if (!QCoreApplication::instance())
            application = std::make_unique<TApplication>(argc, argv);
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Nelvarion ERP"));
        const TStartupViewFactoryExit viewFactoryExit;
        const std::unique_ptr<QMainWindow> mainWindow = AMakeMainWindow();
        if (mainWindow) {
            mainWindow->show();
            QApplication::exec();
        }
    } catch (const std::exception &e) {
        TLogger::SetIsLogToFile(true);
        TLogger::Send(QStringLiteral("[Application] exception: ") + ExceptionDetail(e), TLogLevel::Error);
    }
    TViewFactoryShared::Finalize(); // also when the run ended early
    return 0;
}
