/*
 * Shows modal Qt message and input boxes and maps their results to the Prompts answers. Each box
 * is marked as a prompt before it opens, so WindowStyle's activation watchers ignore it when it
 * takes the activation.
 */
#include "ui/qt_prompts.h"

#include "ui/window_style.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

Prompts::Answer QtPrompts::message(const QString& title, const QString& text, Buttons buttons, QWidget* owner)
{
    // Without an owner, the box sits over whichever window is active, or has no parent when none
    // is.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton,
                    owner ? owner : QApplication::activeWindow());
    WindowStyle::markAsPrompt(&box);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setIcon(QMessageBox::Information);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setIcon(QMessageBox::Question);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Cancel, and any result not listed above, become Answer::Cancel.
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> QtPrompts::input(const QString& title, const QString& prompt)
{
    QInputDialog dialog(QApplication::activeWindow());
    WindowStyle::markAsPrompt(&dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // A cancelled dialog gives no value; an accepted one with nothing typed gives an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtPrompts::beep() { QApplication::beep(); }
