// A page of a lettered list, the pop-up in which the searches offer what matched: "A. ..." to "J. ...", ESC,
// and "... (more)" first while more may follow. The user picks an entry by its letter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t LETTERED_LIST_PAGE_SIZE = 10;

// The entry's text: its letter on the page, ". " and the text.
[[nodiscard]] std::string lettered_entry(std::size_t place_on_page, std::string_view text);

enum class ListPage { with_more, last };

struct ListChoice {
    enum class Kind { entry, more, escape } kind = Kind::escape;
    std::size_t entry = 0;  // the place on the page, for Kind::entry
};

// Shows the page until a key picks an entry, "... (more)" (offered on a page with more only) or ESC; other keys
// are ignored. The pop-up is closed again before the choice is returned.
[[nodiscard]] ListChoice choose_from_list_page(const std::vector<std::string>& titles,
                                               const std::vector<std::string>& entries, ListPage page);
