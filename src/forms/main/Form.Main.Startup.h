#pragma once
// The program's start-up sequence, kept out of main() so that it can be tested.
#include <functional>
#include <memory>

class QMainWindow;

using TMainWindowFactory = std::function<std::unique_ptr<QMainWindow>()>;

// Registers the core registries (locales), makes the shared calculator
// (TViewFactoryShared), brings up the application object (or uses the one
// that already exists), titles it "Nelvarion ERP", creates and shows the main
// window and runs the event loop until the window closes; then the factory's
// views go, and the calculator after them. A std::exception escaping any of
// this switches the logger's file output on and is logged as
// "[Application] exception: <class>, detail: <message>". Returns 0.
int RunApplication(int &argc, char **argv, const TMainWindowFactory &AMakeMainWindow);
