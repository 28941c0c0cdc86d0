#pragma once
// Writing the two data files into the data folder. Kept apart from the
// window so the steps can be run and checked without one.
#include <QString>

namespace vlxinst {

inline constexpr const char *kFolderName = "VLXSupport";
inline constexpr const char *kPhysicalFile = "physicaldata.txt";
inline constexpr const char *kConvertFile = "convert.txt";

// The text of a data file carried inside the program (kPhysicalFile or
// kConvertFile), exactly as carried: UTF-8 with CR line ends.
QString carriedText(const QString &fileName);

// The user's application-data folder, asked afresh on every call.
QString appDataFolder();

// Every line end (CR LF, CR or LF) turned into the platform's line ending.
QString withPlatformLineEnds(const QString &text);

// Parses an XML text and writes it back out unchanged in content: every
// element, attribute and piece of text between elements is kept. On a
// parse error returns false and puts a description into *error.
bool reserialize(const QString &text, QByteArray *out, QString *error);

struct InstallResult {
    bool ok = false;
    QString message; // empty on success; what went wrong otherwise
};

// Parses both texts, then writes physicaldata.txt and convert.txt into
// <appData>/VLXSupport. Nothing is written unless both parse; each file goes
// to a temporary name first and is renamed into place, and when the second
// rename fails the first file is put back as it was, so a failed run leaves
// the folder as it found it.
InstallResult installDataFiles(const QString &appData, const QString &physicalText,
                               const QString &convertText);

} // namespace vlxinst
