#pragma once

// A whole file put in place at once: the writer (writeFileAtomically with its bytes, or
// the printer writing a PDF) is given a temporary file beside the target, which replaces
// the target only when the caller has found it complete and it is on disk. Until then,
// and whenever anything fails, the target stays as it was, and no temporary file is left
// behind. Every output of the program goes through here, so here a target that is no
// place for a file (a folder, a device, a pipe) is refused before anything is written.

#include "platform/atomic_file.h"
#include "platform/file_size_signal.h"

#include <QByteArray>
#include <QString>

namespace quorvel {

class AtomicFileTarget {
public:
    // Makes the temporary file beside `target`, empty, named after the target with its
    // suffix (a writer that goes by the suffix writes the same kind of file). A target
    // that is there and is no regular file (after following links) is given up at once,
    // never opened: a pipe would block the writer, and a device node would be replaced by
    // a file. So is a link that cannot be followed to its end (a loop). So is a target
    // this user may not write, unless the user agreed to replace
    // it and it is this user's (ReadOnlyFile::Replace).
    explicit AtomicFileTarget(const QString &target, ReadOnlyFile readOnly = ReadOnlyFile::AsTheSystemAllows);
    // Removes the temporary file unless it was put in place.
    ~AtomicFileTarget();
    AtomicFileTarget(const AtomicFileTarget &) = delete;
    AtomicFileTarget &operator=(const AtomicFileTarget &) = delete;

    // The file to write; empty when it could not be made, and error() says why.
    QString temporaryPath() const { return m_temporary; }
    QString error() const { return m_error; }

    // Writes `bytes` into the temporary file, unbuffered, so that a write the disk cannot
    // take fails here. Returns an empty text on success, else the reason in words for the
    // user.
    QString write(const QByteArray &bytes);

    // Puts the temporary file in place of the target once it is on disk, with the
    // target's permissions where there was one. Returns an empty text on success, else
    // the reason in words for the user (atomic_file.h), and the target is as it was.
    QString commit();

    // Why a writer that writes the temporary file itself (the PDF painter) left it
    // incomplete, where the system told only that writer: the file-size limit when a
    // write ran into it, else `otherwise`.
    QString incompleteReason(const QString &otherwise) const;

private:
    FileSizeLimitWatch m_sizeLimit;  // from before the temporary file is made
    QString m_target;
    QString m_temporary;
    QString m_error;
    int m_hold = -1;  // open on the temporary file, locked while this write uses it
    bool m_committed = false;
};

// Removes the temporary files that writes of `target` left beside it when the program
// was ended in the middle of one (killed, a power cut): regular files named as this
// target's temporaries are, which no write in progress holds, in any program, and the
// lock files that the settings writer puts beside such a temporary (its name and
// ".lock") once neither is held. Nothing else is touched. (A temporary's name keeps only the end of a long target name, so the
// leftovers of a target whose name ends alike go too.)
void removeLeftoverTemporaries(const QString &target);

}  // namespace quorvel
