#include "app/startup.h"

#include "app/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QSplashScreen>

namespace {

// While it lives, the first dialog shown (a warning, the open-file dialog) takes the splash
// screen down: the splash would cover the dialog and keep the keyboard from it.
class SplashScreenGuard : public QObject
{
public:
    explicit SplashScreenGuard(QSplashScreen *splash)
        : m_splash(splash)
    {
        qApp->installEventFilter(this);
    }
    ~SplashScreenGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            m_splash->hide();
        return false;
    }

private:
    QSplashScreen *m_splash;
};

} // namespace

int runPellicor(const QStringList &arguments)
{
    QSplashScreen *splash = new QSplashScreen;
    splash->setPixmap(QPixmap(QStringLiteral(":/images/splashscreen.png")));
    splash->show();

    MainWindow window;
    if (arguments.size() > 1) {
        const SplashScreenGuard guard(splash);
        window.open(arguments.at(1));
    }

    window.show();
    splash->finish(&window);
    delete splash;

    return QApplication::exec();
}
