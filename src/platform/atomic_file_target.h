#pragma once

// A whole file put in place at once: the writer (writeFileAtomically with its bytes, or
// the printer writing a PDF) is given a temporary file beside the target, which replaces
// the target only when the caller has found it complete and it is on disk. Until then, and whenever anything fails, the
// target stays as it was, and no temporary file is left behind.

#include "platform/atomic_file.h"

#include <QString>

namespace quorvel {

class AtomicFileTarget {
public:
    // Makes the temporary file beside `target`, empty, named after the target with its
    // suffix (a writer that goes by the suffix writes the same kind of file). A target
    // this user may not write is given up at once, unless the user agreed to replace it
    // and it is this user's (ReadOnlyFile::Replace).
    explicit AtomicFileTarget(const QString &target, ReadOnlyFile readOnly = ReadOnlyFile::AsTheSystemAllows);
    // Removes the temporary file unless it was put in place.
    ~AtomicFileTarget();
    AtomicFileTarget(const AtomicFileTarget &) = delete;
    AtomicFileTarget &operator=(const AtomicFileTarget &) = delete;

    // The file to write; empty when it could not be made, and error() says why.
    QString temporaryPath() const { return m_temporary; }
    QString error() const { return m_error; }

    // Puts the temporary file in place of the target once it is on disk, with the
    // target's permissions where there was one. Returns an empty text on success, else
    // the reason in words for the user (atomic_file.h), and the target is as it was.
    QString commit();

private:
    QString m_target;
    QString m_temporary;
    QString m_error;
    bool m_committed = false;
};

}  // namespace quorvel
