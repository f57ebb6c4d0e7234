/*
 * Encodes bytes as standard base64 and decodes both forms. Decoding has one core, `paddedBytes`,
 * which expects padded text; the URL form is checked and given its padding first. Empty input
 * decodes to an empty list, not to a failure.
 */
#include "api/formats/Base64.h"

namespace keystrel {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char urlAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The value of one character of the form's alphabet, or -1.
int sextet(char c, Base64Form form) {
    // The view leaves out the array's terminating zero, so a zero character in the text is
    // rejected like any other stranger.
    const std::string_view letters = form == Base64Form::url ? urlAlphabet : alphabet;
    const size_t at = letters.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::optional<std::vector<uint8_t>> paddedBytes(std::string_view text, Base64Form form) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    size_t padding = 0;
    // At most two "=" count as padding. In "A===" the third is left among the data, where `sextet`
    // rejects it.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    for (size_t i = 0; i < text.size() - padding; ++i) {
        const int value = sextet(text[i], form);
        if (value < 0) {
            return std::nullopt;
        }
        group = (group << 6) | static_cast<uint32_t>(value);
        if (i % 4 == 3) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
        }
    }
    // A shortened last group is shifted up to 24 bits before its bytes are taken. "TQ==" holds 19
    // and 16, so the group is 1232; shifted by 12, its top byte is 77.
    if (padding == 1) {
        group <<= 6;
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        bytes.push_back(static_cast<uint8_t>(group >> 8));
    } else if (padding == 2) {
        group <<= 12;
        bytes.push_back(static_cast<uint8_t>(group >> 16));
    }
    return bytes;
}

} // namespace

std::string base64Text(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (count > 1) {
            group |= uint32_t{bytes[i + 1]} << 8;
        }
        if (count > 2) {
            group |= bytes[i + 2];
        }
        for (size_t j = 0; j < 4; ++j) {
            // A group of n bytes fills n + 1 characters and "=" fills the rest: the single byte 77
            // gives 19 and 16, hence "TQ==".
            text += j <= count ? alphabet[(group >> (18 - 6 * j)) & 0x3FU] : '=';
        }
    }
    return text;
}

std::optional<std::vector<uint8_t>> base64Bytes(std::string_view text, Base64Form form) {
    if (form == Base64Form::standard) {
        return paddedBytes(text, form);
    }
    // The URL form leaves its padding out; a length that leaves one character over cannot be padded.
    if (text.find('=') != std::string_view::npos || text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string padded(text);
    // Six characters get two "="; the outer remainder keeps a length already divisible by four
    // from getting four more.
    padded.append((4 - text.size() % 4) % 4, '=');
    return paddedBytes(padded, form);
}

} // namespace keystrel
