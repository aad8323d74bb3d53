#pragma once
// The globals as start-up leaves them, message boxes recorded, fresh global options and the
// window placement kept in memory, for the lifetime of the object.
#include "platform/MessageBoxService.h"
#include "platform/SettingsStore.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"

namespace testsupport {

struct Environment {
    Environment() {
        ProductWord = GlobalValues::ProductWordValue();
        AcadVersion = GlobalValues::AcadVersionValue;
        previousStore = platform::SetSettingsStore(&store);
    }
    ~Environment() {
        platform::SetSettingsStore(previousStore);
        ProductWord.clear();
        AcadVersion = 0;
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    platform::MemorySettingsStore store;
    platform::SettingsStore* previousStore = nullptr;
};

} // namespace testsupport
