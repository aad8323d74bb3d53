#pragma once
// Helpers of the dialog tests: screenshots for a look by eye, and running code while a modal
// dialog is up.
#include "tests/support/Shots.h"
#include "tests/support/WhenModal.h"

namespace DialogTestKit {

using testsupport::SaveShot;
using testsupport::WhenModal;

} // namespace DialogTestKit
