#include "app/support/WorkExecutor.h"

#include <QThreadPool>

namespace keystrel {

ThreadPoolExecutor::ThreadPoolExecutor(QThreadPool* pool)
    : pool_(pool != nullptr ? pool : QThreadPool::globalInstance()) {}

void ThreadPoolExecutor::execute(std::function<void()> job) {
    pool_->start(std::move(job));
}

SerialExecutor::SerialExecutor() : pool_(std::make_unique<QThreadPool>()) {
    pool_->setMaxThreadCount(1);
    // The thread is kept between jobs, so that a job never waits for one to start.
    pool_->setExpiryTimeout(-1);
}

SerialExecutor::~SerialExecutor() {
    pool_->waitForDone();
}

void SerialExecutor::execute(std::function<void()> job) {
    pool_->start(std::move(job));
}

} // namespace keystrel
