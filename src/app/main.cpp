/*
 * Hands the command line to RunProgram and returns its result.
 */
#include "ui/main/Program.h"

int main(int argc, char** argv) {
  return vexa::ui::RunProgram(argc, argv);
}
