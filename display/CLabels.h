#pragma once
// The lines of the label block: made anew by every build of a shape window and written one
// under another from the label point.
#include <QString>

#include <memory>

#include "display/OrderedList.h"

class CLabel {
public:
    QString LabelString;
    bool operator==(const CLabel&) const = default;
};

using CLabelPtr = std::shared_ptr<CLabel>;

class CLabels : public OrderedList<CLabel> {};

using CLabelsPtr = std::shared_ptr<CLabels>;
