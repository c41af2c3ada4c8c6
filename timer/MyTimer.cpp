#include "timer/MyTimer.h"
#include "ui_MyTimer.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

void showWarningBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
}

} // namespace

MyTimer::MyTimer(QWidget* parent, std::shared_ptr<TimerClock> clock)
    : QDialog(parent), ui(std::make_unique<Ui::MyTimer>()), clock(clock ? std::move(clock) : systemTimerClock()),
      warn(showWarningBox)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    ui->startButton->setCheckable(true);
    ui->dateTimeEdit->setDateTime(this->clock->now());

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    connect(timer, &QTimer::timeout, this, &MyTimer::timeoutslot);
    connect(ui->radioPhoto, &QRadioButton::toggled, this, &MyTimer::setPhotoRadio);
    connect(ui->startButton, &QPushButton::pressed, this, &MyTimer::Start);
    connect(ui->cancelButton, &QPushButton::released, this, &MyTimer::Stop);
    connect(ui->closeButton, &QPushButton::pressed, this, &MyTimer::close);

    ui->radioPhoto->setChecked(true);
    setPhotoRadio(true);
    ui->lcdNumber->setEnabled(false);
    ui->cancelButton->setEnabled(false);
}

MyTimer::~MyTimer() = default;

void MyTimer::setWarningHandler(WarningHandler handler)
{
    warn = handler ? std::move(handler) : WarningHandler(showWarningBox);
}

qint64 MyTimer::secondsToStart() const
{
    return clock->now().msecsTo(ui->dateTimeEdit->dateTime()) / 1000;
}

void MyTimer::setSettingsEnabled(bool enabled)
{
    ui->dateTimeEdit->setEnabled(enabled);
    ui->spinInterval->setEnabled(enabled);
    ui->spinTotalNumber->setEnabled(enabled);
    ui->radioPhoto->setEnabled(enabled);
    ui->radioVideo->setEnabled(enabled);
    ui->spinVideoTime->setEnabled(enabled && ui->radioVideo->isChecked());
}

void MyTimer::showCount(int count)
{
    ui->lcdNumber->display(count);
    ui->lcdNumber->repaint();
}

void MyTimer::Start()
{
    if (phase != Phase::Idle || closed)
        return;
    if (secondsToStart() <= 0) {
        QPointer<MyTimer> self(this);
        warn(tr("Warning"), tr("The start time must be later than the current system time!"));
        if (!self)
            return;
        // The button is still down from the press that got us here; unless it is released now,
        // the coming mouse release would check it again.
        ui->startButton->setDown(false);
        ui->startButton->setChecked(false);
        return;
    }
    ui->startButton->setEnabled(false);
    phase = Phase::Waiting;
    timer->start(1000);
    setSettingsEnabled(false);
    ui->cancelButton->setEnabled(true);
}

void MyTimer::Stop()
{
    timer->stop();
    // A clip may be open; between clips the receiver ignores the extra stop.
    if (ui->radioVideo->isChecked() && (inClip || remaining != 0))
        emit doRecord(false);
    ++runGeneration;
    phase = Phase::Idle;
    remaining = 0;
    showCount(0);
    ui->startButton->setEnabled(true);
    ui->startButton->setChecked(false);
    setSettingsEnabled(true);
    ui->cancelButton->setEnabled(false);
}

void MyTimer::timeoutslot()
{
    if (phase == Phase::Idle || inClip || closed)
        return;
    const int total = ui->spinTotalNumber->value();

    if (phase == Phase::Waiting) {
        // Not only the tick at the start second: one that comes late (busy or suspended machine)
        // must still begin the run instead of waiting forever.
        if (secondsToStart() > 0)
            return;
        timer->stop();
        phase = Phase::Running;
        remaining = total - 1;
        showCount(1);
        if (!captureOnce())
            return;
        if (remaining == 0) {
            Stop();
            close();
            return;
        }
        timer->start(ui->spinInterval->value() * 1000);
        return;
    }

    const qint32 r = remaining;
    showCount(total - r + 1);
    if (!captureOnce())
        return;
    remaining = r - 1;
    if (remaining == 0) {
        Stop();
        close();
    }
}

bool MyTimer::captureOnce()
{
    QPointer<MyTimer> self(this);
    const unsigned run = runGeneration;
    if (ui->radioPhoto->isChecked())
        emit doCapture();
    else
        recordClip();
    return self && runGeneration == run && !closed;
}

void MyTimer::recordClip()
{
    QPointer<MyTimer> self(this);
    const unsigned run = runGeneration;
    inClip = true;
    emit doRecord(true);
    if (!self)
        return;
    const qint64 end = clock->elapsedMs() + qint64(ui->spinVideoTime->value()) * 1000;
    for (qint64 now = clock->elapsedMs(); now < end; now = clock->elapsedMs()) {
        clock->processEvents(int(qMin<qint64>(100, end - now)));
        if (!self || runGeneration != run)
            break;
    }
    if (!self)
        return;
    inClip = false;
    if (runGeneration == run) // otherwise Stop() has ended the clip already
        emit doRecord(false);
    // A close during the clip left the deletion to us: deleting inside the wait would pull the
    // dialog from under this call.
    if (self && closed)
        deleteLater();
}

void MyTimer::setPhotoRadio(bool checked)
{
    ui->spinVideoTime->setEnabled(!checked);
}

void MyTimer::reject()
{
    close();
}

void MyTimer::closeEvent(QCloseEvent* event)
{
    event->accept();
    timer->stop();
    if (closed)
        return;
    closed = true;
    QDialog::reject(); // hides the dialog and reports it finished
    setParent(nullptr);
    if (!inClip)
        deleteLater();
}

void MyTimer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
