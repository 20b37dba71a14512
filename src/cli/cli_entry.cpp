#include "cli/cli_entry.h"

#include <malloc.h>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/render_run.h"

namespace tarvik {
namespace {

// Qt's note about a missing runtime folder concerns nothing this program does; it would only
// blur the one line a failure prints.
void QuietRuntimeNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: "))) return;
  std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
}

}  // namespace

void ChooseHeadlessPlatform() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
}

int RunTarvikRender(int argc, char** argv) {
  // Each picture takes and gives back a few hundred KiB (its indexes, the compressor's tables).
  // Given back to the system, they come back as fresh pages, each costing a fault on first
  // touch, which added up to more than the encoding; kept at the top of the heap, they are
  // reused.
  mallopt(M_TOP_PAD, 4 << 20);
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  const ParsedArgs parsed = ParseCliArgs(args);
  if (!parsed.Ok()) {
    std::cerr << "tarvik-render: " << parsed.Error << " (see --help)\n";
    return kExitBadArguments;
  }
  if (parsed.Options.Mode == CliMode::kHelp) {
    std::cout << UsageText();
    return kExitOk;
  }
  ChooseHeadlessPlatform();
  qInstallMessageHandler(QuietRuntimeNotes);
  // Qt sees only the program name, so that no argument of ours is taken for one of its own.
  char fallbackName[] = "tarvik-render";
  int qtArgc = 1;
  char* qtArgv[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
  // Started only when something is drawn or a text measured: its start costs more than listing
  // a small script.
  std::optional<QGuiApplication> app;
  const auto startGui = [&] {
    if (!app && QGuiApplication::instance() == nullptr) app.emplace(qtArgc, qtArgv);
  };
  return RunRender(parsed.Options, std::cout, std::cerr, startGui);
}

}  // namespace tarvik
