#pragma once

// The benchmark program: every suite registers itself with PELLICOR_BENCH_SUITE and the
// program runs them in turn (only those named with -suite NAME when any are named).

#include <QObject>

#include <functional>

namespace Bench {

using SuiteFactory = std::function<QObject *()>;
bool registerSuite(const char *name, SuiteFactory factory);

} // namespace Bench

#define PELLICOR_BENCH_SUITE(Class) \
    static const bool Class##Registered = Bench::registerSuite(#Class, [] { return new Class; });
