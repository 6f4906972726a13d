#include "app/Program.h"

// The program takes no command line.
int main(int /*argc*/, char** argv) {
  return velkora::RunVelkora(argv[0]);
}
