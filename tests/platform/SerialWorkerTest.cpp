// The picture box's painting thread: tasks run one after another in the order given, a failed
// task neither stops the later ones nor goes unheard, and nothing given is lost at the end.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/SerialWorker.h"

using platform::SerialWorker;

TEST(SerialWorker, RunsTasksInTheirOrderOnAThreadOfItsOwn) {
    std::vector<int> order;
    std::thread::id ran;
    {
        SerialWorker worker;
        worker.Wait(); // nothing given yet
        for (int i = 0; i < 500; ++i)
            worker.Post([&order, &ran, i] {
                order.push_back(i);
                ran = std::this_thread::get_id();
            });
        worker.Wait();
        ASSERT_EQ(order.size(), 500u);
        for (int i = 0; i < 500; ++i) EXPECT_EQ(order[size_t(i)], i);
        EXPECT_NE(ran, std::this_thread::get_id());
        // Left to the end: the destructor still runs it.
        worker.Post([&order] { order.push_back(-1); });
    }
    EXPECT_EQ(order.back(), -1);
}

TEST(SerialWorker, AFailedTaskIsThrownOnceAtTheWaitAndTheLaterOnesStillRun) {
    SerialWorker worker;
    int later = 0;
    worker.Post([] { throw std::runtime_error("first"); });
    worker.Post([] { throw std::runtime_error("second"); });
    worker.Post([&later] { ++later; });
    try {
        worker.Wait();
        FAIL() << "the failure went unheard";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    EXPECT_EQ(later, 1);
    EXPECT_NO_THROW(worker.Wait());
}
