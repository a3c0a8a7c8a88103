#pragma once

// Cell texts read from a document, made in one allocation per sheet instead of one per
// cell. Each is an ordinary QString that is copied, compared and changed like any other
// (a change gives that cell a copy of its own); only the memory is shared, and it is
// freed when the last of its texts goes. Allocating and later freeing every cell's text
// on its own was most of the time of opening a long document and of dropping the one it
// replaced.

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvel {

// Collects the UTF-16 units of texts one after another, then makes them (once).
class SharedTexts {
public:
    // Room for `texts` texts of at most `units` units together.
    SharedTexts(std::size_t texts, qsizetype units);
    ~SharedTexts();
    SharedTexts(const SharedTexts &) = delete;
    SharedTexts &operator=(const SharedTexts &) = delete;

    // Where the next unit of the text being added goes; the caller writes its units from
    // here and hands the end of what it wrote to endText().
    char16_t *cursor() { return m_units + m_used; }
    void endText(char16_t *end) {
        const auto size = static_cast<std::uint32_t>(end - cursor());
        m_spans.push_back({static_cast<std::uint32_t>(m_used), size});
        if (size == 0) return;
        *end = 0;
        m_used += size + 1;
        ++m_nonEmpty;
    }

    // Calls set(i, text) for the i-th text added, for each one that is not empty (an
    // empty one is left as the null text it was).
    template <class Set>
    void make(Set set) {
        char16_t *units = handOver();
        for (std::size_t i = 0; i < m_spans.size(); ++i)
            if (const Span s = m_spans[i]; s.size != 0)
                set(i, QString(QString::DataPointer(m_block, units + s.offset, s.size)));
        m_block = nullptr;
    }

private:
    struct Span {
        std::uint32_t offset;
        std::uint32_t size;
    };

    // Cuts the block to the units written, each text followed by the 0 that a QString's
    // data ends with, and counts it as held by every text that is not empty; frees it
    // when all are empty. Returns where the units now stand.
    char16_t *handOver();

    QTypedArrayData<char16_t> *m_block = nullptr;
    char16_t *m_units = nullptr;
    std::vector<Span> m_spans;
    qsizetype m_used = 0;
    int m_nonEmpty = 0;
};

}  // namespace quorvel
