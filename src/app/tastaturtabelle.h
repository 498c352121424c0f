#pragma once
// The main window's keyboard shortcuts (table 108): keys and their command ids, in table order.
#include "platform/core/shortcut_table.h"

platform::ShortcutTable tastaturtabelle();
