/*
 * Applies one edit either to a single street or to the streets in view that share its name and
 * type. The wider path walks the matches twice: first to draw them, so that the user sees what
 * would change, then to write them, perhaps asking at each. A changed name is appended to the name
 * file first, the streets are then given its number, and the index entries of both names are reset
 * last. EditEnd carries the outcome to apply_edit_to_matching, which decides whether to offer a
 * redraw.
 */
#include "editing/street_edit_apply.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/console/command_bar.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/screen_save.h"
#include "mapdata/areas.h"
#include "mapdata/name_search.h"
#include "mapdata/record_windows.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"

namespace {

constexpr std::string_view ALL_MATCHING_QUESTION = "Do you want ALL matching streets displayed? ";
constexpr std::string_view ONE_MOMENT = "One moment please...";
constexpr std::string_view EDIT_STREETS_BAR = "Edit street(s): |All  |? before edit |ESC to exit";
constexpr std::string_view EDIT_THIS_SEGMENT_BAR = "Edit this street segment? : |Yes |No |ESC to exit";

// The segment of the street record drawn thick.
void draw_street_thick(const StreetRecord& street) { draw_thick_segment(street.end_a(), street.end_b()); }

// A name change leaves both names to be found by scanning: the old one's chain still names the renamed
// streets, the new one has none yet.
bool unchain_both_names(std::int32_t old_name, std::int32_t new_name, AreaNumber area) {
    // The second entry is written only if the first succeeded; either failure gives false.
    return write_name_index(old_name, area, {NOT_CHAINED, END_OF_CHAIN}) &&
           write_name_index(new_name, area, {NOT_CHAINED, END_OF_CHAIN});
}

EditEnd apply_to_street_alone(StreetNumber number, const StreetEdit& edit) {
    const AreaNumber area = split_street_number(number).area;
    if (!fetch_street(number)) return EditEnd::nothing_written;
    // The copy keeps the old name number, which is still needed for the index after the street has
    // been written with the new one.
    const StreetRecord street = *current_street;
    StreetRecord edited = street_with_edit(street, edit);
    if (edit.kind == StreetEditKind::name) {
        // The name must be in the file before the street can refer to it. If it cannot be added,
        // the street is left as it was.
        const std::int32_t new_name = append_name(edit.new_name, area);
        if (new_name < 0) return EditEnd::write_failed;
        edited = street_with_name_number(street, new_name);
        if (!write_street(number, edited)) return EditEnd::write_failed;
        draw_street_thick(edited);
        if (!unchain_both_names(street.name_number, new_name, area)) return EditEnd::write_failed;
        return EditEnd::written;
    }
    if (!write_street(number, edited)) return EditEnd::write_failed;
    draw_street_thick(edited);
    return EditEnd::written;
}

// The streets of the matching walk: the chosen street's area, name number and former type, not deleted,
// crossing the view, in the order of the name search.
class MatchingStreets {
public:
    // The drawing walk polls ESC so that a long search can be broken off; the writing walk does
    // not, as its own prompt takes the ESC.
    enum class EscapePolled : bool { no, yes };
    MatchingStreets(AreaNumber area, std::int32_t name_number, int type, EscapePolled polled)
        : area_(area), name_number_(name_number), type_(type), polled_(polled), view_(street_walk_view()) {}

    // The next matching street made current, or nothing at the end. Streets that do not match are passed by;
    // ESC, when polled, at each street the name search gives ends the walk as stopped.
    std::optional<std::int32_t> next() {
        // A match is left in current_street, and callers read it from there before anything else
        // is fetched.
        for (;;) {
            // The last index found is handed back as the point to go on from; -1 together with
            // NameSearchState::First starts the walk.
            previous_ = next_street_with_name_in_view(name_number_, previous_, area_, state_, view_);
            if (previous_ < 0) return std::nullopt;
            // Polled before the filters, so ESC also works during a long run of streets that do
            // not match.
            if (polled_ == EscapePolled::yes && check_key() == KEY_ESC) {
                stopped_ = true;
                return std::nullopt;
            }
            if (!fetch_street_in_area(previous_, area_)) continue;
            const StreetRecord& street = *current_street;
            // The name number is compared with the record itself, so a street the search gives
            // under another name is passed by.
            if (street.deleted() || street.street_type() != type_ || street.name_number != name_number_) continue;
            if (!segment_crosses_box_args(view_.window, street.end_a(), street.end_b())) continue;
            return previous_;
        }
    }
    // Tells an ESC from the natural end, since next returns nothing for both.
    [[nodiscard]] bool stopped() const { return stopped_; }

private:
    AreaNumber area_;
    std::int32_t name_number_;
    int type_;
    EscapePolled polled_;
    StreetWalkView view_;
    NameSearchState state_ = NameSearchState::First;
    std::int32_t previous_ = -1;
    bool stopped_ = false;
};

enum class AskEach : bool { no, yes };

EditEnd apply_to_matching_streets(StreetNumber number, const StreetEdit& edit) {
    const AreaNumber area = split_street_number(number).area;
    show_prompt_line(ONE_MOMENT);
    if (!fetch_street(number)) return EditEnd::nothing_written;
    // The former name and type are kept here because both walks select by them, while the second
    // one is changing those very fields in the records.
    const StreetRecord chosen = *current_street;

    // Index of the last street drawn, which bounds the writing walk. If it is 40, that walk ends
    // at the first match above 40; if no street was drawn, none is written.
    std::optional<std::int32_t> last_shown;
    MatchingStreets shown(area, chosen.name_number, chosen.street_type(), MatchingStreets::EscapePolled::yes);
    for (std::optional<std::int32_t> index = shown.next(); index; index = shown.next()) {
        draw_street_thick(*current_street);
        last_shown = index;
    }
    // Nothing has been written yet, so leaving here or at the bar below only needs the map
    // restored.
    if (shown.stopped()) {
        restore_screen();
        return EditEnd::left;
    }

    const KeyCode how = command_prompt(BarChoice::items_only, EDIT_STREETS_BAR);
    if (how == KEY_ESC) {
        restore_screen();
        return EditEnd::left;
    }
    const AskEach ask_each = how == '?' ? AskEach::yes : AskEach::no;
    show_prompt_line(ONE_MOMENT);
    restore_screen();
    // The name is appended once, before the loop, so that the edited streets share one name
    // number. A failure here comes before any street is touched.
    std::int32_t new_name = -1;
    if (edit.kind == StreetEditKind::name) {
        new_name = append_name(edit.new_name, area);
        if (new_name < 0) return EditEnd::write_failed;
    }

    bool written = false;
    bool failed = false;
    if (last_shown) {
        // A fresh walk from the start, with the same area, name and type as the one that drew the
        // streets.
        MatchingStreets applied(area, chosen.name_number, chosen.street_type(), MatchingStreets::EscapePolled::no);
        for (std::optional<std::int32_t> index = applied.next(); index && *index <= *last_shown;
             index = applied.next()) {
            const StreetRecord street = *current_street;
            const StreetRecord edited = edit.kind == StreetEditKind::name ? street_with_name_number(street, new_name)
                                                                          : street_with_edit(street, edit);
            draw_street_thick(street);
            if (ask_each == AskEach::yes) {
                const KeyCode answer = command_prompt(BarChoice::items_only, EDIT_THIS_SEGMENT_BAR);
                // ESC ends the walk but undoes nothing: streets already written stay changed, and
                // the steps after the loop still run for them.
                if (answer == KEY_ESC) break;
                restore_screen();
                if (answer != 'Y') continue;
            }
            if (!write_street_in_area(*index, area, edited)) {
                // The failure is only noted here, because streets renamed earlier in the walk
                // still need their index entries reset before the function returns.
                failed = true;
                break;
            }
            written = true;
        }
    }
    // Done after the walk, which searches by the old name and would otherwise have that name's
    // index entry changed under it. Skipped if no street took the new name.
    if (edit.kind == StreetEditKind::name && written && !unchain_both_names(chosen.name_number, new_name, area))
        return EditEnd::write_failed;
    if (failed) return EditEnd::write_failed;
    return written ? EditEnd::written : EditEnd::nothing_written;
}

}  // namespace

// Works on a copy, so the caller's record stays as it was and nothing reaches the file until the
// result is written.
StreetRecord street_with_edit(StreetRecord street, const StreetEdit& edit) {
    switch (edit.kind) {
    case StreetEditKind::type: street.set_flag_field(STREET_TYPE_FIELD, edit.value); break;
    case StreetEditKind::grade: street.set_flag_field(STREET_GRADE_FIELD, edit.value); break;
    case StreetEditKind::traffic: street = street_with_traffic(street, edit.value); break;
    // One value sets the level of both ends; street_with_level_a and street_with_level_b change a
    // single end.
    case StreetEditKind::elevation: street = street_with_level_b(street_with_level_a(street, edit.value), edit.value); break;
    case StreetEditKind::deleted:
        // A value other than 0 is stored as 1, so 5 marks the street deleted just as 1 does, and 0
        // takes the mark away.
        street.set_flag_field(STREET_DELETED_FIELD, edit.value != 0 ? 1 : 0);
        break;
    // Left unchanged, because the edit holds the text of the name and the record needs its number;
    // callers use street_with_name_number once append_name has given one.
    case StreetEditKind::name: break;
    }
    return street;
}

StreetRecord street_with_name_number(StreetRecord street, std::int32_t name_number) {
    street.name_number = name_number;
    return street;
}

StreetRecord street_with_traffic(StreetRecord street, int traffic) {
    street.set_flag_field(STREET_TRAFFIC_FIELD, traffic);
    return street;
}

StreetRecord street_with_level_a(StreetRecord street, int level) {
    street.set_flag_field(STREET_LEVEL_A_FIELD, level);
    return street;
}

StreetRecord street_with_level_b(StreetRecord street, int level) {
    street.set_flag_field(STREET_LEVEL_B_FIELD, level);
    return street;
}

EditEnd apply_edit_to_matching(StreetNumber number, const StreetEdit& edit) {
    // Tested first, since a negative number names no street and must not be split into an area and
    // an index.
    if (number.value < 0) return EditEnd::nothing_written;
    if (area_descriptor(split_street_number(number).area).edit_protected) {
        show_message_wait(EDIT_PROTECTED_NOTICE);
        return EditEnd::nothing_written;
    }
    // Dropped before either path fetches its first street, so that the edits do not start from
    // records cached earlier.
    invalidate_street_cache();
    const EditEnd end = ask_yes_no(ALL_MATCHING_QUESTION) ? apply_to_matching_streets(number, edit)
                                                          : apply_to_street_alone(number, edit);
    // No redraw is offered after a failed write or when the user left; it is offered after
    // nothing_written as well as after written.
    if (end == EditEnd::write_failed || end == EditEnd::left) return end;
    ask_to_redraw_map();
    return end;
}

void ask_to_redraw_map() {
    if (ask_yes_no("Do you want to redraw the map? ")) redraw_map();
}
