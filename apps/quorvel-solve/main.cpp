#include "solvecli.h"

#include <iostream>

int main(int argc, char **argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return quorvel::RunSolveCommandLine(arguments, std::cout, std::cerr);
}
