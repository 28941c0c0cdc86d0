#pragma once
// Special folders. Each can be pointed elsewhere (tests do) with setOverride.
#include <QString>

namespace vx::folders {

// The user's application-data folder (the data folder lives inside it).
QString applicationData();
// The user's preferences folder.
QString preferences();
// The folder that holds the program's executable.
QString applicationFolder();
// "Resources" beside the executable's folder: <exe dir>/../Resources.
QString resources();
// The folder of the two data files: <application data>/VLXSupport.
QString dataFolder();

enum class Kind { ApplicationData, Preferences, ApplicationFolder, Resources };
// An empty path removes the override.
void setOverride(Kind kind, const QString &path);

} // namespace vx::folders
