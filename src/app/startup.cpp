#include "app/startup.h"

#include "app/mainwindow.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

int runPellicor(const QStringList &arguments)
{
    QSplashScreen *splash = new QSplashScreen;
    splash->setPixmap(QPixmap(QStringLiteral(":/images/splashscreen.png")));
    splash->show();

    MainWindow window;
    // A warning from opening takes the splash screen down first (plainWarning).
    if (arguments.size() > 1)
        window.open(arguments.at(1));

    window.show();
    splash->finish(&window);
    delete splash;

    return QApplication::exec();
}
