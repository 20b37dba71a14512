#include <dlfcn.h>

#include <iostream>

#include "cli/cli_output.h"
#include "cli/qt_module.h"

namespace tarvik {

int RunInQtModule(const CliOptions& options, char* programName) {
  // Found through the program's run path: beside it in the build, in its library folder once
  // installed. Loaded for good: Qt's libraries do not support being unloaded.
  void* module = ::dlopen(kQtModuleName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (module == nullptr) {
    const char* why = ::dlerror();
    Report(std::cerr, std::string("cannot load the drawing module: ") + (why ? why : "unknown"));
    return kExitFailure;
  }
  auto* run = reinterpret_cast<TarvikRunWithQtFn*>(::dlsym(module, TARVIK_QT_MODULE_ENTRY));
  if (run == nullptr) {
    Report(std::cerr, std::string("the drawing module has no entry ") + TARVIK_QT_MODULE_ENTRY);
    return kExitFailure;
  }
  return run(&options, programName);
}

}  // namespace tarvik
