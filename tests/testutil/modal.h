#pragma once
// Answers the next modal box that opens, the way a user would, and records its text.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <functional>
#include <memory>

struct ModalAnswer {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
};

// Polls until a modal QMessageBox is up, records it and presses `button` on it.
inline std::shared_ptr<ModalAnswer> answerNextBox(QMessageBox::StandardButton button)
{
    auto answer = std::make_shared<ModalAnswer>();
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer->text = box->text();
        answer->title = box->windowTitle();
        answer->icon = box->icon();
        answer->seen = true;
        timer->stop();
        timer->deleteLater();
        if (QAbstractButton *b = box->button(button))
            b->click();
        else
            box->reject();
    });
    timer->start();
    return answer;
}

// Runs `fn` when the next modal widget of any kind is up (a dialog, an input box), then stops. The
// window that keeps the others from input during a change is not one: it is never on the screen.
inline void onNextModal(std::function<void(QWidget *)> fn)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w->testAttribute(Qt::WA_DontShowOnScreen))
            return;
        timer->stop();
        timer->deleteLater();
        fn(w);
    });
    timer->start();
}

struct StoppedWait {
    QString text;                      // what the wait box said
    std::shared_ptr<ModalAnswer> next; // the box that came after it
};

// Polls until a wait box (a QProgressDialog) is up, records its text, sets up the answer
// `nextButton` for the box that follows it and stops the wait with its cancel button, as a user does.
inline std::shared_ptr<StoppedWait> stopNextWait(QMessageBox::StandardButton nextButton = QMessageBox::Ok)
{
    auto stopped = std::make_shared<StoppedWait>();
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, stopped, nextButton] {
        auto *box = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        stopped->text = box->labelText();
        stopped->next = answerNextBox(nextButton);
        if (auto *cancel = box->findChild<QAbstractButton *>())
            cancel->click();
    });
    timer->start();
    return stopped;
}
