#pragma once
// The join dialog opened from a window's More button, with a step run on it while it is up.
#include <QAbstractButton>

#include <functional>

#include <gtest/gtest.h>

#include "shapes/branches/frmBranchAdditional.h"
#include "tests/support/WhenModal.h"

namespace branchtests {

inline void WithJoinDialog(QAbstractButton* more, const std::function<void(frmBranchAdditional&)>& step) {
    bool ran = false;
    testsupport::WhenModal([&](QWidget* modal) {
        auto* d = qobject_cast<frmBranchAdditional*>(modal);
        ASSERT_NE(d, nullptr);
        ran = true;
        step(*d);
        if (d->isVisible()) d->close();
    });
    more->click();
    EXPECT_TRUE(ran);
}

} // namespace branchtests
