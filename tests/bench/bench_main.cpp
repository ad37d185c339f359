// Runs every registered benchmark suite, each through Qt Test (so QBENCHMARK and its options
// work), on whatever platform QT_QPA_PLATFORM names.
#include "bench.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<QString, Bench::SuiteFactory>> &suites()
{
    static std::vector<std::pair<QString, Bench::SuiteFactory>> list;
    return list;
}

} // namespace

bool Bench::registerSuite(const char *name, SuiteFactory factory)
{
    suites().emplace_back(QString::fromLatin1(name), std::move(factory));
    return true;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());

    // "-suite NAME" (repeatable) picks suites; every other argument goes to Qt Test.
    QStringList wanted;
    QStringList testArguments{app.arguments().value(0)};
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-suite") && i + 1 < arguments.size())
            wanted << arguments.at(++i);
        else
            testArguments << arguments.at(i);
    }

    int failures = 0;
    for (const auto &[name, factory] : suites()) {
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        std::unique_ptr<QObject> suite(factory());
        failures += QTest::qExec(suite.get(), testArguments);
    }
    return failures == 0 ? 0 : 1;
}
