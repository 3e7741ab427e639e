/*
 * Defines the one settings object that all console code shares.
 */
#include "common/console/console_settings.h"

ConsoleSettings console_settings;
