// The entry point of tarvik-render-qt.so.
#include "cli/qt_module.h"

#include "cli/cli_entry.h"

extern "C" __attribute__((visibility("default"))) int TarvikRunWithQt(
    const tarvik::CliOptions* options, char* programName) {
  return tarvik::RunWithQt(*options, programName);
}
