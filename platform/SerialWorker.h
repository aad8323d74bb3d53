#pragma once
// One thread of our own that runs the tasks given to it one after another, in the order they
// came. The picture box hands it what a redraw draws, so that the picture is rasterised while
// the display engine still works out the rest of the drawing.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class SerialWorker {
public:
    SerialWorker() = default;
    // Runs what was given and has not yet run, then ends the thread.
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // The thread starts with the first task.
    void Post(std::function<void()> task);
    // Returns once every task given has run. A task that threw is not the last word: the later
    // ones still run, and the first exception is thrown here, once.
    void Wait();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false; // a task is running
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

} // namespace platform
