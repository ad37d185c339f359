#include "fuzzsupport.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Rejects each modal dialog once it is shown; the rejection runs inside the dialog's own
// event loop, which it then ends.
class DialogCloser : public QObject
{
public:
    using QObject::QObject;
    int closed = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QDialog *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isModal()) {
                ++closed;
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

DialogCloser *closer = nullptr;
QTemporaryDir *scratch = nullptr;

void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// fontconfig, under Qt's font database, loses a few bytes of its own once per process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessage);
    static int argc = 1;
    static char name[] = "pellicor-fuzz";
    static char *argv[] = {name, nullptr};
    // Kept to the end of the process, like the harnesses' own tables.
    QApplication *app = new QApplication(argc, argv);
    closer = new DialogCloser(app);
    app->installEventFilter(closer);
    // In memory where there is a tmpfs: saving syncs the file to its disk.
    const QString shm = QStringLiteral("/dev/shm");
    scratch = QFileInfo(shm).isWritable() ? new QTemporaryDir(shm + QStringLiteral("/pellicor-fuzz-XXXXXX"))
                                          : new QTemporaryDir;
    std::atexit([] { delete scratch; });
    return 0;
}

QByteArray Fuzz::bytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString Fuzz::scratchFile(const QString &name)
{
    return scratch->filePath(name);
}

int Fuzz::dialogsClosed()
{
    return closer->closed;
}

void Fuzz::fail(const char *what)
{
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}
