#include "forms/main/Form.Main.h"
#include "forms/main/Form.Main.Startup.h"

int main(int argc, char **argv)
{
    return RunApplication(argc, argv, [] { return std::make_unique<TFormMain>(); });
}
