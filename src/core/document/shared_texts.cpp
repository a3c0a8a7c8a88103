#include "core/document/shared_texts.h"

namespace quorvel {

using Block = QTypedArrayData<char16_t>;

// The room is the most the texts can take; only what is written is touched, and the
// block is cut to that before any text holds it.
SharedTexts::SharedTexts(std::size_t texts, qsizetype units) {
    auto [block, data] = Block::allocate(units + static_cast<qsizetype>(texts), QArrayData::KeepSize);
    Q_CHECK_PTR(block);
    m_block = block;
    m_units = data;
    m_spans.reserve(texts);
}

SharedTexts::~SharedTexts() {
    if (m_block) Block::deallocate(m_block);
}

char16_t *SharedTexts::handOver() {
    if (m_nonEmpty == 0) {
        Block::deallocate(m_block);
        m_block = nullptr;
        return nullptr;
    }
    auto [block, data] = Block::reallocateUnaligned(m_block, m_units, m_used, QArrayData::KeepSize);
    Q_CHECK_PTR(block);
    m_block = block;
    m_units = data;
    // Set once rather than counted up text by text: each text made takes one.
    m_block->ref_.storeRelaxed(m_nonEmpty);
    return m_units;
}

}  // namespace quorvel
