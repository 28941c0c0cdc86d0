// The special folders and their overrides.
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <map>

namespace vx::folders {
namespace {
// Function-local static: built on first use, then shared by setOverride and every getter.
std::map<Kind, QString> &overrides()
{
    static std::map<Kind, QString> m;
    return m;
}
// Copies the override for k into out and answers true; with none, out is left as it was.
bool overridden(Kind k, QString &out)
{
    auto it = overrides().find(k);
    if (it == overrides().end())
        return false;
    out = it->second;
    return true;
}
} // namespace

// Erasing on an empty path keeps every stored override non-empty, so a getter's empty result can
// only come from its default.
void setOverride(Kind kind, const QString &path)
{
    if (path.isEmpty())
        overrides().erase(kind);
    else
        overrides()[kind] = path;
}

QString applicationData()
{
    QString p;
    if (overridden(Kind::ApplicationData, p))
        return p;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString preferences()
{
    QString p;
    if (overridden(Kind::Preferences, p))
        return p;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString applicationFolder()
{
    QString p;
    if (overridden(Kind::ApplicationFolder, p))
        return p;
    return QCoreApplication::applicationDirPath();
}

QString resources()
{
    QString p;
    if (overridden(Kind::Resources, p))
        return p;
    // Built on applicationFolder(), so an ApplicationFolder override moves it too unless Resources
    // has its own; /opt/app/bin gives /opt/app/Resources.
    return QDir(applicationFolder() + "/../Resources").absolutePath();
}

QString dataFolder() { return applicationData() + "/VLXSupport"; }

} // namespace vx::folders
