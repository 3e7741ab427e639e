/*
 * Runs the pop-up menus that change a street's road grade and traffic direction. Grade, two way
 * and closed go through apply_edit_to_matching; a one-way code goes through set_one_way_chain,
 * which writes the chosen street and, when asked, walks outward from each of its ends. The walks
 * share the marks of the selected street, which limit where they may go, and one set of written
 * marks, which keeps them from going round a ring for ever. Lookups change current_street, so
 * records needed later are copied first.
 */
#include "editing/street_traffic_edit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/map_symbols.h"
#include "common/display/screen_save.h"
#include "editing/street_choosers.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "search/street_marks.h"
#include "search/street_selection.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"

namespace {

constexpr int TRAFFIC_CLOSED = 0;
constexpr int TRAFFIC_TWO_WAY = 3;
// The record holds the grade in steps of this size, so grade 3 is shown as 15%.
constexpr int GRADE_PERCENT_STEP = 5;

std::string grade_item(int grade) {
    if (grade == 0) return "Road Grade: [flat]";
    return "Road Grade: " + std::to_string(grade * GRADE_PERCENT_STEP) + "%";
}

std::string traffic_value_title(int traffic) {
    if (traffic == TRAFFIC_CLOSED) return "value: [STREET CLOSED]";
    if (traffic == TRAFFIC_TWO_WAY) return "value: [TWO WAY STREET]";
    return "value: [ONE WAY STREET]";
}

const std::vector<std::string> TRAFFIC_ITEMS = {"A. One way (forward)", "B. One way (reverse)", "C. Two way street",
                                                "D. street CLOSED", "ESC"};

int other_one_way(int traffic) { return traffic == TRAFFIC_A_TO_B ? TRAFFIC_B_TO_A : TRAFFIC_A_TO_B; }

// The segment found next along the chain from the point: which one, and with which end it touches the point.
struct ChainStep {
    StreetNumber number;
    StreetRecord street;
    bool touches_with_end_a = false;
};

enum class ChainWalk { goes_on, ends };

// The first marked segment in the view, other than the previous one, with an end at the point; none when the
// walk is to end there: no such segment, ESC, or the segment found is the chosen one or already written.
std::optional<ChainStep> next_chain_step(Point at, StreetNumber previous, StreetNumber chosen,
                                         const StreetMarks& marks, const StreetMarks& written) {
    // Only segments that cross the shown window are candidates, so the chain ends where it leaves
    // the view.
    const StreetWalkView view = street_walk_view();
    std::optional<ChainStep> found;
    bool walk_ends = false;
    (void)walk_shown_streets(view, [&](AreaNumber area, std::int32_t index) {
        const StreetNumber number = street_number(area, index);
        const StreetRecord street = *current_street;
        if (!segment_crosses_box_args(view.window, street.end_a(), street.end_b())) return true;
        // The previous segment also touches the point. Were it not skipped, it would be met as the
        // chosen street or as one already written, and the walk would end there.
        if (!street_marked(marks.bytes, number) || number == previous) return true;
        if (check_key() == KEY_ESC) {
            walk_ends = true;
            return false;
        }
        if (street.end_a() != at && street.end_b() != at) return true;
        if (number == chosen || street_marked(written.bytes, number)) {
            walk_ends = true;
            return false;
        }
        // The record is copied into the step because current_street changes with later lookups. If
        // both ends lie at the point, end A counts as the touching one.
        found = ChainStep{number, street, street.end_a() == at};
        return false;
    });
    if (walk_ends) return std::nullopt;
    return found;
}

// Walks the chain from one end of the chosen street, writing each segment reached; false when a write failed.
bool write_chain_from_end(StreetNumber chosen, Point start, bool from_end_a, int traffic, const StreetMarks& marks,
                          StreetMarks& written) {
    Point at = start;
    StreetNumber previous = chosen;
    for (;;) {
        const std::optional<ChainStep> step = next_chain_step(at, previous, chosen, marks, written);
        if (!step) return true;
        // The walk goes on from the far end: a segment entered at its end A is left at its end B.
        at = step->touches_with_end_a ? step->street.end_b() : step->street.end_a();
        previous = step->number;
        draw_thick_segment(step->street.end_a(), step->street.end_b());
        const int code = chain_traffic(traffic, from_end_a, step->touches_with_end_a);
        if (!write_street(step->number, street_with_traffic(step->street, code))) return false;
        mark_street(written, step->number);
    }
}

}  // namespace

// Like ends mean that the two segments point in opposite directions along the chain, so the code
// is swapped. With code 1 on the chosen street, traffic enters it at end A; a neighbour touching
// there with its own end A must run from B to A, code 2. Touching with its end B, it keeps code 1.
int chain_traffic(int chosen_traffic, bool walk_from_end_a, bool touches_with_end_a) {
    return walk_from_end_a == touches_with_end_a ? other_one_way(chosen_traffic) : chosen_traffic;
}

void edit_other_street_info(StreetNumber number) {
    const PopupLevel level;
    for (;;) {
        // Fetched again on each pass, so that the grade item shows the value after an edit.
        if (!fetch_street(number)) return;
        const std::vector<std::string> items = {grade_item(current_street->grade()), "One/two way street",
                                                "F1-Help information", "ESC"};
        const KeyCode choice = upper_case_key(popup_menu({" --- Edit Other Street Info. ---"}, items));
        if (choice == KEY_ESC) return;
        popup_menu_close();
        switch (choice) {
        case 'R':
            if (const std::optional<int> grade = select_road_grade())
                (void)apply_edit_to_matching(number, {StreetEditKind::grade, *grade, {}});
            break;
        case 'O': edit_one_two_way(number); break;
        case KEY_F1:
            show_help_topic(HelpTopic::street_editor);
            restore_screen();
            break;
        default: break;
        }
    }
}

void edit_one_two_way(StreetNumber number) {
    if (!fetch_street(number)) return;
    const int traffic = current_street->traffic();
    const PopupLevel level;
    const KeyCode choice =
        upper_case_key(popup_menu({"--- One/Two Way Street ---", traffic_value_title(traffic)}, TRAFFIC_ITEMS));
    if (choice == KEY_ESC) return;
    popup_menu_close();
    switch (choice) {
    // What a one-way code means depends on which end of each segment comes first, so it is worked
    // out segment by segment; two way and closed are the same code for every matching street.
    case 'A': (void)set_one_way_chain(number, TRAFFIC_A_TO_B); break;
    case 'B': (void)set_one_way_chain(number, TRAFFIC_B_TO_A); break;
    case 'C': (void)apply_edit_to_matching(number, {StreetEditKind::traffic, TRAFFIC_TWO_WAY, {}}); break;
    case 'D': (void)apply_edit_to_matching(number, {StreetEditKind::traffic, TRAFFIC_CLOSED, {}}); break;
    default: break;
    }
}

bool set_one_way_chain(StreetNumber number, int traffic) {
    if (number.value < 0) return false;
    if (area_descriptor(split_street_number(number).area).edit_protected) {
        show_message_wait(EDIT_PROTECTED_NOTICE);
        return false;
    }
    invalidate_street_cache();
    if (!fetch_street(number)) return false;
    const StreetRecord chosen = *current_street;

    if (!ask_yes_no("Do you want ALL matching streets displayed? ")) {
        if (!write_street(number, street_with_traffic(chosen, traffic))) return false;
        ask_to_redraw_map();
        return true;
    }
    const StreetSelection selection = select_whole_street(number);
    // Refusing here writes nothing, not even the chosen street; refusing the question before it
    // writes that street alone.
    if (!ask_yes_no("Do you want ALL of the connected streets to be edited? ")) {
        restore_screen();
        ask_to_redraw_map();
        return false;
    }
    show_prompt_line("One moment please...");
    restore_screen();
    if (!write_street(number, street_with_traffic(chosen, traffic))) return false;
    draw_thick_segment(chosen.end_a(), chosen.end_b());
    // Shared by both walks: if the one from end A goes round a ring back to the chosen street, the
    // one from end B meets a written segment and stops at once.
    StreetMarks written = unmarked_streets_of_loaded_areas();
    // The chosen street is already written, so a failed write in the chain still gives true, but
    // it skips the rest of the walking and the redraw question.
    if (!write_chain_from_end(number, chosen.end_a(), true, traffic, selection.marks, written)) return true;
    if (!write_chain_from_end(number, chosen.end_b(), false, traffic, selection.marks, written)) return true;
    ask_to_redraw_map();
    return true;
}
