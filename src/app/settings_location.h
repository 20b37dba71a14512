// Where the settings file "config.ini" lives.
#pragma once

#include <QString>

namespace tarvik {

inline constexpr char kConfigFileName[] = "config.ini";

// Beside the program when its folder can be written; otherwise in the user's configuration
// folder, which is created when missing.
QString ConfigFilePath(const QString& programDir, const QString& userConfigDir);

// ConfigFilePath for the running program and the current user.
QString DefaultConfigFilePath();

}  // namespace tarvik
