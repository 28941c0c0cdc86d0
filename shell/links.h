#pragma once
// The product's web page and support mail address, kept in one place.
#include <QString>

namespace vx::links {

inline const QString kWebPage = QStringLiteral("https://velarnix.example.com/Velarno/");
inline const QString kSupportMail = QStringLiteral("support@velarnix.example.com");

} // namespace vx::links
