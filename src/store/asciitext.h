#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace verbulon {

// Whether every byte of the text is plain ASCII: the store's words nearly all are, and such a
// word needs no UTF-8 decoding. Eight bytes at a time, then the rest one by one: the words are
// short, and a loop that the compiler widens for long texts costs more than it saves on them.
inline bool isAscii(std::string_view text)
{
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + i, 8);
        any |= eight;
    }
    for (; i < text.size(); ++i)
        any |= static_cast<unsigned char>(text[i]);
    return (any & 0x8080808080808080u) == 0;
}

} // namespace verbulon
