#pragma once
// Saving a file completely or not at all: the contents go into a temporary
// file beside the target, which replaces the target only once everything
// has been written. A failed or cancelled save leaves an existing file as
// it was and no partial file behind.
#include <QString>

#include <functional>

class QByteArray;
class QIODevice;

namespace tilgomat {

enum class SaveEnd { Saved, Cancelled, Failed };

struct SaveResult {
    SaveEnd end;
    QString failureReason;   // German, for the user, when the save failed
};

// `write` fills the open device and tells whether it finished (Saved), was
// cancelled, or could not make the contents (Failed).
SaveResult SaveWholeFile(const QString& fileName, const std::function<SaveEnd(QIODevice&)>& write);

// All the bytes or false, the device then telling the error.
bool WriteAll(QIODevice& device, const QByteArray& bytes);

} // namespace tilgomat
