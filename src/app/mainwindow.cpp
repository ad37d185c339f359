#include "app/mainwindow.h"

#include "sheet/table.h"

#include <QFileInfo>
#include <QIcon>

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    m_table = new Table(this);
    m_table->newSheet(100, 26);
    setCentralWidget(m_table);

    setWindowState(Qt::WindowMaximized);
    setWindowIcon(QIcon(QStringLiteral(":/images/applicationIcon.png")));
    setCurrentFile(QString());
    setWindowModified(false);
}

MainWindow::~MainWindow() = default;

void MainWindow::setCurrentFile(const QString &fileName)
{
    const QString shownName = fileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName).fileName();
    setWindowTitle(shownName + QStringLiteral("[*] - Pellicor"));
    m_currentFile = fileName;
}
