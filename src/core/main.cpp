#include "Form.Main.h"
#include "Form.Main.Startup.h"

int main(int argc, char **argv)
{
    return RunApplication(argc, argv, [] { return std::make_unique<TFormMain>(); });
}
