#include "timer/MyTimer.h"
#include "ui_MyTimer.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <utility>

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
    clipTimer = new QTimer(this);
    clipTimer->setObjectName(QStringLiteral("clipTimer"));
    clipTimer->setSingleShot(true);
    clipTimer->setTimerType(Qt::PreciseTimer);
    connect(clipTimer, &QTimer::timeout, this, &MyTimer::endClip);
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
    clipTimer->stop();
    tickDuringClip = false;
    // A clip may be open; between clips the receiver ignores the extra stop.
    const bool clipOpen = std::exchange(inClip, false);
    const bool stopClip = ui->radioVideo->isChecked() && (clipOpen || remaining != 0);
    if (stopClip) {
        QPointer<MyTimer> self(this);
        emit doRecord(false);
        if (!self)
            return;
    }
    phase = Phase::Idle;
    remaining = 0;
    showCount(0);
    ui->startButton->setEnabled(true);
    ui->startButton->setChecked(false);
    setSettingsEnabled(true);
    ui->cancelButton->setEnabled(false);
    // A close during the clip left the deletion to the clip's end, which is now.
    if (clipOpen && closed)
        deleteLater();
}

void MyTimer::timeoutslot()
{
    if (phase == Phase::Idle || closed)
        return;
    if (inClip) {
        // Taken up as soon as the clip ends, as an overdue tick would be.
        tickDuringClip = true;
        return;
    }
    const int total = ui->spinTotalNumber->value();

    if (phase == Phase::Waiting) {
        // Not only the tick at the start second: one that comes late (busy or suspended machine)
        // must still begin the run instead of waiting forever.
        if (secondsToStart() > 0)
            return;
        // The interval is counted from the end of the first capture.
        timer->stop();
        phase = Phase::Running;
        remaining = total - 1;
        showCount(1);
        capture(true);
        return;
    }

    showCount(total - remaining + 1);
    --remaining;
    capture(false);
}

void MyTimer::capture(bool first)
{
    QPointer<MyTimer> self(this);
    if (ui->radioVideo->isChecked()) {
        // The clip ends from the event loop (endClip); the series goes on from there.
        inClip = true;
        firstClip = first;
        emit doRecord(true);
        if (!self || !inClip)
            return;
        const int length = ui->spinVideoTime->value() * 1000;
        clipEnd = clock->elapsedMs() + length;
        clipTimer->start(length);
        return;
    }
    emit doCapture();
    if (self && phase == Phase::Running && !closed)
        captured(first);
}

void MyTimer::captured(bool first)
{
    if (remaining == 0) {
        Stop();
        close();
        return;
    }
    if (first)
        timer->start(ui->spinInterval->value() * 1000);
}

void MyTimer::endClip()
{
    if (!inClip)
        return;
    // Measured on the steady clock: a timer may fire a little early.
    const qint64 left = clipEnd - clock->elapsedMs();
    if (left > 0) {
        clipTimer->start(int(left));
        return;
    }
    QPointer<MyTimer> self(this);
    inClip = false;
    emit doRecord(false);
    if (!self)
        return;
    if (closed) {
        deleteLater(); // the close left the deletion to the clip's end
        return;
    }
    if (phase != Phase::Running)
        return;
    captured(firstClip);
    if (self && std::exchange(tickDuringClip, false) && timer->isActive())
        timeoutslot();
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
