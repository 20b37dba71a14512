/*
 * Runs tarvik-render's command line, handing Qt commands to the drawing module; with argc zero, no
 * program name is passed.
 */
#include "cli/cli_front.h"
#include "cli/qt_module.h"

int main(int argc, char** argv) {
  char* programName = argc > 0 ? argv[0] : nullptr;
  return tarvik::RunCommandLine(argc, argv, [programName](const tarvik::CliOptions& options) {
    return tarvik::RunInQtModule(options, programName);
  });
}
