/*
 * Lists the files of one kind, shows them in popup pages and turns the key pressed there into a
 * file name or an outcome. The directory is edited in the console settings themselves, so a change
 * takes effect with the next listing and outlasts the call. After a change of directory or a look
 * at the help, control goes back to pick_file, which reads the directory anew and starts at the
 * first page.
 */
#include "common/console/file_picker.h"

#include <optional>

#include "common/base/file_helpers.h"
#include "common/base/strings.h"
#include "common/console/console_settings.h"
#include "common/console/help_reader.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/screen_save.h"

namespace {

constexpr KeyCode MORE_KEY = '.';
constexpr KeyCode CHANGE_DIRECTORY_KEY = '#';
constexpr KeyCode TYPE_NAME_KEY = '@';

// Returns a reference, so that ask_directory writes the user's input straight into the setting.
std::string& directory_of(PickKind kind) {
    return kind == PickKind::street_sets ? console_settings.street_directory : console_settings.place_directory;
}

std::string_view pattern_of(PickKind kind) { return kind == PickKind::street_sets ? "*.KV1" : "*.PL"; }

std::string_view kind_word(PickKind kind) { return kind == PickKind::street_sets ? "Street" : "Place"; }

// "A.B.C" gives "A"; a name without a dot is kept whole, since substr takes npos as "to the end".
std::string cut_at_first_dot(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

// The level lasts until the key has been read. Callers compare with capitals only, hence the upper
// case.
KeyCode pick_from_popup(const std::vector<std::string>& titles, const std::vector<std::string>& items) {
    const PopupLevel level;
    return upper_case_key(popup_menu(titles, items));
}

void ask_directory(PickKind kind, std::string_view prompt) {
    show_prompt_line(prompt);
    input_line(directory_of(kind), PICKER_INPUT_LENGTH);
}

// No file at all: true when the user gave another directory to look in.
bool offer_another_directory(PickKind kind) {
    const KeyCode key = pick_from_popup(
        {"---File(s) not found in " + directory_of(kind) + " ---", "Do you want to see", "another directory?"},
        {"YES", "NO"});
    // Any key but Y, ESC included, counts as no.
    if (key != 'Y') return false;
    ask_directory(kind, "Enter directory: ");
    return true;
}

// What the user did on the pages of one listing.
enum class PageOutcome { picked, list_again };

// The pick counts only with the outcome "picked"; pick_file ignores it when the files are to be
// listed again.
struct PageChoice {
    PageOutcome outcome = PageOutcome::picked;
    FilePick pick = FilePick::nothing;
};

PageChoice picked(FilePick pick) { return {PageOutcome::picked, pick}; }

PageChoice choose_on_pages(PickKind kind, const std::vector<std::string>& names, std::string& name) {
    const std::string title = "--- " + std::string(kind_word(kind)) + " Files " + directory_of(kind) + " ---";
    for (std::size_t first = 0;; first += PICKER_PAGE_FILES) {
        // Reached by "." on a full last page: with 20 names the second page is still full, and the
        // next step makes first 20, which ends the pick with nothing.
        if (first >= names.size()) return picked(FilePick::nothing);
        const bool full_page = names.size() - first >= PICKER_PAGE_FILES;
        const KeyCode key = pick_from_popup({title}, picker_page_items(names, first, full_page));
        if (key == KEY_ESC) return picked(FilePick::escaped);
        if (key == MORE_KEY) continue;
        if (key == CHANGE_DIRECTORY_KEY) {
            ask_directory(kind, "Enter directory (example: C: ): ");
            return {PageOutcome::list_again};
        }
        if (key == TYPE_NAME_KEY) {
            show_prompt_line("Enter filename: ");
            input_line(name, PICKER_INPUT_LENGTH);
            return picked(name.empty() ? FilePick::nothing : FilePick::chosen);
        }
        if (key == KEY_F1) {
            show_help_topic(HelpTopic::file_commands);
            // The help has drawn over the screen, so it is restored before the popup comes up
            // again.
            restore_screen();
            return {PageOutcome::list_again};
        }
        // A key below 'A' would wrap to a huge number here, which is why the key itself is tested
        // as well. On the second page 'C' gives letter 2 and so names[12]. A letter after 'J' is
        // refused even when the listing has a name at that place, because it is not on this page.
        const std::size_t letter = static_cast<std::size_t>(key - 'A');
        if (key < 'A' || letter >= PICKER_PAGE_FILES || first + letter >= names.size())
            return picked(FilePick::nothing);
        // A copy, so that taking out the blanks leaves the listing as it was.
        std::string file = names[first + letter];
        remove_blanks(file);
        name = directory_of(kind) + file;
        return picked(FilePick::chosen);
    }
}

}  // namespace

std::vector<std::string> picker_file_names(PickKind kind, std::string_view directory) {
    std::vector<std::string> names;
    const std::string pattern = std::string(directory) + std::string(pattern_of(kind));
    // The next call takes no argument: it goes on with the search that the first call began.
    for (std::optional<FindData> found = try_find_first_file(pattern); found; found = try_find_next_file())
        names.push_back(cut_at_first_dot(found->name));
    return names;
}

std::vector<std::string> picker_page_items(const std::vector<std::string>& names, std::size_t first, bool full_page) {
    std::vector<std::string> items;
    if (full_page) items.push_back("... (more)");
    // Letters start again at 'A' on each page and never pass 'J'; choose_on_pages reverses this
    // numbering, so the two must change together.
    for (std::size_t i = 0; i < PICKER_PAGE_FILES && first + i < names.size(); ++i)
        items.push_back(std::string{static_cast<char>('A' + i), '.', ' '} + names[first + i]);
    for (const char* own : {"# change directory", "@ enter a new file", "F1 Help", "ESC"}) items.push_back(own);
    return items;
}

FilePick pick_file(PickKind kind, std::string& name) {
    for (;;) {
        // Cleared on each round, so the name is empty whenever the result is not "chosen".
        name.clear();
        const std::vector<std::string> names = picker_file_names(kind, directory_of(kind));
        if (names.empty()) {
            if (offer_another_directory(kind)) continue;
            return FilePick::nothing;
        }
        const PageChoice choice = choose_on_pages(kind, names, name);
        if (choice.outcome == PageOutcome::picked) return choice.pick;
    }
}
