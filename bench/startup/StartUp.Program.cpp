// The program as main() starts it, its main window watched for the first
// paint (see StartUp.FirstPaint.h).
#include "StartUp.FirstPaint.h"
#include "forms/main/Form.Main.h"
#include "forms/main/Form.Main.Startup.h"

int main(int argc, char **argv)
{
    return RunApplication(argc, argv, [] {
        auto window = std::make_unique<TFormMain>();
        new TStartUpFirstPaint(*window);
        return window;
    });
}
