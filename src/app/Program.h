#pragma once

namespace velkora {

// Creates the window, shows it and runs the event loop; returns the exit status.
int RunVelkora(char* ProgramName);

}  // namespace velkora
