// Where the user's last export of one kind went: proposed to the next export's dialog, in this
// run and the next ones, as the settings file keeps it. A folder gone since is not proposed.
#pragma once

#include <QString>

#include "app/ini_document.h"

namespace tarvik {

class RememberedFolder {
 public:
  // key names the entry of the settings file's [General] section.
  explicit RememberedFolder(QString key) : key_(std::move(key)) {}

  // The folder remembered while it is a folder still, else fallback.
  QString StartFolder(const QString& fallback) const;
  void Remember(const QString& folder) { folder_ = folder; }

  void Restore(const IniDocument& settings);
  // The settings gain the folder once there is one.
  void Store(IniDocument& settings) const;

 private:
  QString key_;
  QString folder_;
};

}  // namespace tarvik
