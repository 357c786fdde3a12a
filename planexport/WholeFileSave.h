#pragma once
// Saving a file completely or not at all: the contents go into a temporary
// file beside the target, which replaces the target only once everything
// has been written. A failed or cancelled save leaves an existing file as
// it was and no partial file behind. Where the folder takes no new file but
// the file itself may be written, it is written over in place
// (InPlaceSave.h), and the result tells what became of the old file.
#include "planexport/ExportEnd.h"

#include <QString>

#include <functional>

class QByteArray;
class QIODevice;

namespace tilgomat {

// After a failed save: what the file of that name is now.
enum class OldFile {
    None,        // there was none
    Unchanged,   // byte for byte what it was before the save
    Damaged      // neither the old file nor the complete new one
};

struct SaveResult {
    ExportEnd end;
    QString failureReason;   // German, for the user, when the save failed
    OldFile oldFile = OldFile::None;
    // Damaged: the file that holds the complete new contents instead, or
    // empty when no place took them.
    QString keptAt;
};

// `write` fills the open device and tells whether it finished (Done), was
// cancelled, or could not make the contents (any other end).
SaveResult SaveWholeFile(const QString& fileName, const std::function<ExportEnd(QIODevice&)>& write);

// All the bytes or false, the device then telling the error.
bool WriteAll(QIODevice& device, const QByteArray& bytes);

} // namespace tilgomat
