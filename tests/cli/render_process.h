// Running the real tarvik-render executable on scripts written for the test.
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <vector>

#include "../support/hostile_inputs.h"

namespace tarvik::cli_test {

struct RunResult {
  int ExitCode = -1;
  QByteArray Out;
  QByteArray Err;

  // The stderr of a failure: exactly one line.
  bool OneErrorLine() const { return Err.count('\n') == 1 && Err.endsWith('\n'); }
};

// How long a run may take before it counts as hung.
inline constexpr int kRunTimeoutMs = 120000;

// The result of a process started and run to its end; a run that does not end within timeoutMs
// is killed and has no exit code.
inline RunResult Finish(QProcess& process, int timeoutMs = kRunTimeoutMs) {
  RunResult result;
  if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.ExitCode = process.exitCode();
  result.Out = process.readAllStandardOutput();
  result.Err = process.readAllStandardError();
  return result;
}

// environment, when not empty, replaces the test's own.
inline RunResult RunRenderExe(const QStringList& args, const QProcessEnvironment& environment = {},
                              const QString& outputFile = {}, int timeoutMs = kRunTimeoutMs) {
  QProcess process;
  if (!environment.isEmpty()) process.setProcessEnvironment(environment);
  if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
  process.setProgram(QStringLiteral(TARVIK_RENDER_EXE));
  process.setArguments(args);
  process.start();
  return Finish(process, timeoutMs);
}

// Runs tarvik-render with its standard input piped from `feeder` (a program and its arguments),
// as `feeder | tarvik-render args` does. Its address space is capped, so that a run that reads
// without end fails rather than eats the machine's memory (not under the sanitizers, whose
// shadow memory needs more).
inline RunResult RunRenderFedBy(const QStringList& feeder, const QStringList& args, int timeoutMs) {
  QProcess source;
  QProcess render;
  source.setStandardOutputProcess(&render);
  source.setProgram(feeder.first());
  source.setArguments(feeder.mid(1));
  render.setProgram(QStringLiteral(TARVIK_RENDER_EXE));
  render.setArguments(args);
#ifndef TARVIK_HOSTILE_UNDER_ASAN
  render.setChildProcessModifier([] {
    constexpr rlim_t kCap = rlim_t{4} << 30;
    const rlimit cap{kCap, kCap};
    setrlimit(RLIMIT_AS, &cap);
  });
#endif
  source.start();
  render.start();
  RunResult result = Finish(render, timeoutMs);
  source.kill();
  source.waitForFinished();
  return result;
}

// Which of tarvik-render's streams RunRenderOnTerminal puts on the terminal.
enum class TerminalStream { kOut, kErr };

// Runs tarvik-render with its standard output (or its standard error) on a terminal of its own,
// which the test reads; the other stream goes to a pipe.
inline RunResult RunRenderOnTerminal(const QStringList& args, int timeoutMs = kRunTimeoutMs,
                                     TerminalStream onTerminal = TerminalStream::kOut) {
  const bool errOnTerminal = onTerminal == TerminalStream::kErr;
  RunResult result;
  termios raw{};
  cfmakeraw(&raw);  // the bytes as written, no CR added before each LF
  int terminal = -1;
  int side = -1;
  if (openpty(&terminal, &side, nullptr, &raw, nullptr) != 0) return result;
  int otherPipe[2];
  if (pipe(otherPipe) != 0) return result;
  std::vector<QByteArray> argBytes{QByteArrayLiteral(TARVIK_RENDER_EXE)};
  for (const QString& arg : args) argBytes.push_back(QFile::encodeName(arg));
  std::vector<char*> argv;
  for (QByteArray& arg : argBytes) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    // Only async-signal-safe calls between fork and exec.
    setsid();
    const int shown = errOnTerminal ? STDERR_FILENO : STDOUT_FILENO;
    const int piped = errOnTerminal ? STDOUT_FILENO : STDERR_FILENO;
    if (dup2(side, shown) < 0 || dup2(otherPipe[1], piped) < 0) _exit(126);
    close(terminal);
    close(side);
    close(otherPipe[0]);
    close(otherPipe[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(side);
  close(otherPipe[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  QByteArray& shown = errOnTerminal ? result.Err : result.Out;
  QByteArray& piped = errOnTerminal ? result.Out : result.Err;
  // Read until the child's side is closed, then what it wrote to the pipe.
  for (;;) {
    pollfd ready{terminal, POLLIN, 0};
    if (std::chrono::steady_clock::now() > deadline) break;
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the child's side has no writer left
    shown.append(buffer, got);
  }
  close(terminal);
  int status = 0;
  if (std::chrono::steady_clock::now() > deadline) kill(child, SIGKILL);
  waitpid(child, &status, 0);
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(otherPipe[0], buffer, sizeof buffer)) > 0) piped.append(buffer, got);
  close(otherPipe[0]);
  if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  return result;
}

// A temporary folder to write scripts into.
class Scratch {
 public:
  QString Path(const QString& name) const { return dir_.filePath(name); }

  QString Write(const QString& name, const QByteArray& text) const {
    const QString path = Path(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text);
    return path;
  }

  bool Valid() const { return dir_.isValid(); }

 private:
  QTemporaryDir dir_;
};

// Every file below folder, relative to it, sorted.
inline QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDir dir(folder);
  for (const QString& entry :
       dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
    const QString path = dir.filePath(entry);
    if (QFileInfo(path).isDir()) {
      for (const QString& inner : FilesBelow(path)) files << entry + "/" + inner;
    } else {
      files << entry;
    }
  }
  return files;
}

}  // namespace tarvik::cli_test
