#include "IdleTrim.h"

#include <malloc.h>

namespace keystrel {

namespace {

// Long enough for the results and the runs list to be built and drawn after a save.
constexpr int settleMilliseconds = 2000;

} // namespace

IdleTrim::IdleTrim(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [] { malloc_trim(0); });
}

void IdleTrim::soon() {
    settle_.start();
}

} // namespace keystrel
