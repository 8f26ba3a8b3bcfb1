// Quorvel: linear programming with two variables, solved graphically.

#include "shell/maindialog.h"

int main()
{
    return quorvel::RunProgram();
}
