#include "forms/main/Form.Main.Startup.h"
#include "controllers/auth/Controller.Auth.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.Exceptions.h"
#include "core/Core.LocaleManager.h"
#include "forms/main/Form.Main.h"
#include "core/Core.Logging.h"
#include "models/users/Model.RoleRight.h"
#include "platform/Platform.Application.h"

#include <QMainWindow>

int RunApplication(int &argc, char **argv, const TMainWindowFactory &AMakeMainWindow)
{
    // The reporter's hook for exceptions nothing catches is in place before anything runs.
    TErExceptionReporter::Instance();
    // The registries the screens read are filled here, in one place, before any screen exists.
    RegisterCoreLocales();
    RegisterControllerAuth();
    RegisterRoleRights();
    RegisterFormMain();
    try {
        std::unique_ptr<TApplication> application;
        if (!QCoreApplication::instance())
            application = std::make_unique<TApplication>(argc, argv);
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Nelvarion ERP"));
        const std::unique_ptr<QMainWindow> mainWindow = AMakeMainWindow();
        if (mainWindow) {
            mainWindow->show();
            QApplication::exec();
        }
    } catch (const std::exception &e) {
        TLogger::SetIsLogToFile(true);
        TLogger::Send(QStringLiteral("[Application] exception: ") + ExceptionDetail(e), TLogLevel::Error);
    }
    return 0;
}
