#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;

// The two small dialogs of the list editor that collect a pair: `AddWord` and `EditWord`. Each hands
// its result over through CurrentFrench, CurrentEnglish and a pending flag, and closes; the editor
// collects the result when it is active again. Both close with nothing handed over when another
// window of the program becomes active.
class WordPairDialog : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString objectName, caption, frenchLabel, englishLabel, frenchBox, englishBox, confirm;
        double englishHeight;
    };
    WordPairDialog(const Texts& texts, QWidget* editor);

    virtual void confirm() = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

    QLineEdit* french_ = nullptr;
    QLineEdit* english_ = nullptr;

private:
    QPointer<QWidget> editor_;
};

// "Add A Word To This List": both boxes must be filled.
class AddWord : public WordPairDialog {
    Q_OBJECT
public:
    explicit AddWord(QWidget* editor);
    void confirm() override;
};

// "Edit": the selected pair, handed back as it is, empty texts included.
class EditWord : public WordPairDialog {
    Q_OBJECT
public:
    explicit EditWord(QWidget* editor);
    void confirm() override;
};
