#pragma once
// A folder of a test's own in the temporary folder, named for the process
// that made it and registered for removal (temporaries.h) as long as it
// stands, so that neither a stopped test nor a killed one leaves it behind
// for good.
#include "temporaries.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>

namespace velarnix_test {

class TempFolder : public QTemporaryDir {
public:
    // `kind` names what it holds: "home", "sandbox", ...
    explicit TempFolder(const char *kind)
        : QTemporaryDir(QDir::tempPath() + "/" + QString::fromStdString(velarnix_temporaries::folderTemplate(kind))),
          m_registered(isValid() ? QFile::encodeName(path()).toStdString() : std::string())
    {
        if (!m_registered.empty())
            velarnix_temporaries::add(m_registered);
    }
    ~TempFolder()
    {
        if (!m_registered.empty())
            velarnix_temporaries::forget(m_registered);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

private:
    std::string m_registered;
};

} // namespace velarnix_test
