#pragma once

#include <QMainWindow>

class Table;

// The program's one window: the sheet and everything through which the user reaches it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    Table *table() const { return m_table; }

private:
    void setCurrentFile(const QString &fileName);

    Table *m_table;
    QString m_currentFile;
};
