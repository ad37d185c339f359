#include "app/mainwindow.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>
#include <QStringList>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QSplashScreen *splash = new QSplashScreen;
    splash->setPixmap(QPixmap(QStringLiteral(":/images/splashscreen.png")));
    splash->show();

    const QStringList arguments = QCoreApplication::arguments();

    MainWindow window;
    // The document named on the command line is opened once documents can be read.
    Q_UNUSED(arguments);

    window.show();
    splash->finish(&window);
    delete splash;

    return app.exec();
}
