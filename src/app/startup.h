#pragma once

#include <QStringList>

// The program after its application object is built: the splash screen, the main window,
// the document named by arguments[1] if there is one, and the event loop, whose result
// it returns. arguments are those of QCoreApplication::arguments().
int runPellicor(const QStringList &arguments);
