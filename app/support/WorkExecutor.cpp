#include "app/support/WorkExecutor.h"

#include <QThreadPool>

namespace keystrel {

ThreadPoolExecutor::ThreadPoolExecutor(QThreadPool* pool)
    : pool_(pool != nullptr ? pool : QThreadPool::globalInstance()) {}

void ThreadPoolExecutor::execute(std::function<void()> job) {
    pool_->start(std::move(job));
}

} // namespace keystrel
