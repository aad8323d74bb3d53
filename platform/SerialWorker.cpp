/*
 * One mutex guards the queue, flags and failure: Post fills the queue, Run takes tasks off it on
 * the thread and runs them unlocked, and Wait sleeps until nothing is queued or running.
 */
#include "platform/SerialWorker.h"

#include <utility>

namespace platform {

SerialWorker::~SerialWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SerialWorker::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // Under the lock, so that two first Posts at once cannot both start a thread.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void SerialWorker::Wait() {
    std::unique_lock lock(mutex_);
    // The last task has left the queue while it still runs, hence running_ as well.
    idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void SerialWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // Stopping alone does not end the loop: with two tasks queued, both run first.
        if (tasks_.empty()) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (...) {
            const std::lock_guard relock(mutex_);
            if (!failure_) failure_ = std::current_exception();
        }
        task = nullptr; // what it held goes on this thread, before the waiter hears
        lock.lock();
        running_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}

} // namespace platform
