// The PC's character set, code page 437: what a typed character is in it. The window receives typed text as
// Unicode and hands the program code page bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The code page byte of a Unicode character: ASCII as it is, the others by the table of code page 437;
// nothing for a character the code page lacks or a control character.
[[nodiscard]] std::optional<std::uint8_t> code_page_437_byte(char32_t character);

// The characters of UTF-8 text as code page bytes; characters the code page lacks and broken sequences are left
// out.
[[nodiscard]] std::string utf8_to_code_page_437(std::string_view utf8);
