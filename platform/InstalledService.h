#pragma once
// One installed instance of a platform service (message boxes, file dialogs, settings, help,
// the clock, AutoCAD, the printers): the shipped default until another is installed, as tests
// install their recorders. The slot does not own what is installed. Like the widgets the
// services serve, it is used from the GUI thread only.
//
// Each service defines its slot in its own .cpp file, so that the one slot lives in one place
// however the libraries are linked.
#include <utility>

namespace platform {

template <class Service, class Shipped>
class InstalledService {
public:
    // The installed service, or the shipped one (made on first need) while none is.
    Service& Current() {
        if (installed_) return *installed_;
        static Shipped shipped;
        return shipped;
    }
    // Installs `service` (nullptr: the shipped one again) and returns the one before.
    Service* Install(Service* service) { return std::exchange(installed_, service); }

private:
    Service* installed_ = nullptr;
};

// Installs a `Recorder` through `install` (a service's Set...() function) for the lifetime of
// the object and puts back what was installed before.
template <class Recorder, auto install>
class ScopedInstall {
public:
    ScopedInstall() : previous_(install(&recorder_)) {}
    ~ScopedInstall() { install(previous_); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;
    Recorder* operator->() { return &recorder_; }
    Recorder& operator*() { return recorder_; }

private:
    Recorder recorder_;
    decltype(install(nullptr)) previous_;
};

} // namespace platform
