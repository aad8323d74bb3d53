#pragma once
// One installed instance of a platform service (message boxes, file dialogs, settings, help,
// the clock, AutoCAD, the printers): the shipped default until another is installed, as tests
// install their recorders. The slot does not own what is installed. Like the widgets the
// services serve, it is used from the GUI thread only.
//
// Each service defines its slot in its own .cpp file, so that the one slot lives in one place
// however the libraries are linked.
#include <type_traits>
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

// Installs a service the caller owns through `install` (a service's Set...() function) for the
// lifetime of the object, and puts back the one installed before, however the scope ends.
template <auto install>
class ScopedService {
public:
    using Service = std::remove_pointer_t<decltype(install(nullptr))>;
    explicit ScopedService(Service* service) : previous_(install(service)) {}
    ~ScopedService() { install(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Service* previous_;
};

// A `Recorder` of its own, installed through `install` for the lifetime of the object.
template <class Recorder, auto install>
class ScopedInstall {
public:
    Recorder* operator->() { return &recorder_; }
    Recorder& operator*() { return recorder_; }

private:
    Recorder recorder_;
    ScopedService<install> installed_{&recorder_};
};

} // namespace platform
