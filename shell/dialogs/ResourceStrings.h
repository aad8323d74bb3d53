#pragma once
// The program's string table (menu captions and tool tips by number) and the step that puts
// its texts into a window when the window loads.
#include <QString>

#include <optional>

class QWidget;

namespace MainModule {

// The text of string `number`, or nothing when the table has none.
std::optional<QString> LoadResString(int number);

// Name of the dynamic property that holds a widget's tag (a string number for its caption).
inline constexpr const char* TagProperty = "Tag";

// Puts string-table texts into a window: its caption from the window's tag; a label's text,
// a button's or frame's caption from its tag; a menu item's caption from the number that
// stands as its caption; a tool tip from the number that stands as the tool tip. A text that
// is no number, or a number the table lacks, is left as designed. (The original also gave
// every control the window's font; Qt's children take their window's font by themselves.)
void ApplyResourceCaptions(QWidget* window);

} // namespace MainModule
