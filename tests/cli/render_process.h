// Running the real tarvik-render executable on scripts written for the test.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace tarvik::cli_test {

struct RunResult {
  int ExitCode = -1;
  QByteArray Out;
  QByteArray Err;

  // The stderr of a failure: exactly one line.
  bool OneErrorLine() const { return Err.count('\n') == 1 && Err.endsWith('\n'); }
};

// environment, when not empty, replaces the test's own.
inline RunResult RunRenderExe(const QStringList& args, const QProcessEnvironment& environment = {},
                              const QString& outputFile = {}) {
  QProcess process;
  if (!environment.isEmpty()) process.setProcessEnvironment(environment);
  if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
  process.setProgram(QStringLiteral(TARVIK_RENDER_EXE));
  process.setArguments(args);
  process.start();
  RunResult result;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.ExitCode = process.exitCode();
  result.Out = process.readAllStandardOutput();
  result.Err = process.readAllStandardError();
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
