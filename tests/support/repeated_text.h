#pragma once

// Long texts for the tests of texts that a document or a paste may bring: millions of
// characters in a cell, a heading or a row number.

#include <QString>

namespace quorvel::test {

// `pattern` repeated to `length` characters.
inline QString repeated(const QString &pattern, qsizetype length) {
    QString text;
    text.reserve(length);
    while (text.size() < length) text += pattern;
    text.truncate(length);
    return text;
}

}  // namespace quorvel::test
