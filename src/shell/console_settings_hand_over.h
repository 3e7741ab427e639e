// The few settings that the console keeps a copy of (common/console/console_settings.h), handed over from the
// settings record after it is read or reset and taken back before it is written: the data store's settings
// know nothing of the console, and the console nothing of the record.
#pragma once

#include "mapdata/format/settings_record.h"

// The console's copy: the text colour in use, the help index and the file picker's two directories.
void hand_settings_to_console(const SettingsRecord& record);
// The help index and the two directories back from the console. A directory longer than its field is
// refused, not cut: the record keeps the one it had.
void take_settings_from_console(SettingsRecord& record);
