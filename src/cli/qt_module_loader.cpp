#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "cli/cli_output.h"
#include "cli/qt_module.h"

namespace tarvik {
namespace {

// Beside the program in the build, in its library folder once installed. Found from the
// program's own place rather than through a run path, which a sanitizer's dlopen does not see.
std::string ModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return kQtModuleName;
  const std::filesystem::path folder = program.parent_path();
  for (const std::filesystem::path& candidate :
       {folder / kQtModuleName, folder / ".." / TARVIK_MODULE_LIBDIR / kQtModuleName}) {
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  return kQtModuleName;
}

}  // namespace

int RunInQtModule(const CliOptions& options, char* programName) {
  // Loaded for good: Qt's libraries do not support being unloaded.
  void* module = ::dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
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
