/*
 * Replaces string numbers in a window's tags, captions and tool tips by texts from a fixed table.
 * ApplyResourceCaptions walks the window's descendants and passes each value to Lookup or
 * LookupPositive, which parse it and ask LoadResString. The tags themselves stay in place, so a
 * later call writes the same tagged texts again.
 */
#include "shell/dialogs/ResourceStrings.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <map>

namespace MainModule {

// The numbers have gaps, such as 1006 and 1007, so a caller must expect an empty result even
// inside the range.
std::optional<QString> LoadResString(int number) {
    static const std::map<int, QString> table = {
        {1000, QStringLiteral("&File")},
        {1001, QStringLiteral("&New")},
        {1002, QStringLiteral("&Open...")},
        {1003, QStringLiteral("&Close")},
        {1004, QStringLiteral("&Save")},
        {1005, QStringLiteral("Save &As...")},
        {1008, QStringLiteral("Page Set&up...")},
        {1009, QStringLiteral("Print Pre&view")},
        {1010, QStringLiteral("&Print...")},
        {1012, QStringLiteral("E&xit")},
        {1019, QStringLiteral("&View")},
        {1020, QStringLiteral("&Toolbar")},
        {1021, QStringLiteral("Status &Bar")},
        {1027, QStringLiteral("&Window")},
        {1028, QStringLiteral("&New Window")},
        {1029, QStringLiteral("&Cascade")},
        {1030, QStringLiteral("Tile &Horizontal")},
        {1031, QStringLiteral("Tile &Vertical")},
        {1032, QStringLiteral("&Arrange Icons")},
        {1033, QStringLiteral("&Help")},
        {1034, QStringLiteral("&Contents")},
        {1035, QStringLiteral("&Search For Help On...")},
        {1036, QStringLiteral("&About ")},
        {1037, QStringLiteral("New")},
        {1038, QStringLiteral("Open")},
        {1039, QStringLiteral("Save")},
        {1040, QStringLiteral("Print")},
    };
    auto it = table.find(number);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

namespace {

// The string named by a designed text or tag: only a whole number that the table holds.
std::optional<QString> Lookup(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    bool ok = false;
    // The whole trimmed text must be a number: " 1001 " gives 1001, while "&New" and an empty text
    // fail.
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return LoadResString(number);
}

std::optional<QString> LookupPositive(const QVariant& value) {
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok || number <= 0) return std::nullopt;
    return LoadResString(number);
}

} // namespace

void ApplyResourceCaptions(QWidget* window) {
    if (!window) return;
    if (auto text = Lookup(window->property(TagProperty))) window->setWindowTitle(*text);

    // The search is recursive, so controls nested inside frames are reached as well.
    for (QObject* child : window->findChildren<QObject*>()) {
        // A QLabel is also a QWidget, so its branch has to stand before the general one, which
        // sets captions of buttons and group boxes only.
        if (auto* action = qobject_cast<QAction*>(child)) {
            if (action->isSeparator()) continue;
            if (auto text = Lookup(action->text())) action->setText(*text);
            // An action with no tool tip of its own reports one made from its caption. The caption
            // is replaced first, so what is read here is then words and is left alone.
            if (auto tip = LookupPositive(action->toolTip())) action->setToolTip(*tip);
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            if (auto text = Lookup(label->property(TagProperty))) label->setText(*text);
        } else if (auto* widget = qobject_cast<QWidget*>(child)) {
            if (auto text = LookupPositive(widget->property(TagProperty))) {
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(*text);
                else if (auto* frame = qobject_cast<QGroupBox*>(widget)) frame->setTitle(*text);
            }
            if (auto tip = LookupPositive(widget->toolTip())) widget->setToolTip(*tip);
        }
    }
}

} // namespace MainModule
