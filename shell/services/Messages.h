#pragma once
// The program's message texts by number (English only), the numbers named in MessageNumbers.h.
// Callers show them themselves.
#include <QString>

#include <cstdint>

#include "shell/services/MessageNumbers.h"

namespace Messages {

// The text of message `number`, or the empty text when the number has none or the global
// option Language is not exactly "English". Texts ending in a blank take an appended value.
QString MessageText(int16_t number);

} // namespace Messages
