#pragma once

#include "product_record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace catalog {

// The quick tests a search puts to every record, straight on its bytes: each is a few
// instructions with no branch, so that the rare record that passes is the only one
// looked at closely.

// Whether a text field may hold a wanted text: the count byte and the characters
// compared as one 16-byte value, the bytes after the text left out by a mask. It never
// misses a field that holds the text; a count byte above 15, which reads as 15
// characters, passes for a text of 15 when the characters agree, so a field that
// passes is compared exactly before it counts.
class TTextFieldFilter {
  public:
    // The wanted text in the code page; nothing, when no field can hold it, passes none.
    explicit TTextFieldFilter(const std::optional<std::string>& wanted) {
        if (!wanted) {
            passes_none_ = true;
            return;
        }
        unsigned char pattern[TShortText::Capacity + 1] = {};
        unsigned char mask[TShortText::Capacity + 1] = {};
        const std::size_t length = wanted->size();
        // A count byte of 15 or more holds a text of 15: the count is left to the exact test.
        pattern[0] = static_cast<unsigned char>(length);
        mask[0] = length < TShortText::Capacity ? 0xFF : 0x00;
        std::copy(wanted->begin(), wanted->end(), pattern + 1);
        std::memset(mask + 1, 0xFF, length);
        std::memcpy(&low_pattern_, pattern, sizeof low_pattern_);
        std::memcpy(&high_pattern_, pattern + sizeof low_pattern_, sizeof high_pattern_);
        std::memcpy(&low_mask_, mask, sizeof low_mask_);
        std::memcpy(&high_mask_, mask + sizeof low_mask_, sizeof high_mask_);
    }

    bool PassesNone() const { return passes_none_; }

    // field: the 16 bytes of the field in a record.
    bool MayHold(const std::byte* field) const {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::memcpy(&low, field, sizeof low);
        std::memcpy(&high, field + sizeof low, sizeof high);
        return (((low ^ low_pattern_) & low_mask_) | ((high ^ high_pattern_) & high_mask_)) == 0;
    }

  private:
    // Both halves in the machine's byte order, as they are loaded.
    std::uint64_t low_pattern_ = 0;
    std::uint64_t high_pattern_ = 0;
    std::uint64_t low_mask_ = 0;
    std::uint64_t high_mask_ = 0;
    bool passes_none_ = false;
};

} // namespace catalog
