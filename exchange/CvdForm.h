#pragma once
// What the parameter file needs of the window it saves and loads: the texts of its parameter
// boxes, its option-button groups by name, its caption and showing it. The shape window
// implements it; a window without a given option group simply reports none.
#include <QString>

#include <optional>

class CvdForm {
public:
    virtual ~CvdForm() = default;

    // The parameter boxes txtParameter(0 .. count - 1); a box the window lacks reads "" and
    // ignores a new text.
    virtual int ParameterBoxCount() const = 0;
    virtual QString ParameterBoxText(int index) const = 0;
    // Setting a text is an edit of the box, with the window's usual reaction to it.
    virtual void SetParameterBoxText(int index, const QString& text) = 0;

    // Option-button groups by name ("optTopAngle", "optBaseAngle", "optPatternSelect",
    // "optFlushSide"): 0 buttons when the window has no such group; no value for a button
    // that does not exist; false when the button cannot be set. Setting a button to true
    // clears the others of its group.
    virtual int OptionButtonCount(const QString& group) const = 0;
    virtual std::optional<bool> OptionButtonValue(const QString& group, int index) const = 0;
    virtual bool SetOptionButtonValue(const QString& group, int index, bool value) = 0;

    virtual void SetFormCaption(const QString& caption) = 0;
    virtual void ShowForm() = 0;
};
