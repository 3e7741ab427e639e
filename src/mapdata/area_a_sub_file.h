// The sub-file of area A: a set that area A's header names, loaded into area B beside it whenever a set is
// loaded into area A, so that the zoom can switch between the two maps.
#pragma once

#include <string>

// Where the sub-file lies: a name without a folder or drive of its own lies in the folder of area A's set.
[[nodiscard]] std::string sub_file_base_name(const std::string& area_a_name, const std::string& sub_filename);

// Opens the sub-file that area A's header names into area B, closing what area B held; area A's sub_file_loaded
// tells whether that open succeeded. A header that names none leaves area B untouched and the flag cleared.
void open_sub_file_of_area_a();
