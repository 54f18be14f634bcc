#include "host/preview/transport/bounded_work_queue.hpp"

#include <algorithm>

namespace tarnwell::host {

BoundedWorkQueue::BoundedWorkQueue(std::size_t workers, std::size_t capacity) : capacity_(capacity) {
    threads_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

BoundedWorkQueue::~BoundedWorkQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

bool BoundedWorkQueue::tryPush(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_ || jobs_.size() >= capacity_) return false;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void BoundedWorkQueue::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

std::size_t workersForThisMachine() {
    return std::max(2u, std::thread::hardware_concurrency());
}

}  // namespace tarnwell::host
