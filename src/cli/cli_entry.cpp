#include "cli/cli_entry.h"

#include <unistd.h>

#include <malloc.h>
#include <QGuiApplication>
#include <QtGlobal>
#include <iostream>
#include <optional>

#include "cli/render_run.h"
#include "qt/glyph_cache.h"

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

int RunWithQt(const CliOptions& options, char* programName) {
  // Each picture takes and gives back a few hundred KiB (its indexes, the compressor's tables).
  // Given back to the system, they come back as fresh pages, each costing a fault on first
  // touch, which added up to more than the encoding; kept at the top of the heap, they are
  // reused.
  mallopt(M_TOP_PAD, 4 << 20);
  ChooseHeadlessPlatform();
  qInstallMessageHandler(QuietRuntimeNotes);
  // Qt sees only the program name, so that no argument of ours is taken for one of its own.
  char fallbackName[] = "tarvik-render";
  int qtArgc = 1;
  char* qtArgv[] = {programName != nullptr ? programName : fallbackName, nullptr};
  // Started only when something is drawn or a text measured: a trace without texts needs none.
  std::optional<QGuiApplication> app;
  const auto startGui = [&] {
    if (!app && QGuiApplication::instance() == nullptr) {
      DrawGlyphsAfresh();
      app.emplace(qtArgc, qtArgv);
    }
  };
  return RunRender(options, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1, startGui);
}

}  // namespace tarvik
