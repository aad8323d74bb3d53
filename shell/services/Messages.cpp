/*
 * Turns a message number into display text. MessageText first checks the global language and the
 * number range, builds the two texts that contain ProductWord itself, and takes the others from
 * the literal table in Fixed. Nothing is cached, so a change to the Language option counts from
 * the next call. A request that yields no text comes back as an empty string rather than an error.
 */
#include "shell/services/Messages.h"

#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"

namespace Messages {

namespace {
// The texts as they have always read, spelling included.
const char* Fixed(int n) {
    // The numbers are the contract with callers, so a text may move within the switch but must
    // keep its label; a label used twice will not compile. The literals live as long as the
    // program, so nobody frees the returned pointer.
    switch (n) {
    case 1: return "DXF created";
    case 3: return "DXF File location = ";
    case 4: return " ";
    // The final blank is part of the text: with a limit of 75.9 appended, the user reads "This
    // dimension must be less than 75.9". The computed-limits test strips exactly this text from
    // the front of the box and parses the rest as a number.
    case 5: return "This dimension must be less than ";
    case 6: return "This dimension cannot be 0.0";
    case 7: return "This dimension must be 0.0 or greater";
    case 8: return "This dimension must be greater than ";
    case 9: return "Not a valid number";
    case 10: return "This dimension must be greater than 0.0";
    case 11: return "Help file not available";
    case 12: return "This dimension must be equal to or greater than ";
    case 13: return "This dimension must be equal to or less than ";
    case 14: return "This dimension must be between ";
    case 15: return "This dimension cannot be equal to ";
    // Blanks at both ends let this stand between two values, as in text 14, "10", this text, "20".
    case 16: return " and less than ";
    case 17: return "This dimension must be increased to allow for material thickness";
    case 18: return "This dimension must be an integer (whole number)";
    case 19: return "Half pattern not applicable to this item";
    case 20: return "Half pattern";
    case 21: return "Full pattern";
    case 22: return "Thickness = ";
    case 23: return "X or Y axis of rotation must be selected";
    case 24: return "A lap join has been requested but no 'Lap Size' is specified";
    case 25: return "Lap join along seam may be too large";
    case 26: return "A pattern must be selected";
    case 27: return "Dimensions are based on the ";
    case 28: return "Top lap is too large";
    case 29:
        // The doubled line break leaves an empty line between the two sentences; the adjacent
        // literals form one string.
        return "Either the branch pipe diameter or the offset distance is too large.\r\n\r\n"
               "This may also be due to the values for material thickness and Set-In/Set-On.";
    // The cylinder cyclone's fit checks: the inlet must fit the barrel.
    case 30: return "The inlet's mean radius is larger than the barrel's mean radius";
    case 31: return "The inlet's outside radius is larger than the barrel's outside radius";
    case 32: return "The inlet's outside radius is larger than the barrel's mean radius";
    case 33: return "The inlet's inside radius is larger than the barrel's mean radius";
    case 34: return "Thickness of branch pipe = ";
    case 35: return "Thickness of trunk pipe = ";
    case 38: return "Branch type is Set IN";
    case 39: return "Branch type is Set ON";
    case 40: return "Branch type is Mean to Mean";
    case 50: return "No help for this item";
    case 51: return "Insufficient lblLabelItems on frmLabelDialog";
    case 52: return "Unable to initializing printer settings";
    case 70: return "No view selected";
    case 71: return "This option is only available in pattern view";
    case 72: return "No label to remove";
    case 73: return "Position label";
    case 74: return "No frame to remove";
    case 75: return "Nothing to window";
    case 76: return "Operation cannot be carried out at this time";
    case 77: return "No coordinate grid to remove";
    case 78: return "No true length dimensions to remove";
    case 79: return "No diagonal dimensions to remove";
    case 80: return "No coordinate table to remove";
    case 81: return "Exceeded maximum zoom";
    // A known number with an empty text, unlike a gap in the numbering, though both give a QString
    // for which isEmpty() is true.
    case 82: return "";
    case 83: return "Create or update pattern";
    case 84: return "Select dimension for removal";
    case 85: return "The item has no extents";
    case 86: return "Press left mouse button down at first point and release at second point";
    case 87: return "Press left mouse button down at first rotation reference point and release at second point";
    case 100: return "Save parameter file";
    case 101: return "Nothing to save!";
    case 102: return "Sorry, no help for this item!";
    case 103: return "Settings";
    case 104: return "Global Options";
    case 105: return "DXF successfully saved to: ";
    case 106: return "Exporting unfolded pattern";
    case 107: return "Exporting wire-frame model";
    case 108: return "This file is already open by another process";
    case 109: return "Error loading parameter file";
    case 111: return "A problem has occured creating the DXF file";
    case 112:
        return "The currently selected paper size was not supported by this printer. \r\n"
               "Using the default paper size for this printer";
    case 113: return "No printer were settings retrieved!";
    case 114: return "Nothing to print!";
    case 140: return "Could not locate an active AutoCAD 2000 drawing.";
    case 141: return "Pick the insertion point on the AutoCAD screen";
    case 142: return "Transfer to AutoCAD complete";
    case 143: return "Transferring to AutoCAD, please wait...";
    case 150: return "Unsuitable DXF: ";
    case 151: return "No ENTITIES Section";
    case 152: return "No suitable mesh found.  (see Help for more information)";
    case 153: return "Suitable mesh located";
    case 154: return "Mesh must have at least two vertices in the M direction";
    case 155: return "Select a mesh object from the AutoCAD screen";
    case 156:
        return "This mesh is a closed surface.  That is, it has no start or end edges. See help for further "
               "information";
    // Reached by gaps such as 36, 37 or 90, and by 2 and 110 if they were ever passed here.
    default: return nullptr;
    }
}
} // namespace

QString MessageText(int16_t number) {
    // The match is case-sensitive and the options file's language line is stored untrimmed, so
    // "english" or "English " silences every message, including 2 and 110. Before start-up
    // installs its options, the fallback object's default "English" lets texts through.
    if (GlobalOptions().Language != QLatin1String("English")) return {};
    // 156 is the highest label in Fixed; a message added above it stays empty until this bound is
    // raised too.
    if (number < 1 || number > 156) return {};
    if (number == 2) return ProductWord;
    // Joined at run time because Fixed can only return constant literals.
    if (number == 110) return QStringLiteral("Not a valid ") + ProductWord + QStringLiteral(" File");
    const char* text = Fixed(number);
    // fromLatin1 makes one character of each byte, so an accented letter stored as UTF-8 in the
    // table would show as two.
    return text ? QString::fromLatin1(text) : QString();
}

} // namespace Messages
