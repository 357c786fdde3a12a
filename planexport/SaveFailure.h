#pragma once
// The causes of a failed save, in German sentences for the user.
#include <QString>

namespace tilgomat {

// A full disk or a full quota, by the system's error number.
bool DiskFull(int systemError);

QString DiskFullText();

// The system's own words, for the causes no plain sentence fits.
QString SystemSays(const QString& systemText);

// A full disk as such, any other error in the system's words.
QString CauseOf(int systemError);

} // namespace tilgomat
