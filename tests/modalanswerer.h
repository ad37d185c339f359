#pragma once

// Answers the modal dialogs a test provokes: each dialog that becomes the active modal
// widget is handed to the next answer in the queue (or, with none left, has its box
// answered with the fallback button), and the message boxes seen are recorded.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

struct SeenBox
{
    QString title;
    QString text;
    Qt::TextFormat format;
    bool labelIsPlain;
};

class ModalAnswerer : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    explicit ModalAnswerer(QMessageBox::StandardButton fallback = QMessageBox::Ok)
        : m_fallback(fallback)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start(10);
    }

    // The next dialog is given to answer (a message box is recorded first).
    void then(Answer answer) { m_answers.append(std::move(answer)); }
    // The next message box is answered with button.
    void thenButton(QMessageBox::StandardButton button)
    {
        then([button](QWidget *widget) { clickButton(widget, button); });
    }

    static void clickButton(QWidget *widget, QMessageBox::StandardButton button)
    {
        if (QMessageBox *box = qobject_cast<QMessageBox *>(widget)) {
            if (QAbstractButton *b = box->button(button)) {
                b->click();
                return;
            }
        }
        if (QDialog *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
    }

    QList<SeenBox> boxes;
    int dialogs = 0;

private:
    void poll()
    {
        QWidget *widget = QApplication::activeModalWidget();
        if (!widget || widget == m_last || !widget->isVisible())
            return;
        m_last = widget;
        ++dialogs;
        if (QMessageBox *box = qobject_cast<QMessageBox *>(widget)) {
            const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            boxes.append({box->windowTitle(), box->text(), box->textFormat(),
                          label && label->textFormat() == Qt::PlainText});
        }
        // Answered from a fresh call, so that a dialog the answer opens is seen too
        // (a timer does not fire again while its own timeout is still running).
        Answer answer = m_answers.isEmpty()
            ? Answer([this](QWidget *w) { clickButton(w, m_fallback); })
            : m_answers.takeFirst();
        QPointer<QWidget> target(widget);
        QMetaObject::invokeMethod(this, [target, answer] {
            if (target)
                answer(target);
        }, Qt::QueuedConnection);
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
    QList<Answer> m_answers;
    QMessageBox::StandardButton m_fallback;
};

// What a file dialog was opened with.
struct SeenFileDialog
{
    QString title;
    QStringList filters;
    QString directory;
    QFileDialog::AcceptMode mode;
};

// Types name into Qt's own file dialog and accepts it (an empty name rejects it).
inline ModalAnswerer::Answer fileDialogAnswer(const QString &name, QList<SeenFileDialog> *seen = nullptr)
{
    return [name, seen](QWidget *widget) {
        QFileDialog *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog) {
            ModalAnswerer::clickButton(widget, QMessageBox::Cancel);
            QFAIL("expected a file dialog");
        }
        if (seen)
            seen->append({dialog->windowTitle(), dialog->nameFilters(), dialog->directory().absolutePath(),
                          dialog->acceptMode()});
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        QLineEdit *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    };
}
