/*
 * Extends a line edit with a signal sent after QLineEdit has handled the event; gaining the focus
 * by itself emits nothing.
 */
#include "mainwindow/MagLineEdit.h"

MagLineEdit::MagLineEdit(QWidget* parent) : QLineEdit(parent) {}

void MagLineEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
}

void MagLineEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    emit focussed(false);
}

void MagLineEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    emit focussed(true);
}
