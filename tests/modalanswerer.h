#pragma once

// Answers the modal dialogs a test provokes: each dialog that becomes the active modal
// widget is handed to the next answer in the queue (or, with none left, has its box
// answered with the fallback button), and the message boxes seen are recorded.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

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
