#pragma once

// A fixed set of worker threads and a queue of at most `capacity` waiting jobs: a job offered to a
// full queue is refused at once, so that its caller can answer "busy" instead of letting waits grow.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwell::host {

class BoundedWorkQueue {
public:
    BoundedWorkQueue(std::size_t workers, std::size_t capacity);
    // Jobs still waiting are dropped; running ones finish.
    ~BoundedWorkQueue();
    BoundedWorkQueue(const BoundedWorkQueue&) = delete;
    BoundedWorkQueue& operator=(const BoundedWorkQueue&) = delete;

    // False, and the job dropped, when the queue is full.
    bool tryPush(std::function<void()> job);

private:
    void work();

    const std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// One worker per core (at least two): the work is rendering, bound by the processor.
std::size_t workersForThisMachine();

}  // namespace tarnwell::host
