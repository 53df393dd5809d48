// plot: the program's entry. It reads no command line.

#include "Program.h"

int main() { return RunProgram(); }
