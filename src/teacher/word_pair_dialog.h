#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;

// The two small dialogs of the list editor that collect a pair: `AddWord` and `EditWord`. Each hands
// its result to the editor by pairGiven, then closes. Both close with nothing handed over when another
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

signals:
    void pairGiven(const QString& french, const QString& english);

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
    EditWord(const QString& french, const QString& english, QWidget* editor);
    void confirm() override;
};
