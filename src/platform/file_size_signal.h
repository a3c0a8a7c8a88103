#pragma once

// A write past the process's file-size limit (a shell's "ulimit -f") raises SIGXFSZ, whose
// default ends the program: what the user typed is lost and a temporary file stays beside
// the document. The program takes the signal itself instead, so such a write fails with
// EFBIG, which every writer reports as "文件太大" (systemFailure), and the old file stays.
// A library that writes files of its own (the workbook's, the PDF painter's) tells its
// caller no error number: a watch says whether a write ran into the limit meanwhile.

namespace quorvel {

// From now on for the whole process; later calls do nothing. main() calls it first, and
// every watch makes sure of it before anything is written.
void catchFileSizeSignal();

class FileSizeLimitWatch {
public:
    FileSizeLimitWatch();
    // Whether a write of this process ran into the file-size limit since the watch began.
    bool reached() const;

private:
    unsigned m_start;
};

}  // namespace quorvel
