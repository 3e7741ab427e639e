// DOS text mode: lines end in CR LF when written; a reader takes CR LF or LF and stops at Ctrl-Z.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text as a program reading in text mode sees it: CR LF becomes LF, and Ctrl-Z ends the text.
[[nodiscard]] std::string decode_text_mode(std::span<const std::uint8_t> bytes);

// Appends the text in its written form: every LF becomes CR LF.
void append_text_mode(std::vector<std::uint8_t>& out, std::string_view text);
