// The calculator's console screens around the dialog: the introduction, the
// closing message and the author's contact block.
#pragma once

#include "console/console.h"

namespace houses::cuspreport {

// The introduction shown once, before the first question.
void show_introduction(Console& console);

// "Press any key": drops the keys typed ahead, waits for one key (the end
// of the input counts as one).
void show_closing_message(Console& console);

// The author's contact block, shown after the key.
void show_contact(Console& console);

}  // namespace houses::cuspreport
