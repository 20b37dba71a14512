// The loaded script file, and reading a script in place of it: on a thread of its own while the
// window answers, one read or listing at a time. A change of the file told while one runs is kept
// and read once it is over, however many were told meanwhile. A close of the window abandons
// whatever is waited for.
#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "core/script/script_index.h"

namespace tarvik {

class ScriptLoading : public QObject {
  Q_OBJECT

 public:
  // Reads an opened script file into its index, on a thread of its own. A test puts another in
  // its place to hold a read at a point it controls; whatever it uses, it must own.
  using Reading = std::function<ScriptIndexResult(const OpenedScript&)>;

  // closed tells whether the user has closed the window.
  ScriptLoading(std::function<bool()> closed, QObject* parent);

  void SetReading(Reading reading) { reading_ = std::move(reading); }

  // Reads the script at path. letGo is called once the file is open and before it is read, to let
  // the loaded script go; failedAfterLetGo when the read then fails, so that nothing of it stays
  // listed. Nothing when the window was closed meanwhile, or a read or a listing runs already.
  std::optional<ScriptIndexResult> Read(const std::string& path, const std::function<void()>& letGo,
                                        const std::function<void()>& failedAfterLetGo);
  // Runs work as a read runs: a change of the file told meanwhile is read after it.
  void WhileBusy(const std::function<void()>& work);
  bool Busy() const { return busy_; }
  // Whether a change was told during the last read and is still to be read.
  bool ChangeKept() const { return changed_; }

  // The loaded file changed on disk: readAgain is called now, and again as long as further
  // changes come while it runs; while a read or a listing runs, it is called once that is over.
  void ChangedOnDisk(const std::function<void()>& readAgain);

  // A script read from path is the loaded one now.
  void Adopted(std::string path);
  // It was chosen as the file of that name in that folder.
  void Named(QByteArray folder, QByteArray name);
  // No script is loaded.
  void Forget();

  // The loaded file as the file system names it; empty when none is loaded.
  const std::string& Path() const { return path_; }
  const QByteArray& Folder() const { return folder_; }
  const QByteArray& Name() const { return name_; }
  // How many loads have succeeded.
  int Loads() const { return loads_; }

 signals:
  // A change told while a listing ran is due now that it is over; told from the event loop.
  void ChangeDue();

 private:
  std::function<bool()> closed_;
  Reading reading_ = [](const OpenedScript& file) { return ReadScriptIndex(file); };
  bool busy_ = false;
  bool changed_ = false;  // the file changed while it was being read or listed
  std::string path_;
  QByteArray folder_;
  QByteArray name_;
  int loads_ = 0;
};

}  // namespace tarvik
