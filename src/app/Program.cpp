/*
 * Makes the application before the program, starts it, and returns the event loop's status.
 */
#include "app/Program.h"

#include "platform/QtProgram.h"

namespace velkora {

int RunVelkora(char* ProgramName) {
  QtApplication Application(ProgramName);
  QtProgram Program;
  Program.Start();
  return Application.Run();
}

}  // namespace velkora
