#pragma once
// Runs a piece of work in a child process under a time bound and a bound on the memory it may
// add, so that a loop that never ends, or one that eats memory, fails its test instead of
// hanging the suite or the machine. The work hands back a short text (its findings); the child
// never returns into the test framework.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

namespace testsupport {

struct BoundedRun {
    enum class End { Finished, TimedOut, Died };
    End end = End::Died;
    std::string output; // what the work returned, or "threw: " and the error's text
};

inline std::ostream& operator<<(std::ostream& os, BoundedRun::End e) {
    return os << (e == BoundedRun::End::Finished ? "finished" : e == BoundedRun::End::TimedOut ? "timed out" : "died");
}

// The address space the process holds now, in bytes.
inline unsigned long long AddressSpaceInUse() {
    unsigned long long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

// Runs `work` in a child that may take at most `seconds` and add at most `bytes` to the
// address space it starts with; a child past its time is killed.
inline BoundedRun RunBounded(double seconds, unsigned long long bytes, const std::function<std::string()>& work) {
    BoundedRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    const unsigned long long base = AddressSpaceInUse();
    const pid_t child = fork();
    if (child < 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    if (child == 0) {
        close(out[0]);
        const rlimit limit{base + bytes, base + bytes};
        setrlimit(RLIMIT_AS, &limit);
        std::string text;
        try {
            text = work();
        } catch (const std::exception& e) {
            text = std::string("threw: ") + e.what();
        }
        for (size_t done = 0; done < text.size();) {
            const ssize_t n = write(out[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(out[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    // The pipe is drained while waiting, so a child with much to say is never blocked.
    fcntl(out[0], F_SETFL, fcntl(out[0], F_GETFL) | O_NONBLOCK);
    char buffer[4096];
    auto drain = [&] {
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
    };
    for (;;) {
        drain();
        if (waitpid(child, &status, WNOHANG) == child) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            run.end = BoundedRun::End::TimedOut;
            close(out[0]);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    drain();
    close(out[0]);
    run.end = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? BoundedRun::End::Finished : BoundedRun::End::Died;
    return run;
}

} // namespace testsupport
