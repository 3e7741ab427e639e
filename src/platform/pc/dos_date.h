// DOS's date (interrupt 21h, function 2Ah): the host's local date on the calendar.
#pragma once

struct DosDate {
    int year = 1980;  // four digits
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31
};

[[nodiscard]] DosDate dos_get_date();
