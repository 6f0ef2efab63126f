#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;

// "Change List Name": renames the list being created or edited. The new name goes to EditListName,
// CurrentList and NewListName; the creation window also takes it at once (nameChosen).
class ChangeListName : public QWidget {
    Q_OBJECT
public:
    // `opener` gets the activation back when the dialog closes.
    explicit ChangeListName(QWidget* opener);
    static ChangeListName* showDialog(QWidget* opener);

    void confirm();

signals:
    void nameChosen(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* theName_ = nullptr;
    QPointer<QWidget> opener_;
};
