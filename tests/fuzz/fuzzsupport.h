#pragma once

// Shared by the harnesses. Before the first input, LLVMFuzzerInitialize creates one offscreen
// QApplication for the process and makes every modal dialog close by itself as soon as it is
// shown, so that a warning box can never wait for an answer. Qt's messages are dropped.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

// The input, not copied: valid for the call of LLVMFuzzerTestOneInput only.
QByteArray bytes(const uint8_t *data, size_t size);

// A file name in a scratch folder of the process, removed when the process ends.
QString scratchFile(const QString &name);

// How many dialogs were shown and closed so far.
int dialogsClosed();

// Ends the run with a finding: a broken property that no crash would show.
[[noreturn]] void fail(const char *what);

} // namespace Fuzz
